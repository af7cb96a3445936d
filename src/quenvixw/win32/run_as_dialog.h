#pragma once
// The run-as dialog on Win32: the window's life, from the owner that keeps it off the
// task bar to its end; the messages turned into the events of the RunAsForm it hosts;
// the one barrier that keeps exceptions from unwinding through Windows; and the layout
// calls. The controls themselves are Win32FormControls.
#include <exception>
#include <string>
#include <vector>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/layout_fit.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/win32/dialog_units.h"
#include "quenvixw/win32/win32_form_controls.h"
#include "quenvixw/win32/win32_form_host.h"

namespace quenvix {

class RunAsDialog final {
public:
    // `iconId` names the program's icon among the resources of `instance`.
    // The host's message boxes are owned by the dialog while it is on the screen.
    RunAsDialog(HINSTANCE instance, int iconId, Win32FormHost& host, AccountQueries& account, ProcessStarter& starter,
                SystemErrorTexts& systemTexts, const SearchFileSystem& files);
    ~RunAsDialog();
    RunAsDialog(const RunAsDialog&) = delete;
    RunAsDialog& operator=(const RunAsDialog&) = delete;

    // Loads the form; unless Load unloaded it, shows it and returns once it is gone.
    void Run();

private:
    static INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                             DWORD_PTR form);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    void OnCommand(int id, int code);
    INT_PTR OnSetCursor(HWND under);
    INT_PTR OnNotify(NMHDR& header);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnDestroy() noexcept;

    void SetUpControls();  // the text boxes' and option buttons' settings
    void ApplyFont();      // for dpi_
    void SetFontOnControls(HFONT font);
    void ApplyIcon();  // for dpi_
    void LayOut();     // places and size for dpi_, fitted to the captions in font_
    void Show();
    void SelectOption(Control selected);
    void MoveTabStopToSelectedOption();

    // The one barrier between our code and Windows, for the dialog procedure and the text
    // boxes' subclass procedure alike: an exception that leaves `body` is reported and ends
    // the program, and nothing unwinds through Windows. False when `body` failed.
    template <typename Body>
    bool Guarded(Body&& body) noexcept;
    // Runs one event handler of the form, guarded; an Unload ends the dialog once the
    // handler has returned.
    template <typename Handler>
    void Raise(Handler&& handler) noexcept;
    void Fail(const std::exception& error) noexcept;
    void EndIfRequested() noexcept;

    HINSTANCE instance_;
    int iconId_;
    Win32FormHost& host_;
    Win32FormControls controls_;
    RunAsForm form_;
    UniqueWindow owner_;
    HWND dialog_ = nullptr;
    UINT dpi_ = 96;
    UniqueFont font_;                       // the form font at dpi_, which the texts are measured in
    FittedLayout fitted_;                   // the design fitted to its stored captions
    DialogBaseUnits plannedUnits_{};        // the base units the template was made for
    std::vector<PixelRect> plannedPlaces_;  // where the template puts each control
    UniqueIcon icon_;
    std::wstring tipText_;  // OK's tip as last asked for, which the tip reads from here
    bool initialising_ = false;
    bool endRequested_ = false;
};

}  // namespace quenvix
