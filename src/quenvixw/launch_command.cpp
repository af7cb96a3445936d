#include "quenvixw/launch_command.h"

#include <vector>

#include "cmdline/windows_arguments.h"
#include "cmdline/windows_quoting.h"

namespace quenvix {
namespace {

constexpr std::u16string_view kQuenvixName = u"Quenvix";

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

enum class HandOn { Left, OnInput, OnLine };

HandOn HandOnOf(const CredentialFieldRow& field, BoxValue value, PasswordHandOver handOver) {
    if (field.secret && handOver == PasswordHandOver::StandardInput) return HandOn::OnInput;
    return value.text.empty() && !field.handedOnWhenEmpty ? HandOn::Left : HandOn::OnLine;
}

}  // namespace

SecretText ComposeQuenvixCommandLine(const PerCredentialField<BoxValue>& values, std::u16string_view options,
                                     std::u16string_view program, PasswordHandOver handOver) {
    std::size_t size = kQuenvixName.size();
    for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
        const CredentialFieldRow& field = kCredentialFields[i];
        switch (HandOnOf(field, values[i], handOver)) {
        case HandOn::Left:
            break;
        case HandOn::OnInput:
            size += 1 + kPasswordFromInputSwitch.size();
            break;
        case HandOn::OnLine:
            size += 1 + field.switchName.size() + 1 + BoxValueLength(values[i]);
            break;
        }
    }
    size += 1 + options.size() + 1 + program.size();

    // One buffer of the final size: the password is never left behind in a smaller one.
    SecretText line;
    line.Reserve(size);
    line.Append(kQuenvixName);
    for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
        const CredentialFieldRow& field = kCredentialFields[i];
        switch (HandOnOf(field, values[i], handOver)) {
        case HandOn::Left:
            break;
        case HandOn::OnInput:
            line.Append(u' ').Append(kPasswordFromInputSwitch);
            break;
        case HandOn::OnLine:
            line.Append(u' ').Append(field.switchName).Append(u' ');
            AppendBoxValue(line, values[i]);
            break;
        }
    }
    line.Append(u' ').Append(options).Append(u' ').Append(program);
    return line;
}

}  // namespace quenvix
