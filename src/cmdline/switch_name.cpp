#include "cmdline/switch_name.h"

#include <algorithm>

namespace quenvix {

namespace {

constexpr char16_t LowerCaseAscii(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// `lowerName` is already lower case; lower-casing keeps the length, so no copy is needed.
bool EqualsLowerCased(std::u16string_view token, std::u16string_view lowerName) noexcept {
    return token.size() == lowerName.size() &&
           std::equal(token.begin(), token.end(), lowerName.begin(),
                      [](char16_t t, char16_t n) { return LowerCaseAscii(t) == n; });
}

}  // namespace

bool MatchesSwitchName(std::u16string_view token, std::u16string_view lowerName) noexcept {
    return EqualsLowerCased(token, lowerName);
}

KnownSwitch RecogniseSwitch(std::u16string_view token) noexcept {
    if (EqualsLowerCased(token, u"/user")) return KnownSwitch::User;
    if (EqualsLowerCased(token, u"/password")) return KnownSwitch::Password;
    if (EqualsLowerCased(token, u"/domain")) return KnownSwitch::Domain;
    return KnownSwitch::None;
}

}  // namespace quenvix
