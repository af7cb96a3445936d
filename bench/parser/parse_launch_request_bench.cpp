// Time of ParseLaunchRequest against the length of the command line; the counter
// "per_char" is the time per character, which stays flat when the parser is linear.
#include <benchmark/benchmark.h>

#include "command_line_sample.h"
#include "quenvixw/launch_request.h"

namespace {

void BM_ParseLaunchRequest(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string line = quenvix::bench::CommandLineSample(length);
    if (line.size() != length) {
        state.SkipWithError("sample has the wrong length");
        return;
    }
    quenvix::LaunchRequest request;
    for (auto _ : state) {
        // The parser takes its text by value, as the caller hands it the command line.
        quenvix::ParseLaunchRequest(line, request);
        benchmark::DoNotOptimize(request);
        benchmark::ClobberMemory();
    }
    const auto characters = static_cast<double>(state.iterations()) * static_cast<double>(line.size());
    state.counters["chars"] = static_cast<double>(line.size());
    state.counters["per_char"] =
        benchmark::Counter(characters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ParseLaunchRequest)->Arg(64)->Arg(1024)->Arg(8192)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
