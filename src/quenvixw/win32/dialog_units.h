#pragma once
// Dialog units: a template places controls in quarters of the dialog font's average
// character width and eighths of its height (the base units), which the dialog manager
// turns into pixels with MulDiv. The form is designed in pixels; these pick the dialog
// units that give those pixels back.
#include "common/win32/windows_headers.h"
#include "quenvixw/layout_fit.h"
#include "quenvixw/win32/dialog_template.h"

namespace quenvix {

struct DialogBaseUnits {
    int x;  // pixels per 4 horizontal dialog units
    int y;  // pixels per 8 vertical dialog units
    friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The base units the dialog manager derives from `font`, as GdiGetCharDimensions does: the
// average width of the 52 Latin letters, rounded, and the character height.
DialogBaseUnits BaseUnitsOfFont(HFONT font);

// The pixels the dialog manager makes of `units`.
PixelRect PixelsOfUnits(const DialogUnitsRect& units, DialogBaseUnits base) noexcept;

// The dialog units for `pixels`: the nearest place, and at least its size where that is at
// most a pixel more (a text measured to fit is then not cut by the rounding), else the
// nearest size. A unit is one and a half pixels and more, so some places cannot be had
// exactly; the result is never more than a pixel off.
DialogUnitsRect UnitsForPixels(const PixelRect& pixels, DialogBaseUnits base) noexcept;

}  // namespace quenvix
