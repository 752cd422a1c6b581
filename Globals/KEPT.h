// A few results of a costly function kept with the exact inputs they were formed
// from. A model whose mixing parameters depend on the composition and the
// temperature alone is evaluated thousands of times at one of each by a volume or
// temperature search; its parameters are formed once and reused only for exactly
// the same inputs (a key that is not a number never matches), so results stay
// identical to the last bit.
#ifndef ROZIZI_GLOBALS_KEPT_H
#define ROZIZI_GLOBALS_KEPT_H

// Value: what is kept; N: the number of inputs (doubles) that decide it; Size:
// how many input sets are kept, the oldest replaced first.
template <class Value, int N, int Size = 4>
class Kept {
public:
    // The value for `key`: the kept one, or a new one that `form(Value&)` fills
    // from a value-initialised Value.
    template <class Form>
    const Value& Get(const double (&key)[N], Form form)
    {
        for (const Entry& e : entries_)
            if (e.filled && Same(e.key, key)) return e.value;
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % Size;
        for (int i = 0; i < N; ++i) e.key[i] = key[i];
        e.value = Value();
        form(e.value);
        e.filled = true;
        return e.value;
    }

private:
    struct Entry {
        double key[N];
        Value value;
        bool filled;
    };
    static bool Same(const double (&a)[N], const double (&b)[N])
    {
        for (int i = 0; i < N; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }
    Entry entries_[Size] = {};
    int next_ = 0;
};

#endif
