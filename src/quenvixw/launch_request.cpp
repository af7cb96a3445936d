#include "quenvixw/launch_request.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "cmdline/split_tokens.h"
#include "quenvixw/credential_fields.h"

namespace quenvix {

namespace {

bool IsSwitch(std::u16string_view token) noexcept { return !token.empty() && token.front() == u'/'; }

void AppendOption(std::u16string& options, std::u16string_view piece) {
    options.push_back(u' ');
    options.append(piece);
}

}  // namespace

void ParseLaunchRequest(std::u16string commandLine, LaunchRequest& request) {
    std::vector<std::u16string> tokens;
    const std::int32_t count =
        SplitTokens(std::move(commandLine), tokens, std::vector<std::u16string>{u" ", u"\t"}, std::u16string(u"\""));
    request = LaunchRequest{};
    if (count <= 0) return;

    const auto last = static_cast<std::size_t>(count) - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::u16string& token = tokens[i];
        const bool hasNext = i < last;
        if (!IsSwitch(token)) {
            if (hasNext) AppendOption(request.options, token);
            continue;
        }
        // A value is the next token unless that is a switch itself. A last token taken
        // as a value is no program as well: a forgotten program would otherwise make the
        // password (or the user name) the program, shown and handed on. A switch handed
        // on never takes the program along, or Quenvix would get it twice.
        const bool nextIsValue = hasNext && !IsSwitch(tokens[i + 1]);
        if (const CredentialFieldRow* field = FindCredentialSwitch(token)) {
            if (!hasNext) continue;
            request.*field->request = nextIsValue ? tokens[i + 1] : std::u16string();
            if (nextIsValue && i + 1 == last) return;
            if (nextIsValue) ++i;
        } else {
            AppendOption(request.options, token);
            if (nextIsValue && i + 1 < last) {
                AppendOption(request.options, tokens[i + 1]);
                ++i;
            }
        }
    }
    request.program = tokens[last];
}

}  // namespace quenvix
