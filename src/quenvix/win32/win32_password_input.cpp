#include "quenvix/win32/win32_password_input.h"

#include <algorithm>

#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "quenvix/win32/console_text.h"

namespace quenvix {

bool Win32PasswordInput::IsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != FALSE;
}

InputRead Win32PasswordInput::Read(char* buffer, std::size_t size, std::size_t& count) {
    count = 0;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // No input at all is no empty password.
    if (!IsUsableHandle(input)) return InputRead::Failed;
    DWORD read = 0;
    if (!ReadFile(input, buffer, static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD)), &read, nullptr))
        return GetLastError() == ERROR_BROKEN_PIPE ? InputRead::Ended : InputRead::Failed;
    // A pipe whose writer closed it fails with ERROR_BROKEN_PIPE; a file, a device and some
    // pipes give nothing instead, which ends the input here as in the C runtime.
    if (read == 0) return InputRead::Ended;
    count = read;
    return InputRead::Read;
}

bool Win32PasswordInput::DecodeCodePage(std::string_view bytes, SecretText& text) {
    text.Wipe();
    if (bytes.empty()) return true;
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0) codePage = GetOEMCP();
    const auto convert = [&](DWORD flags, char16_t* out, int room) {
        return MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), AsWide(out), room);
    };
    // Some code pages take no flags; for them a byte without a character is not detected.
    DWORD flags = MB_ERR_INVALID_CHARS;
    int length = convert(flags, nullptr, 0);
    if (length == 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        flags = 0;
        length = convert(flags, nullptr, 0);
    }
    if (length <= 0) return false;
    text.Resize(static_cast<std::size_t>(length));
    if (convert(flags, text.Data(), length) != length) {
        text.Wipe();
        return false;
    }
    return true;
}

}  // namespace quenvix
