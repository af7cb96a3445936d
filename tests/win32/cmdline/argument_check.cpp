#include "argument_check.h"

#include <cstdio>

namespace quenvix::test {

bool ArrivesAs(std::u16string_view value, std::u16string_view argument) {
    if (argument == value) return true;
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"') return false;
    std::u16string_view inner = value.substr(1, value.size() - 2);
    if (inner.find(u'"') != std::u16string_view::npos) return false;
    // Backslashes before the closing quote are escapes: an even run reads as half as many,
    // an odd one would escape the quote, so such a value must arrive as itself.
    const std::size_t lastOther = inner.find_last_not_of(u'\\');
    const std::size_t run = lastOther == std::u16string_view::npos ? inner.size() : inner.size() - lastOther - 1;
    if (run % 2 != 0) return false;
    inner.remove_suffix(run / 2);
    return argument == inner;
}

std::string Printable(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t unit : text) {
        if (unit == u'\\' || unit == u'"') {
            out.push_back('\\');
            out.push_back(static_cast<char>(unit));
        } else if (unit >= 0x20 && unit < 0x7F) {
            out.push_back(static_cast<char>(unit));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    return out + "\"";
}

testing::AssertionResult ArgumentsMatch(const ComposeCase& values, std::u16string_view commandLine,
                                        const std::vector<std::u16string>& arguments,
                                        const std::vector<std::u16string>& tail) {
    struct Expected {
        std::u16string_view value;
        bool exact;
    };
    std::vector<Expected> expected = {{u"Quenvix", true}, {u"/user", true}, {values.user, values.typed}};
    if (!values.password.empty()) {
        expected.push_back({u"/password", true});
        expected.push_back({values.password, values.typed});
    }
    if (!values.domain.empty()) {
        expected.push_back({u"/domain", true});
        expected.push_back({values.domain, values.typed});
    }
    for (const std::u16string& argument : tail) expected.push_back({argument, true});

    bool match = arguments.size() == expected.size();
    for (std::size_t i = 0; match && i < expected.size(); ++i) {
        match = expected[i].exact ? arguments[i] == expected[i].value : ArrivesAs(expected[i].value, arguments[i]);
    }
    if (match) return testing::AssertionSuccess();

    auto failure = testing::AssertionFailure() << "command line " << Printable(commandLine) << "\nexpected:";
    for (const Expected& e : expected) failure << ' ' << Printable(e.value);
    failure << "\nparsed:  ";
    for (const std::u16string& argument : arguments) failure << ' ' << Printable(argument);
    return failure;
}

}  // namespace quenvix::test
