#include "tables/so/so_line_tables.h"

#include "db/table_ids.h"
#include "companydb/default_database.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_field_setup.h"

namespace brennic {

TTableSoLine::TTableSoLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINE);
  SetSeqNumberIndexNumber(0);
  // The change log names a line by its description and keeps no updates.
  ChangeLogEntryNameField = u"ItemDescription";
  ChangeLogSkipUpdate = true;
}

namespace {

void SetUpLineFields(TvqTable& table, SOLineObject*& object) {
  BindRecordObject(table, object);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database())) {
    SetupSoLineFields(*object, *company);
  }
}

}  // namespace

void TTableSoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  SetUpLineFields(*this, fObj);
  BindCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  SOLineObject& line = *fObj;
  if (company != nullptr && company->InItemUnitCodesVisible()) {
    SetInputAndDisplayFields(line.NumberOfPackages(), line.UnitPrice(), line.NetAmount(),
                             line.INItemUNCQuantityDel());
  } else {
    SetInputAndDisplayFields(line.Quantity(), line.UnitPrice(), line.NetAmount(),
                             line.QuantityDelivered());
  }
}

TTableSoPostedLine::TTableSoPostedLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINE, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

TTableSoLineLookup::TTableSoLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINE);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableSoLineLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  SetUpLineFields(*this, fObj);
}

TTableSoPostedLineLookup::TTableSoPostedLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINE, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINE);
}

TTableSOPostedLineBQ::TTableSOPostedLineBQ() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINEBQ, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINEBQ);
}

}  // namespace brennic
