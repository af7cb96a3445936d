// An empty modal dialog with the run-as dialog's client size and its Cancel button in the
// same place; Esc closes it. It only gives start-up times something to be compared with.
#include "common/win32/windows_headers.h"
#include "dialog_template.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/twips.h"

namespace {

using quenvix::kClientHeightTwips;
using quenvix::kClientWidthTwips;
using quenvix::TwipsToPixels;

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

void LayOut(HWND dialog) {
    const UINT dpi = ScreenDpi();
    const quenvix::TwipsRect cancel = quenvix::DesignOf(quenvix::Control::CancelButton).place;
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(dialog, IDCANCEL), nullptr, TwipsToPixels(cancel.left, dpi), TwipsToPixels(cancel.top, dpi),
                 TwipsToPixels(cancel.width, dpi), TwipsToPixels(cancel.height, dpi), SWP_NOZORDER);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        LayOut(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const auto dialogTemplate = quenvix::bench::EmptyDialogTemplate(L"Empty dialog");
    const auto result = DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
                                                nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
