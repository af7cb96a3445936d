#pragma once
// The one font of the form and all its controls, at a given DPI.
#include "dialog/win32/unique_handles.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi);

}  // namespace quenvix
