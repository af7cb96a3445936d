#include "launch/launch_command.h"

#include <cstddef>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix {
namespace {

constexpr std::u16string_view kToolName = u"Quenvix";
constexpr std::u16string_view kUserSwitch = u" /user ";
constexpr std::u16string_view kPasswordSwitch = u" /password ";
constexpr std::u16string_view kDomainSwitch = u" /domain ";

// Line feed and vertical tab do not split an argument, but programs differ enough in how
// they treat them that such a value is safer quoted.
bool NeedsQuotes(std::u16string_view value) noexcept {
    return value.empty() || value.find_first_of(u" \t\n\v\"") != std::u16string_view::npos;
}

// A value the user quoted already, such as one pre-filled from our own command line.
// An odd run of backslashes before the last quote would escape it and let the value
// swallow the arguments after it, so such a value is quoted like any other.
bool StandsInOwnQuotes(std::u16string_view value) noexcept {
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"') return false;
    const std::u16string_view inner = value.substr(1, value.size() - 2);
    if (inner.find(u'"') != std::u16string_view::npos) return false;
    const std::size_t lastOther = inner.find_last_not_of(u'\\');
    const std::size_t trailingBackslashes =
        lastOther == std::u16string_view::npos ? inner.size() : inner.size() - lastOther - 1;
    return trailingBackslashes % 2 == 0;
}

bool PassesAsWritten(std::u16string_view value) noexcept { return !NeedsQuotes(value) || StandsInOwnQuotes(value); }

// The quoted form, handed to `put(unit, count)` piece by piece, so that measuring and
// writing cannot disagree. Backslashes matter only in runs that end at a quote or at the
// closing quote: those runs are doubled, and a quote of the value gets one more.
template <typename Put>
void Quote(std::u16string_view value, Put&& put) {
    put(u'"', 1);
    std::size_t i = 0;
    while (i < value.size()) {
        std::size_t end = i;
        while (end < value.size() && value[end] == u'\\') ++end;
        const std::size_t backslashes = end - i;
        if (end == value.size()) {
            put(u'\\', 2 * backslashes);
            break;
        }
        if (value[end] == u'"') {
            put(u'\\', 2 * backslashes + 1);
        } else {
            put(u'\\', backslashes);
        }
        put(value[end], 1);
        i = end + 1;
    }
    put(u'"', 1);
}

std::size_t QuotedLength(std::u16string_view value) {
    std::size_t length = 0;
    Quote(value, [&length](char16_t, std::size_t count) { length += count; });
    return length;
}

std::size_t BoxValueLength(BoxValue value) {
    const bool asWritten = value.preFilled ? PassesAsWritten(value.text) : !NeedsQuotes(value.text);
    return asWritten ? value.text.size() : QuotedLength(value.text);
}

}  // namespace

bool IsDirectStart(std::u16string_view user, std::u16string_view domain, std::u16string_view currentUser,
                   std::u16string_view defaultDomain) {
    return user == currentUser && (domain.empty() || domain == defaultDomain);
}

void AppendArgument(SecretText& commandLine, std::u16string_view value) {
    commandLine.Reserve(commandLine.Size() + BoxValueLength({value, true}));
    if (PassesAsWritten(value)) {
        commandLine.Append(value);
        return;
    }
    Quote(value, [&commandLine](char16_t unit, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) commandLine.Append(unit);
    });
}

void AppendExactArgument(SecretText& commandLine, std::u16string_view value) {
    if (!NeedsQuotes(value)) {
        commandLine.Append(value);
        return;
    }
    commandLine.Reserve(commandLine.Size() + QuotedLength(value));
    Quote(value, [&commandLine](char16_t unit, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) commandLine.Append(unit);
    });
}

void AppendBoxValue(SecretText& commandLine, BoxValue value) {
    if (value.preFilled) {
        AppendArgument(commandLine, value.text);
    } else {
        AppendExactArgument(commandLine, value.text);
    }
}

SecretText ArgumentOfBoxValue(BoxValue value) {
    if (!value.preFilled) return SecretText(value.text);
    // What Quenvix's own splitter makes of the value on its command line.
    SecretText line(u"Quenvix ");
    AppendBoxValue(line, value);
    std::vector<SecretText> arguments = SplitWindowsArguments(line.View());
    line.Wipe();
    return arguments.size() == 2 ? std::move(arguments[1]) : SecretText();
}

SecretText ComposeQuenvixCommandLine(BoxValue user, BoxValue password, BoxValue domain, std::u16string_view options,
                                     std::u16string_view program, PasswordHandOver handOver) {
    const bool passwordOnLine = handOver == PasswordHandOver::CommandLine && !password.text.empty();
    std::size_t size = kToolName.size() + kUserSwitch.size() + BoxValueLength(user);
    if (passwordOnLine) size += kPasswordSwitch.size() + BoxValueLength(password);
    if (handOver == PasswordHandOver::StandardInput) size += 1 + kPasswordFromInputSwitch.size();
    if (!domain.text.empty()) size += kDomainSwitch.size() + BoxValueLength(domain);
    size += 1 + options.size() + 1 + program.size();

    // One buffer of the final size: the password is never left behind in a smaller one.
    SecretText line;
    line.Reserve(size);
    line.Append(kToolName).Append(kUserSwitch);
    AppendBoxValue(line, user);
    if (passwordOnLine) {
        line.Append(kPasswordSwitch);
        AppendBoxValue(line, password);
    }
    if (handOver == PasswordHandOver::StandardInput) line.Append(u' ').Append(kPasswordFromInputSwitch);
    if (!domain.text.empty()) {
        line.Append(kDomainSwitch);
        AppendBoxValue(line, domain);
    }
    line.Append(u' ').Append(options).Append(u' ').Append(program);
    return line;
}

}  // namespace quenvix
