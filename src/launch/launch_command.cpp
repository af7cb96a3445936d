#include "launch/launch_command.h"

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

SecretText ComposeQuenvixCommandLine(std::u16string_view user, std::u16string_view password, std::u16string_view domain,
                                     std::u16string_view options, std::u16string_view program) {
    std::size_t size = kQuenvixName.size() + kUserSwitch.size() + ArgumentLength(user);
    if (!password.empty()) size += kPasswordSwitch.size() + ArgumentLength(password);
    if (!domain.empty()) size += kDomainSwitch.size() + ArgumentLength(domain);
    size += 1 + options.size() + 1 + program.size();

    // One buffer of the final size: the password is never left behind in a smaller one.
    SecretText line;
    line.Reserve(size);
    line.Append(kQuenvixName).Append(kUserSwitch);
    AppendArgument(line, user);
    if (!password.empty()) {
        line.Append(kPasswordSwitch);
        AppendArgument(line, password);
    }
    if (!domain.empty()) {
        line.Append(kDomainSwitch);
        AppendArgument(line, domain);
    }
    line.Append(u' ').Append(options).Append(u' ').Append(program);
    return line;
}

}  // namespace quenvix
