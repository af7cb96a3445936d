#pragma once
// Control names for failure messages.
#include <string>

#include "dialog/win32/control_ids.h"

namespace quenvix::e2e {

inline std::string ControlName(int id) {
    namespace c = control_id;
    switch (id) {
    case c::kCmdOk: return "CmdOk";
    case c::kCmdCancel: return "CmdCancel";
    case c::kLblCaution: return "LblCaution";
    case c::kOpts0: return "Opts(0)";
    case c::kOpts1: return "Opts(1)";
    case c::kLbls0: return "Lbls(0)";
    case c::kLbls1: return "Lbls(1)";
    case c::kLbls2: return "Lbls(2)";
    case c::kTxts0: return "Txts(0)";
    case c::kTxts1: return "Txts(1)";
    case c::kTxts2: return "Txts(2)";
    case c::kFrame1: return "Frame1";
    case c::kImage1: return "Image1";
    case 0: return "nothing";  // also the dialog itself in layout messages
    default: return "control " + std::to_string(id);
    }
}

}  // namespace quenvix::e2e
