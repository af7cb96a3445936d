#pragma once
// Which program the handed-on options and the program token run, read as our Quenvix
// reads its command line, so that a direct start runs the same program with the same
// arguments: "mmc.exe compmgmt.msc" is mmc.exe with the argument compmgmt.msc on both
// routes.
#include <string>
#include <string_view>

namespace quenvix {

struct HandedOnProgram {
    std::u16string program;          // the program's token, as written
    std::u16string arguments;        // the tokens after it, as written, one space between them
    std::u16string quenvixSwitches;  // the tokens before it, Quenvix's switches and their values
};

// `options` as the request holds them (empty, or pieces each after one space) and the
// request's program token. The program is the first token that is neither one of Quenvix's
// switches nor the value of one that takes a value; without such a token, the last one.
HandedOnProgram ReadHandedOnProgram(std::u16string_view options, std::u16string_view program);

// The direct start's command line: the program's token and its arguments, as written.
std::u16string DirectCommandLine(const HandedOnProgram& handedOn);

}  // namespace quenvix
