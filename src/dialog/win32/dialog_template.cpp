#include "dialog/win32/dialog_template.h"

namespace quenvix {

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, std::wstring_view caption) {
    auto push32 = [this](DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    };
    push32(style);
    push32(exStyle);
    words_.push_back(0);                              // no controls
    for (int i = 0; i < 4; ++i) words_.push_back(0);  // x, y, cx, cy: placed and sized later
    words_.push_back(0);                              // no menu
    words_.push_back(0);                              // the predefined dialog class
    for (const wchar_t c : caption) words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
}

}  // namespace quenvix
