#include "quenvixw/launch_command.h"

#include <vector>

#include "cmdline/windows_arguments.h"
#include "cmdline/windows_quoting.h"

namespace quenvix {
namespace {

constexpr std::u16string_view kQuenvixName = u"Quenvix";
constexpr std::u16string_view kUserSwitch = u" /user ";
constexpr std::u16string_view kPasswordSwitch = u" /password ";
constexpr std::u16string_view kDomainSwitch = u" /domain ";

}  // namespace

bool IsDirectStart(std::u16string_view user, std::u16string_view domain, std::u16string_view currentUser,
                   std::u16string_view defaultDomain) {
    return user == currentUser && (domain.empty() || domain == defaultDomain);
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

namespace {

std::size_t BoxValueLength(BoxValue value) {
    return value.preFilled ? ArgumentLength(value.text) : ExactArgumentLength(value.text);
}

}  // namespace

SecretText ComposeQuenvixCommandLine(BoxValue user, BoxValue password, BoxValue domain, std::u16string_view options,
                                     std::u16string_view program, PasswordHandOver handOver) {
    const bool passwordOnLine = handOver == PasswordHandOver::CommandLine && !password.text.empty();
    std::size_t size = kQuenvixName.size() + kUserSwitch.size() + BoxValueLength(user);
    if (passwordOnLine) size += kPasswordSwitch.size() + BoxValueLength(password);
    if (handOver == PasswordHandOver::StandardInput) size += 1 + kPasswordFromInputSwitch.size();
    if (!domain.text.empty()) size += kDomainSwitch.size() + BoxValueLength(domain);
    size += 1 + options.size() + 1 + program.size();

    // One buffer of the final size: the password is never left behind in a smaller one.
    SecretText line;
    line.Reserve(size);
    line.Append(kQuenvixName).Append(kUserSwitch);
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
