#include "quenvix/elevated_launch.h"

#include "cmdline/windows_quoting.h"

namespace quenvix {

std::variant<ElevatedLaunch, BatchRefusal> ComposeElevatedLaunch(std::u16string_view program,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments) {
    if (IsBatchFile(program)) {
        BatchCommand parameters = BatchFileParameters(program, arguments);
        if (const auto* refusal = std::get_if<BatchRefusal>(&parameters)) return *refusal;
        std::u16string cmd(systemFolder);
        if (!cmd.empty() && cmd.back() != u'\\') cmd.push_back(u'\\');
        cmd.append(u"cmd.exe");
        return ElevatedLaunch{std::move(cmd), std::move(std::get<SecretText>(parameters))};
    }
    ElevatedLaunch launch{std::u16string(program), {}};
    for (const SecretText& argument : arguments) {
        if (!launch.parameters.Empty()) launch.parameters.Append(u' ');
        AppendExactArgument(launch.parameters, argument.View());
    }
    return launch;
}

std::optional<BatchRefusal> ElevatedLaunchRefusal(std::u16string_view program,
                                                  const std::vector<SecretText>& arguments) {
    if (!IsBatchFile(program)) return std::nullopt;
    const BatchCommand parameters = BatchFileParameters(program, arguments);
    if (const auto* refusal = std::get_if<BatchRefusal>(&parameters)) return *refusal;
    return std::nullopt;
}

}  // namespace quenvix
