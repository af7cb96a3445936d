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

// Calls `piece(name, value)` for each credential piece of Quenvix's line, in the table's
// order; `value` is null for a switch that stands alone.
template <typename Piece>
void ForEachCredentialPiece(const PerCredentialField<BoxValue>& values, PasswordHandOver handOver, Piece piece) {
    for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
        const CredentialFieldRow& field = kCredentialFields[i];
        if (field.secret && handOver == PasswordHandOver::StandardInput) {
            piece(kPasswordFromInputSwitch, nullptr);
        } else if (!values[i].text.empty() || field.handedOnWhenEmpty) {
            piece(field.switchName, &values[i]);
        }
    }
}

}  // namespace

SecretText ComposeQuenvixCommandLine(const PerCredentialField<BoxValue>& values, std::u16string_view options,
                                     std::u16string_view program, PasswordHandOver handOver) {
    std::size_t size = kQuenvixName.size() + 1 + options.size() + 1 + program.size();
    ForEachCredentialPiece(values, handOver, [&](std::u16string_view name, const BoxValue* value) {
        size += 1 + name.size() + (value != nullptr ? 1 + BoxValueLength(*value) : 0);
    });

    // One buffer of the final size: the password is never left behind in a smaller one.
    SecretText line;
    line.Reserve(size);
    line.Append(kQuenvixName);
    ForEachCredentialPiece(values, handOver, [&](std::u16string_view name, const BoxValue* value) {
        line.Append(u' ').Append(name);
        if (value == nullptr) return;
        line.Append(u' ');
        AppendBoxValue(line, *value);
    });
    line.Append(u' ').Append(options).Append(u' ').Append(program);
    return line;
}

}  // namespace quenvix
