#include "common/win32/module_file_name.h"

#include "common/win32/win32_error.h"

namespace quenvix {

std::wstring ModuleFileName(HMODULE module) {
    // Paths may be longer than MAX_PATH; a full buffer may mean a cut one, so the buffer
    // grows until the answer fits, up to the longest path Windows has.
    constexpr std::size_t kLongestPath = 32768;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) ThrowLastError("GetModuleFileNameW");
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= kLongestPath) throw Win32Error("GetModuleFileNameW", ERROR_INSUFFICIENT_BUFFER);
        path.resize(path.size() * 2);
    }
}

}  // namespace quenvix
