#include "quenvix/quenvix_request.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "cmdline/quenvix_switches.h"
#include "cmdline/switch_name.h"
#include "common/text.h"
#include "quenvix/unknown_option_text.h"

namespace quenvix {
namespace {

// What each switch does to the request, one row per switch in the order of QuenvixSwitch:
// a flag it sets, or what its value sets. Help has neither; the parser answers it itself.
using ValueEffect = void (*)(QuenvixRequest&, const SecretText&);

struct SwitchEffect {
    QuenvixSwitch id;
    bool QuenvixRequest::*flag = nullptr;
    ValueEffect value = nullptr;
};

constexpr SwitchEffect kEffects[] = {
    {QuenvixSwitch::User, nullptr, [](QuenvixRequest& r, const SecretText& v) { r.user = v.View(); }},
    {QuenvixSwitch::Password, nullptr, [](QuenvixRequest& r, const SecretText& v) { r.password = v; }},
    {QuenvixSwitch::PasswordFromInput, &QuenvixRequest::passwordFromInput},
    {QuenvixSwitch::Domain, nullptr,
     [](QuenvixRequest& r, const SecretText& v) { r.domain = std::u16string(v.View()); }},
    {QuenvixSwitch::Dir, nullptr,
     [](QuenvixRequest& r, const SecretText& v) { r.workingFolder = std::u16string(v.View()); }},
    {QuenvixSwitch::NoProfile, &QuenvixRequest::noProfile},
    {QuenvixSwitch::NetOnly, &QuenvixRequest::networkOnly},
    {QuenvixSwitch::Env, &QuenvixRequest::currentEnvironment},
    {QuenvixSwitch::Wait, &QuenvixRequest::wait},
    {QuenvixSwitch::Elevate, &QuenvixRequest::elevate},
    {QuenvixSwitch::Report, nullptr, nullptr},  // read before the parse, by ReportPipeOf
    {QuenvixSwitch::Help},
};

// Each switch of the shared table has its effect here, in its place, and a switch with a
// value has a value effect and no flag.
constexpr bool EverySwitchHasItsEffect() {
    if (std::size(kEffects) != kQuenvixSwitchCount) return false;
    for (std::size_t i = 0; i < kQuenvixSwitchCount; ++i) {
        if (static_cast<std::size_t>(kEffects[i].id) != i) return false;
    }
    for (const QuenvixSwitchRow& row : kQuenvixSwitches) {
        const SwitchEffect& effect = kEffects[static_cast<std::size_t>(row.id)];
        if (row.takesValue && effect.flag != nullptr) return false;
        if (!row.takesValue && effect.value != nullptr) return false;
    }
    return true;
}
static_assert(EverySwitchHasItsEffect());

// The switches as the messages for an unknown one name them; the help's aliases left out.
std::vector<OptionName> OptionNames() {
    std::vector<OptionName> names;
    for (const QuenvixSwitchRow& row : kQuenvixSwitches) {
        // The help's aliases, and the dialog's own pipe, are not what a user meant.
        if (row.id != QuenvixSwitch::Help && row.id != QuenvixSwitch::Report)
            names.push_back({row.name, row.takesValue});
    }
    return names;
}

// Spaces, tabs and ideographic spaces only: no name or folder, though not empty.
bool IsBlankOnly(std::u16string_view value) noexcept {
    return value.find_first_not_of(u" \t\u3000") == std::u16string_view::npos;
}

std::optional<std::uint32_t> ParseReportPipe(std::u16string_view value) noexcept {
    if (value.empty() || value.size() > 10) return std::nullopt;
    std::uint64_t number = 0;
    for (const char16_t c : value) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    if (number == 0 || number > 0xFFFFFFFFU) return std::nullopt;
    return static_cast<std::uint32_t>(number);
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

std::optional<std::uint32_t> ReportPipeOf(const std::vector<SecretText>& arguments) {
    for (std::size_t i = 1; i < arguments.size() && LooksLikeQuenvixSwitch(arguments[i].View()); ++i) {
        const QuenvixSwitchRow* row = FindQuenvixSwitch(arguments[i].View());
        if (row == nullptr || !row->takesValue || i + 1 == arguments.size()) continue;
        if (!IsValueOf(*row, arguments[i + 1].View())) continue;
        ++i;
        if (row->id == QuenvixSwitch::Report) return ParseReportPipe(arguments[i].View());
    }
    return std::nullopt;
}

QuenvixCommand ParseQuenvixArguments(const std::vector<SecretText>& arguments) {
    QuenvixRequest request;
    bool seen[kQuenvixSwitchCount] = {};
    std::optional<std::u16string> missingValue;  // the first switch that lacked its value
    std::size_t i = 1;                           // after Quenvix's own name
    for (; i < arguments.size(); ++i) {
        const std::u16string_view token = arguments[i].View();
        if (!LooksLikeQuenvixSwitch(token)) break;
        const QuenvixSwitchRow* row = FindQuenvixSwitch(token);
        if (row != nullptr && row->id == QuenvixSwitch::Help) return HelpRequest{};
        if (row == nullptr) return Problem(UnknownOptionText(token, PasswordSwitchSpelling(token), OptionNames()));
        bool& already = seen[static_cast<std::size_t>(row->id)];
        if (already) return Problem(u"オプション " + std::u16string(token) + u" が 2 回指定されています。");
        already = true;
        const SwitchEffect& effect = kEffects[static_cast<std::size_t>(row->id)];
        if (!row->takesValue) {
            request.*effect.flag = true;
            continue;
        }
        if (i + 1 == arguments.size())
            return Problem(u"オプション " + std::u16string(token) + u" の後に値がありません。");
        if (!IsValueOf(*row, arguments[i + 1].View())) {
            // The name is read as the switch it is.
            if (!missingValue) missingValue = std::u16string(token);
            continue;
        }
        const SecretText& value = arguments[++i];
        // An empty password is a password; any other value needs a name or a folder.
        if (row->id != QuenvixSwitch::Password && IsBlankOnly(value.View()))
            return Problem(u"オプション " + std::u16string(token) + u" の値が空です。");
        if (row->id == QuenvixSwitch::Report && !ParseReportPipe(value.View()))
            return Problem(u"オプション " + std::u16string(token) + u" の値は、パイプのハンドルを表す数字です。");
        if (effect.value != nullptr) effect.value(request, value);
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
