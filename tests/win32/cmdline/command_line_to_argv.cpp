#include "command_line_to_argv.h"

#include <stdexcept>

#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include <shellapi.h>

namespace quenvix::test {

std::vector<std::u16string> CommandLineToArguments(std::u16string_view commandLine) {
    const std::wstring text = ToWide(commandLine);
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(text.c_str(), &count);
    if (argv == nullptr) throw std::runtime_error("CommandLineToArgvW failed");
    std::vector<std::u16string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ToU16(argv[i]));
    LocalFree(argv);
    return arguments;
}

std::vector<std::u16string> TailArguments(std::u16string_view options, std::u16string_view program) {
    std::u16string line = u"x";
    line.append(options).append(u" ").append(program);
    std::vector<std::u16string> arguments = CommandLineToArguments(line);
    arguments.erase(arguments.begin());
    return arguments;
}

}  // namespace quenvix::test
