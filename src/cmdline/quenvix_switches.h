#pragma once
// Quenvix's switches, listed once: Quenvix parses its command line by this table, and the
// dialog reads the options it hands on by it, so that both find the same program in them.
#include <cstddef>
#include <span>
#include <string_view>

namespace quenvix {

enum class QuenvixSwitch {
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
    Report,
    Help,
};

struct QuenvixSwitchRow {
    std::u16string_view name;  // lower case, as matched after A-Z are lower-cased
    QuenvixSwitch id;
    bool takesValue;
};

// One row per spelling; the rows of one switch stand together, its first spelling first.
inline constexpr QuenvixSwitchRow kQuenvixSwitches[] = {
    {u"/user", QuenvixSwitch::User, true},
    {u"/password", QuenvixSwitch::Password, true},
    {u"/passwordstdin", QuenvixSwitch::PasswordFromInput, false},  // the password on standard input
    {u"/domain", QuenvixSwitch::Domain, true},
    {u"/dir", QuenvixSwitch::Dir, true},
    {u"/noprofile", QuenvixSwitch::NoProfile, false},
    {u"/netonly", QuenvixSwitch::NetOnly, false},
    {u"/env", QuenvixSwitch::Env, false},
    {u"/wait", QuenvixSwitch::Wait, false},
    {u"/elevate", QuenvixSwitch::Elevate, false},
    {u"/report", QuenvixSwitch::Report, true},  // the pipe the dialog reads the outcome from
    {u"/?", QuenvixSwitch::Help, false},
    {u"/help", QuenvixSwitch::Help, false},
    {u"-h", QuenvixSwitch::Help, false},
};

inline constexpr std::size_t kQuenvixSwitchCount = static_cast<std::size_t>(QuenvixSwitch::Help) + 1;

// The row whose name `token` spells in any letter case; none for anything else.
const QuenvixSwitchRow* FindQuenvixSwitch(std::u16string_view token) noexcept;

// Before the program, a dash counts like a slash: "-noprofile" is a typo, not a program.
bool LooksLikeQuenvixSwitch(std::u16string_view token) noexcept;

// How many of the token's first characters are a switch's leader: '/', '-', "//" or "--"
// (two at most, of either kind).
std::size_t SwitchLeaderLength(std::u16string_view token) noexcept;

// The password switch as spelled at the start of `token` (`/password:x`, `--PASSWORD=x`);
// empty when the token does not begin with it.
std::u16string_view PasswordSwitchSpelling(std::u16string_view token) noexcept;

// True when `next`, after a switch that takes a value, is that value: not a switch name and
// not the password switch run together with its value. The password takes any value.
bool IsValueOf(const QuenvixSwitchRow& row, std::u16string_view next) noexcept;

// The index in `arguments` of the program Quenvix runs: the first argument, after Quenvix's
// switches and their values, that does not look like a switch; arguments.size() when there
// is none. `arguments` are as Quenvix's argv holds them (quotes gone).
std::size_t QuenvixProgramIndex(std::span<const std::u16string_view> arguments) noexcept;

}  // namespace quenvix
