#include "quenvix/quenvix_request.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "cmdline/switch_name.h"
#include "common/text.h"
#include "quenvix/unknown_option_text.h"

namespace quenvix {
namespace {

enum class Switch {
    User,
    Password,
    PasswordFromInput,
    Domain,
    Dir,
    NoProfile,
    NetOnly,
    Env,
    Wait,
    Elevate,
    Help,
    Unknown
};

struct SwitchName {
    std::u16string_view name;
    Switch kind;
};

constexpr SwitchName kSwitches[] = {
    {u"/user", Switch::User},
    {u"/password", Switch::Password},
    {u"/passwordstdin", Switch::PasswordFromInput},  // the password on standard input
    {u"/domain", Switch::Domain},
    {u"/dir", Switch::Dir},
    {u"/noprofile", Switch::NoProfile},
    {u"/netonly", Switch::NetOnly},
    {u"/env", Switch::Env},
    {u"/wait", Switch::Wait},
    {u"/elevate", Switch::Elevate},
    {u"/?", Switch::Help},
    {u"/help", Switch::Help},
    {u"-h", Switch::Help},
};

Switch Recognise(std::u16string_view token) noexcept {
    for (const SwitchName& known : kSwitches) {
        if (MatchesSwitchName(token, known.name)) return known.kind;
    }
    return Switch::Unknown;
}

// Before the program, a dash counts like a slash: "-noprofile" is a typo to report, not
// a program to look for.
bool LooksLikeSwitch(std::u16string_view token) noexcept {
    return !token.empty() && (token.front() == u'/' || token.front() == u'-');
}

bool TakesValue(Switch kind) noexcept {
    return kind == Switch::User || kind == Switch::Password || kind == Switch::Domain || kind == Switch::Dir;
}

// The password switch as spelled at the start of `token` (`/password:x`, `--PASSWORD=x`),
// so that an unknown option made of it is named without what follows, which may be the
// password itself; empty when the token does not begin with it.
std::u16string_view PasswordSwitchSpelling(std::u16string_view token) noexcept {
    constexpr std::u16string_view kName = u"password";
    std::size_t leaders = 0;
    while (leaders < 2 && leaders < token.size() && (token[leaders] == u'/' || token[leaders] == u'-')) ++leaders;
    if (leaders == 0 || token.size() < leaders + kName.size()) return {};
    const std::u16string_view spelled = token.substr(0, leaders + kName.size());
    return MatchesSwitchName(spelled.substr(leaders), kName) ? spelled : std::u16string_view();
}

// The switches as the messages for an unknown one name them; the help's aliases left out.
std::vector<OptionName> OptionNames() {
    std::vector<OptionName> names;
    for (const SwitchName& known : kSwitches) {
        if (known.kind != Switch::Help) names.push_back({known.name, TakesValue(known.kind)});
    }
    return names;
}

// Spaces, tabs and ideographic spaces only: no name or folder, though not empty.
bool IsBlankOnly(std::u16string_view value) noexcept {
    return value.find_first_not_of(u" \t\u3000") == std::u16string_view::npos;
}

UsageError Problem(std::u16string text) { return UsageError{std::move(text)}; }

// Splits DOMAIN\user; a UPN stays whole. Fails on an empty part or a second separator.
bool SplitUser(QuenvixRequest& request) {
    const std::u16string whole = request.user;
    if (const auto slash = whole.find(u'\\'); slash != std::u16string::npos) {
        const std::u16string domain = whole.substr(0, slash);
        const std::u16string user = whole.substr(slash + 1);
        if (domain.empty() || user.empty() || user.find_first_of(u"\\@") != std::u16string::npos) return false;
        request.domain = domain;
        request.user = user;
        return true;
    }
    if (const auto at = whole.find(u'@'); at != std::u16string::npos) {
        return at != 0 && at + 1 < whole.size() && whole.find(u'@', at + 1) == std::u16string::npos;
    }
    return true;
}

}  // namespace

QuenvixCommand ParseQuenvixArguments(const std::vector<SecretText>& arguments) {
    QuenvixRequest request;
    bool seen[static_cast<std::size_t>(Switch::Unknown)] = {};
    std::optional<std::u16string> missingValue;  // the first switch that lacked its value
    std::size_t i = 1;                           // after Quenvix's own name
    for (; i < arguments.size(); ++i) {
        const std::u16string_view token = arguments[i].View();
        if (!LooksLikeSwitch(token)) break;
        const Switch kind = Recognise(token);
        if (kind == Switch::Help) return HelpRequest{};
        if (kind == Switch::Unknown)
            return Problem(UnknownOptionText(token, PasswordSwitchSpelling(token), OptionNames()));
        bool& already = seen[static_cast<std::size_t>(kind)];
        if (already) return Problem(u"オプション " + std::u16string(token) + u" が 2 回指定されています。");
        already = true;
        if (!TakesValue(kind)) {
            if (kind == Switch::NoProfile) request.noProfile = true;
            if (kind == Switch::NetOnly) request.networkOnly = true;
            if (kind == Switch::Env) request.currentEnvironment = true;
            if (kind == Switch::Wait) request.wait = true;
            if (kind == Switch::Elevate) request.elevate = true;
            if (kind == Switch::PasswordFromInput) request.passwordFromInput = true;
            continue;
        }
        if (i + 1 == arguments.size())
            return Problem(u"オプション " + std::u16string(token) + u" の後に値がありません。");
        const std::u16string_view next = arguments[i + 1].View();
        if (kind != Switch::Password && (Recognise(next) != Switch::Unknown || !PasswordSwitchSpelling(next).empty())) {
            // A switch name is never a user, domain or folder: with "/user /password x" (or
            // "/user /password:x") the password must not become the user. The name is read
            // as the switch it is.
            if (!missingValue) missingValue = std::u16string(token);
            continue;
        }
        const SecretText& value = arguments[++i];
        if (kind == Switch::Password) {
            request.password = value;  // an empty password is a password
            continue;
        }
        if (IsBlankOnly(value.View())) return Problem(u"オプション " + std::u16string(token) + u" の値が空です。");
        if (kind == Switch::User) request.user = value.View();
        if (kind == Switch::Domain) request.domain = std::u16string(value.View());
        if (kind == Switch::Dir) request.workingFolder = std::u16string(value.View());
    }

    if (missingValue) return Problem(u"オプション " + *missingValue + u" の後に値がありません。");
    // The message repeats nothing of the command line, which holds a password here.
    if (request.password && request.passwordFromInput)
        return Problem(u"/password と /passwordstdin は同時には指定できません。どちらか一方だけを指定してください。");
    if (request.user.empty()) return Problem(u"ユーザー名が指定されていません。/user でユーザー名を指定してください。");
    if (request.domain) {
        if (request.user.find_first_of(u"\\@") != std::u16string::npos)
            return Problem(u"ユーザー名" + CornerQuoted(request.user) +
                           u"にはドメインが含まれているため、/domain と同時には指定できません。");
    } else if (!SplitUser(request)) {
        return Problem(u"ユーザー名" + CornerQuoted(request.user) +
                       u"の形式が正しくありません。「ユーザー名」「ドメイン\\ユーザー名」「ユーザー名@ドメイン」"
                       u"のいずれかの形式で指定してください。");
    }
    // A network-only logon runs the program as the current user, and an elevated program
    // gets the environment Windows makes for it: neither can be what was asked for.
    if (request.elevate && request.networkOnly)
        return Problem(
            u"/elevate と /netonly は同時には指定できません。/netonly ではプログラムが現在のユーザーとして"
            u"動くため、指定したユーザーとして管理者特権で起動できません。");
    if (request.elevate && request.currentEnvironment)
        return Problem(
            u"/elevate と /env は同時には指定できません。管理者特権で起動したプログラムには、Windows がそのユーザーの"
            u"環境変数を渡します。");
    if (i == arguments.size() || arguments[i].Empty())
        return Problem(u"起動するプログラムが指定されていません。オプションの後にプログラムを指定してください。");

    request.program = arguments[i].View();
    for (++i; i < arguments.size(); ++i) request.programArguments.push_back(arguments[i]);
    return request;
}

}  // namespace quenvix
