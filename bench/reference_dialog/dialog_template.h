#pragma once
// An in-memory dialog template, built the way a resource compiler lays one out.
#include <vector>

#include "common/win32/windows_headers.h"

namespace quenvix::bench {

// A captioned modal dialog in "MS UI Gothic" 9 pt with one Cancel button (IDCANCEL). The
// template's own size is a placeholder: the dialog sizes itself in WM_INITDIALOG.
std::vector<WORD> EmptyDialogTemplate(const wchar_t* caption);

}  // namespace quenvix::bench
