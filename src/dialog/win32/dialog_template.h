#pragma once
// An in-memory dialog template without controls: the dialog manager then makes a real
// dialog (class #32770), which handles Tab, access keys, Enter and Esc; the controls
// themselves are created on WM_INITDIALOG, in pixels at the window's DPI.
#include <string_view>
#include <vector>

#include "common/win32/windows_headers.h"

namespace quenvix {

class DialogTemplate {
public:
    DialogTemplate(DWORD style, DWORD exStyle, std::wstring_view caption);
    const DLGTEMPLATE* Get() const noexcept { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    // WORDs keep the template, which must be DWORD aligned, at the vector's own alignment.
    std::vector<WORD> words_;
};

}  // namespace quenvix
