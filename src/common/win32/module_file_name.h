#pragma once
// The full path of a loaded module's file, for every caller that needs to know where a
// program lies: the dialog's usage message, the search for Quenvix.exe, tests and
// benchmarks.
#include <string>

#include "common/win32/windows_headers.h"

namespace quenvix {

// `module` null: the running executable. Throws Win32Error when Windows cannot tell.
std::wstring ModuleFileName(HMODULE module = nullptr);

}  // namespace quenvix
