// QuenvixW.exe: the run-as dialog. The form's Load does all the start-up work.
#include "common/win32/windows_headers.h"

#include <commctrl.h>

#include <exception>

#include "account/win32/windows_account.h"
#include "dialog/frm_main.h"
#include "dialog/win32/dpi.h"
#include "dialog/win32/win32_form.h"
#include "dialog/win32/win32_platform.h"
#include "launch/win32/win32_process_starter.h"
#include "resource.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    quenvix::UsePerMonitorDpiAwareness();
    INITCOMMONCONTROLSEX commonControls{};
    commonControls.dwSize = sizeof(commonControls);
    commonControls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&commonControls);

    quenvix::Win32Platform platform;
    try {
        quenvix::WindowsAccount account;
        quenvix::Win32ProcessStarter starter;
        quenvix::Win32Form form(instance, IDI_QUENVIXW, platform, account, starter);
        form.Run();
    } catch (const std::exception& error) {
        // Only what fails outside the form's handlers arrives here.
        quenvix::ReportUnhandledError(platform, error);
    }
    return 0;
}
