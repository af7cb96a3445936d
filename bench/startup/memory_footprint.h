#pragma once
// What a process holds in memory at one moment.
#include <cstdint>

#include "common/win32/windows_headers.h"

namespace quenvix::bench {

struct MemoryFootprint {
    std::uint64_t peakWorkingSet = 0;  // bytes
    std::uint64_t privateBytes = 0;    // bytes committed to this process alone
    bool privateFromCounters = true;   // false: summed from the address space instead
};

// Reads the process's memory counters. Wine reports no private usage for another
// process, so then the committed private regions of its address space are summed.
MemoryFootprint ReadMemoryFootprint(HANDLE process);

}  // namespace quenvix::bench
