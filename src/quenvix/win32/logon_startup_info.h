#pragma once
// The start-up information the run-as start hands the program it starts.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Shown normally, whatever hid Quenvix itself, unless `hidden` (the elevation stage, which
// only asks for the consent prompt and shows nothing of its own).
STARTUPINFOW LogonStartupInfo(bool hidden) noexcept;

}  // namespace quenvix
