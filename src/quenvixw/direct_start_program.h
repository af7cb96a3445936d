#pragma once
// What a start runs for the program of the command line: a bare name is searched for in
// the system folders, on PATH and, for the current account, last in the current folder,
// never beside QuenvixW.exe (unless one of those is its folder), so that a program planted
// beside the dialog in a download folder does not run in place of the one meant.
#include <string>
#include <string_view>

#include "common/program_search.h"

namespace quenvix {

enum class ProgramLookup {
    NamesFolder,  // used as given: the process start reads it from the command line
    Found,        // `path` is the full path to start
    NotFound,     // no search folder holds `path`, the file name looked for
};

struct DirectStartProgram {
    ProgramLookup lookup = ProgramLookup::NotFound;
    std::u16string path;
};

// The program name that a command line beginning with `token` starts: the text inside
// its quotes when it begins with one, otherwise the token.
std::u16string_view ProgramNameOf(std::u16string_view token) noexcept;

// Where a program named without a folder is looked for: as the current account starts it
// (the current folder last), or as Quenvix does for another account (never the current
// folder).
enum class ProgramSearch { CurrentAccount, OtherAccount };

DirectStartProgram FindDirectStartProgram(const SearchFileSystem& files, std::u16string_view programToken,
                                          ProgramSearch search = ProgramSearch::CurrentAccount);

}  // namespace quenvix
