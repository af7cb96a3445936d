#pragma once
// One start of a subject: how long until its dialog is visible and ready for input, what
// memory the process holds at that moment, then closing it with Esc.
#include <optional>

#include "memory_footprint.h"
#include "subjects.h"

namespace quenvix::bench {

struct ProbeResult {
    double readyMilliseconds = 0;  // CreateProcessW to dialog visible and input idle
    MemoryFootprint memory;        // read while the dialog is open
};

// Nothing when the dialog did not appear in time or the process did not end after Esc.
std::optional<ProbeResult> Probe(const Subject& subject);

}  // namespace quenvix::bench
