// SplitTokens on arbitrary texts with arbitrary delimiter and quote arguments of all
// three kinds. The properties below follow from the scan's table without replaying it.
//
// Input: a byte choosing the delimiter argument's kind, its contents, the same for the
// quotes, a byte for DimensionLength's dimension, then the text (see charset_input.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charset_input.h"
#include "cmdline/split_tokens.h"
#include "common/runtime_error.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace quenvix::fuzz {
namespace {

std::u16string_view TrimmedOfSpaces(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

int ErrorNumberOf(const CharSetArgument& value, std::int32_t dimension) {
    try {
        DimensionLength(value, dimension);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

void CheckDimensionLength(const CharSetArgument& value, std::int32_t dimension) {
    const auto* array = std::get_if<std::vector<std::u16string>>(&value);
    if (array == nullptr) {
        QUENVIX_FUZZ_CHECK(ErrorNumberOf(value, dimension) == runtime_error::kTypeMismatch);
    } else if (dimension <= 0) {
        QUENVIX_FUZZ_CHECK(ErrorNumberOf(value, dimension) == runtime_error::kSubscriptOutOfRange);
    } else {
        const std::int32_t expected = dimension == 1 ? static_cast<std::int32_t>(array->size()) : 0;
        QUENVIX_FUZZ_CHECK(DimensionLength(value, dimension) == expected);
    }
}

void CheckTokens(std::u16string_view text, const std::vector<std::u16string>& tokens, const CharSets& sets) {
    const std::u16string_view scanned = TrimmedOfSpaces(text);
    bool quotesInPlay = false;
    for (const char16_t c : scanned) quotesInPlay = quotesInPlay || sets.IsQuote(c);

    // The tokens stand in the scanned text in order, with nothing but delimiters around
    // and between them.
    std::size_t pos = 0;
    std::u16string joined;
    for (const std::u16string& token : tokens) {
        QUENVIX_FUZZ_CHECK(!token.empty());
        while (pos < scanned.size() && sets.IsDelimiter(scanned[pos])) ++pos;
        QUENVIX_FUZZ_CHECK(scanned.substr(pos, token.size()) == token);
        pos += token.size();

        // A token ends only where a delimiter or a quote follows, or at the end; one that
        // does not open with a quote holds neither.
        const bool opensQuote = sets.IsQuote(token.front());
        QUENVIX_FUZZ_CHECK(pos == scanned.size() || sets.IsDelimiter(scanned[pos]) || sets.IsQuote(scanned[pos]));
        std::u16string_view unquoted = token;
        if (opensQuote) {
            // Only the opening character closes the stretch; never closed, it runs to the end.
            const std::size_t close = unquoted.find(token.front(), 1);
            QUENVIX_FUZZ_CHECK(close != std::u16string_view::npos || pos == scanned.size());
            unquoted = close == std::u16string_view::npos ? std::u16string_view() : unquoted.substr(close + 1);
        }
        for (const char16_t c : unquoted) QUENVIX_FUZZ_CHECK(!sets.IsDelimiter(c) && !sets.IsQuote(c));
        joined += token;
    }
    while (pos < scanned.size()) QUENVIX_FUZZ_CHECK(sets.IsDelimiter(scanned[pos++]));

    if (!quotesInPlay) {
        std::u16string withoutDelimiters;
        for (const char16_t c : scanned) {
            if (!sets.IsDelimiter(c)) withoutDelimiters.push_back(c);
        }
        QUENVIX_FUZZ_CHECK(joined == withoutDelimiters);
    }
}

}  // namespace
}  // namespace quenvix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenvix;
    using namespace quenvix::fuzz;
    FuzzInput input(data, size);
    const CharSetArgument delimiters = TakeCharSetArgument(input);
    const CharSetArgument quotes = TakeCharSetArgument(input);
    const auto dimension = static_cast<std::int32_t>(static_cast<std::int8_t>(input.TakeByte()));
    const std::u16string text = input.TakeRest();

    CheckDimensionLength(delimiters, dimension);
    CheckDimensionLength(quotes, dimension);

    // Whatever the array held before is discarded.
    std::vector<std::u16string> tokens = {u"stale", u"", u"\""};
    const std::int32_t count = SplitTokens(text, tokens, delimiters, quotes);
    QUENVIX_FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) == tokens.size());
    CheckTokens(text, tokens, CharSets(delimiters, quotes));
    return 0;
}
