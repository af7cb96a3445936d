#include "quenvixw/win32/win32_form_host.h"

#include <string>

#include "cmdline/own_command_line.h"
#include "common/win32/module_file_name.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

std::u16string Win32FormHost::CommandLineText() const {
    return std::u16string(ArgumentsAfterProgramPath(AsUtf16(GetCommandLineW())));
}

std::u16string Win32FormHost::ExecutableName() const {
    return std::u16string(FileNameWithoutExtension(ToU16(ModuleFileName())));
}

void Win32FormHost::ShowMessage(std::u16string_view text, MessageStyle style) {
    const std::wstring wideText = ToWide(text);
    const std::wstring title = ToWide(kApplicationTitle);
    // Modal to the dialog, whether or not it is active: an unowned box would leave the
    // dialog enabled for a second OK. Before the dialog is shown the box is the program's
    // only window and has to come to the front itself.
    const HWND owner = messageOwner_ != nullptr && IsWindow(messageOwner_) ? messageOwner_ : nullptr;
    MessageBoxW(owner, wideText.c_str(), title.c_str(), static_cast<UINT>(style) | MB_SETFOREGROUND);
}

}  // namespace quenvix
