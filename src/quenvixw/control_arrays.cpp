#include "quenvixw/control_arrays.h"

#include <cstddef>

#include "common/runtime_error.h"

namespace quenvix {
namespace {

const CredentialFieldRow& Item(int index) {
    if (index < 0 || index >= kCredentialCount) throw RuntimeError(runtime_error::kSubscriptOutOfRange);
    return kCredentialFields[static_cast<std::size_t>(index)];
}

}  // namespace

Control BoxLabel(int index) { return Item(index).label; }
Control CredentialBox(int index) { return Item(index).box; }

}  // namespace quenvix
