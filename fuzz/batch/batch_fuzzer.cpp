// Quotes arbitrary arguments for a batch file and reads the line back with the reference
// reader of Windows' cmd.exe rules (sharing no code with the quoting): either an argument
// that holds a line end is refused, by its position, or cmd.exe runs the batch file alone,
// which gets each argument as one %n that gives back the argument exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cmd_reference_reader.h"
#include "cmdline/batch_command_line.h"
#include "fuzz_check.h"
#include "parse_windows_arguments.h"

namespace {

constexpr std::u16string_view kBatch = u"C:\\Tools\\tool.cmd";

// The input is UTF-16LE; U+0000 separates the arguments (a NUL is refused on its own).
std::vector<quenvix::SecretText> SplitArguments(const std::uint8_t* data, std::size_t size) {
    std::vector<quenvix::SecretText> arguments(1);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == u'\0') {
            arguments.emplace_back();
        } else {
            arguments.back().Append(unit);
        }
    }
    return arguments;
}

bool HoldsLineEnd(std::u16string_view value) { return value.find_first_of(u"\r\n\x1A") != std::u16string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<quenvix::SecretText> arguments = SplitArguments(data, size);
    const quenvix::BatchCommand command = quenvix::BatchFileCommandLine(kBatch, arguments);

    std::size_t firstUnpassable = 0;
    for (std::size_t i = 0; i < arguments.size() && firstUnpassable == 0; ++i) {
        if (HoldsLineEnd(arguments[i].View())) firstUnpassable = i + 1;
    }
    if (const auto* refusal = std::get_if<quenvix::BatchRefusal>(&command)) {
        QUENVIX_FUZZ_CHECK(refusal->position == firstUnpassable && firstUnpassable != 0);
        QUENVIX_FUZZ_CHECK(refusal->reason == quenvix::BatchRefusalReason::LineEnd);
        return 0;
    }
    QUENVIX_FUZZ_CHECK(firstUnpassable == 0);

    const std::u16string line(std::get<quenvix::SecretText>(command).View());
    const quenvix::test::CmdEnvironment environment{{u"PATH", u"C:\\Windows"}, {u"A", u"&calc&"}};
    const quenvix::test::CmdReading reading = quenvix::test::ReadAsCmd(line, environment, u"C:\\cur");
    QUENVIX_FUZZ_CHECK(reading.operators.empty());
    QUENVIX_FUZZ_CHECK(reading.tokens.size() == arguments.size() + 1);
    QUENVIX_FUZZ_CHECK(reading.tokens[0] == u"\"" + std::u16string(kBatch) + u"\"");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::vector<std::u16string> argv = quenvix::test::ParseWindowsArguments(u"x " + reading.tokens[i + 1]);
        QUENVIX_FUZZ_CHECK(argv.size() == 2 && argv[1] == arguments[i].View());
    }
    return 0;
}
