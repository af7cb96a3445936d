#pragma once
// A numbered run-time error: how the command-line splitter fails on a value of the wrong
// kind or dimension, and how an allocation failure is shown. A broken precondition of our
// own is a standard exception instead. Each number has one Japanese description, written
// once in runtime_error.cpp; it is UTF-16 like every other text the user sees.
//
// Allocation failure is not caught where it happens: std::bad_alloc travels like any other
// error to the one report at the top, which shows it as run-time error 7. Only code whose
// contract is to answer every failure with a value of its own (the account queries: the
// empty text) catches it.
#include <stdexcept>
#include <string>
#include <string_view>

namespace quenvix {

// The numbers of the run-time errors; Windows' error codes are in system_error::.
namespace runtime_error {
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kTypeMismatch = 13;
}  // namespace runtime_error

// The description of one of the numbers above; the empty text for any other.
std::u16string_view RuntimeErrorDescription(int number) noexcept;

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number)
        : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}

    int Number() const noexcept { return number_; }
    std::u16string_view Description() const noexcept { return RuntimeErrorDescription(number_); }

private:
    int number_;
};

}  // namespace quenvix
