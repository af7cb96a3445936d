#pragma once
// Where the run-as dialog's controls are and how big the dialog is: creating the controls
// of the stored design, placing them in pixels for a DPI, sizing the dialog to its client
// area and showing it. The dialog class keeps only lifetime and the controls' behaviour.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Creates every control of the design as a child of `dialog`, unplaced, in design order
// (which is the z-order and the tab order). Throws Win32Error when one cannot be made.
void CreateFormControls(HWND dialog, HINSTANCE instance);

// Moves every control to its design place at `dpi`.
void PlaceFormControls(HWND dialog, UINT dpi);

// Gives the dialog the design's client area at `dpi`, keeping its position.
void SizeFormToClientArea(HWND dialog, UINT dpi);

// Centres the dialog on its monitor's work area, shows it in front and puts the focus on
// `firstFocus`.
void ShowFormCentred(HWND dialog, HWND firstFocus);

}  // namespace quenvix
