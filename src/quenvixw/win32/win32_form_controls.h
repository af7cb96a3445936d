#pragma once
// The form's controls on Win32: FormControls over the dialog's child windows, found by
// the design table's identifiers, and the text boxes' looks.
#include <array>
#include <functional>

#include "common/win32/windows_headers.h"
#include "quenvixw/control_arrays.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class Win32FormControls final : public FormControls {
public:
    // `close` runs for Close(); the dialog ends once the running handler has returned.
    explicit Win32FormControls(std::function<void()> close);

    // The dialog whose children the controls are; nullptr once it is gone, which takes the
    // tip window, owned by the dialog, with it.
    void Attach(HWND dialog) noexcept {
        dialog_ = dialog;
        toolTip_ = nullptr;
    }

    std::u16string LabelText(Control control) const override;
    void SetLabelText(Control control, std::u16string_view text) override;
    SecretText Text(Control box) const override;
    void SetText(Control box, std::u16string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetBoxLook(Control box, BoxLook look) override;
    void SelectAll(Control box) override;
    bool IsChosen(Control option) const override;
    void SetFocus(Control control) override;
    void EmptyPasswordBox() override;
    void SetBusy(bool busy) override;
    void Close() override;

    bool Busy() const noexcept { return busy_; }
    // The tip of `control`, made the first time this is called; its text is asked of the
    // dialog by TTN_GETDISPINFOW.
    void EnsureToolTip(Control control);
    HWND ToolTip() const noexcept { return toolTip_; }

    // The control's window; throws Win32Error when the dialog has none.
    HWND Item(Control control) const;

    // For WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: the brush of a credential box as
    // SetBoxLook left it, its colour set on `dc`; nullptr for any other window.
    HBRUSH BoxBrush(HWND window, HDC dc) const;

private:
    // The window of a credential box, of an option button; std::invalid_argument for any
    // other control.
    HWND Box(Control control) const;
    HWND OptionButton(Control control) const;

    HWND dialog_ = nullptr;
    HWND toolTip_ = nullptr;  // made by the first EnsureToolTip, destroyed with the dialog
    bool busy_ = false;
    std::function<void()> close_;
    std::array<BoxLook, kCredentialCount> boxLooks_{};
};

}  // namespace quenvix
