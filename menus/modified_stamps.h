// The menus' services that the data upgrade uses: the tables whose rows carry the modified-time
// stamps that change lists read, and filling those stamps where older releases left them empty.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

// The 28 table file names, comma-separated ("ARCUST,ARCONTCT,...").
String DefaultModifiedStampTables();

// Opens the table of the file name as a COMPANY table, else SYSTEM, else COMMON, and walks it by
// RecordModified (a key made for the walk when the file has none, dropped before it returns: a
// drop that fails raises, and a walk key that a failed fill left is dropped by the next one).
// While the first row has no modified stamp it gets its creation stamp, or, without one,
// 26.11.1998 00:00 plus n seconds (n from 1) by "Admin". Stops at the first stamped row; the
// number of rows stamped.
int32_t FillTableModifiedStamps(TvqDefaultDatabase& database, const String& tableFileName);

}  // namespace brennic
