#pragma once
// DLLs that are not KnownDLLs are loaded at run time, from the system folder only: an
// import of them would be looked for beside the executable first, before any of our code
// runs, and a DLL planted there would run inside the process that reads a password.
#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

struct FreeLibraryHandle {
    void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};
using UniqueModule = UniqueResource<HMODULE, FreeLibraryHandle>;

// `fileName` (such as L"mpr.dll") from the system folder; an empty owner when it cannot be
// loaded there.
inline UniqueModule LoadSystemLibrary(const wchar_t* fileName) noexcept {
    return UniqueModule(LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// An export of `module` as its real signature, or nullptr. The cast goes through the one
// function type that GCC lets any function pointer pass through without a warning.
template <typename Function>
Function LibraryFunction(HMODULE module, const char* name) noexcept {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace quenvix
