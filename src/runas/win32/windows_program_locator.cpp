#include "runas/win32/windows_program_locator.h"

#include <string>

#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "launch/win32/quenvix_tool_search.h"

namespace quenvix {

std::optional<std::u16string> WindowsProgramLocator::FindOnSearchPath(std::u16string_view fileName) {
    const std::optional<std::wstring> found = FindFileInFolders(SystemSearchFolders(), ToWide(fileName));
    if (!found) return std::nullopt;
    return ToU16(*found);
}

std::u16string WindowsProgramLocator::FullPath(std::u16string_view path) {
    const std::wstring given = ToWide(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return std::u16string(path);
        if (length < full.size()) {
            full.resize(length);
            return ToU16(full);
        }
        full.resize(length);  // the size it needs, NUL included
    }
}

std::u16string WindowsProgramLocator::CurrentFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) return {};
        if (length < folder.size()) {
            folder.resize(length);
            return ToU16(folder);
        }
        folder.resize(length);
    }
}

}  // namespace quenvix
