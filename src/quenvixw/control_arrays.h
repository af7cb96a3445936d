#pragma once
// The form's control arrays: the box labels and the credential boxes addressed by index,
// as their events name them.
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

inline constexpr int kCredentialCount = 3;  // user, password, domain

// An index out of range is std::out_of_range.
Control BoxLabel(int index);
Control CredentialBox(int index);

}  // namespace quenvix
