#include "dialog/form_controls.h"

#include <array>
#include <cstddef>

#include "common/runtime_error.h"

namespace quenvix {
namespace {

constexpr std::array kOptionButtons{Control::CurrentAccountOption, Control::EnteredUserOption};
constexpr std::array kBoxLabels{Control::UserLabel, Control::PasswordLabel, Control::DomainLabel};
constexpr std::array kCredentialBoxes{Control::UserBox, Control::PasswordBox, Control::DomainBox};

template <std::size_t N>
Control Item(const std::array<Control, N>& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        throw RuntimeError(kErrorSubscriptOutOfRange);
    }
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

Control OptionButton(int index) { return Item(kOptionButtons, index); }
Control BoxLabel(int index) { return Item(kBoxLabels, index); }
Control CredentialBox(int index) { return Item(kCredentialBoxes, index); }

int IndexOf(Control control) {
    switch (control) {
    case Control::CurrentAccountOption:
    case Control::UserLabel:
    case Control::UserBox:
        return 0;
    case Control::EnteredUserOption:
    case Control::PasswordLabel:
    case Control::PasswordBox:
        return 1;
    case Control::DomainLabel:
    case Control::DomainBox:
        return 2;
    case Control::CautionLabel:
    case Control::OkButton:
    case Control::CancelButton:
    case Control::CredentialsFrame:
    case Control::AppIcon:
        break;
    }
    return -1;
}

}  // namespace quenvix
