#include "cmdline/own_command_line.h"

namespace quenvix {

namespace {

bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t'; }

}  // namespace

std::u16string_view ArgumentsAfterProgramPath(std::u16string_view commandLine) noexcept {
    std::size_t position = 0;
    bool quoted = false;
    for (; position < commandLine.size(); ++position) {
        const char16_t c = commandLine[position];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && IsBlank(c)) {
            break;
        }
    }
    while (position < commandLine.size() && IsBlank(commandLine[position])) ++position;
    return commandLine.substr(position);
}

std::u16string_view FileNameWithoutExtension(std::u16string_view path) noexcept {
    const auto separator = path.find_last_of(u"\\/:");
    const std::u16string_view name = separator == std::u16string_view::npos ? path : path.substr(separator + 1);
    const auto dot = name.rfind(u'.');
    return dot == std::u16string_view::npos ? name : name.substr(0, dot);
}

}  // namespace quenvix
