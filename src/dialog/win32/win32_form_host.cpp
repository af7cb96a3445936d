#include "dialog/win32/win32_form_host.h"

#include <string>

#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "common/win32/windows_headers.h"
#include "dialog/win32/command_line_text.h"

namespace quenvix {

namespace {

std::wstring ModuleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) ThrowLastError("GetModuleFileNameW");
        // A full buffer may mean a truncated path: try again with more room.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::u16string Win32FormHost::CommandLineText() const {
    return ToU16(ArgumentsAfterProgramPath(GetCommandLineW()));
}

std::u16string Win32FormHost::ExecutableName() const {
    return ToU16(FileNameWithoutExtension(ModuleFileName()));
}

void Win32FormHost::ShowMessage(std::u16string_view text, MessageStyle style) {
    const std::wstring wideText = ToWide(text);
    const std::wstring title = ToWide(kApplicationTitle);
    // Modal to the dialog while it is up; before it is shown there is no active window,
    // and the box, the program's only window then, has to come to the front itself.
    MessageBoxW(GetActiveWindow(), wideText.c_str(), title.c_str(), static_cast<UINT>(style) | MB_SETFOREGROUND);
}

}  // namespace quenvix
