// Puts the empty template of a company table ("<empty-database path>Company/Default/<file>") in
// place of the company's file, for services that rebuild a table from nothing (sales totals,
// customer balances). The file must be nobody else's: this database's own tables on it are
// closed, then the file is taken exclusively through the record manager and kept so while the
// template is copied beside it under a temporary name and renamed over it. A file that another
// engine client holds open, a missing template or a failing copy leave the file as it was, tell
// the user (an error dialog: the cause, a line feed and "Ekki er hægt að framkvæma þessa aðgerð
// þar sem einhver er að vinna í fyrirtækinu þínu.") and end the caller with a silent abort.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

// TvqDefaultDatabase::ResetTableFile for tableId (the file name from the table registry).
void ResetCompanyTableFile(TvqDefaultDatabase& database, int32_t tableId);

// The copy of the template to its temporary name (CopyFileReplacing); tests put in one that fails
// part way. Returns the previous one; nullptr restores the real copy.
using TemplateFileCopy = void (*)(const String& from, const String& to);
TemplateFileCopy SetTemplateFileCopy(TemplateFileCopy copy);

}  // namespace brennic
