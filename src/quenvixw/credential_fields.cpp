/*
 * Finds the credential row a token names; the build fails if the rows leave the enum's order.
 */
#include "quenvixw/credential_fields.h"

#include "cmdline/switch_name.h"

namespace quenvix {

namespace {

// IndexOf is a plain cast, so a misplaced row would give one field another's array slot.
constexpr bool RowsStandInTheirFieldsOrder() {
    for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
        if (IndexOf(kCredentialFields[i].id) != i) return false;
    }
    return true;
}
static_assert(RowsStandInTheirFieldsOrder());

}  // namespace

const CredentialFieldRow* FindCredentialSwitch(std::u16string_view token) noexcept {
    for (const CredentialFieldRow& row : kCredentialFields) {
        if (MatchesSwitchName(token, row.switchName)) return &row;
    }
    return nullptr;
}

}  // namespace quenvix
