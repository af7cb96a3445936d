#pragma once
// Where both programs look for a program named without a folder, in an order that keeps
// a file planted in a download folder from running: written once, against a small view
// of the file system, so that the order is tested without Windows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {

// What a search needs of the system. Folders are full paths; empty when unknown.
class SearchFileSystem {
public:
    virtual ~SearchFileSystem() = default;
    virtual bool IsFile(std::u16string_view path) const = 0;
    virtual std::u16string SystemFolder() const = 0;
    virtual std::u16string WindowsFolder() const = 0;
    virtual std::u16string PathVariable() const = 0;
    virtual std::u16string CurrentFolder() const = 0;
    virtual std::u16string ExecutableFolder() const = 0;  // of the running program
};

// True when `program` names a folder (".\setup.exe", "C:\x\y.exe", "C:y.exe", a UNC
// path): it is then used as given, never searched for.
bool NamesFolder(std::u16string_view program) noexcept;

// True when the full path `path` holds a ':' other than the one after its drive letter
// (after a \\?\ or \\.\ prefix too): it names a stream of a file ("C:\x\u.cmd::$DATA"),
// which is started as a program whatever its extension seems to say.
bool NamesStream(std::u16string_view path) noexcept;

// `name` with ".exe" added when its last component has no extension.
std::u16string WithDefaultExtension(std::u16string_view name);

// The folders of a PATH value that are absolute, unquoted, in their order. Relative
// entries are left out: they name folders below the current one.
std::vector<std::u16string> AbsolutePathFolders(std::u16string_view pathValue);

// The system folder, the Windows folder, then each absolute folder of PATH: for a program
// that is to run as another account, never the current folder.
std::vector<std::u16string> SystemSearchFolders(const SearchFileSystem& files);

// The same, then the current folder, which is where a shortcut's "Start in" puts a program
// that lies nowhere else: for a program started as the current account.
std::vector<std::u16string> CurrentAccountSearchFolders(const SearchFileSystem& files);

// The running program's folder first, then the system folders: where the dialog looks
// for Quenvix.exe, which ships beside it.
std::vector<std::u16string> BesideThenSystemSearchFolders(const SearchFileSystem& files);

// The full path of the first file `fileName` in `folders`, or nothing.
std::optional<std::u16string> FindFileInFolders(const SearchFileSystem& files,
                                                const std::vector<std::u16string>& folders,
                                                std::u16string_view fileName);

}  // namespace quenvix
