/*
 * Scales a twip length by DPI in one step.
 */
#include "quenvixw/win32/twips.h"

namespace quenvix {

// At 96 DPI, 100 twips give 7; overflow gives -1.
int TwipsToPixels(int twips, UINT dpi) noexcept { return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch); }

}  // namespace quenvix
