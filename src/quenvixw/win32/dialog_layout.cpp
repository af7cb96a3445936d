#include "quenvixw/win32/dialog_layout.h"

#include "quenvixw/win32/dpi.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/form_font.h"
#include "quenvixw/win32/form_layout.h"
#include "quenvixw/win32/form_template.h"

namespace quenvix {

DialogLayout::DialogLayout(HWND owner)
    : dpi_(DpiOfWindow(owner)),
      font_(CreateFormFont(dpi_)),
      plan_(FitDesignCaptions(owner, dpi_, font_.Get())),
      plannedUnits_(BaseUnitsOfFont(font_.Get())) {}

DialogTemplate DialogLayout::MakeTemplate() {
    FormTemplate form = BuildFormTemplate(plan_, plannedUnits_);
    plannedPlaces_ = std::move(form.places);
    return std::move(form.dialogTemplate);
}

void DialogLayout::Adopt(HWND dialog) {
    KeepDialogFromRescalingItself(dialog);
    for (const auto& design : FormDesign()) KeepControlFromRescalingItself(GetDlgItem(dialog, design.id));
    // Where the dialog manager did not put the controls where they were planned (another
    // DPI, other base units), the first fit places every one of them.
    const UINT dpi = DpiOfWindow(dialog);
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    controlsAsPlanned_ = dpi == dpi_ && units.right == plannedUnits_.x && units.bottom == plannedUnits_.y;
    if (dpi != dpi_) {
        dpi_ = dpi;
        font_ = CreateFormFont(dpi_);
    }
    // The font the dialog manager made from the template stands for the form font only when
    // it asked for exactly that. Wine's asks in the default character set and proof
    // quality: the controls then get the form font itself, which the texts were measured in
    // (one font realized, not two).
    const auto made = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (made == nullptr || !DescribeAlike(made, font_.Get())) SetFontOnControls(dialog, font_.Get());
}

void DialogLayout::Fit(HWND dialog) {
    const SIZE client = controlsAsPlanned_ ? RefitChangedCaptions(dialog, dpi_, font_.Get(), plannedPlaces_, plan_)
                                           : PlaceFormControls(dialog, dpi_, font_.Get());
    controlsAsPlanned_ = false;  // from here on they are where the texts put them
    SizeFormToClientArea(dialog, client, dpi_);
}

void DialogLayout::ChangeDpi(HWND dialog, UINT dpi) {
    dpi_ = dpi;
    controlsAsPlanned_ = false;
    UniqueFont font = CreateFormFont(dpi_);
    SetFontOnControls(dialog, font.Get());
    font_ = std::move(font);  // the old font is on no control any more
}

void DialogLayout::Release(HWND dialog) noexcept {
    SetFontOnControls(dialog, nullptr);
    font_.Reset();
}

void DialogLayout::SetFontOnControls(HWND dialog, HFONT font) noexcept {
    for (const auto& design : FormDesign()) {
        SendMessageW(GetDlgItem(dialog, design.id), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

}  // namespace quenvix
