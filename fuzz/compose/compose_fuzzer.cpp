// Composes a Quenvix command line from arbitrary values and parses it back by the rules
// Windows programs use (a parser of their own, sharing no code with the composer): every
// credential must arrive as exactly one argument (a typed one as itself, a pre-filled one
// as its token did), the options and the program must end the line as written and parse
// as they would on their own, and a password on standard input is not on the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "parse_windows_arguments.h"
#include "quenvixw/launch_command.h"

namespace {

using quenvix::DoubleQuoteRule;

// The input is UTF-16LE; U+0000 separates user, password, domain, options and program.
std::vector<std::u16string> SplitFields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::u16string> fields(1);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == u'\0' && fields.size() < 5) {
            fields.emplace_back();
        } else {
            fields.back().push_back(unit);
        }
    }
    fields.resize(5);
    return fields;
}

// Such a value is passed on as the user wrote it: it parses to what the rules make of it,
// not to itself, but still as exactly one argument.
bool StandsInOwnQuotes(std::u16string_view value) {
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"') return false;
    const std::u16string_view inner = value.substr(1, value.size() - 2);
    if (inner.find(u'"') != std::u16string_view::npos) return false;
    std::size_t trailing = 0;
    while (trailing < inner.size() && inner[inner.size() - 1 - trailing] == u'\\') ++trailing;
    return trailing % 2 == 0;
}

// The argument a value must arrive as.
std::u16string ExpectedArgument(const std::u16string& value, DoubleQuoteRule rule) {
    if (!StandsInOwnQuotes(value)) return value;
    const std::vector<std::u16string> alone = quenvix::test::ParseWindowsArguments(u"X " + value, rule);
    QUENVIX_FUZZ_CHECK(alone.size() == 2);
    return alone[1];
}

// One composition: pre-filled values pass as their tokens did, typed ones exactly; with
// the password on standard input no password is on the line.
void CheckComposition(const std::vector<std::u16string>& fields, bool preFilled, quenvix::PasswordHandOver handOver) {
    const std::u16string& user = fields[0];
    const std::u16string& password = fields[1];
    const std::u16string& domain = fields[2];
    const std::u16string& options = fields[3];
    const std::u16string& program = fields[4];

    const quenvix::SecretText line = quenvix::ComposeQuenvixCommandLine(
        {{{user, preFilled}, {password, preFilled}, {domain, preFilled}}}, options, program, handOver);
    const std::u16string_view text = line.View();
    QUENVIX_FUZZ_CHECK(text.starts_with(u"Quenvix /user "));
    QUENVIX_FUZZ_CHECK(text.ends_with(options + u" " + program));

    struct Credential {
        std::u16string_view switchName;
        const std::u16string* value;  // none: a switch alone
    };
    std::vector<Credential> credentials{{u"/user", &user}};
    if (handOver == quenvix::PasswordHandOver::StandardInput) {
        credentials.push_back({u"/passwordstdin", nullptr});
    } else if (!password.empty()) {
        credentials.push_back({u"/password", &password});
    }
    if (!domain.empty()) credentials.push_back({u"/domain", &domain});

    for (const auto rule : {DoubleQuoteRule::CRuntime, DoubleQuoteRule::CommandLineToArgvW}) {
        std::vector<std::u16string> expected{u"Quenvix"};
        for (const Credential& credential : credentials) {
            expected.emplace_back(credential.switchName);
            if (credential.value != nullptr)
                expected.push_back(preFilled ? ExpectedArgument(*credential.value, rule) : *credential.value);
        }
        const std::vector<std::u16string> tail =
            quenvix::test::ParseWindowsArguments(u"X " + options + u" " + program, rule);
        expected.insert(expected.end(), tail.begin() + 1, tail.end());
        QUENVIX_FUZZ_CHECK(quenvix::test::ParseWindowsArguments(text, rule) == expected);
    }
    // What goes on standard input is what the command line would have given.
    QUENVIX_FUZZ_CHECK(quenvix::ArgumentOfBoxValue({password, preFilled}).View() ==
                       (preFilled ? ExpectedArgument(password, DoubleQuoteRule::CommandLineToArgvW) : password));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::u16string> fields = SplitFields(data, size);
    for (const bool preFilled : {true, false}) {
        for (const auto handOver : {quenvix::PasswordHandOver::CommandLine, quenvix::PasswordHandOver::StandardInput})
            CheckComposition(fields, preFilled, handOver);
    }
    return 0;
}
