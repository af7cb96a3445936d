#pragma once
// The file and the parameters that the elevated start gets for a program and its
// arguments: the one place that decides how the arguments are written for whoever reads
// them.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/secret_text.h"

namespace quenvix {

struct ElevatedLaunch {
    std::u16string file;    // what is started
    SecretText parameters;  // its command line after its own name
};

// An argument that cannot be handed over safely; `problem` never quotes it.
struct LaunchRefusal {
    std::u16string problem;
};

// `program` is a full path; each argument is written so that the program's argv gives it
// back exactly.
std::variant<ElevatedLaunch, LaunchRefusal> ComposeElevatedLaunch(std::u16string_view program,
                                                                  const std::vector<SecretText>& arguments);

}  // namespace quenvix
