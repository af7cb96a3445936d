// What the second stage of /elevate reads, arbitrary: whatever it accepts passes the first
// stage's checks, and written again the way the first stage writes it, reads back as the
// very same stage.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "quenvix/elevation_stage.h"

namespace quenvix::fuzz {
namespace {

bool SameArguments(const std::vector<SecretText>& a, const std::vector<SecretText>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].View() != b[i].View()) return false;
    }
    return true;
}

void CheckStage(const ElevationStage& stage) {
    QUENVIX_FUZZ_CHECK(!ElevationProblem(stage.program, stage.folder, stage.arguments).has_value());
    const SecretText line = ComposeElevationStageCommandLine(u"C:\\Program Files\\Quenvix\\Quenvix.exe", stage);
    const auto again = ParseElevationStage(SplitWindowsArguments(line.View()));
    QUENVIX_FUZZ_CHECK(std::holds_alternative<ElevationStage>(again));
    const ElevationStage& read = std::get<ElevationStage>(again);
    QUENVIX_FUZZ_CHECK(read.program == stage.program);
    QUENVIX_FUZZ_CHECK(read.folder == stage.folder);
    QUENVIX_FUZZ_CHECK(read.wait == stage.wait);
    QUENVIX_FUZZ_CHECK(SameArguments(read.arguments, stage.arguments));
}

}  // namespace
}  // namespace quenvix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quenvix::fuzz::FuzzInput input(data, size);
    const std::u16string line = u"Quenvix /elevation-stage " + input.TakeRest();
    const auto parsed = quenvix::ParseElevationStage(quenvix::SplitWindowsArguments(line));
    if (const auto* stage = std::get_if<quenvix::ElevationStage>(&parsed)) quenvix::fuzz::CheckStage(*stage);
    if (const auto* error = std::get_if<quenvix::ElevationStageError>(&parsed))
        QUENVIX_FUZZ_CHECK(!error->problem.empty());
    return 0;
}
