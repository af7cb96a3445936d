// Starts each subject RUNS times after WARMUP untimed starts, interleaved run by run, and
// prints one line per subject:
//   startup <name> runs=<n> median_ms=<x> min_ms=<x> max_ms=<x> peak_ws=<bytes> private=<bytes>
//           private_from=counters|address_space times_ms=<x>,<x>,...
// (times_ms in run order, so that ratios can be taken run by run)
// or "startup <name> failed". Usage: quenvix_bench_startup [RUNS [WARMUP]]
#include <cstdio>
#include <cwchar>
#include <vector>

#include "common/win32/windows_headers.h"
#include "dialog_probe.h"
#include "statistics.h"
#include "subjects.h"

namespace {

int Argument(int argc, wchar_t** argv, int index, int fallback) {
    return argc > index ? static_cast<int>(std::wcstol(argv[index], nullptr, 10)) : fallback;
}

struct Series {
    std::vector<double> ready;
    std::vector<double> peakWorkingSet;
    std::vector<double> privateBytes;
    bool privateFromCounters = true;
    bool failed = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace quenvix::bench;
    const int runs = Argument(argc, argv, 1, 30);
    const int warmup = Argument(argc, argv, 2, 3);
    const std::vector<Subject> subjects = Subjects();
    std::vector<Series> series(subjects.size());

    for (int run = -warmup; run < runs; ++run) {
        // Rotating the order keeps any after-effect of one subject off the same neighbour.
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            const std::size_t index = (static_cast<std::size_t>(run + warmup) + k) % subjects.size();
            if (series[index].failed) continue;
            const auto result = Probe(subjects[index]);
            if (!result) {
                series[index].failed = true;
                continue;
            }
            if (run < 0) continue;
            series[index].ready.push_back(result->readyMilliseconds);
            series[index].peakWorkingSet.push_back(static_cast<double>(result->memory.peakWorkingSet));
            series[index].privateBytes.push_back(static_cast<double>(result->memory.privateBytes));
            series[index].privateFromCounters = series[index].privateFromCounters && result->memory.privateFromCounters;
        }
    }

    bool allMeasured = true;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        if (series[i].failed || series[i].ready.empty()) {
            std::printf("startup %s failed\n", subjects[i].name.c_str());
            allMeasured = false;
            continue;
        }
        const Summary ready = Summarise(series[i].ready);
        std::printf(
            "startup %s runs=%zu median_ms=%.2f min_ms=%.2f max_ms=%.2f peak_ws=%.0f private=%.0f private_from=%s "
            "times_ms=",
            subjects[i].name.c_str(), series[i].ready.size(), ready.median, ready.minimum, ready.maximum,
            Summarise(series[i].peakWorkingSet).median, Summarise(series[i].privateBytes).median,
            series[i].privateFromCounters ? "counters" : "address_space");
        for (std::size_t run = 0; run < series[i].ready.size(); ++run) {
            std::printf("%s%.2f", run == 0 ? "" : ",", series[i].ready[run]);
        }
        std::printf("\n");
    }
    return allMeasured ? 0 : 1;
}
