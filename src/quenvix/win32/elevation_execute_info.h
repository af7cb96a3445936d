#pragma once
// What the elevated start asks of ShellExecuteExW.
#include "common/win32/windows_headers.h"
// After <windows.h>, which it needs.
#include <shellapi.h>

namespace quenvix {

// The verb "runas" on `file` (the consent prompt for this account), shown normally, with a
// process handle to wait for, the start finished before the call returns (this tool may
// end right after it) and no error box of the shell's own: the caller reports. The texts
// are the caller's and must outlive the call; `parameters` may be null.
SHELLEXECUTEINFOW ElevationExecuteInfo(const wchar_t* file, const wchar_t* parameters, const wchar_t* folder) noexcept;

}  // namespace quenvix
