#pragma once
// Where the run-as tool is looked for. Never in the current folder: an executable planted
// there must not be run with the user's password on its command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {

inline constexpr std::wstring_view kQuenvixFileName = L"Quenvix.exe";

// The running executable's folder, the system folder, the Windows folder, then each
// absolute folder of PATH, in that order. Relative PATH entries are left out, since they
// name folders below the current one.
std::vector<std::wstring> QuenvixSearchFolders();

// The system folder, the Windows folder, then each absolute folder of PATH: where a
// program named without a folder is looked for when it is to run as another account.
std::vector<std::wstring> SystemSearchFolders();

// The folders of a PATH value that are absolute, unquoted, in their order.
std::vector<std::wstring> AbsolutePathFolders(std::wstring_view pathValue);

// The full path of the first file `fileName` in `folders`, or nothing.
std::optional<std::wstring> FindFileInFolders(const std::vector<std::wstring>& folders, std::wstring_view fileName);

// The full path of Quenvix.exe, or nothing when none of the search folders holds it.
std::optional<std::wstring> FindQuenvixTool();

}  // namespace quenvix
