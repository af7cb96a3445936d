#include "cmdline/windows_arguments.h"

#include <cstddef>

namespace quenvix {
namespace {

bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t'; }

void AppendRepeated(SecretText& text, char16_t c, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) text.Append(c);
}

}  // namespace

std::vector<SecretText> SplitWindowsArguments(std::u16string_view line, DoubleQuoteRule rule) {
    std::vector<SecretText> arguments;
    std::size_t i = 0;

    // An argument is never longer than the line: reserving that much up front means no
    // argument is ever copied into a larger buffer.
    SecretText program;
    program.Reserve(line.size());
    if (rule == DoubleQuoteRule::CommandLineToArgvW) {
        // A program in quotes ends at the next quote, the next argument may follow at
        // once; otherwise it ends at a blank, and a quote in it is an ordinary character.
        if (!line.empty() && line[0] == u'"') {
            for (i = 1; i < line.size() && line[i] != u'"'; ++i) program.Append(line[i]);
            if (i < line.size()) ++i;
        } else {
            for (; i < line.size() && !IsBlank(line[i]); ++i) program.Append(line[i]);
        }
    } else {
        for (bool quoted = false; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
            if (line[i] == u'"') {
                quoted = !quoted;
            } else {
                program.Append(line[i]);
            }
        }
    }
    arguments.push_back(std::move(program));

    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        SecretText argument;
        argument.Reserve(line.size() - i);
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            const char16_t c = line[i];
            if (c == u'\\') {
                std::size_t end = i;
                while (end < line.size() && line[end] == u'\\') ++end;
                const std::size_t backslashes = end - i;
                if (end < line.size() && line[end] == u'"') {
                    // 2n backslashes and a quote: n backslashes, and the quote toggles;
                    // 2n + 1: n backslashes and a literal quote.
                    AppendRepeated(argument, u'\\', backslashes / 2);
                    if (backslashes % 2 == 1) {
                        argument.Append(u'"');
                        ++end;
                    }
                } else {
                    AppendRepeated(argument, u'\\', backslashes);
                }
                i = end;
            } else if (c == u'"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                    argument.Append(u'"');
                    i += 2;
                    if (rule == DoubleQuoteRule::CommandLineToArgvW) quoted = false;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument.Append(c);
                ++i;
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace quenvix
