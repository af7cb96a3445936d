#include "quenvix/program_command.h"

#include "cmdline/windows_quoting.h"

namespace quenvix {

bool NamesFolder(std::u16string_view program) noexcept {
    return program.find_first_of(u"\\/:") != std::u16string_view::npos;
}

std::u16string WithDefaultExtension(std::u16string_view name) {
    std::u16string result(name);
    const auto lastPart = name.find_last_of(u"\\/:");
    const std::u16string_view fileName = lastPart == std::u16string_view::npos ? name : name.substr(lastPart + 1);
    // Like CreateProcess: a name that ends in a dot has an (empty) extension.
    if (fileName.find(u'.') == std::u16string_view::npos) result.append(u".exe");
    return result;
}

SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments) {
    SecretText line;
    AppendArgument(line, program);
    for (const SecretText& argument : arguments) {
        line.Append(u' ');
        AppendExactArgument(line, argument.View());
    }
    return line;
}

}  // namespace quenvix
