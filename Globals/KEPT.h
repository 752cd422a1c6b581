// A few results of a costly function kept with the exact inputs they were formed
// from. A model whose mixing parameters depend on the composition and the
// temperature alone is evaluated thousands of times at one of each by a volume or
// temperature search; its parameters are formed once and reused only for exactly
// the same inputs (a number equal to the kept one, or the same bits, which a key
// that is not a number matches alone), so results stay identical to the last
// bit.
#ifndef ROZIZI_GLOBALS_KEPT_H
#define ROZIZI_GLOBALS_KEPT_H

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Value: what is kept; N: the number of inputs that decide it; Size: how many
// input sets are kept, the oldest replaced first; Key: the type of an input, a
// number unless another is named. Inputs of an integer type (numbers by their
// bit patterns, a pointer by its address) match only bit for bit, and are
// compared as one block of memory, which is faster for long keys.
template <class Value, int N, int Size = 4, class Key = double>
class Kept {
public:
    // The value for `key`: the kept one, or a new one that `form(Value&)` fills
    // from a value-initialised Value. The entry returned last is looked at
    // first, its key compared bit for bit all at once: a search asks for one
    // value at each of its thousands of steps.
    template <class Form>
    const Value& Get(const Key (&key)[N], Form form)
    {
        if (entries_[last_].filled && SameBits(entries_[last_].key, key)) return entries_[last_].value;
        for (int i = 0; i < Size; ++i)
            if (entries_[i].filled && Same(entries_[i].key, key)) {
                last_ = i;
                return entries_[i].value;
            }
        last_ = next_;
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
        Key key[N];
        Value value;
        bool filled;
    };
    // Whether the keys have the same bits, told without a jump for each
    // input; false may still be Same (0 and -0). Inputs of the same bits give
    // the value formed from them to the last bit, whatever they are.
    static bool SameBits(const Key (&a)[N], const Key (&b)[N])
    {
        if constexpr (std::is_same_v<Key, double>) {
            std::uint64_t differ = 0;
            for (int i = 0; i < N; ++i)
                differ |= std::bit_cast<std::uint64_t>(a[i]) ^ std::bit_cast<std::uint64_t>(b[i]);
            return differ == 0;
        } else {
            return Same(a, b);
        }
    }
    static bool Same(const Key (&a)[N], const Key (&b)[N])
    {
        // Equal bytes are equal values for a type without padding or several
        // representations of one value (integers, not floating point).
        if constexpr (std::has_unique_object_representations_v<Key>) {
            return std::memcmp(a, b, sizeof a) == 0;
        } else {
            for (int i = 0; i < N; ++i)
                if (!(a[i] == b[i])) return false;
            return true;
        }
    }
    Entry entries_[Size] = {};
    int next_ = 0;
    int last_ = 0;   // the entry returned last
};

// A number as the bits that store it: an input of a Kept keyed bit for bit.
inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

#endif
