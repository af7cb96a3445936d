#include "quenvixw/win32/dialog_template.h"

#include <limits>
#include <stdexcept>

namespace quenvix {

namespace {

// Dialog units are 16-bit in a template.
short Short(int value) {
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        throw std::out_of_range("dialog units out of range");
    return static_cast<short>(value);
}

}  // namespace

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, SIZE clientUnits, std::wstring_view caption,
                               const TemplateFont& font) {
    words_.push_back(1);       // dlgVer
    words_.push_back(0xFFFF);  // signature: the extended form
    Push32(0);                 // helpID
    Push32(exStyle);
    Push32(style | DS_SETFONT);
    controlCountAt_ = words_.size();
    words_.push_back(0);  // cDlgItems, counted by AddControl
    words_.push_back(0);  // x and y: the dialog is placed before it is shown
    words_.push_back(0);
    words_.push_back(static_cast<WORD>(Short(static_cast<int>(clientUnits.cx))));
    words_.push_back(static_cast<WORD>(Short(static_cast<int>(clientUnits.cy))));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the predefined dialog class
    PushText(caption);
    words_.push_back(font.points);
    words_.push_back(font.weight);
    words_.push_back(static_cast<WORD>(font.charset << 8));  // italic 0 in the low byte, the charset in the high
    PushText(font.face);
}

void DialogTemplate::AddControl(int id, std::wstring_view windowClass, DWORD style, DWORD exStyle,
                                const DialogUnitsRect& place, std::wstring_view caption) {
    AlignToDword();
    Push32(0);  // helpID
    Push32(exStyle);
    Push32(style);
    words_.push_back(static_cast<WORD>(Short(place.left)));
    words_.push_back(static_cast<WORD>(Short(place.top)));
    words_.push_back(static_cast<WORD>(Short(place.width)));
    words_.push_back(static_cast<WORD>(Short(place.height)));
    Push32(static_cast<DWORD>(id));
    PushText(windowClass);
    PushText(caption);
    words_.push_back(0);  // no creation data
    ++words_[controlCountAt_];
}

void DialogTemplate::Push32(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
}

void DialogTemplate::PushText(std::wstring_view text) {
    for (const wchar_t c : text) words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2 != 0) words_.push_back(0);
}

}  // namespace quenvix
