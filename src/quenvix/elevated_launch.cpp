#include "quenvix/elevated_launch.h"

#include "cmdline/windows_quoting.h"

namespace quenvix {

std::variant<ElevatedLaunch, LaunchRefusal> ComposeElevatedLaunch(std::u16string_view program,
                                                                  const std::vector<SecretText>& arguments) {
    ElevatedLaunch launch{std::u16string(program), {}};
    for (const SecretText& argument : arguments) {
        if (!launch.parameters.Empty()) launch.parameters.Append(u' ');
        AppendExactArgument(launch.parameters, argument.View());
    }
    return launch;
}

}  // namespace quenvix
