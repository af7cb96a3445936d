#pragma once
// Finding a file by name in a list of folders, and the folders a program named without a
// folder is looked for in. Never the current folder: a program planted there must not
// run with another account's rights or a password on its command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {

// The system folder, the Windows folder, then each absolute folder of PATH: where a
// program named without a folder is looked for when it is to run as another account.
std::vector<std::wstring> SystemSearchFolders();

// The folders of a PATH value that are absolute, unquoted, in their order. Relative PATH
// entries are left out, since they name folders below the current one.
std::vector<std::wstring> AbsolutePathFolders(std::wstring_view pathValue);

// The full path of the first file `fileName` in `folders`, or nothing.
std::optional<std::wstring> FindFileInFolders(const std::vector<std::wstring>& folders, std::wstring_view fileName);

}  // namespace quenvix
