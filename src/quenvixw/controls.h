#pragma once
// The run-as form's controls, each listed once: the name that diagnostics give it and the
// caption the form is stored with. The design table and the tests walk this list.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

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

struct ControlEntry {
    Control control;
    std::string_view name;
    // Before start-up fills in the current account for "%s"; empty for the text boxes,
    // whose text comes from the command line, and for the frame and the icon.
    std::u16string_view caption;
};

// In the order of the enumeration.
inline constexpr std::array kControls{
    ControlEntry{Control::CautionLabel, "CautionLabel",
                 u"実行しようとしたプログラムのすべての機能を使う権限がない可能性があります。"
                 u"このプログラムを別のユーザーとして実行することも、\r\n"
                 u"%s として実行を継続することもできます。"},
    ControlEntry{Control::CurrentAccountOption, "CurrentAccountOption", u"%s としてプログラムを実行する(&R)"},
    ControlEntry{Control::EnteredUserOption, "EnteredUserOption", u"次のユーザーとしてプログラムを実行する(&F)"},
    ControlEntry{Control::UserLabel, "UserLabel", u"ユーザー名(&U):"},
    ControlEntry{Control::PasswordLabel, "PasswordLabel", u"パスワード(&P):"},
    ControlEntry{Control::DomainLabel, "DomainLabel", u"ドメイン(&D):"},
    ControlEntry{Control::UserBox, "UserBox", u""},
    ControlEntry{Control::PasswordBox, "PasswordBox", u""},
    ControlEntry{Control::DomainBox, "DomainBox", u""},
    ControlEntry{Control::OkButton, "OkButton", u"OK"},
    ControlEntry{Control::CancelButton, "CancelButton", u"キャンセル"},
    ControlEntry{Control::CredentialsFrame, "CredentialsFrame", u""},
    ControlEntry{Control::AppIcon, "AppIcon", u""},
};

constexpr bool ListedInOrder() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (static_cast<std::size_t>(kControls[i].control) != i) return false;
    }
    return true;
}
static_assert(ListedInOrder(), "kControls lists every Control once, in the enumeration's order");

constexpr const ControlEntry& EntryOf(Control control) {
    const auto index = static_cast<std::size_t>(control);
    if (index >= kControls.size()) throw std::invalid_argument("not a control of the run-as form");
    return kControls[index];
}

constexpr std::string_view ControlName(Control control) { return EntryOf(control).name; }
constexpr std::u16string_view StoredCaption(Control control) { return EntryOf(control).caption; }

}  // namespace quenvix
