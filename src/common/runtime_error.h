#pragma once
// A numbered run-time error, the way the program's own procedures fail. The description
// is for the user, so it is UTF-16 like every other text of the program.
#include <stdexcept>
#include <string>

namespace quenvix {

inline constexpr int kErrorSubscriptOutOfRange = 9;
inline constexpr int kErrorTypeMismatch = 13;

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::u16string description)
        : std::runtime_error("run-time error " + std::to_string(number)),
          number_(number), description_(std::move(description)) {}

    int Number() const noexcept { return number_; }
    const std::u16string& Description() const noexcept { return description_; }

private:
    int number_;
    std::u16string description_;
};

}  // namespace quenvix
