/*
 * Measures text on a memory device context that holds the dialog's font at the given DPI, then
 * adds the room each kind of control needs around it. The constructor selects the font and keeps
 * its line height, which the measuring relies on. Sizes are in pixels at that DPI.
 */
#include "driver/text_room.h"

#include <algorithm>
#include <stdexcept>

namespace quenvix::e2e {

TextMeasure::TextMeasure(int dpi) : dpi_(dpi), dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ == nullptr) throw std::runtime_error("CreateCompatibleDC failed");
    // A negative height asks for the character height without internal leading: 9 points at 96 DPI
    // give -12.
    font_ =
        CreateFontW(-MulDiv(9, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS UI Gothic");
    if (font_ == nullptr) throw std::runtime_error("CreateFontW failed");
    previous_ = SelectObject(dc_, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    lineHeight_ = metrics.tmHeight;
}

TextMeasure::~TextMeasure() {
    // A font must not be deleted while selected, so the previous one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    DeleteDC(dc_);
}

TextRoom TextMeasure::Needed(const std::wstring& windowClass, DWORD style, const std::wstring& text, int width) const {
    const int edge = MulDiv(2, dpi_, 96);
    // Version 6 of the common controls names its classes "Edit", "Static" and "Button".
    if (lstrcmpiW(windowClass.c_str(), L"EDIT") == 0) return {0, lineHeight_ + 2 * edge};
    RECT rect{0, 0, width, 0};
    if (lstrcmpiW(windowClass.c_str(), L"STATIC") == 0) {
        const UINT prefix = (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
        // DT_CALCRECT draws nothing and only adjusts the rectangle; wrapping lets the bottom grow.
        DrawTextW(dc_, text.c_str(), -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
        return {rect.right, rect.bottom};
    }
    DrawTextW(dc_, text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    const int height = std::max(static_cast<int>(rect.bottom), lineHeight_);
    if ((style & BS_TYPEMASK) == BS_AUTORADIOBUTTON || (style & BS_TYPEMASK) == BS_RADIOBUTTON) {
        // The glyph as Wine's buttons draw it (13 px at 96 DPI) and a few pixels' gap.
        const int glyph = 12 * dpi_ / 96 + 1;
        // At 192 DPI the glyph takes 25 and the gap 6, so 40 pixels of text need 71.
        return {glyph + MulDiv(3, dpi_, 96) + rect.right, height};
    }
    return {rect.right + 2 * edge, height + 2 * edge};
}

}  // namespace quenvix::e2e
