#pragma once
// Control names for failure messages.
#include <string>

#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {

inline std::string ControlName(int id) {
    namespace c = control_id;
    switch (id) {
    case c::kOkButton:
        return "OkButton";
    case c::kCancelButton:
        return "CancelButton";
    case c::kCautionLabel:
        return "CautionLabel";
    case c::kCurrentAccountOption:
        return "CurrentAccountOption";
    case c::kEnteredUserOption:
        return "EnteredUserOption";
    case c::kUserLabel:
        return "UserLabel";
    case c::kPasswordLabel:
        return "PasswordLabel";
    case c::kDomainLabel:
        return "DomainLabel";
    case c::kUserBox:
        return "UserBox";
    case c::kPasswordBox:
        return "PasswordBox";
    case c::kDomainBox:
        return "DomainBox";
    case c::kCredentialsFrame:
        return "CredentialsFrame";
    case c::kAppIcon:
        return "AppIcon";
    case 0:
        return "nothing";  // also the dialog itself in layout messages
    default:
        return "control " + std::to_string(id);
    }
}

}  // namespace quenvix::e2e
