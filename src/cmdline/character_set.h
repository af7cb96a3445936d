#pragma once
// The characters that a delimiter or quote argument stands for, settled once per call so
// that a scan tests membership without walking the argument's elements again.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {

class CharacterSet {
public:
    // Only the one-character elements count; the others match nothing.
    explicit CharacterSet(const std::vector<std::u16string>& elements);

    bool Contains(char16_t c) const noexcept;

private:
    // The scan asks for every character of the line, and nearly all are ASCII: those are
    // answered from a bitmap, the rest by a binary search.
    std::array<std::uint64_t, 2> ascii_{};
    std::vector<char16_t> sorted_;
};

}  // namespace quenvix
