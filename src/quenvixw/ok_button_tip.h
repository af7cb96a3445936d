#pragma once
// The OK button's tip: what OK would start, so that the user sees which file runs before
// any runs, and what is handed on to Quenvix.
#include <string>
#include <string_view>

#include "quenvixw/direct_start_program.h"

namespace quenvix {

// `program` is what the search made of the request's program token `token`; `options`
// are the request's, empty or each after one space.
std::u16string OkButtonTipText(const DirectStartProgram& program, std::u16string_view token,
                               std::u16string_view options);

}  // namespace quenvix
