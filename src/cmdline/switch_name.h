#pragma once
// Matches a switch name whatever its case.
#include <string_view>

namespace quenvix {

// True when `token`, with A-Z lower-cased and nothing else, equals `lowerName`. A
// non-ASCII character (KELVIN SIGN, dotted capital I) never turns into an ASCII letter, so
// it can never make a switch name match.
bool MatchesSwitchName(std::u16string_view token, std::u16string_view lowerName) noexcept;

}  // namespace quenvix
