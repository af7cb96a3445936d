// The floor for the run-as dialog's start-up: the same thirteen controls as a plain dialog
// resource shown by DialogBoxParamW, with QuenvixW's manifest and common controls, the boxes
// filled as a typical start fills them. Esc closes it.
#include "common/win32/windows_headers.h"

#include <commctrl.h>

#include "resource_ids.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextW(dialog, IDC_USER_BOX, L"bob");
        SetDlgItemTextW(dialog, IDC_DOMAIN_BOX, L"LAB");
        CheckRadioButton(dialog, IDC_CURRENT_OPTION, IDC_USER_OPTION, IDC_USER_OPTION);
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
    INITCOMMONCONTROLSEX commonControls{};
    commonControls.dwSize = sizeof(commonControls);
    commonControls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&commonControls);
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_PLAIN), nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
