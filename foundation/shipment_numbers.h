// Shipment numbers of the customs module: 18 characters and a check character, shown in groups
// of 1-3-4-1-2-3-4-1 joined by "-".
#pragma once

#include "platform/text.h"

namespace brennic {

AnsiStr RemoveDashesShort(const AnsiStr& text);
// Always 26 characters: each group cut or filled with blanks on the right.
AnsiStr FormatShipmentNumber(const AnsiStr& text);
// Over the first 18 characters; the character 0 for a shorter text. Byte 198 stands for the
// remainder 36.
char ShipmentNumberCheckChar(const AnsiStr& text);
// Checks the number (hyphens ignored; an empty number is valid). With complete, an 18-character
// number gets its check character appended and written back without hyphens, cut at maxLength.
// With showErrors, a failure is shown in the error dialog.
bool CheckShipmentNumber(AnsiStr& text, size_t maxLength, bool showErrors, bool complete);

}  // namespace brennic
