#include "quenvix/quenvix_request.h"

#include <cstddef>
#include <string_view>

#include "cmdline/switch_name.h"

namespace quenvix {
namespace {

enum class Switch { User, Password, Domain, Dir, NoProfile, NetOnly, Env, Wait, Help, Unknown };

struct SwitchName {
    std::u16string_view name;
    Switch kind;
};

constexpr SwitchName kSwitches[] = {
    {u"/user", Switch::User},
    {u"/password", Switch::Password},
    {u"/domain", Switch::Domain},
    {u"/dir", Switch::Dir},
    {u"/noprofile", Switch::NoProfile},
    {u"/netonly", Switch::NetOnly},
    {u"/env", Switch::Env},
    {u"/wait", Switch::Wait},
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

std::u16string Quoted(std::u16string_view text) { return u"\"" + std::u16string(text) + u"\""; }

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
    std::size_t i = 1;  // after Quenvix's own name
    for (; i < arguments.size(); ++i) {
        const std::u16string_view token = arguments[i].View();
        if (!LooksLikeSwitch(token)) break;
        const Switch kind = Recognise(token);
        if (kind == Switch::Help) return HelpRequest{};
        if (kind == Switch::Unknown) return Problem(u"不明なオプションです: " + std::u16string(token));
        bool& already = seen[static_cast<std::size_t>(kind)];
        if (already) return Problem(u"オプション " + std::u16string(token) + u" が 2 回指定されています。");
        already = true;
        if (!TakesValue(kind)) {
            if (kind == Switch::NoProfile) request.noProfile = true;
            if (kind == Switch::NetOnly) request.networkOnly = true;
            if (kind == Switch::Env) request.currentEnvironment = true;
            if (kind == Switch::Wait) request.wait = true;
            continue;
        }
        if (i + 1 == arguments.size())
            return Problem(u"オプション " + std::u16string(token) + u" の後に値がありません。");
        const SecretText& value = arguments[++i];
        if (kind == Switch::Password) {
            request.password = value;  // an empty password is a password
            continue;
        }
        if (value.Empty()) return Problem(u"オプション " + std::u16string(token) + u" の値が空です。");
        if (kind == Switch::User) request.user = value.View();
        if (kind == Switch::Domain) request.domain = std::u16string(value.View());
        if (kind == Switch::Dir) request.workingFolder = std::u16string(value.View());
    }

    if (request.user.empty()) return Problem(u"ユーザー名がありません。/user でユーザー名を指定してください。");
    if (request.domain) {
        if (request.user.find_first_of(u"\\@") != std::u16string::npos)
            return Problem(u"ユーザー名 " + Quoted(request.user) +
                           u" にはドメインが含まれているので、/domain と一緒には指定できません。");
    } else if (!SplitUser(request)) {
        return Problem(u"ユーザー名 " + Quoted(request.user) +
                       u" の形が正しくありません。ユーザー名、ドメイン\\ユーザー名、ユーザー名@ドメイン"
                       u" のいずれかで指定してください。");
    }
    if (i == arguments.size() || arguments[i].Empty())
        return Problem(u"起動するプログラムがありません。オプションの後にプログラムを指定してください。");

    request.program = arguments[i].View();
    for (++i; i < arguments.size(); ++i) request.programArguments.push_back(arguments[i]);
    return request;
}

}  // namespace quenvix
