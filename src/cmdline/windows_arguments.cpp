#include "cmdline/windows_arguments.h"

#include <cstddef>

namespace quenvix {
namespace {

bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t'; }

// The program from the start of the line, handed to `put(unit, count)`; returns where the
// arguments begin. A program in quotes ends at the next quote for CommandLineToArgvW, and
// the next argument may follow at once; otherwise it ends at a blank, and a quote in it is
// an ordinary character. The C runtime lets quotes toggle until a blank outside them.
template <typename Put>
std::size_t ScanProgram(std::u16string_view line, DoubleQuoteRule rule, Put&& put) {
    std::size_t i = 0;
    if (rule == DoubleQuoteRule::CommandLineToArgvW) {
        if (!line.empty() && line[0] == u'"') {
            for (i = 1; i < line.size() && line[i] != u'"'; ++i) put(line[i], 1);
            if (i < line.size()) ++i;
        } else {
            for (; i < line.size() && !IsBlank(line[i]); ++i) put(line[i], 1);
        }
        return i;
    }
    for (bool quoted = false; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
        if (line[i] == u'"') {
            quoted = !quoted;
        } else {
            put(line[i], 1);
        }
    }
    return i;
}

// The argument that begins at `i`, handed to `put(unit, count)`; returns where it ends.
template <typename Put>
std::size_t ScanArgument(std::u16string_view line, std::size_t i, DoubleQuoteRule rule, Put&& put) {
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
                put(u'\\', backslashes / 2);
                if (backslashes % 2 == 1) {
                    put(u'"', 1);
                    ++end;
                }
            } else {
                put(u'\\', backslashes);
            }
            i = end;
        } else if (c == u'"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                put(u'"', 1);
                i += 2;
                if (rule == DoubleQuoteRule::CommandLineToArgvW) quoted = false;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            put(c, 1);
            ++i;
        }
    }
    return i;
}

// Each text is measured first and then written into a buffer of exactly its size: no text
// is left behind in a smaller buffer, and memory stays linear in the line however many
// arguments it holds.
template <typename Scan>
SecretText Collect(Scan&& scan) {
    std::size_t length = 0;
    scan([&length](char16_t, std::size_t count) { length += count; });
    SecretText text;
    text.Reserve(length);
    scan([&text](char16_t unit, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) text.Append(unit);
    });
    return text;
}

}  // namespace

std::vector<SecretText> SplitWindowsArguments(std::u16string_view line, DoubleQuoteRule rule) {
    std::vector<SecretText> arguments;
    std::size_t i = 0;
    arguments.push_back(Collect([&](auto&& put) { i = ScanProgram(line, rule, put); }));
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        arguments.push_back(Collect([&](auto&& put) { i = ScanArgument(line, start, rule, put); }));
    }
    return arguments;
}

}  // namespace quenvix
