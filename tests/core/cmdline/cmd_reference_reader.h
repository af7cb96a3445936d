#pragma once
// A small model of how Windows' cmd.exe reads `cmd.exe [switches] /c <line>` and starts a
// batch file, written from its documented and long-observed behaviour, to check the batch
// quoting against. It is the authority where Wine's own cmd.exe behaves differently.
//
// What it models, in cmd.exe's order:
//   /c and its quotes: the line keeps its quotes when it holds exactly two, with blanks and
//     none of &<>()@^| between them; otherwise (and always with /s) a leading quote and the
//     last quote of the line are dropped.
//   Line end: the command ends at the first CR, LF or NUL.
//   % expansion (command-line rules, inside and outside quotes): %NAME% becomes the value
//     of a defined variable (names in any case; CD is always defined); %NAME:~s,n% a
//     substring of it; an undefined name keeps its `%` and the scan resumes at the second
//     `%`, which is why `%%` leaves one `%` and pairs the second one anew.
//   Quotes toggle; outside them `^` escapes the next character and `&`, `|`, `<`, `>`, `(`,
//     `)` are operators (a new command, a redirection, a block).
//   ! expansion only with /v:ON, as % expansion but on the text after the operators.
//   The batch file's %0..%n: split at blanks, `,`, `;` and `=` outside quotes, quotes kept.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix::test {

// Variables by upper-case name.
using CmdEnvironment = std::map<std::u16string, std::u16string>;

struct CmdReading {
    // The operators met outside quotes, in order; empty when the line is one plain command.
    std::u16string operators;
    // The first command after expansion, carets removed, quotes kept.
    std::u16string command;
    // %0 (the batch file as written) and the arguments %1..%n of that command.
    std::vector<std::u16string> tokens;
};

// Reads `commandLine`, which begins with the program name (`cmd.exe`), as cmd.exe would,
// in `folder` (the value of %CD%) with `environment`.
CmdReading ReadAsCmd(std::u16string_view commandLine, const CmdEnvironment& environment, std::u16string_view folder);

}  // namespace quenvix::test
