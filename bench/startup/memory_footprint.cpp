#include "memory_footprint.h"

#include <psapi.h>

namespace quenvix::bench {

namespace {

std::uint64_t CommittedPrivateBytes(HANDLE process) {
    std::uint64_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

}  // namespace

MemoryFootprint ReadMemoryFootprint(HANDLE process) {
    MemoryFootprint footprint;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
        footprint.peakWorkingSet = counters.PeakWorkingSetSize;
        footprint.privateBytes = counters.PrivateUsage;
    }
    if (footprint.privateBytes == 0) {
        footprint.privateBytes = CommittedPrivateBytes(process);
        footprint.privateFromCounters = false;
    }
    return footprint;
}

}  // namespace quenvix::bench
