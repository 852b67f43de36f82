#include "tables/po/journal_line_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {
namespace {

// PERSISTENT: LineInputType of an item line and of a cost line.
constexpr int32_t kItemLine = 0;
constexpr int32_t kCostLine = 1;
constexpr int32_t kLinesByHead = 0;

}  // namespace

TTablePOrderJournalLine::TTablePOrderJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPOJLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOJLINE);
  SetSeqNumberIndexNumber(kLinesByHead);
}

void TTablePOrderJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTablePOrderJournalLine::DoAfterEdit() {
  BaseLineTable::DoAfterEdit();
  if (AfterEditCallback) AfterEditCallback();
}

void TTablePOrderJournalLine::CalcCostTotals() {
  POrderJournalLineObject& line = *fObj;
  const int32_t kind = line.LineInputType()->GetAsInteger();
  const bool costInPrice = kind == kCostLine &&
                           DefaultDatabase(*this).PojTypesInPriceCalc(line.InputCode()->GetAsString());
  line.TotalAmountInCost()->SetAsFloat(costInPrice ? line.TotalAmountInput()->GetAsFloat() : 0);
  line.TotalCostAmount()->SetAsFloat(
      kind == kItemLine ? line.CostPrice()->GetAsFloat() * line.PUnitQuantity()->GetAsFloat() : 0);
}

TTablePPostedOrderJournalLine::TTablePPostedOrderJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPOPOSTEDJLINE, u".DAT"));
  SetTableDefFileName(u"POJLINE");
  SetTableID(IDTABLEPOPOSTEDJLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
