#include "quenvix/program_command.h"

#include "cmdline/windows_quoting.h"

namespace quenvix {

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
