#include "cmdline/switch_name.h"

#include <algorithm>

namespace quenvix {

namespace {

constexpr char16_t LowerCaseAscii(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

// `lowerName` is already lower case; lower-casing keeps the length, so no copy is needed.
bool MatchesSwitchName(std::u16string_view token, std::u16string_view lowerName) noexcept {
    return token.size() == lowerName.size() &&
           std::equal(token.begin(), token.end(), lowerName.begin(),
                      [](char16_t t, char16_t n) { return LowerCaseAscii(t) == n; });
}

}  // namespace quenvix
