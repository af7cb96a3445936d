#pragma once
// The one font of the form and all its controls, at a given DPI.
#include "common/win32/unique_handle.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi);

// True when the two fonts come out as the same face with the same metrics and character
// set: a font that the dialog manager made from the template may then stand for the form
// font, whatever it asked for.
bool RealizeAlike(HFONT a, HFONT b);

}  // namespace quenvix
