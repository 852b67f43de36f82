#include "tables/system/users_table.h"

namespace brennic {

TTableUsers::TTableUsers() { SetBoolProp(tbpDoNotCalcFields, true); }

}  // namespace brennic
