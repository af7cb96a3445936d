#pragma once
// Control names for failure messages, from the dialog's own list of its controls.
#include <string>

#include "quenvixw/controls.h"
#include "quenvixw/win32/control_ids.h"
#include "quenvixw/win32/form_design.h"

namespace quenvix::e2e {

inline std::string ControlName(int id) {
    if (id == 0) return "nothing";  // also the dialog itself in layout messages
    if (const ControlDesign* design = DesignOfId(id)) return std::string(quenvix::ControlName(design->control));
    return "control " + std::to_string(id);
}

}  // namespace quenvix::e2e
