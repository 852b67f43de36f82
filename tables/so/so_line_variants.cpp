#include "tables/so/so_line_variants.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {
namespace {

// The file of the table id under the lines' definition.
void UseLineFileOf(TvqTable& table, int32_t tableId, bool posted) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetTableDefFileName(u"SOLINE");
  table.SetTableID(tableId);
  table.SetBoolProp(tbpIsPostedTable, posted);
}

}  // namespace

TTableSOLineDB::TTableSOLineDB() { UseLineFileOf(*this, IDTABLESOLINEDB, false); }

// The distribution lines' variations name the distribution heads.
int32_t TTableSOLineDB::VariationMasterTableId() const { return IDTABLESOHEADDB; }

TTableSOLineDBLookup::TTableSOLineDBLookup() { UseLineFileOf(*this, IDTABLESOLINEDB, false); }

TTableSOPostedLineBQLookup::TTableSOPostedLineBQLookup() {
  UseLineFileOf(*this, IDTABLESOPOSTEDLINEBQ, true);
}

TTableSOPostedLinePrescriptionLookup::TTableSOPostedLinePrescriptionLookup() {
  UseLineFileOf(*this, IDTABLESOPOSTEDLINEPRESCRIPTION, true);
}

}  // namespace brennic
