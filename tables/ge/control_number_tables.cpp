#include "tables/ge/control_number_tables.h"

namespace brennic {

TTableGeControlNumbers::TTableGeControlNumbers() { ChangeLogEntryIDField = u"KEY"; }

TTableGeControlStrings::TTableGeControlStrings() { ChangeLogEntryIDField = u"KEY"; }

}  // namespace brennic
