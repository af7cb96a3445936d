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

std::variant<ProgramCommand, BatchRefusal> ComposeProgramCommand(std::u16string_view program,
                                                                 std::u16string_view resolved,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments) {
    if (!IsBatchFile(resolved)) {
        return ProgramCommand{std::u16string(resolved), ComposeProgramCommandLine(program, arguments)};
    }
    BatchCommand batch = BatchFileCommandLine(resolved, arguments);
    if (auto* refusal = std::get_if<BatchRefusal>(&batch)) return *refusal;
    std::u16string cmd(systemFolder);
    if (!cmd.empty() && cmd.back() != u'\\') cmd.push_back(u'\\');
    cmd.append(u"cmd.exe");
    return ProgramCommand{std::move(cmd), std::move(std::get<SecretText>(batch))};
}

}  // namespace quenvix
