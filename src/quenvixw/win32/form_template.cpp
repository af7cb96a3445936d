/*
 * Converts the fitted pixel layout to dialog units for the template, and back to pixels to record
 * where those units land.
 */
#include "quenvixw/win32/form_template.h"

#include <string>

#include "common/win32/wide.h"
#include "quenvixw/win32/form_design.h"

namespace quenvix {

FormTemplate BuildFormTemplate(const FittedLayout& layout, DialogBaseUnits base) {
    const DialogUnitsRect clientUnits = UnitsForPixels({0, 0, layout.client.width, layout.client.height}, base);
    // Whole units can't hit every pixel size, so the result reports the size converted back, not
    // the one asked for.
    const PixelRect client = PixelsOfUnits(clientUnits, base);
    FormTemplate result{
        DialogTemplate(kFormStyle | DS_CENTER, kFormExStyle, {clientUnits.width, clientUnits.height},
                       ToWide(kFormCaption),
                       {static_cast<WORD>(kFontPoints), static_cast<WORD>(kFontWeight), kFontCharset, kFontFace}),
        {},
        {client.width, client.height}};
    const auto design = FormDesign();
    result.places.reserve(design.size());
    // Design order sets the z-order and tab order and keeps places[i] matched to design[i]; at()
    // throws if the layout has too few places.
    for (std::size_t i = 0; i < design.size(); ++i) {
        const ControlDesign& control = design[i];
        const DialogUnitsRect units = UnitsForPixels(layout.places.at(i), base);
        result.dialogTemplate.AddControl(control.id, control.windowClass, WS_CHILD | WS_VISIBLE | control.style,
                                         control.exStyle, units, ToWide(StoredCaption(control.control)));
        result.places.push_back(PixelsOfUnits(units, base));
    }
    return result;
}

}  // namespace quenvix
