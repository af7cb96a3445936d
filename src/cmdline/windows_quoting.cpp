#include "cmdline/windows_quoting.h"

namespace quenvix {
namespace {

// Line feed and vertical tab do not split an argument, but programs differ enough in how
// they treat them that such a value is safer quoted.
bool NeedsQuotes(std::u16string_view value) noexcept {
    return value.empty() || value.find_first_of(u" \t\n\v\"") != std::u16string_view::npos;
}

// A value the user quoted already, such as one pre-filled from our own command line.
// An odd run of backslashes before the last quote would escape it and let the value
// swallow the arguments after it, so such a value is quoted like any other.
bool StandsInOwnQuotes(std::u16string_view value) noexcept {
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"') return false;
    const std::u16string_view inner = value.substr(1, value.size() - 2);
    if (inner.find(u'"') != std::u16string_view::npos) return false;
    const std::size_t lastOther = inner.find_last_not_of(u'\\');
    const std::size_t trailingBackslashes =
        lastOther == std::u16string_view::npos ? inner.size() : inner.size() - lastOther - 1;
    return trailingBackslashes % 2 == 0;
}

bool PassesAsWritten(std::u16string_view value) noexcept { return !NeedsQuotes(value) || StandsInOwnQuotes(value); }

// The quoted form, handed to `put(unit, count)` piece by piece, so that measuring and
// writing cannot disagree. Backslashes matter only in runs that end at a quote or at the
// closing quote: those runs are doubled, and a quote of the value gets one more.
template <typename Put>
void Quote(std::u16string_view value, Put&& put) {
    put(u'"', 1);
    std::size_t i = 0;
    while (i < value.size()) {
        std::size_t end = i;
        while (end < value.size() && value[end] == u'\\') ++end;
        const std::size_t backslashes = end - i;
        if (end == value.size()) {
            put(u'\\', 2 * backslashes);
            break;
        }
        if (value[end] == u'"') {
            put(u'\\', 2 * backslashes + 1);
        } else {
            put(u'\\', backslashes);
        }
        put(value[end], 1);
        i = end + 1;
    }
    put(u'"', 1);
}

std::size_t QuotedLength(std::u16string_view value) {
    std::size_t length = 0;
    Quote(value, [&length](char16_t, std::size_t count) { length += count; });
    return length;
}

void AppendQuoted(SecretText& commandLine, std::u16string_view value) {
    commandLine.Reserve(commandLine.Size() + QuotedLength(value));
    Quote(value, [&commandLine](char16_t unit, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) commandLine.Append(unit);
    });
}

}  // namespace

std::size_t ArgumentLength(std::u16string_view value) {
    return PassesAsWritten(value) ? value.size() : QuotedLength(value);
}

std::size_t ExactArgumentLength(std::u16string_view value) {
    return NeedsQuotes(value) ? QuotedLength(value) : value.size();
}

void AppendArgument(SecretText& commandLine, std::u16string_view value) {
    if (PassesAsWritten(value)) {
        commandLine.Reserve(commandLine.Size() + value.size());
        commandLine.Append(value);
        return;
    }
    AppendQuoted(commandLine, value);
}

void AppendExactArgument(SecretText& commandLine, std::u16string_view value) {
    if (!NeedsQuotes(value)) {
        commandLine.Append(value);
        return;
    }
    AppendQuoted(commandLine, value);
}

}  // namespace quenvix
