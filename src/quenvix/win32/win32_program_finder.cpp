#include "quenvix/win32/win32_program_finder.h"

#include <stdexcept>
#include <string>

#include "common/program_search.h"
#include "common/win32/module_file_name.h"
#include "common/win32/text_query.h"
#include "common/win32/wide.h"
#include "common/win32/win32_search_file_system.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

std::optional<std::u16string> Win32ProgramFinder::FindOnSearchPath(std::u16string_view fileName) {
    const Win32SearchFileSystem files;
    return FindFileInFolders(files, SystemSearchFolders(files), fileName);
}

std::u16string Win32ProgramFinder::FullPath(std::u16string_view path) {
    const std::wstring given = ToWide(path);
    const std::wstring full = QueryText(
        [&given](wchar_t* buffer, DWORD size) { return GetFullPathNameW(given.c_str(), size, buffer, nullptr); });
    return full.empty() ? std::u16string(path) : ToU16(full);
}

std::u16string Win32ProgramFinder::CurrentFolder() { return Win32SearchFileSystem().CurrentFolder(); }

std::u16string Win32ProgramFinder::SystemFolder() {
    const std::wstring folder =
        QueryText([](wchar_t* buffer, DWORD size) { return GetSystemDirectoryW(buffer, size); });
    // Never a bare "cmd.exe", which would be looked for in the current folder.
    if (folder.empty()) throw std::runtime_error("GetSystemDirectoryW failed");
    return ToU16(folder);
}

std::u16string Win32ProgramFinder::OwnExecutable() { return ToU16(ModuleFileName()); }

bool Win32ProgramFinder::IsFile(std::u16string_view path) { return Win32SearchFileSystem().IsFile(path); }

}  // namespace quenvix
