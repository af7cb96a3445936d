#include "compose_case.h"

#include <array>
#include <string_view>

#include "quenvixw/launch_command.h"

namespace quenvix::test {
namespace {

constexpr std::array<std::u16string_view, 13> kValuePieces = {
    u"a", u"Bob", u"x9", u" ", u"  ", u"\t", u"\"", u"/", u"\u00fc", u"\u5bc6\u7801", u"\U0001F511", u"\u3000", u"\n",
};

constexpr std::array<std::u16string_view, 9> kOptionPieces = {
    u"/x",   u"1",    u"/env",         u"/profile:\"My Profile\"", u"\"C:\\Program Files\\a b\"",
    u"a\\b", u"\"\"", u"\u30e1\u30e2", u"\"\U0001F511 x\"",
};

constexpr std::array<std::u16string_view, 5> kPrograms = {
    u"notepad",
    u"\"C:\\Program Files\\a b\\x.exe\"",
    u"C:\\Tools\\app.exe",
    u"\u30e1\u30e2\u5e33.exe",
    u"\"\\\\server\\share\\\U0001F511.exe\"",
};

std::u16string_view TrimSpaces(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<ComposeCase> TrickyCases() {
    return {
        {u"alice", u"", u"", u"", u"notepad"},
        {u"John Smith", u"pa ss\\", u"LAB", u" /x 1", u"notepad"},
        {u"a\tb", u"p\"w", u"C:\\dir\\", u"", u"notepad"},
        {u"\"", u"\"\"", u"a\\\\", u" /env", u"\"C:\\Program Files\\a b\\x.exe\""},
        {u"DOMAIN\\user", u"a\\\"b", u"\\\\server\\share", u"", u"notepad"},
        {u"x\"y z\"", u"a\\\\\"b", u"lead", u" a\\b", u"notepad"},
        {u"J\u00fcrgen \u5bc6\u7801", u" lead", u"trail", u"", u"\u30e1\u30e2\u5e33.exe"},
        {u"\"j doe\"", u"\"pass word\"", u"\"LAB\"", u" /profile:\"My Profile\"", u"notepad"},
        {u"\"\"", u"\"C:\\dir\\\"", u"\"\\\"", u"", u"notepad"},
        // Typed: quotes and backslashes are the user's own text.
        {u"\"j doe\"", u"\"abc\"", u"\"LAB\"", u"", u"notepad", true},
        {u"\"\"", u"\"C:\\dir\\\\\"", u"a\\\\", u"", u"notepad", true},
    };
}

std::size_t CaseGenerator::Below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

std::u16string CaseGenerator::Value() {
    std::u16string value;
    for (std::size_t pieces = Below(7); pieces > 0; --pieces) {
        if (Below(4) == 0) {
            value.append(1 + Below(4), u'\\');
        } else {
            value.append(kValuePieces[Below(kValuePieces.size())]);
        }
    }
    if (Below(5) == 0) {
        // Quoted by the user: one pair of quotes around a text without quotes.
        std::erase(value, u'"');
        value = u"\"" + value + u"\"";
    }
    return value;
}

std::u16string CaseGenerator::TrimmedValue(bool nonEmpty) {
    std::u16string value(TrimSpaces(Value()));
    return value.empty() && nonEmpty ? u"u" : value;
}

ComposeCase CaseGenerator::Next() {
    ComposeCase next;
    next.user = TrimmedValue(true);
    next.password = Below(4) == 0 ? u"" : Value();
    next.domain = Below(4) == 0 ? u"" : TrimmedValue(false);
    for (std::size_t pieces = Below(4); pieces > 0; --pieces) {
        next.options.append(u" ").append(kOptionPieces[Below(kOptionPieces.size())]);
    }
    next.program = kPrograms[Below(kPrograms.size())];
    next.typed = Below(2) == 0;
    return next;
}

SecretText ComposeCommandLine(const ComposeCase& values) {
    return ComposeQuenvixCommandLine(
        {{{values.user, !values.typed}, {values.password, !values.typed}, {values.domain, !values.typed}}},
        values.options, values.program, PasswordHandOver::CommandLine);
}

}  // namespace quenvix::test
