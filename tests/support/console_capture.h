// Test and benchmark support: drive a dialogue of the console layer from a
// string of answers and capture what it writes, restoring the real standard
// streams afterwards.
#ifndef ROZIZI_TESTS_SUPPORT_CONSOLE_CAPTURE_H
#define ROZIZI_TESTS_SUPPORT_CONSOLE_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"

// Answers typed from a string, transcript (with the answers echoed) captured in a string.
class Dialogue {
public:
    explicit Dialogue(const std::string& answers) : in_(answers)
    {
        std::cin.clear();
        oldIn_ = std::cin.rdbuf(in_.rdbuf());
        oldOut_ = std::cout.rdbuf(out_.rdbuf());
        Console::Reset();
        Console::SetEcho(true);
    }
    ~Dialogue()
    {
        std::cin.rdbuf(oldIn_);
        std::cout.rdbuf(oldOut_);
        std::cin.clear();
        Console::Reset();
    }
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;
    std::string Text() const { return out_.str(); }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* oldIn_;
    std::streambuf* oldOut_;
};

// For benchmarks: discards the transcript and, at each Next(), offers one "n"
// (the answer that declines the engines' restart question).
class Quiet {
public:
    Quiet() : oldIn_(std::cin.rdbuf(in_.rdbuf())), oldOut_(std::cout.rdbuf(out_.rdbuf()))
    {
        Console::SetEcho(false);
    }
    ~Quiet()
    {
        std::cin.rdbuf(oldIn_);
        std::cout.rdbuf(oldOut_);
        std::cin.clear();
        Console::Reset();
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    void Next()
    {
        in_.clear();
        in_.str("n\n");
        out_.str(std::string());
        Console::Reset();
    }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* oldIn_;
    std::streambuf* oldOut_;
};

#endif
