#pragma once
// The dialog's credential fields, listed once: the switch that pre-fills each from the
// command line, its box and label, the request member it fills and how its value is handed
// on to Quenvix. The parser, Load, the composed command line, the control arrays and the
// usage message all go by this table.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "quenvixw/controls.h"
#include "quenvixw/launch_request.h"

namespace quenvix {

enum class CredentialField { User, Password, Domain };

struct CredentialFieldRow {
    CredentialField id;
    // Lower case, as matched after A-Z are lower-cased; the same switch hands the value on.
    std::u16string_view switchName;
    Control label;
    Control box;
    std::u16string LaunchRequest::*request;  // the member the switch's value goes into
    std::u16string_view emptyDefault;        // the box's text when the command line gives none
    // A secret is taken as typed (other values lose their outer spaces), goes on Quenvix's
    // standard input for our own Quenvix, and is the box emptied after a failure.
    bool secret;
    bool handedOnWhenEmpty;  // else its switch is left out of Quenvix's line when empty
};

// In the order of the boxes' control arrays, which is also their order on Quenvix's line.
inline constexpr CredentialFieldRow kCredentialFields[] = {
    {CredentialField::User, u"/user", Control::UserLabel, Control::UserBox, &LaunchRequest::user, u"Administrator",
     false, true},
    {CredentialField::Password, u"/password", Control::PasswordLabel, Control::PasswordBox, &LaunchRequest::password,
     u"", true, false},
    {CredentialField::Domain, u"/domain", Control::DomainLabel, Control::DomainBox, &LaunchRequest::domain, u"", false,
     false},
};

inline constexpr std::size_t kCredentialFieldCount = std::size(kCredentialFields);

// One thing per field, in the table's order.
template <typename T>
using PerCredentialField = std::array<T, kCredentialFieldCount>;

constexpr std::size_t IndexOf(CredentialField field) noexcept { return static_cast<std::size_t>(field); }

// The row whose switch `token` spells in any letter case; none for anything else.
const CredentialFieldRow* FindCredentialSwitch(std::u16string_view token) noexcept;

}  // namespace quenvix
