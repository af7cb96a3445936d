#include "dialog/win32/command_line_text.h"

namespace quenvix {

namespace {

bool IsBlank(wchar_t c) noexcept { return c == L' ' || c == L'\t'; }

}  // namespace

std::wstring_view ArgumentsAfterProgramPath(std::wstring_view commandLine) noexcept {
    std::size_t position = 0;
    bool quoted = false;
    for (; position < commandLine.size(); ++position) {
        const wchar_t c = commandLine[position];
        if (c == L'"') {
            quoted = !quoted;
        } else if (!quoted && IsBlank(c)) {
            break;
        }
    }
    while (position < commandLine.size() && IsBlank(commandLine[position])) ++position;
    return commandLine.substr(position);
}

std::wstring_view FileNameWithoutExtension(std::wstring_view path) noexcept {
    const auto separator = path.find_last_of(L"\\/:");
    const std::wstring_view name = separator == std::wstring_view::npos ? path : path.substr(separator + 1);
    const auto dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? name : name.substr(0, dot);
}

}  // namespace quenvix
