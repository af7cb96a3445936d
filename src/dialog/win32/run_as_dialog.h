#pragma once
// The run-as dialog on Win32: a real dialog whose controls implement FormControls, and
// which raises the events of the RunAsForm it hosts.
#include <array>
#include <cstdint>
#include <exception>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "dialog/form_controls.h"
#include "dialog/run_as_form.h"
#include "dialog/win32/win32_form_host.h"

namespace quenvix {

class RunAsDialog final : public FormControls {
public:
    // `iconId` names the program's icon among the resources of `instance`.
    // The host's message boxes are owned by the dialog while it is on the screen.
    RunAsDialog(HINSTANCE instance, int iconId, Win32FormHost& host, AccountQueries& account, ProcessStarter& starter,
                const SearchFileSystem& files);
    ~RunAsDialog() override;
    RunAsDialog(const RunAsDialog&) = delete;
    RunAsDialog& operator=(const RunAsDialog&) = delete;

    // Loads the form; unless Load unloaded it, shows it and returns once it is gone.
    void Run();

    std::u16string Caption(Control control) const override;
    void SetCaption(Control control, std::u16string_view caption) override;
    SecretText Text(Control box) const override;
    void SetText(Control box, std::u16string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetBackColor(Control box, std::uint32_t color) override;
    void SetSelStart(Control box, std::int32_t start) override;
    void SetSelLength(Control box, std::int32_t length) override;
    bool Value(Control option) const override;
    void SetFocus(Control control) override;
    void SetToolTip(Control control, std::u16string_view text) override;
    void Unload() override;

private:
    // The background of one text box, as BackColor set it.
    struct BoxBackground {
        COLORREF color;
        HBRUSH brush;       // a system brush, or owned's
        UniqueBrush owned;  // only for colours that are not system colours
    };

    static INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                             DWORD_PTR form);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    void OnCommand(int id, int code);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnDestroy() noexcept;
    INT_PTR OnControlColor(HWND control, HDC dc) const;

    void CreateControls();  // in font_ at dpi_, and the text boxes' and option buttons' settings
    void ApplyFont();       // for dpi_
    void ApplyIcon();       // for dpi_
    void LayOut();          // places and size for dpi_, fitted to the captions in font_
    void Show();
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

    HWND Item(Control control) const;
    int BoxIndex(HWND window) const noexcept;

    HINSTANCE instance_;
    int iconId_;
    Win32FormHost& host_;
    RunAsForm form_;
    UniqueWindow owner_;
    HWND dialog_ = nullptr;
    UINT dpi_ = 96;
    UniqueFont font_;
    UniqueIcon icon_;
    std::array<BoxBackground, 3> boxBackgrounds_;
    HWND toolTip_ = nullptr;  // owned by the dialog, which destroys it
    bool initialising_ = false;
    bool endRequested_ = false;
};

}  // namespace quenvix
