#include "quenvix/win32/console_text.h"

#include <algorithm>
#include <string>

#include "common/win32/wide.h"

namespace quenvix {
namespace {

// WriteConsoleW fails on large buffers with older consoles; pieces of this size never do.
constexpr std::size_t kConsoleChunk = 8192;

bool WriteToConsole(HANDLE console, std::u16string_view text) {
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kConsoleChunk);
        // Never split a surrogate pair between two writes.
        if (size < text.size() && text[size - 1] >= 0xD800 && text[size - 1] <= 0xDBFF) --size;
        DWORD written = 0;
        if (!WriteConsoleW(console, AsWide(text.data()), static_cast<DWORD>(size), &written, nullptr) || written == 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

bool WriteAsUtf8(HANDLE file, std::u16string_view text) {
    if (text.empty()) return true;
    const int size = WideCharToMultiByte(CP_UTF8, 0, AsWide(text.data()), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, AsWide(text.data()), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0)
            return false;
        rest.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool IsUsableHandle(HANDLE handle) noexcept {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool WriteText(HANDLE handle, std::u16string_view text) {
    if (!IsUsableHandle(handle)) return false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) return WriteToConsole(handle, text);
    return WriteAsUtf8(handle, text);
}

}  // namespace quenvix
