// QuenvixW.exe: the run-as dialog. The form's Load does all the start-up work.
#include "common/win32/windows_headers.h"

#include <commctrl.h>

#include <exception>

#include "common/win32/dll_search.h"
#include "common/win32/win32_search_file_system.h"
#include "common/win32/win32_system_error_texts.h"
#include "quenvixw/unhandled_error.h"
#include "quenvixw/win32/dpi.h"
#include "quenvixw/win32/run_as_dialog.h"
#include "quenvixw/win32/win32_account_queries.h"
#include "quenvixw/win32/win32_form_host.h"
#include "quenvixw/win32/win32_process_starter.h"
#include "resource.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    quenvix::RestrictDllSearchToSystemFolder();
    quenvix::UsePerMonitorDpiAwareness();
    INITCOMMONCONTROLSEX commonControls{};
    commonControls.dwSize = sizeof(commonControls);
    commonControls.dwICC = ICC_STANDARD_CLASSES | ICC_TAB_CLASSES;  // the tab classes hold the tooltip
    InitCommonControlsEx(&commonControls);

    quenvix::Win32FormHost host;
    try {
        quenvix::Win32AccountQueries account;
        quenvix::Win32ProcessStarter starter;
        quenvix::Win32SystemErrorTexts systemTexts;
        const quenvix::Win32SearchFileSystem files;
        quenvix::RunAsDialog form(instance, IDI_QUENVIXW, host, account, starter, systemTexts, files);
        form.Run();
    } catch (const std::exception& error) {
        // Only what fails outside the form's handlers arrives here.
        quenvix::ReportUnhandledError(host, error);
    }
    return 0;
}
