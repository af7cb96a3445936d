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

// The code page a program's redirected output is read in on this machine: the console's
// output code page when there is a console (what `type`, `for /f` and PowerShell decode a
// native program's output with), else the OEM code page.
UINT RedirectedOutputCodePage() noexcept {
    const UINT console = GetConsoleOutputCP();
    return console != 0 ? console : GetOEMCP();
}

// `text` in `codePage`; a character the code page cannot hold becomes the system's default
// character, never a failure.
std::string Encode(std::u16string_view text, UINT codePage) {
    const int units = static_cast<int>(text.size());
    // Best-fit mapping would turn a character into a different one; some code pages (UTF-8
    // and the ISO-2022 family among them) take no flags at all.
    DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    int size = WideCharToMultiByte(codePage, flags, AsWide(text.data()), units, nullptr, 0, nullptr, nullptr);
    if (size <= 0 && flags != 0) {
        flags = 0;
        size = WideCharToMultiByte(codePage, flags, AsWide(text.data()), units, nullptr, 0, nullptr, nullptr);
    }
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, AsWide(text.data()), units, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool WriteEncoded(HANDLE file, std::u16string_view text) {
    if (text.empty()) return true;
    const std::string bytes = Encode(text, RedirectedOutputCodePage());
    if (bytes.empty()) return false;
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
    return WriteEncoded(handle, text);
}

}  // namespace quenvix
