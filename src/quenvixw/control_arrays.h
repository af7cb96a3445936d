#pragma once
// The form's control arrays: the box labels and the credential boxes addressed by index,
// as their events name them, in the order of the credential fields.
#include "quenvixw/credential_fields.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

inline constexpr int kCredentialCount = static_cast<int>(kCredentialFieldCount);

// An index out of range is run-time error 9.
Control BoxLabel(int index);
Control CredentialBox(int index);

}  // namespace quenvix
