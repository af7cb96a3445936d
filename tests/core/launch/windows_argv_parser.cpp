#include "windows_argv_parser.h"

#include <cstddef>

namespace quenvix::test {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::vector<std::u16string> ParseWindowsArguments(std::u16string_view line, DoubleQuoteRule rule) {
    std::vector<std::u16string> arguments;
    std::size_t i = 0;

    std::u16string program;
    for (bool quoted = false; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
        if (line[i] == u'"') {
            quoted = !quoted;
        } else {
            program.push_back(line[i]);
        }
    }
    arguments.push_back(program);

    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        std::u16string argument;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            const char16_t c = line[i];
            if (c == u'\\') {
                std::size_t end = i;
                while (end < line.size() && line[end] == u'\\') ++end;
                const std::size_t backslashes = end - i;
                if (end < line.size() && line[end] == u'"') {
                    argument.append(backslashes / 2, u'\\');
                    if (backslashes % 2 == 1) {
                        argument.push_back(u'"');
                        ++end;
                    }
                } else {
                    argument.append(backslashes, u'\\');
                }
                i = end;
            } else if (c == u'"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                    argument.push_back(u'"');
                    i += 2;
                    if (rule == DoubleQuoteRule::CommandLineToArgvW) quoted = false;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument.push_back(c);
                ++i;
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace quenvix::test
