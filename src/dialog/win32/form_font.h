#pragma once
// The one font of the form and all its controls, at a given DPI.
#include "common/win32/unique_handle.h"

namespace quenvix {

UniqueFont CreateFormFont(UINT dpi);

}  // namespace quenvix
