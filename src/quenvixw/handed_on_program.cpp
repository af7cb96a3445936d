#include "quenvixw/handed_on_program.h"

#include <cstddef>
#include <vector>

#include "cmdline/quenvix_switches.h"
#include "cmdline/split_tokens.h"
#include "cmdline/windows_arguments.h"

namespace quenvix {

namespace {

// What Quenvix's argv holds for one token: its quotes gone, as the system's splitter reads
// them. A token the splitter would not keep as one argument is compared as written.
std::u16string ArgumentOf(const std::u16string& token) {
    const std::vector<SecretText> arguments = SplitWindowsArguments(u"Quenvix " + token);
    return arguments.size() == 2 ? std::u16string(arguments[1].View()) : token;
}

void AppendJoined(std::u16string& text, const std::u16string& token) {
    if (!text.empty()) text.push_back(u' ');
    text.append(token);
}

}  // namespace

HandedOnProgram ReadHandedOnProgram(std::u16string_view options, std::u16string_view program) {
    // The options were joined from the command line's tokens with one space each, so the
    // same splitter gives those tokens back.
    std::vector<std::u16string> tokens;
    SplitTokens(std::u16string(options), tokens, std::vector<std::u16string>{u" ", u"\t"}, std::u16string(u"\""));
    tokens.emplace_back(program);

    std::vector<std::u16string> arguments;
    arguments.reserve(tokens.size());
    for (const std::u16string& token : tokens) arguments.push_back(ArgumentOf(token));
    const std::vector<std::u16string_view> views(arguments.begin(), arguments.end());
    std::size_t index = QuenvixProgramIndex(views);
    if (index >= tokens.size()) index = tokens.size() - 1;

    HandedOnProgram handedOn;
    for (std::size_t i = 0; i < index; ++i) AppendJoined(handedOn.quenvixSwitches, tokens[i]);
    handedOn.program = tokens[index];
    for (std::size_t i = index + 1; i < tokens.size(); ++i) AppendJoined(handedOn.arguments, tokens[i]);
    return handedOn;
}

std::u16string DirectCommandLine(const HandedOnProgram& handedOn) {
    std::u16string line = handedOn.program;
    if (!handedOn.arguments.empty()) line.append(u" ").append(handedOn.arguments);
    return line;
}

}  // namespace quenvix
