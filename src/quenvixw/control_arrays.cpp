#include "quenvixw/control_arrays.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace quenvix {
namespace {

constexpr std::array kBoxLabels{Control::UserLabel, Control::PasswordLabel, Control::DomainLabel};
constexpr std::array kCredentialBoxes{Control::UserBox, Control::PasswordBox, Control::DomainBox};
static_assert(kBoxLabels.size() == kCredentialCount && kCredentialBoxes.size() == kCredentialCount);

template <std::size_t N>
Control Item(const std::array<Control, N>& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        throw std::out_of_range("no credential box or label at this index");
    }
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

Control BoxLabel(int index) { return Item(kBoxLabels, index); }
Control CredentialBox(int index) { return Item(kCredentialBoxes, index); }

}  // namespace quenvix
