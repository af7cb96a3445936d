#include "quenvix/logon_trace.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/win32/text_query.h"
#include "common/win32/windows_headers.h"

namespace quenvix::e2e {
namespace {

constexpr std::string_view kCall = ":fixme:advapi:CreateProcessWithLogonW ";

struct Field {
    std::optional<std::wstring> text;  // a text; none for (null) and numbers
    bool cutShort = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One field from the front of `line`, which it consumes with the blank after it.
std::optional<Field> TakeField(std::string_view& line) {
    Field field;
    if (line.starts_with("L\"")) {
        std::wstring text;
        std::size_t i = 2;
        for (;; ++i) {
            if (i >= line.size()) return std::nullopt;
            const char c = line[i];
            if (c == '"') break;
            if (c != '\\') {
                text.push_back(static_cast<unsigned char>(c));
                continue;
            }
            if (++i >= line.size()) return std::nullopt;
            switch (line[i]) {
            case '\\':
                text.push_back(L'\\');
                break;
            case '"':
                text.push_back(L'"');
                break;
            case 'n':
                text.push_back(L'\n');
                break;
            case 'r':
                text.push_back(L'\r');
                break;
            case 't':
                text.push_back(L'\t');
                break;
            default: {
                unsigned unit = 0;
                for (int k = 0; k < 4; ++k, ++i) {
                    const int digit = i < line.size() ? HexDigit(line[i]) : -1;
                    if (digit < 0) return std::nullopt;
                    unit = unit * 16 + static_cast<unsigned>(digit);
                }
                --i;
                text.push_back(static_cast<wchar_t>(unit));
            }
            }
        }
        line.remove_prefix(i + 1);
        if (line.starts_with("...")) {
            field.cutShort = true;
            line.remove_prefix(3);
        }
        field.text = std::move(text);
    } else {
        line.remove_prefix(std::min(line.find(' '), line.size()));
    }
    if (line.starts_with(' ')) line.remove_prefix(1);
    return field;
}

}  // namespace

std::optional<LogonCall> LastLogonCall(std::string_view trace) {
    const std::size_t at = trace.rfind(kCall);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view line = trace.substr(at + kCall.size());
    line = line.substr(0, line.find('\n'));
    // user, domain, password, logon flags, application, command line, creation flags,
    // environment, folder
    std::vector<Field> fields;
    while (fields.size() < 9) {
        std::optional<Field> field = TakeField(line);
        if (!field) return std::nullopt;
        fields.push_back(std::move(*field));
    }
    LogonCall call;
    call.application = fields[4].text.value_or(L"");
    call.commandLine = fields[5].text.value_or(L"");
    call.folder = fields[8].text.value_or(L"");
    call.cutShort = fields[4].cutShort || fields[5].cutShort || fields[8].cutShort;
    return call;
}

std::string ReadLogonTrace() {
    std::wstring path = QueryText(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"QUENVIX_WINE_STDERR", buffer, size); });
    if (path.empty()) return {};
    // A Unix path; Wine maps the Unix root to drive Z:.
    if (path.front() == L'/') path.insert(0, L"Z:");
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace quenvix::e2e
