#include "cmdline/batch_command_line.h"

#include <optional>

namespace quenvix {
namespace {

constexpr std::u16string_view kCommandName = u"cmd.exe ";

// cmd.exe ignores what follows a `%` run of this form: the substring of no characters of
// the always-defined %cd%. Put right after a `%`, it takes up the `%` that could otherwise
// close a variable name, so no `%NAME%` of the argument is ever expanded.
constexpr std::u16string_view kPercentNeutraliser = u"%cd:~,%";

constexpr char16_t kCtrlZ = 0x1A;

bool IsAsciiLetterOrDigit(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Characters that mean nothing to cmd.exe outside quotes and never split an argument.
bool StandsUnquoted(char16_t c) noexcept {
    return IsAsciiLetterOrDigit(c) || std::u16string_view(u"#$*+-./:?@\\_").find(c) != std::u16string_view::npos;
}

bool NeedsQuotes(std::u16string_view value) noexcept {
    if (value.empty() || value.back() == u'\\') return true;
    for (const char16_t c : value) {
        if (!StandsUnquoted(c)) return true;
    }
    return false;
}

std::optional<BatchRefusalReason> UnpassableCharacter(std::u16string_view value) noexcept {
    for (const char16_t c : value) {
        if (c == u'\0') return BatchRefusalReason::Nul;
        // Ctrl+Z: cmd.exe reads it as a line end where it reads lines.
        if (c == u'\r' || c == u'\n' || c == kCtrlZ) return BatchRefusalReason::LineEnd;
    }
    return std::nullopt;
}

std::optional<BatchRefusalReason> UnpassablePath(std::u16string_view path) noexcept {
    if (const auto reason = UnpassableCharacter(path)) return reason;
    // A quote would end the path's own quotes; `%` and `^` in it would be read when cmd.exe
    // runs the file; a trailing backslash is no file.
    if (path.empty() || path.back() == u'\\' || path.find_first_of(u"\"%^") != std::u16string_view::npos)
        return BatchRefusalReason::PathCharacter;
    return std::nullopt;
}

// The quoted form, handed to `put(text)` piece by piece, so that measuring and writing
// cannot disagree.
template <typename Put>
void QuoteForBatch(std::u16string_view value, Put&& put) {
    if (!NeedsQuotes(value)) {
        put(value);
        return;
    }
    put(u"\"");
    std::size_t backslashes = 0;
    for (const char16_t c : value) {
        if (c == u'\\') {
            ++backslashes;
            put(u"\\");
            continue;
        }
        if (c == u'"') {
            for (; backslashes > 0; --backslashes) put(u"\\");
            put(u"\"\"");
        } else if (c == u'%') {
            put(u"%");
            put(kPercentNeutraliser);
        } else {
            put(std::u16string_view(&c, 1));
        }
        backslashes = 0;
    }
    for (; backslashes > 0; --backslashes) put(u"\\");
    put(u"\"");
}

template <typename Put>
void WriteParameters(std::u16string_view batchPath, const std::vector<SecretText>& arguments, Put&& put) {
    put(kBatchSwitches);
    put(u"\"\"");
    put(batchPath);
    put(u"\"");
    for (const SecretText& argument : arguments) {
        put(u" ");
        QuoteForBatch(argument.View(), put);
    }
    put(u"\"");
}

BatchCommand Compose(std::u16string_view prefix, std::u16string_view batchPath,
                     const std::vector<SecretText>& arguments) {
    if (const std::optional<BatchRefusal> refusal = BatchFileRefusal(batchPath, arguments)) return *refusal;
    std::size_t length = prefix.size();
    WriteParameters(batchPath, arguments, [&length](std::u16string_view piece) { length += piece.size(); });
    // One buffer of the final size: an argument is never left behind in a smaller one.
    SecretText line;
    line.Reserve(length);
    line.Append(prefix);
    // Unit by unit: spares GCC 12 a false -Wrestrict on appending short literals.
    WriteParameters(batchPath, arguments, [&line](std::u16string_view piece) {
        for (const char16_t unit : piece) line.Append(unit);
    });
    return line;
}

}  // namespace

bool IsBatchFile(std::u16string_view path) noexcept {
    const std::size_t end = path.find_last_not_of(u". ");
    if (end == std::u16string_view::npos || end < 3) return false;
    const std::u16string_view extension = path.substr(end - 3, 4);
    auto is = [](char16_t c, char16_t lower) { return c == lower || c == lower - (u'a' - u'A'); };
    if (extension[0] != u'.') return false;
    return (is(extension[1], u'b') && is(extension[2], u'a') && is(extension[3], u't')) ||
           (is(extension[1], u'c') && is(extension[2], u'm') && is(extension[3], u'd'));
}

std::optional<BatchRefusal> BatchFileRefusal(std::u16string_view batchPath, const std::vector<SecretText>& arguments) {
    if (const auto reason = UnpassablePath(batchPath)) return BatchRefusal{0, *reason};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const auto reason = UnpassableCharacter(arguments[i].View())) return BatchRefusal{i + 1, *reason};
    }
    return std::nullopt;
}

BatchCommand BatchFileParameters(std::u16string_view batchPath, const std::vector<SecretText>& arguments) {
    return Compose(u"", batchPath, arguments);
}

BatchCommand BatchFileCommandLine(std::u16string_view batchPath, const std::vector<SecretText>& arguments) {
    return Compose(kCommandName, batchPath, arguments);
}

}  // namespace quenvix
