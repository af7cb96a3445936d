#pragma once
// The stored design as an in-memory dialog template: every control at its fitted place,
// in the form font, so that the dialog manager makes the whole form in one call.
#include <vector>

#include "quenvixw/layout_fit.h"
#include "quenvixw/win32/dialog_template.h"
#include "quenvixw/win32/dialog_units.h"

namespace quenvix {

struct FormTemplate {
    DialogTemplate dialogTemplate;
    std::vector<PixelRect> places;  // where the dialog manager puts each control, in design order
    PixelSize client;               // the client area it gives the dialog
};

// `layout` holds a place per control of the design, in pixels; `base` the base units of the
// form font at the dialog's DPI.
FormTemplate BuildFormTemplate(const FittedLayout& layout, DialogBaseUnits base);

}  // namespace quenvix
