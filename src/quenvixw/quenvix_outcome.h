#pragma once
// How a start through our Quenvix went, judged from what came back: its report, or, when
// it wrote none, its exit code.
#include <string>

#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

struct LaunchVerdict {
    bool succeeded = false;
    std::u16string message;  // for the user, when not succeeded
};

LaunchVerdict JudgeQuenvixRun(const QuenvixRun& run);

}  // namespace quenvix
