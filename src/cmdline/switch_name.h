#pragma once
// Recognises the switches whose values pre-fill the dialog, whatever their case.
#include <string_view>

namespace quenvix {

enum class KnownSwitch { None, User, Password, Domain };

// Lower-cases `token` and compares it exactly with "/user", "/password" and "/domain".
// Only A-Z are lower-cased: a non-ASCII character (KELVIN SIGN, dotted capital I) never
// turns into an ASCII letter, so it can never make a switch name match.
KnownSwitch RecogniseSwitch(std::u16string_view token) noexcept;

// True when `token`, with A-Z lower-cased and nothing else, equals `lowerName`.
bool MatchesSwitchName(std::u16string_view token, std::u16string_view lowerName) noexcept;

}  // namespace quenvix
