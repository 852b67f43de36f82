/*
 * Supplies an extra text line naming the dictionary files, empty while no global manager exists.
 */
#include "db/database_error.h"
#include "db/table_field_manager.h"

namespace brennic {

String TableDefHint() {
  if (GlobalTableFieldManager() == nullptr) return String();
  return u"\nCheck TableDef.dat and FieldDef.dat on SYSTEM";
}

}  // namespace brennic
