#pragma once
// Reading a text from one of the Win32 getters that report the size they need:
// GetSystemDirectoryW, GetWindowsDirectoryW, GetEnvironmentVariableW, GetCurrentDirectoryW,
// GetFullPathNameW and the like.
#include <string>

#include "common/win32/windows_headers.h"

namespace quenvix {

// `get(buffer, size)` answers the length it wrote (without the NUL) when the text fits,
// the size it needs (with the NUL) when it does not, and 0 on failure. The text, or the
// empty text on failure; the buffer grows to the size asked for until the text fits.
template <typename Getter>
std::wstring QueryText(Getter get) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const auto length = static_cast<std::size_t>(get(text.data(), static_cast<DWORD>(text.size())));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length);
    }
}

}  // namespace quenvix
