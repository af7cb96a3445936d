// Quenvix's command line, arbitrary, split and parsed: the parse never fails otherwise
// than by its three outcomes, and a request's program arguments, composed into the
// program's command line, split back to exactly themselves by both parsers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "quenvix/program_command.h"
#include "quenvix/quenvix_request.h"

namespace quenvix::fuzz {
namespace {

void CheckRequest(const QuenvixRequest& request) {
    QUENVIX_FUZZ_CHECK(!request.user.empty());
    QUENVIX_FUZZ_CHECK(!request.program.empty());
    if (request.domain) QUENVIX_FUZZ_CHECK(!request.domain->empty());
    // A program cannot hold a quote; with one, its first-token form has no meaning.
    if (request.program.find(u'"') != std::u16string::npos) return;
    const SecretText line = ComposeProgramCommandLine(request.program, request.programArguments);
    for (const auto rule : {DoubleQuoteRule::CRuntime, DoubleQuoteRule::CommandLineToArgvW}) {
        const std::vector<SecretText> parsed = SplitWindowsArguments(line.View(), rule);
        QUENVIX_FUZZ_CHECK(parsed.size() == request.programArguments.size() + 1);
        for (std::size_t i = 0; i < request.programArguments.size(); ++i)
            QUENVIX_FUZZ_CHECK(parsed[i + 1].View() == request.programArguments[i].View());
    }
}

}  // namespace
}  // namespace quenvix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quenvix::fuzz::FuzzInput input(data, size);
    const std::u16string line = u"Quenvix " + input.TakeRest();
    const quenvix::QuenvixCommand command = quenvix::ParseQuenvixArguments(quenvix::SplitWindowsArguments(line));
    if (const auto* request = std::get_if<quenvix::QuenvixRequest>(&command)) quenvix::fuzz::CheckRequest(*request);
    if (const auto* error = std::get_if<quenvix::UsageError>(&command)) QUENVIX_FUZZ_CHECK(!error->problem.empty());
    return 0;
}
