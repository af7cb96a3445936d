/*
 * Turns the design's font settings into a GDI font scaled to a DPI, and compares two fonts through
 * the LOGFONT that GDI keeps for each.
 */
#include "quenvixw/win32/form_font.h"

#include "common/win32/win32_error.h"
#include "quenvixw/win32/form_design.h"

namespace quenvix {

// The pixel height follows the DPI: 9 points give 9 * 96 / 72 = 12 at 96 DPI and 18 at 144. The
// caller owns the font; a failed creation throws.
UniqueFont CreateFormFont(UINT dpi) {
    // A negative height asks for the character height, which is what a point size means.
    const int height = -MulDiv(kFontPoints, static_cast<int>(dpi), 72);
    UniqueFont font(CreateFontW(height, 0, 0, 0, kFontWeight, FALSE, FALSE, FALSE, kFontCharset, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontFace));
    if (!font) ThrowLastError("CreateFontW");
    return font;
}

bool DescribeAlike(HFONT a, HFONT b) {
    LOGFONTW first{};
    LOGFONTW second{};
    // A handle that yields no complete LOGFONTW, such as null, counts as not alike.
    if (GetObjectW(a, sizeof(first), &first) != static_cast<int>(sizeof(first)) ||
        GetObjectW(b, sizeof(second), &second) != static_cast<int>(sizeof(second)))
        return false;
    // Compared field by field, since bytes after the face name's terminator may differ between
    // equal fonts.
    return first.lfHeight == second.lfHeight && first.lfWidth == second.lfWidth &&
           first.lfEscapement == second.lfEscapement && first.lfOrientation == second.lfOrientation &&
           first.lfWeight == second.lfWeight && first.lfItalic == second.lfItalic &&
           first.lfUnderline == second.lfUnderline && first.lfStrikeOut == second.lfStrikeOut &&
           first.lfCharSet == second.lfCharSet && first.lfOutPrecision == second.lfOutPrecision &&
           first.lfClipPrecision == second.lfClipPrecision && first.lfQuality == second.lfQuality &&
           first.lfPitchAndFamily == second.lfPitchAndFamily &&
           CompareStringOrdinal(first.lfFaceName, -1, second.lfFaceName, -1, TRUE) == CSTR_EQUAL;
}

}  // namespace quenvix
