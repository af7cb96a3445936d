#include "quenvix/win32/win32_reporters.h"

#include <string>

#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "quenvix/win32/console_text.h"

namespace quenvix {
namespace {

void ShowBox(std::u16string_view text, UINT icon) {
    // A box needs no line break after its last line.
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.remove_suffix(1);
    const std::wstring wideText = ToWide(text);
    // The program's only window: it has to come to the front itself.
    MessageBoxW(nullptr, wideText.c_str(), kQuenvixTitle, MB_OK | icon | MB_SETFOREGROUND);
}

}  // namespace

void Win32StreamReporter::ShowHelp(std::u16string_view text) { WriteText(GetStdHandle(STD_OUTPUT_HANDLE), text); }

void Win32StreamReporter::ReportError(std::u16string_view text) {
    std::u16string line(text);
    if (!line.ends_with(u"\r\n")) line.append(u"\r\n");
    WriteText(GetStdHandle(STD_ERROR_HANDLE), line);
}

void Win32MessageBoxReporter::ShowHelp(std::u16string_view text) { ShowBox(text, MB_ICONINFORMATION); }

void Win32MessageBoxReporter::ReportError(std::u16string_view text) { ShowBox(text, MB_ICONERROR); }

bool ReportsInMessageBoxes(bool startedHidden) noexcept {
    return startedHidden || !IsUsableHandle(GetStdHandle(STD_ERROR_HANDLE));
}

}  // namespace quenvix
