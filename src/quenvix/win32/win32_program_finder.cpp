#include "quenvix/win32/win32_program_finder.h"

#include <string>

#include "common/win32/find_file.h"
#include "common/win32/text_query.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

std::optional<std::u16string> Win32ProgramFinder::FindOnSearchPath(std::u16string_view fileName) {
    const std::optional<std::wstring> found = FindFileInFolders(SystemSearchFolders(), ToWide(fileName));
    if (!found) return std::nullopt;
    return ToU16(*found);
}

std::u16string Win32ProgramFinder::FullPath(std::u16string_view path) {
    const std::wstring given = ToWide(path);
    const std::wstring full = QueryText(
        [&given](wchar_t* buffer, DWORD size) { return GetFullPathNameW(given.c_str(), size, buffer, nullptr); });
    return full.empty() ? std::u16string(path) : ToU16(full);
}

std::u16string Win32ProgramFinder::CurrentFolder() {
    return ToU16(QueryText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); }));
}

}  // namespace quenvix
