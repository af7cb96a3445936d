#pragma once
// DLL planting: a program started from Downloads or a shared folder must not load a DLL
// that someone dropped beside it. Every executable of ours calls this first.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Later loads, also those Windows makes on our behalf (themes, input methods), look only
// in the system folder. The executable's own imports are KnownDLLs, which Windows maps
// from the system folder before any code runs.
inline void RestrictDllSearchToSystemFolder() noexcept { SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32); }

}  // namespace quenvix
