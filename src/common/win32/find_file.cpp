#include "common/win32/find_file.h"

#include "common/win32/text_query.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

namespace {

bool IsAbsoluteFolder(std::wstring_view folder) {
    const auto isSlash = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (folder.size() >= 2 && isSlash(folder[0]) && isSlash(folder[1])) return true;  // UNC
    return folder.size() >= 3 && folder[1] == L':' && isSlash(folder[2]) &&
           ((folder[0] >= L'A' && folder[0] <= L'Z') || (folder[0] >= L'a' && folder[0] <= L'z'));
}

std::wstring EnvironmentValue(const wchar_t* name) {
    return QueryText([name](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name, buffer, size); });
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::vector<std::wstring> AbsolutePathFolders(std::wstring_view pathValue) {
    std::vector<std::wstring> folders;
    while (!pathValue.empty()) {
        const auto end = pathValue.find(L';');
        std::wstring_view entry = pathValue.substr(0, end);
        pathValue = end == std::wstring_view::npos ? std::wstring_view{} : pathValue.substr(end + 1);
        if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
            entry = entry.substr(1, entry.size() - 2);
        if (IsAbsoluteFolder(entry)) folders.emplace_back(entry);
    }
    return folders;
}

std::vector<std::wstring> SystemSearchFolders() {
    std::vector<std::wstring> folders;
    if (std::wstring system = QueryText(GetSystemDirectoryW); !system.empty()) folders.push_back(std::move(system));
    if (std::wstring windows = QueryText(GetWindowsDirectoryW); !windows.empty()) folders.push_back(std::move(windows));
    for (std::wstring& folder : AbsolutePathFolders(EnvironmentValue(L"PATH"))) folders.push_back(std::move(folder));
    return folders;
}

std::optional<std::wstring> FindFileInFolders(const std::vector<std::wstring>& folders, std::wstring_view fileName) {
    for (const std::wstring& folder : folders) {
        std::wstring candidate = folder;
        if (!candidate.empty() && candidate.back() != L'\\' && candidate.back() != L'/') candidate += L'\\';
        candidate += fileName;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace quenvix
