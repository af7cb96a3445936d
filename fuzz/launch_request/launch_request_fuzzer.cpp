// ParseLaunchRequest on arbitrary texts: the whole input is the command line, read as
// UTF-16 units. Every field must be made of the tokens SplitTokens finds in it, and the
// whole request must equal the one a small reference, written from the rules and sharing
// no code with the parser, makes of the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/split_tokens.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "quenvixw/launch_request.h"

namespace quenvix::fuzz {
namespace {

bool Equal(const LaunchRequest& a, const LaunchRequest& b) {
    return a.user == b.user && a.password == b.password && a.domain == b.domain && a.options == b.options &&
           a.program == b.program;
}

bool IsToken(std::u16string_view value, const std::vector<std::u16string>& tokens) {
    for (const std::u16string& token : tokens) {
        if (token == value) return true;
    }
    return false;
}

// Switch names match whatever their case; any lower-casing agrees on ASCII letters.
bool IsKnownSwitch(std::u16string_view token) {
    std::u16string lower(token);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower == u"/user" || lower == u"/password" || lower == u"/domain";
}

// A credential is empty or one whole token, and never a switch: a switch that a switch
// follows leaves its field empty.
void CheckCredential(std::u16string_view value, const std::vector<std::u16string>& tokens) {
    QUENVIX_FUZZ_CHECK(value.empty() || (IsToken(value, tokens) && value.front() != u'/'));
}

// Options is a run of " token" pieces, the tokens in command-line order. Taking the
// earliest token that fits is safe: a token that is a prefix of another up to a space
// opens an unclosed quote, so it is the last token and comes last anyway.
void CheckOptions(std::u16string_view options, const std::vector<std::u16string>& tokens) {
    std::size_t next = 0;
    while (!options.empty()) {
        QUENVIX_FUZZ_CHECK(options.front() == u' ');
        options.remove_prefix(1);
        bool matched = false;
        for (; next < tokens.size() && !matched; ++next) {
            const std::u16string& token = tokens[next];
            matched = options.starts_with(token) && (options.size() == token.size() || options[token.size()] == u' ');
            if (matched) {
                QUENVIX_FUZZ_CHECK(!IsKnownSwitch(token));
                options.remove_prefix(token.size());
            }
        }
        QUENVIX_FUZZ_CHECK(matched);
    }
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Tokens by the rules: only spaces are trimmed at both ends; tokens split at spaces and
// tabs; a token that starts with a double quote runs to the next one (or to the end),
// and every token ends at a blank or before a double quote; quotes stay in the token.
std::vector<std::u16string> ReferenceTokens(std::u16string_view line) {
    while (!line.empty() && line.front() == u' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == u' ') line.remove_suffix(1);
    std::vector<std::u16string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (line[i] == u'"') {
            const std::size_t close = line.find(u'"', i + 1);
            i = close == std::u16string_view::npos ? line.size() : close + 1;
        }
        while (i < line.size() && !IsBlank(line[i]) && line[i] != u'"') ++i;
        tokens.emplace_back(line.substr(start, i - start));
    }
    return tokens;
}

bool StartsWithSlash(std::u16string_view token) { return !token.empty() && token.front() == u'/'; }

// The request by the rules: a known switch takes the next token unless that starts with
// "/" (then its field is emptied) and does nothing as the last token; another switch goes
// to the options with the next token along unless that starts with "/" or is the last
// one, the program; another token goes
// to the options unless it is the last; the last token is the program unless a known
// switch took it as its value.
LaunchRequest ReferenceRequest(const std::vector<std::u16string>& tokens) {
    LaunchRequest request;
    bool lastTaken = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::u16string& token = tokens[i];
        const bool last = i + 1 == tokens.size();
        const bool valueFollows = !last && !StartsWithSlash(tokens[i + 1]);
        std::u16string lower(token);
        for (char16_t& c : lower) {
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
        }
        std::u16string* field = lower == u"/user"       ? &request.user
                                : lower == u"/password" ? &request.password
                                : lower == u"/domain"   ? &request.domain
                                                        : nullptr;
        if (field != nullptr) {
            if (!last) *field = valueFollows ? tokens[i + 1] : std::u16string();
            if (valueFollows) lastTaken = ++i + 1 == tokens.size();
        } else if (StartsWithSlash(token)) {
            request.options += u" " + token;
            if (valueFollows && i + 2 < tokens.size()) request.options += u" " + tokens[++i];
        } else if (!last) {
            request.options += u" " + token;
        }
    }
    if (!tokens.empty() && !lastTaken) request.program = tokens.back();
    return request;
}

}  // namespace
}  // namespace quenvix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenvix;
    using namespace quenvix::fuzz;
    FuzzInput input(data, size);
    const std::u16string commandLine = input.TakeRest();

    std::vector<std::u16string> tokens;
    SplitTokens(commandLine, tokens, std::vector<std::u16string>{u" ", u"\t"}, std::u16string(u"\""));

    // Whatever the request held before is replaced.
    LaunchRequest request{u"old user", u"old password", u"old domain", u" old", u"old"};
    ParseLaunchRequest(commandLine, request);

    QUENVIX_FUZZ_CHECK(request.program.empty() || request.program == tokens.back());
    CheckCredential(request.user, tokens);
    CheckCredential(request.password, tokens);
    CheckCredential(request.domain, tokens);
    CheckOptions(request.options, tokens);
    if (tokens.empty()) {
        QUENVIX_FUZZ_CHECK(Equal(request, LaunchRequest{}));
    }
    QUENVIX_FUZZ_CHECK(Equal(request, ReferenceRequest(ReferenceTokens(commandLine))));

    LaunchRequest again = request;
    ParseLaunchRequest(commandLine, again);
    QUENVIX_FUZZ_CHECK(Equal(again, request));
    return 0;
}
