#pragma once
// Where the run-as dialog's controls are and how big the dialog is: the stored design fitted
// in pixels for a DPI with room for the controls' texts in the font they got, before the
// controls exist (for the template) and after (once Load has written the account's name, and
// after a DPI change); sizing the dialog to its client area and showing it. The dialog class
// keeps only lifetime and the controls' behaviour.
#include <span>

#include "common/win32/windows_headers.h"
#include "quenvixw/layout_fit.h"

namespace quenvix {

// Every control's design place at `dpi`, grown where its stored caption, measured in `font`,
// would not fit there (see layout_fit.h), one per control in design order, and the client
// size; the widest client is that of the monitor `window` is on. A caption that waits for
// the account's name keeps its design place here.
FittedLayout FitDesignCaptions(HWND window, UINT dpi, HFONT font);

// Refits the dialog from `current` (where its controls are, in design order), measuring in
// `font` only the controls whose caption is no longer the stored one (those Load wrote the
// account's name into, which FitDesignCaptions left at their design size), and moves only
// what that made grow or pushed aside, or what is smaller than `planned` (the places
// FitDesignCaptions gave, which the template could not always give exactly). Returns the
// client size that holds them all.
SIZE RefitChangedCaptions(HWND dialog, UINT dpi, HFONT font, std::span<const PixelRect> current,
                          const FittedLayout& planned);

// Moves every control to its design place at `dpi`, grown where its current text, measured
// in `font`, would not fit there (and what lies below or beside it moved out of the way; see
// layout_fit.h). Only controls whose place changes are moved. Returns the client size that
// holds them all.
SIZE PlaceFormControls(HWND dialog, UINT dpi, HFONT font);

// Gives the dialog a client area of `client` pixels at `dpi`, unless it has that already,
// keeping its position once it is visible; before that, centring it on its monitor's work
// area in the same move.
void SizeFormToClientArea(HWND dialog, SIZE client, UINT dpi);

// Centres the dialog on its monitor's work area (unless it is there already), shows it in
// front and puts the focus on `firstFocus`.
void ShowFormCentred(HWND dialog, HWND firstFocus);

}  // namespace quenvix
