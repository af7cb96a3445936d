#include "quenvix/unknown_option_text.h"

#include <algorithm>
#include <cstddef>

#include "cmdline/quenvix_switches.h"
#include "cmdline/switch_name.h"
#include "common/text.h"

namespace quenvix {
namespace {

// `name` lower-cased, its leading '-', '--' or '//' written as the one '/' of Quenvix's
// switches.
std::u16string Normalised(std::u16string_view name) {
    std::u16string normal(u"/");
    for (const char16_t c : name.substr(SwitchLeaderLength(name))) normal.push_back(LowerCaseAscii(c));
    return normal;
}

// True when `a` turns into `b` by at most one insertion, deletion, substitution or swap
// of two neighbours.
bool AtMostOneEditApart(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t start = 0;
    while (start < a.size() && a[start] == b[start]) ++start;
    if (start == a.size()) return true;
    if (a.size() < b.size()) return a.substr(start) == b.substr(start + 1);
    if (a.substr(start + 1) == b.substr(start + 1)) return true;
    return start + 1 < a.size() && a[start] == b[start + 1] && a[start + 1] == b[start] &&
           a.substr(start + 2) == b.substr(start + 2);
}

// The switch probably meant by `name`: the same with another leader, or one typo away.
const OptionName* Nearest(std::u16string_view name, std::span<const OptionName> options) {
    const std::u16string normal = Normalised(name);
    for (const OptionName& option : options) {
        if (AtMostOneEditApart(normal, option.name)) return &option;
    }
    return nullptr;
}

const OptionName* Exactly(std::u16string_view name, std::span<const OptionName> options) {
    for (const OptionName& option : options) {
        if (MatchesSwitchName(name, option.name)) return &option;
    }
    return nullptr;
}

// A value to show in an example: never the one the user typed.
std::u16string_view ExampleValue(std::u16string_view option) {
    if (option == u"/user") return u"bob";
    if (option == u"/password") return u"パスワード";
    if (option == u"/domain") return u"LAB";
    return u"C:\\Work";
}

// `option` given with a value not separated by a blank; `separator` is what joined them,
// or empty.
std::u16string GluedValueText(const OptionName& option, std::u16string_view separator) {
    if (!option.takesValue) return Join({u"オプション", CornerQuoted(option.name), u"には値を指定できません。"});
    return Join({u"オプション", CornerQuoted(option.name), u"の値は、",
                 separator.empty() ? u"" : CornerQuoted(separator), separator.empty() ? u"" : u"ではなく",
                 u"空白で区切って指定してください (例: ", option.name, u" ", ExampleValue(option.name), u")。"});
}

std::u16string MeantText(const OptionName& option) {
    return Join({u"\r\n", CornerQuoted(option.name), u"のことですか?"});
}

}  // namespace

std::u16string UnknownOptionText(std::u16string_view token, std::u16string_view passwordSpelling,
                                 std::span<const OptionName> options) {
    const std::size_t separatorAt = token.find_first_of(u":=");
    const std::u16string_view written = token.substr(0, separatorAt);
    if (const OptionName* known = Exactly(written, options))
        return GluedValueText(*known, token.substr(written.size(), 1));
    // Of a spelling of the password switch with more after it, only the spelling is named.
    const bool cut = !passwordSpelling.empty() && passwordSpelling.size() < written.size();
    const std::u16string_view name = cut ? passwordSpelling : written;
    if (const OptionName* known = Exactly(name, options)) {
        std::u16string text = GluedValueText(*known, u"");
        if (const OptionName* meant = Nearest(written, options); meant != nullptr && meant != known)
            text += MeantText(*meant);
        return text;
    }
    std::u16string text = Join({u"不明なオプションです: ", name});
    if (const OptionName* meant = Nearest(name, options)) text += MeantText(*meant);
    return text;
}

}  // namespace quenvix
