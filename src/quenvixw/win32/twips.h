#pragma once
// The form measures in twips (1/1440 inch); windows measure in pixels at their DPI.
#include "common/win32/windows_headers.h"

namespace quenvix {

inline constexpr int kTwipsPerInch = 1440;

// Rounds to the nearest pixel, as MulDiv does.
int TwipsToPixels(int twips, UINT dpi) noexcept;

}  // namespace quenvix
