#include "launch/win32/find_quenvix.h"

#include "common/win32/find_file.h"
#include "common/win32/module_file_name.h"
#include "common/win32/win32_error.h"

namespace quenvix {

namespace {

// Without its own folder the search still has the system folders and PATH.
std::wstring ExecutableFolder() {
    std::wstring path;
    try {
        path = ModuleFileName();
    } catch (const Win32Error&) {
        return {};
    }
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    path.resize(slash);
    return path;
}

}  // namespace

std::vector<std::wstring> QuenvixSearchFolders() {
    std::vector<std::wstring> folders;
    if (std::wstring own = ExecutableFolder(); !own.empty()) folders.push_back(std::move(own));
    for (std::wstring& folder : SystemSearchFolders()) folders.push_back(std::move(folder));
    return folders;
}

std::optional<std::wstring> FindQuenvix() { return FindFileInFolders(QuenvixSearchFolders(), kQuenvixFileName); }

}  // namespace quenvix
