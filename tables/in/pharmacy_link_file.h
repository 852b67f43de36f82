// The item file of the pharmacy link: one line of text per item and warehouse that an outside
// pharmacy system reads from <data>/Company/<company>/Messages/PharmacyLink/Out/<warehouse>/
// <alias or item code>.vq, in the ANSI code page with a "\r\n" line end.
#pragma once

#include "platform/text.h"

namespace brennic {

// Whether a name from the data may stand as one folder or file name: not empty, no delimiter,
// no "..", no NUL or other control character.
bool IsPlainPathName(const String& name);

// "<quantity>|<purchase price>|<price with tax>" with prices, else "<quantity>|<price with
// tax>"; each number with one decimal and "." as the separator.
AnsiStr PharmacyLinkLine(double quantity, bool withPrices, double purchasePrice,
                         double priceWithTax);

// Writes (replaces) the item's file under the data folder, creating the missing folders.
// Returns false and writes nothing when the company, warehouse or code is no plain name; raises
// Exception when the folder cannot be created or the file cannot be written.
bool WritePharmacyLinkFile(const String& dataDirectory, const String& companyId,
                           const String& warehouse, const String& code, const AnsiStr& line);

}  // namespace brennic
