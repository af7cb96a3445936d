#include "cmdline/quenvix_switches.h"

#include "cmdline/switch_name.h"

namespace quenvix {

namespace {

// Every switch has a row and its first spelling comes first, so that a table indexed by
// QuenvixSwitch can stand beside this one.
constexpr bool EverySwitchHasItsRowsInOrder() {
    std::size_t next = 0;
    for (const QuenvixSwitchRow& row : kQuenvixSwitches) {
        const auto id = static_cast<std::size_t>(row.id);
        if (id == next) {
            ++next;
        } else if (id + 1 != next) {
            return false;
        }
    }
    return next == kQuenvixSwitchCount;
}
static_assert(EverySwitchHasItsRowsInOrder());

}  // namespace

const QuenvixSwitchRow* FindQuenvixSwitch(std::u16string_view token) noexcept {
    for (const QuenvixSwitchRow& row : kQuenvixSwitches) {
        if (MatchesSwitchName(token, row.name)) return &row;
    }
    return nullptr;
}

std::size_t SwitchLeaderLength(std::u16string_view token) noexcept {
    std::size_t leaders = 0;
    while (leaders < 2 && leaders < token.size() && (token[leaders] == u'/' || token[leaders] == u'-')) ++leaders;
    return leaders;
}

bool LooksLikeQuenvixSwitch(std::u16string_view token) noexcept {
    return !token.empty() && (token.front() == u'/' || token.front() == u'-');
}

std::u16string_view PasswordSwitchSpelling(std::u16string_view token) noexcept {
    constexpr std::u16string_view kName = u"password";
    const std::size_t leaders = SwitchLeaderLength(token);
    if (leaders == 0 || token.size() < leaders + kName.size()) return {};
    const std::u16string_view spelled = token.substr(0, leaders + kName.size());
    return MatchesSwitchName(spelled.substr(leaders), kName) ? spelled : std::u16string_view();
}

bool IsValueOf(const QuenvixSwitchRow& row, std::u16string_view next) noexcept {
    if (row.id == QuenvixSwitch::Password) return true;
    // A switch name is never a user, domain or folder: with "/user /password x" the
    // password must not become the user.
    return FindQuenvixSwitch(next) == nullptr && PasswordSwitchSpelling(next).empty();
}

std::size_t QuenvixProgramIndex(std::span<const std::u16string_view> arguments) noexcept {
    std::size_t i = 0;
    while (i < arguments.size() && LooksLikeQuenvixSwitch(arguments[i])) {
        const QuenvixSwitchRow* row = FindQuenvixSwitch(arguments[i]);
        ++i;
        if (row != nullptr && row->takesValue && i < arguments.size() && IsValueOf(*row, arguments[i])) ++i;
    }
    return i;
}

}  // namespace quenvix
