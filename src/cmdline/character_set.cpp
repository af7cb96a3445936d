#include "cmdline/character_set.h"

#include <algorithm>

namespace quenvix {

CharacterSet::CharacterSet(const std::vector<std::u16string>& elements) {
    for (const auto& element : elements) {
        if (element.size() == 1) sorted_.push_back(element.front());
    }
    std::sort(sorted_.begin(), sorted_.end());
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
}

bool CharacterSet::Contains(char16_t c) const noexcept {
    return std::binary_search(sorted_.begin(), sorted_.end(), c);
}

}  // namespace quenvix
