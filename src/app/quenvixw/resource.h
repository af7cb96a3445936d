#pragma once
// Resource identifiers of QuenvixW.exe; the icon has the lowest id, so that Windows shows
// it as the executable's icon.
#define IDI_QUENVIXW 1
