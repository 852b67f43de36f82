// What amounts, dates and their texts need of neighbouring foundation modules: the message
// formatter, the error dialog, the translation hook and the identification-number validator.
// These are stand-ins until those modules land on main; then each forwards to its module and the
// callers stay as they are.
#pragma once

#include <cstdint>

#include "platform/format.h"
#include "platform/text.h"

namespace brennic {

// The catalogue formatter's contract: never raises; a text that cannot be formatted yields
// "E:" + id + " \"" + text + "\"".
String NeighbourCatalogMessage(const String& text, const FormatArgs& args, int32_t id);

// The error dialog of a console program: kind and text on standard error.
void NeighbourShowErrorText(const String& text);

// The month-name translation: the name itself while no translation hook is assigned.
String NeighbourTranslateById(int32_t textId, const String& text);

// The installation country is always Iceland: ten digits whose first nine, weighted
// 3 2 7 6 5 4 3 2 1, sum to a multiple of 11 (the tenth digit is not tested).
bool NeighbourIsValidIdNumber(const AnsiStr& text);

}  // namespace brennic
