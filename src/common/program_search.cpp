#include "common/program_search.h"

#include <utility>

namespace quenvix {
namespace {

bool IsSlash(char16_t c) noexcept { return c == u'\\' || c == u'/'; }

bool IsAbsoluteFolder(std::u16string_view folder) noexcept {
    if (folder.size() >= 2 && IsSlash(folder[0]) && IsSlash(folder[1])) return true;  // UNC
    return folder.size() >= 3 && folder[1] == u':' && IsSlash(folder[2]) &&
           ((folder[0] >= u'A' && folder[0] <= u'Z') || (folder[0] >= u'a' && folder[0] <= u'z'));
}

void AddKnown(std::vector<std::u16string>& folders, std::u16string folder) {
    if (!folder.empty()) folders.push_back(std::move(folder));
}

}  // namespace

bool NamesFolder(std::u16string_view program) noexcept {
    return program.find_first_of(u"\\/:") != std::u16string_view::npos;
}

bool NamesStream(std::u16string_view path) noexcept {
    if (path.starts_with(u"\\\\?\\") || path.starts_with(u"\\\\.\\")) path.remove_prefix(4);
    const std::size_t colon = path.find(u':');
    if (colon == std::u16string_view::npos) return false;
    return colon != 1 || path.find(u':', 2) != std::u16string_view::npos;
}

std::u16string WithDefaultExtension(std::u16string_view name) {
    std::u16string result(name);
    const auto lastPart = name.find_last_of(u"\\/:");
    const std::u16string_view fileName = lastPart == std::u16string_view::npos ? name : name.substr(lastPart + 1);
    // Like CreateProcess: a name that ends in a dot has an (empty) extension.
    if (fileName.find(u'.') == std::u16string_view::npos) result.append(u".exe");
    return result;
}

std::vector<std::u16string> AbsolutePathFolders(std::u16string_view pathValue) {
    std::vector<std::u16string> folders;
    while (!pathValue.empty()) {
        const auto end = pathValue.find(u';');
        std::u16string_view entry = pathValue.substr(0, end);
        pathValue = end == std::u16string_view::npos ? std::u16string_view{} : pathValue.substr(end + 1);
        if (entry.size() >= 2 && entry.front() == u'"' && entry.back() == u'"')
            entry = entry.substr(1, entry.size() - 2);
        if (IsAbsoluteFolder(entry)) folders.emplace_back(entry);
    }
    return folders;
}

std::vector<std::u16string> SystemSearchFolders(const SearchFileSystem& files) {
    std::vector<std::u16string> folders;
    AddKnown(folders, files.SystemFolder());
    AddKnown(folders, files.WindowsFolder());
    for (std::u16string& folder : AbsolutePathFolders(files.PathVariable())) folders.push_back(std::move(folder));
    return folders;
}

std::vector<std::u16string> CurrentAccountSearchFolders(const SearchFileSystem& files) {
    std::vector<std::u16string> folders = SystemSearchFolders(files);
    AddKnown(folders, files.CurrentFolder());
    return folders;
}

std::vector<std::u16string> BesideThenSystemSearchFolders(const SearchFileSystem& files) {
    std::vector<std::u16string> folders;
    AddKnown(folders, files.ExecutableFolder());
    for (std::u16string& folder : SystemSearchFolders(files)) folders.push_back(std::move(folder));
    return folders;
}

std::optional<std::u16string> FindFileInFolders(const SearchFileSystem& files,
                                                const std::vector<std::u16string>& folders,
                                                std::u16string_view fileName) {
    for (const std::u16string& folder : folders) {
        std::u16string candidate = folder;
        if (!candidate.empty() && !IsSlash(candidate.back())) candidate.push_back(u'\\');
        candidate.append(fileName);
        if (files.IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace quenvix
