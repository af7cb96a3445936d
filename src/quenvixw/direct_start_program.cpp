/*
 * Takes the program name out of a token and searches the chosen account's folders for it; a name
 * with a folder skips the search.
 */
#include "quenvixw/direct_start_program.h"

#include <optional>

namespace quenvix {

// The result points into the text behind `token`, which must outlive it.
std::u16string_view ProgramNameOf(std::u16string_view token) noexcept {
    if (!token.empty() && token.front() == u'"') {
        const std::u16string_view quoted = token.substr(1);
        // Without a closing quote find gives npos and substr takes all the rest, so "a b.exe still
        // yields a b.exe.
        return quoted.substr(0, quoted.find(u'"'));
    }
    return token.substr(0, token.find_first_of(u" \t"));
}

DirectStartProgram FindDirectStartProgram(const SearchFileSystem& files, std::u16string_view programToken,
                                          ProgramSearch search) {
    const std::u16string_view name = ProgramNameOf(programToken);
    if (NamesFolder(name)) return {ProgramLookup::NamesFolder, std::u16string(name)};
    if (name.empty()) return {ProgramLookup::NotFound, std::u16string()};
    std::u16string fileName = WithDefaultExtension(name);
    std::optional<std::u16string> found = FindFileInFolders(
        files,
        search == ProgramSearch::CurrentAccount ? CurrentAccountSearchFolders(files) : SystemSearchFolders(files),
        fileName);
    if (!found) return {ProgramLookup::NotFound, std::move(fileName)};
    return {ProgramLookup::Found, std::move(*found)};
}

}  // namespace quenvix
