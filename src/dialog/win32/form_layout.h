#pragma once
// Where the run-as dialog's controls are and how big the dialog is: creating the controls
// of the stored design, placing them in pixels for a DPI with room for their texts in the
// font they got, sizing the dialog to its client area and showing it. The dialog class
// keeps only lifetime and the controls' behaviour.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Creates every control of the design as a child of `dialog` at its design place at `dpi`,
// in `font`, in design order (which is the z-order and the tab order). Throws Win32Error
// when one cannot be made.
void CreateFormControls(HWND dialog, HINSTANCE instance, UINT dpi, HFONT font);

// Moves every control to its design place at `dpi`, grown where its current text, measured
// in `font`, would not fit there (and what lies below or beside it moved out of the way; see
// layout_fit.h). Only controls whose place changes are moved. Returns the client size that
// holds them all.
SIZE PlaceFormControls(HWND dialog, UINT dpi, HFONT font);

// Gives the dialog a client area of `client` pixels at `dpi`, keeping its position once it
// is visible; before that, centring it on its monitor's work area in the same move.
void SizeFormToClientArea(HWND dialog, SIZE client, UINT dpi);

// Centres the dialog on its monitor's work area (unless it is there already), shows it in
// front and puts the focus on `firstFocus`.
void ShowFormCentred(HWND dialog, HWND firstFocus);

}  // namespace quenvix
