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
