/*
 * Joins the shared folder search to the real file system and returns the hit as a wide string, or
 * nullopt on a miss.
 */
#include "quenvixw/win32/find_quenvix.h"

#include "common/program_search.h"
#include "common/win32/wide.h"
#include "common/win32/win32_search_file_system.h"

namespace quenvix {

std::optional<std::wstring> FindQuenvix() {
    const Win32SearchFileSystem files;
    const std::optional<std::u16string> found =
        FindFileInFolders(files, BesideThenSystemSearchFolders(files), u"Quenvix.exe");
    if (!found) return std::nullopt;
    return ToWide(*found);
}

}  // namespace quenvix
