#pragma once
// The OK button's tip: what OK would start, as the launch decision has it, so that the
// user sees which file runs, with which arguments and as whom, before any runs.
#include <string>

#include "quenvixw/launch_plan.h"

namespace quenvix {

std::u16string OkButtonTipText(const LaunchPlan& plan);

}  // namespace quenvix
