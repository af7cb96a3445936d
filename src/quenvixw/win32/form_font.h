#pragma once
// The one font of the form and all its controls, at a given DPI.
#include "common/win32/unique_handle.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi);

// True when the two fonts were asked for alike (every field of their LOGFONT, the face in
// any letter case): the font the dialog manager made from the template may then stand for
// the form font, and the system realizes both as one.
bool DescribeAlike(HFONT a, HFONT b);

}  // namespace quenvix
