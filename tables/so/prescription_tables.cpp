/*
 * Turns the sales head and line classes into posted tables on files of their own.
 */
#include "tables/so/prescription_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableSOPostedHeadPrescription::TTableSOPostedHeadPrescription() {
  UseFileOf(IDTABLESOPOSTEDHEADPRESCRIPTION);
  SetBoolProp(tbpIsPostedTable, true);
}

// The detail class is looked up by name, so it must be registered under exactly this text.
const TableClassInfo* TTableSOPostedHeadPrescription::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSOPostedLinePrescription");
}

TTableSOPostedLinePrescription::TTableSOPostedLinePrescription() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINEPRESCRIPTION, u".DAT"));
  // Keeps the sales line layout.
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINEPRESCRIPTION);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
