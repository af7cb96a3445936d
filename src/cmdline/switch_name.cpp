#include "cmdline/switch_name.h"

#include <algorithm>

#include "common/text.h"

namespace quenvix {

// `lowerName` is already lower case; lower-casing keeps the length, so no copy is needed.
bool MatchesSwitchName(std::u16string_view token, std::u16string_view lowerName) noexcept {
    return token.size() == lowerName.size() &&
           std::equal(token.begin(), token.end(), lowerName.begin(),
                      [](char16_t t, char16_t n) { return LowerCaseAscii(t) == n; });
}

}  // namespace quenvix
