/*
 * Both constructors only hand the company folder and their own table id to the shared code-table
 * base.
 */
#include "tables/ge/activity_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeActivityType::TTableGeActivityType()
    : TCrmCodeTable(u"COMPANY", IDTABLEGEACTIVITYTYPE) {}

TTableGeActivityStatus::TTableGeActivityStatus()
    : TCrmCodeTable(u"COMPANY", IDTABLEGEACTIVITYSTATUS) {}

}  // namespace brennic
