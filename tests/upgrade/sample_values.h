// Values that several data-level tests of the upgraded sample expect or write in its rows.
#pragma once

#include "platform/datetime.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {

// A number as the sample's number fields store it, right-justified in 12 characters.
inline String Justified(const String& number) { return String(12 - number.size(), u' ') + number; }

// The stamp step's stamp of the first row of a table that had neither stamp: 26.11.1998 00:00
// plus one second (day 729719 of the time-stamp form), by "Admin".
inline const Fields kFirstUncreated = {{u"RecordModified", u"729719/1000"},
                                       {u"RecordModifier", u"Admin"}};

// When the e-documents that the tests add to the sample's ledger were received.
inline const TDateTime kReceived = EncodeDate(2025, 6, 3) + 0.25;

}  // namespace brennic::test
