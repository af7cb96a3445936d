#pragma once
// The run-as dialog's layout at one DPI: the form font, the plan (the design fitted to its
// stored captions, which the template places the controls at), and the one way the controls
// are fitted to their texts once they exist. The dialog asks it to fit; which controls it
// measures and where it starts from is its own business.
#include <vector>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/layout_fit.h"
#include "quenvixw/win32/dialog_template.h"
#include "quenvixw/win32/dialog_units.h"

namespace quenvix {

class DialogLayout {
public:
    // The plan for the monitor `owner` is on: its DPI and the form font at it.
    explicit DialogLayout(HWND owner);

    // The whole form as a template: every control at its planned place, in the form font.
    DialogTemplate MakeTemplate();
    // Takes over the controls the template made, before anything is written into them: keeps
    // Windows from rescaling them, and gives them the form font itself where the dialog
    // manager made another one or the dialog came up at another DPI.
    void Adopt(HWND dialog);
    // Places every control for the text it holds now and sizes the dialog to hold them all.
    // Right after Adopt, only what the texts written since made grow is moved.
    void Fit(HWND dialog);
    // The dialog is now at `dpi`: the form font at it on every control. Fit then places them.
    void ChangeDpi(HWND dialog, UINT dpi);
    // Takes the font off the controls before they are destroyed.
    void Release(HWND dialog) noexcept;

    UINT Dpi() const noexcept { return dpi_; }

private:
    void SetFontOnControls(HWND dialog, HFONT font) noexcept;

    UINT dpi_;
    UniqueFont font_;                       // the form font at dpi_, which the texts are measured in
    FittedLayout plan_;                     // the design fitted to its stored captions
    DialogBaseUnits plannedUnits_{};        // the base units the template was made for
    std::vector<PixelRect> plannedPlaces_;  // where the template puts each control
    bool controlsAsPlanned_ = false;        // they are where the template put them, at dpi_
};

}  // namespace quenvix
