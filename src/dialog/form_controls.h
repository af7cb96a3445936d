#pragma once
// The dialog's controls as the form logic sees them: a small toolkit of its own, mapped
// onto real Win32 controls by the adapter and onto plain fields by the tests' fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/secret_text.h"

namespace quenvix {

enum class Control {
    CautionLabel,
    CurrentAccountOption,  // run the program as the current account
    EnteredUserOption,     // run it as the user entered below
    UserLabel,
    PasswordLabel,
    DomainLabel,
    UserBox,
    PasswordBox,
    DomainBox,
    OkButton,
    CancelButton,
    CredentialsFrame,
    AppIcon,
};

// Control arrays addressed by index; an index out of range is run-time error 9.
Control OptionButton(int index);
Control BoxLabel(int index);
Control CredentialBox(int index);
int IndexOf(Control control);  // index within its array; -1 for a control of no array

// System colours as the form stores them.
inline constexpr std::uint32_t kColorWindowBackground = 0x80000005;
inline constexpr std::uint32_t kColorButtonFace = 0x8000000F;

class FormControls {
public:
    virtual ~FormControls() = default;
    // Caption of a label or an option button.
    virtual std::u16string Caption(Control control) const = 0;
    virtual void SetCaption(Control control, std::u16string_view caption) = 0;
    // Text of a text box; a SecretText because the password box is one of them.
    virtual SecretText Text(Control box) const = 0;
    virtual void SetText(Control box, std::u16string_view text) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetBackColor(Control box, std::uint32_t color) = 0;
    virtual void SetSelStart(Control box, std::int32_t start) = 0;
    virtual void SetSelLength(Control box, std::int32_t length) = 0;
    // True while the option button is selected.
    virtual bool Value(Control option) const = 0;
    // Moves the keyboard focus to the control, as the dialog's own navigation would.
    virtual void SetFocus(Control control) = 0;
    // The tip shown while the pointer rests on the control.
    virtual void SetToolTip(Control control, std::u16string_view text) = 0;
    // Closes and destroys the form; the program ends when the running handler returns.
    virtual void Unload() = 0;
};

}  // namespace quenvix
