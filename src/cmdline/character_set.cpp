#include "cmdline/character_set.h"

#include <algorithm>

namespace quenvix {

CharacterSet::CharacterSet(const std::vector<std::u16string>& elements) {
    for (const auto& element : elements) {
        if (element.size() != 1) continue;
        const char16_t c = element.front();
        if (c < 128) {
            ascii_[c / 64] |= std::uint64_t{1} << (c % 64);
        } else {
            sorted_.push_back(c);
        }
    }
    std::sort(sorted_.begin(), sorted_.end());
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
}

bool CharacterSet::Contains(char16_t c) const noexcept {
    if (c < 128) return ((ascii_[c / 64] >> (c % 64)) & 1U) != 0;
    return std::binary_search(sorted_.begin(), sorted_.end(), c);
}

}  // namespace quenvix
