#pragma once
// The run-as dialog on Win32: the window's life, from the owner that keeps it off the task
// bar to its end, and the messages turned into the events of the RunAsForm it hosts. The
// window base (DialogWindow) keeps exceptions from unwinding through Windows, the layout
// (DialogLayout) owns the DPI, the font and where the controls go, and the controls
// themselves are Win32FormControls.
#include <exception>
#include <optional>
#include <string>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/win32/dialog_layout.h"
#include "quenvixw/win32/dialog_window.h"
#include "quenvixw/win32/win32_form_controls.h"
#include "quenvixw/win32/win32_form_host.h"

namespace quenvix {

class RunAsDialog final : private DialogWindow {
public:
    // `iconId` names the program's icon among the resources of `instance`.
    // The host's message boxes are owned by the dialog while it is on the screen.
    RunAsDialog(HINSTANCE instance, int iconId, Win32FormHost& host, AccountQueries& account, ProcessStarter& starter,
                SystemErrorTexts& systemTexts, const SearchFileSystem& files);
    ~RunAsDialog() override;

    // Loads the form; unless Load closed it, shows it and returns once it is gone.
    void Run();

private:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnAttached(HWND dialog) override;
    void OnDetached() noexcept override;
    void ReportFailure(const std::exception& error) noexcept override;

    static LRESULT CALLBACK TextBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                             DWORD_PTR form);
    void OnInitDialog();
    void OnCommand(int id, int code);
    INT_PTR OnSetCursor(HWND under);
    INT_PTR OnNotify(NMHDR& header);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnDestroy() noexcept;

    void SetUpControls();  // the text boxes' and option buttons' settings
    void ApplyIcon();      // for the layout's DPI
    void Show();

    // The option buttons as one group: the selected one checked and the one tab stop.
    void SelectOption(Control selected);
    void MoveTabStopToSelectedOption();

    HINSTANCE instance_;
    int iconId_;
    Win32FormHost& host_;
    Win32FormControls controls_;
    RunAsForm form_;
    UniqueWindow owner_;
    std::optional<DialogLayout> layout_;  // made once the owner tells the monitor
    UniqueIcon icon_;
    std::wstring tipText_;  // OK's tip as last asked for, which the tip reads from here
};

}  // namespace quenvix
