#include "common/win32/win32_search_file_system.h"

#include <string>

#include "common/win32/module_file_name.h"
#include "common/win32/text_query.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

bool Win32SearchFileSystem::IsFile(std::u16string_view path) const {
    const std::wstring wide = ToWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::u16string Win32SearchFileSystem::SystemFolder() const { return ToU16(QueryText(GetSystemDirectoryW)); }

std::u16string Win32SearchFileSystem::WindowsFolder() const { return ToU16(QueryText(GetWindowsDirectoryW)); }

std::u16string Win32SearchFileSystem::PathVariable() const {
    return ToU16(QueryText([](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"PATH", buffer, size); }));
}

std::u16string Win32SearchFileSystem::CurrentFolder() const {
    return ToU16(QueryText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); }));
}

// Without its own folder a search still has the system folders and PATH.
std::u16string Win32SearchFileSystem::ExecutableFolder() const {
    std::wstring path;
    try {
        path = ModuleFileName();
    } catch (const Win32Error&) {
        return {};
    }
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    path.resize(slash);
    return ToU16(path);
}

}  // namespace quenvix
