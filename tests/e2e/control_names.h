#pragma once
// Control names for failure messages.
#include <string>

#include "dialog/win32/control_ids.h"

namespace quenvix::e2e {

inline std::string ControlName(int id) {
    namespace c = control_id;
    switch (id) {
    case c::kOkButton: return "OkButton";
    case c::kCancelButton: return "CancelButton";
    case c::kCautionLabel: return "CautionLabel";
    case c::kCurrentAccountOption: return "OptionButton(0)";
    case c::kEnteredUserOption: return "OptionButton(1)";
    case c::kUserLabel: return "BoxLabel(0)";
    case c::kPasswordLabel: return "BoxLabel(1)";
    case c::kDomainLabel: return "BoxLabel(2)";
    case c::kUserBox: return "CredentialBox(0)";
    case c::kPasswordBox: return "CredentialBox(1)";
    case c::kDomainBox: return "CredentialBox(2)";
    case c::kCredentialsFrame: return "CredentialsFrame";
    case c::kAppIcon: return "AppIcon";
    case 0: return "nothing";  // also the dialog itself in layout messages
    default: return "control " + std::to_string(id);
    }
}

}  // namespace quenvix::e2e
