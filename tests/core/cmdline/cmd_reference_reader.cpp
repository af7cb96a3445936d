#include "cmd_reference_reader.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace quenvix::test {
namespace {

char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

std::u16string UpperCased(std::u16string_view text) {
    std::u16string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return upper;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool Contains(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

struct Switches {
    bool stripAlways = false;       // /s
    bool delayedExpansion = false;  // /v:ON
    std::u16string_view line;       // after /c
};

// The program name, then switches up to /c (or /k); what follows is the command.
Switches ReadSwitches(std::u16string_view commandLine) {
    Switches switches;
    std::size_t i = 0;
    while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
    for (;;) {
        while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
        if (i >= commandLine.size() || commandLine[i] != u'/') break;
        std::size_t end = i + 1;
        while (end < commandLine.size() && !IsBlank(commandLine[end]) && commandLine[end] != u'/') ++end;
        const std::u16string name = UpperCased(commandLine.substr(i, end - i));
        i = end;
        if (name == u"/S") switches.stripAlways = true;
        if (name == u"/V:ON") switches.delayedExpansion = true;
        if (name == u"/V:OFF") switches.delayedExpansion = false;
        if (name == u"/C" || name == u"/K") {
            while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
            switches.line = commandLine.substr(i);
            break;
        }
    }
    return switches;
}

// /c keeps the quotes of a line with exactly two of them around a plain text with blanks
// (cmd.exe also wants that text to name a program, which this model does not look up; a
// line with any other number of quotes never gets that far); otherwise a leading quote
// and the last quote go.
std::u16string StripOuterQuotes(std::u16string_view line, bool stripAlways) {
    const auto quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), u'"'));
    if (!stripAlways && quotes == 2) {
        const std::size_t first = line.find(u'"');
        const std::size_t second = line.find(u'"', first + 1);
        const std::u16string_view between = line.substr(first + 1, second - first - 1);
        const bool plain = between.find_first_of(u"&<>()@^|") == std::u16string_view::npos;
        const bool blanks = between.find_first_of(u" \t") != std::u16string_view::npos;
        if (plain && blanks) return std::u16string(line);
    }
    std::u16string stripped(line);
    if (!stripped.empty() && stripped.front() == u'"') {
        stripped.erase(0, 1);
        const std::size_t last = stripped.rfind(u'"');
        if (last != std::u16string::npos) stripped.erase(last, 1);
    }
    return stripped;
}

std::optional<long> ReadNumber(std::u16string_view text, std::size_t& i) {
    const std::size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        digits = true;
    }
    if (!digits) {
        i = start;
        return std::nullopt;
    }
    return negative ? -value : value;
}

// %NAME:~start,length%: an omitted start is 0; a comma with no length gives nothing.
std::optional<std::u16string> Substring(const std::u16string& value, std::u16string_view range) {
    std::size_t i = 0;
    const long size = static_cast<long>(value.size());
    long start = ReadNumber(range, i).value_or(0);
    long length = size;
    if (i < range.size() && range[i] == u',') {
        ++i;
        length = ReadNumber(range, i).value_or(0);
    }
    if (i != range.size()) return std::nullopt;
    if (start < 0) start = std::max(0L, size + start);
    start = std::min(start, size);
    long end = length < 0 ? size + length : start + length;
    end = std::clamp(end, start, size);
    return value.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

class Variables {
public:
    Variables(const CmdEnvironment& environment, std::u16string_view folder) : environment_(environment) {
        environment_.emplace(u"CD", std::u16string(folder));
    }

    // The value of a variable reference's inside (NAME or NAME:~s,n); none when undefined.
    // The substitution form NAME:a=b is not modelled: our lines never hold it, every `%`
    // of theirs being taken up at once by the neutraliser.
    std::optional<std::u16string> Expand(std::u16string_view reference) const {
        if (reference.empty()) return std::nullopt;
        const std::size_t colon = reference.find(u':');
        const auto found = environment_.find(UpperCased(reference.substr(0, colon)));
        if (found == environment_.end()) return std::nullopt;
        if (colon == std::u16string_view::npos) return found->second;
        const std::u16string_view modifier = reference.substr(colon + 1);
        if (modifier.empty() || modifier.front() != u'~') return std::nullopt;
        return Substring(found->second, modifier.substr(1));
    }

private:
    CmdEnvironment environment_;
};

// Expansion with `marker` (% or !) by the command-line rules.
std::u16string ExpandMarked(std::u16string_view text, char16_t marker, const Variables& variables) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != marker) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t close = text.find(marker, i + 1);
        if (close == std::u16string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        if (const auto value = variables.Expand(text.substr(i + 1, close - i - 1))) {
            out.append(*value);
            i = close + 1;
        } else {
            // Undefined: kept, and the closing marker may open the next reference.
            out.append(text.substr(i, close - i));
            i = close;
        }
    }
    return out;
}

struct Parsed {
    std::u16string operators;
    std::u16string firstCommand;
};

// Quotes toggle; outside them a caret escapes and the operators split the line.
Parsed ParseOperators(std::u16string_view line) {
    Parsed parsed;
    bool quoted = false;
    bool inFirst = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'^') {
            if (++i >= line.size()) break;
            if (inFirst) parsed.firstCommand.push_back(line[i]);
            continue;
        } else if (!quoted && Contains(u"&|<>()", c)) {
            parsed.operators.push_back(c);
            inFirst = false;
            continue;
        }
        if (inFirst) parsed.firstCommand.push_back(c);
    }
    return parsed;
}

std::vector<std::u16string> BatchTokens(std::u16string_view command) {
    std::vector<std::u16string> tokens;
    std::u16string token;
    bool quoted = false;
    for (const char16_t c : command) {
        if (c == u'"') quoted = !quoted;
        if (!quoted && Contains(u" \t,;=\v\f", c)) {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token.push_back(c);
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

}  // namespace

CmdReading ReadAsCmd(std::u16string_view commandLine, const CmdEnvironment& environment, std::u16string_view folder) {
    const Switches switches = ReadSwitches(commandLine);
    std::u16string line = StripOuterQuotes(switches.line, switches.stripAlways);
    const std::size_t end = line.find_first_of(std::u16string_view(u"\r\n\0", 3));
    if (end != std::u16string::npos) line.resize(end);

    const Variables variables(environment, folder);
    const std::u16string expanded = ExpandMarked(line, u'%', variables);
    Parsed parsed = ParseOperators(expanded);
    if (switches.delayedExpansion) parsed.firstCommand = ExpandMarked(parsed.firstCommand, u'!', variables);

    CmdReading reading;
    reading.operators = parsed.operators;
    reading.command = parsed.firstCommand;
    reading.tokens = BatchTokens(parsed.firstCommand);
    return reading;
}

}  // namespace quenvix::test
