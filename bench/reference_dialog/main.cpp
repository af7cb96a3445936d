// An empty modal dialog with the run-as dialog's client size and its Cancel button in the
// same place; Esc closes it. It only gives start-up times something to be compared with.
#include "common/win32/windows_headers.h"
#include "dialog_template.h"

namespace {

constexpr int kClientWidthTwips = 5955;
constexpr int kClientHeightTwips = 3735;
constexpr RECT kCancelTwips{4440, 3240, 4440 + 1320, 3240 + 330};

int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void LayOut(HWND dialog) {
    const int dpi = ScreenDpi();
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(dialog, IDCANCEL), nullptr, TwipsToPixels(kCancelTwips.left, dpi),
                 TwipsToPixels(kCancelTwips.top, dpi), TwipsToPixels(kCancelTwips.right - kCancelTwips.left, dpi),
                 TwipsToPixels(kCancelTwips.bottom - kCancelTwips.top, dpi), SWP_NOZORDER);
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
    const auto result = DialogBoxIndirectParamW(
        instance, reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
