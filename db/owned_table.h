// The owner name of a company table file: probe whether another owner protects it, and set or
// clear it. Both open the file through a plain table in the company's folder and free it again.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqDatabase;

// False when the table of fileName is not owner-protected (the helper's UseTableOwner). Else
// setOn: the file takes the table's owner name (the database's TableOwner unless the table has
// its own) and the result is True; not setOn: the owner name is cleared and the result is True.
// Open, set-owner and clear-owner failures raise EvqDatabaseError.
bool OpenOwnedTable(const String& fileName, TvqDatabase& database, bool setOn, const String& seed);

// True when the file in the folder of companyId (empty: the database's company) is protected by
// an owner name: an open with the probe owner name fails with status 51. False when that open
// succeeds (a file without owner name accepts any). Other failures raise.
bool HasTableOwner(const String& fileName, TvqDatabase& database,
                   const String& companyId = String());

// The probe owner name: the installation setting "ProbeOwnerName" of [Secrets], 8 letters A-Z
// that no installation uses as an owner name. Throws Exception naming the setting when it is not
// set or not of that form.
String ProbeOwnerName();

}  // namespace brennic
