#include "quenvix/program_command.h"

#include "cmdline/windows_quoting.h"

namespace quenvix {
namespace {

// Each argument after a space, the first one too when the line holds the program's name.
void AppendExactArguments(SecretText& line, const std::vector<SecretText>& arguments) {
    for (const SecretText& argument : arguments) {
        if (!line.Empty()) line.Append(u' ');
        AppendExactArgument(line, argument.View());
    }
}

}  // namespace

SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments) {
    SecretText line;
    AppendArgument(line, program);
    AppendExactArguments(line, arguments);
    return line;
}

std::variant<ProgramCommand, BatchRefusal> ComposeProgramCommand(std::u16string_view program,
                                                                 std::u16string_view resolved,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments,
                                                                 CommandLineForm form) {
    if (!IsBatchFile(resolved)) {
        ProgramCommand command{std::u16string(resolved), {}};
        if (form == CommandLineForm::WithProgramName) {
            command.commandLine = ComposeProgramCommandLine(program, arguments);
        } else {
            AppendExactArguments(command.commandLine, arguments);
        }
        return command;
    }
    BatchCommand batch = form == CommandLineForm::WithProgramName ? BatchFileCommandLine(resolved, arguments)
                                                                  : BatchFileParameters(resolved, arguments);
    if (const auto* refusal = std::get_if<BatchRefusal>(&batch)) return *refusal;
    std::u16string cmd(systemFolder);
    if (!cmd.empty() && cmd.back() != u'\\') cmd.push_back(u'\\');
    cmd.append(u"cmd.exe");
    return ProgramCommand{std::move(cmd), std::move(std::get<SecretText>(batch))};
}

std::optional<BatchRefusal> ProgramCommandRefusal(std::u16string_view resolved,
                                                  const std::vector<SecretText>& arguments) {
    if (!IsBatchFile(resolved)) return std::nullopt;
    return BatchFileRefusal(resolved, arguments);
}

}  // namespace quenvix
