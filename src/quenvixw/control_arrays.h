#pragma once
// The form's control arrays: the box labels and the credential boxes addressed by index,
// as their events name them, in the order of the credential fields.
#include "quenvixw/controls.h"
#include "quenvixw/credential_fields.h"

namespace quenvix {

inline constexpr int kCredentialCount = static_cast<int>(kCredentialFieldCount);

// An index out of range is std::out_of_range.
Control BoxLabel(int index);
Control CredentialBox(int index);

}  // namespace quenvix
