#include "command_line_sample.h"

#include <array>
#include <string_view>

namespace quenvix::bench {

namespace {

// One cycle of what real invocations carry; repeated until the line is long enough.
constexpr std::array<std::u16string_view, 12> kPieces = {
    u"/user bob",
    u"/domain LAB",
    u"/savecred",
    u"/env",
    u"\"C:\\Program Files\\Common Tools\\tool.exe\"",
    u"/profile:\"My Profile\"",
    u"report.txt",
    u"/USER \"Jane Doe\"",
    u"/netonly",
    u"\"D:\\Work Files\\a b\\data set.csv\"",
    u"-v",
    u"/password secret",
};

constexpr std::u16string_view kProgram = u"\"C:\\Windows\\System32\\notepad.exe\"";

}  // namespace

std::u16string CommandLineSample(std::size_t length) {
    std::u16string line;
    line.reserve(length);
    for (std::size_t i = 0; line.size() + 1 + kPieces[i % kPieces.size()].size() + 1 + kProgram.size() <= length; ++i) {
        if (!line.empty()) line += u' ';
        line += kPieces[i % kPieces.size()];
    }
    if (!line.empty()) line += u' ';
    line += kProgram;
    // Short lines cut the program; longer ones pad it so that the length is exact. The
    // padding stays inside the last token, so no trailing space is trimmed away.
    if (line.size() > length) {
        line.resize(length);
        while (!line.empty() && line.back() == u' ') line.back() = u'x';
    } else {
        line.insert(line.size() - 1, length - line.size(), u'x');
    }
    return line;
}

}  // namespace quenvix::bench
