// A small sample installation with the system and common tables (and ALFA's company row), and a
// company database logged on to ALFA over it.
#pragma once

#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class SystemTablesTest : public PlannedTablesTest {
 protected:
  SystemTablesTest()
      : PlannedTablesTest({u"USERS", u"CTRLVALU", u"SYSPRINT", u"WSMESHEA", u"UBLCTRLS", u"UBLHEADS",
                           u"UBLTRANS", u"SYSHEETS", u"SYSTEXTS", u"HOLIDAYS", u"LANGUAGE"}) {}
};

}  // namespace brennic::test
