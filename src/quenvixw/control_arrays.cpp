#include "quenvixw/control_arrays.h"

#include <cstddef>
#include <stdexcept>

namespace quenvix {
namespace {

const CredentialFieldRow& Item(int index) {
    if (index < 0 || index >= kCredentialCount) throw std::out_of_range("no credential box or label at this index");
    return kCredentialFields[static_cast<std::size_t>(index)];
}

}  // namespace

Control BoxLabel(int index) { return Item(index).label; }
Control CredentialBox(int index) { return Item(index).box; }

}  // namespace quenvix
