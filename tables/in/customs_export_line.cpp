/*
 * Recalculates an export line as its fields change, and keeps its dependent rows in step when the
 * line is deleted. DoFieldChange is the centre: it compares the changed field with those of the
 * bound record object and passes the work to the rate rules, to ApplyExportItem or to a small
 * calculation of its own. Rates and packaging fees are looked up in the misc table of the head, so
 * those paths need a line whose head can be reached. DoCreateFields binds fObj, which the field
 * code relies on, and InternalOpen then opens the three helper tables that lookups and deletes
 * use.
 */
#include "tables/in/customs_export_line.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/customs_export_head.h"
#include "tables/in/customs_line_rules.h"
#include "tables/in/customs_misc_tables.h"
#include "tables/in/items_table.h"
#include "tables/system/customs_code_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kLineSequenceIndex = 0;
// PERSISTENT: PPCode and PLCode, how a packaging fee is computed.
constexpr int32_t kFeeByQuantity = 1;
constexpr int32_t kFeeByNetWeight = 2;

// One packaging fee of a "BV" or "BX" row: the item's code, or the default of the settings,
// and the weight it gives (left as it is for another code).
void ApplyFee(TvqField& code, TvqField& weight, int32_t itemCode, int32_t defaultCode,
              double quantity, double itemWeight, double netWeight, double percent) {
  // An item code of 0 counts as not set and gives way to the default: item 0 with default 2 stores
  // 2, item 1 with default 2 stores 1.
  code.SetAsInteger(itemCode != 0 ? itemCode : defaultCode);
  // The choice is read back from the field, not from itemCode, so a default takes part as well. By
  // quantity, 10 units at 0.5 each give a fee weight of 5.
  if (code.GetAsInteger() == kFeeByQuantity) weight.SetAsFloat(quantity * itemWeight);
  // The percentage is in whole percent: a net weight of 200 at 3 gives 6.
  if (code.GetAsInteger() == kFeeByNetWeight) weight.SetAsFloat(netWeight * percent / 100);
}

}  // namespace

TTableExportLine::TTableExportLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOEXPORTLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOEXPORTLINE);
  SetSeqNumberIndexNumber(kLineSequenceIndex);
}

TTableExportLine::~TTableExportLine() {
  TvqDatabase* database = Database();
  // A database that is itself being destroyed ends the destructor here; the helper tables are
  // deleted only when this table goes before its database.
  if (database != nullptr && database->Destroying()) return;
  delete fMiscTable;
  delete fConnections;
  delete fItems;
}

// Neither the class lookup nor the master is tested for null, so call this only on a line that is
// attached to an export head.
TTableExportHead& TTableExportLine::Head() {
  return static_cast<TTableExportHead&>(*GetMaster(*FindTableClassByName(u"_TTableExportHead")));
}

void TTableExportLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // Fills fObj from the fields the base call has just created; the lines below depend on that
  // order.
  BindRecordObject(*this, fObj);
  ExportLineObject& row = *fObj;
  row.Vendor()->StringRJust = true;
  row.ItemCode()->ForceViewWhenExitField = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.Vendor(), IDTABLEAPVENDORS},       {row.ItemCode(), IDTABLEINITEMS},
      {row.CustItemCode(), IDTABLECUSTOMEXPORTCODES}, {row.CustRateCode(), IDTABLETOLLTAXTAR},
      {row.CountryCode(), IDTABLECOUNTRY},    {row.CustomsProcedure(), IDTABLECUSTOMSPROCEDURE},
      {row.UnitCode(), IDTABLEINUNITS},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  company.SetNetWeightDecimals(row.NetWeight());
  company.SetQuantityDecimals(row.UnitNumber());
  // The PP and PL codes and weights among these are filled by ApplyExportItem.
  for (TvqField* field : {row.SumLineIdFrom(), row.SumLineIdTo(), row.FixedFiller(), row.PPCode(),
                          row.PPWeight(), row.PLCode(), row.PLWeight(), row.SugarWeight(),
                          row.SweetWeight(), row.DiscountPercent()}) {
    HideField(field);
  }
}

void TTableExportLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"TypeOfId_", ftInteger, 4);
  AddLookupField(u"Code_", ftString, 21);
  AddLookupField(u"MiscCode_", ftString, 21);
  AddLookupField(u"MiscAmount1_", ftFloat, 8);
  AddLookupField(u"MiscAmount2_", ftFloat, 8);
}

void TTableExportLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  OpenTableForDatabase(Database(), fMiscTable, false);
  OpenTableForDatabase(Database(), fConnections, false);
  OpenTableForDatabase(Database(), fItems, true);
}

void TTableExportLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  // The misc table is still null until InternalOpen has finished its base call, so a lookup made
  // before then shows no misc values.
  if (fMiscTable != nullptr) ShowLineMisc(*this, *fMiscTable);
}

InItemObject& TTableExportLine::Initemsobj() {
  return PositionLineItem(fItems, fObj != nullptr ? fObj->ItemCode()->GetAsString() : String(),
                          u"_TTableExportLine");
}

void TTableExportLine::AssignObjValues(const ExportLineObject& fromObj, const ExportHeadObject& currentHeadObj) {
  AssignValues(fromObj, 0);
  if (State() == dsInsert) {
    // Set after the copy, so the number of the current head wins over whatever the copied line
    // brought: a line copied to a head whose counter is 12 gets 12.
    fObj->FixedLineSeqNumber()->SetAsInteger(currentHeadObj.FixedLineSeqNumber()->GetAsInteger());
  }
}

void TTableExportLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  // A line that is already stored keeps the number it was given; only one being inserted follows
  // the head.
  if (State() != dsInsert || master == nullptr) return;
  auto* head = dynamic_cast<TTableExportHead*>(master);
  if (head != nullptr) {
    fObj->FixedLineSeqNumber()->SetAsInteger(head->Obj()->FixedLineSeqNumber()->GetAsInteger());
  }
}

void TTableExportLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  ExportLineObject& row = *fObj;
  const auto rate = [&](bool newCode) {
    TTableExportHead& head = Head();
    // newCode is true when the tariff code or the country changed, and false when the rate code
    // itself was entered.
    ApplyLineRate(*this, *head.CustMiscTable(), head.EuroString(), newCode);
  };
  if (&field == row.CustItemCode() || &field == row.CountryCode()) {
    rate(true);
  } else if (&field == row.ItemCode()) {
    ApplyExportItem();
  } else if (&field == row.CustRateCode()) {
    rate(false);
  } else if (&field == row.UnitNumber()) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const bool found = company.ItemCodeExists(row.ItemCode()->GetAsString(), false);
    const double itemWeight =
        found ? tables::InItemsTable(company).vqFieldByName(u"NetWeight")->GetAsFloat() : 0;
    // Rounded to whole units: 3 pieces of 1.4 make 4.2, stored as 4. An unknown item weighs 0
    // here, which replaces a net weight typed earlier.
    row.NetWeight()->SetAsFloat(RoundToDecimals(0, row.UnitNumber()->GetAsFloat() * itemWeight));
  } else if (&field == row.CurrencyFOBPrice() && State() == dsInsert) {
    // The original price follows the currency price only while the line is being inserted; later
    // edits leave it as it was.
    row.OriginalFOBPrice()->SetAsFloat(row.CurrencyFOBPrice()->GetAsFloat());
  }
}

// Sets the description and the packaging fees from the item and the tariff. It runs on a change of
// item code and works with the quantity, net weight and tariff code the row holds at that moment.
void TTableExportLine::ApplyExportItem() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ExportLineObject& row = *fObj;
  const String itemCode = row.ItemCode()->GetAsString();
  const bool itemFound = company.ItemCodeExists(itemCode, false);
  TvqTable& items = tables::InItemsTable(company);
  const auto itemValue = [&](const char16_t* name) {
    // The values come from the row that ItemCodeExists has found, so they count as 0 when there
    // was none.
    return itemFound ? items.vqFieldByName(name)->GetAsFloat() : 0.0;
  };
  const int32_t ppCode = static_cast<int32_t>(itemValue(u"CustomPPCode"));
  const int32_t plCode = static_cast<int32_t>(itemValue(u"CustomPLCode"));
  const double ppWeight = itemValue(u"CustomPPWeight"), plWeight = itemValue(u"CustomPLWeight");
  const String tariff = row.CustItemCode()->GetAsString();
  const bool tariffFound = company.CustomItemExists(tariff, false);
  TvqTable& tariffs = tables::CustCodeTable(company);
  // The register's percentages may be stored as text; a blank one counts as 0.
  const auto percent = [&](const char16_t* name) {
    TvqField& field = *tariffs.vqFieldByName(name);
    return tariffFound && !OnlySpaces(field.GetAsString()) ? field.GetAsFloat() : 0.0;
  };
  const double ppPercent = percent(u"PPpercent"), plPercent = percent(u"PLpercent");
  // A setting other than 0 takes the item's name; otherwise the tariff's description is used, or
  // an empty text when the tariff is not found.
  if (company.GetGeCtrlNumber(25922) != 0) {  // "CU-EXPORTITEMDESCRIPTION"
    row.ItemDescription()->SetAsString(company.ItemCodeName(itemCode));
  } else {
    row.ItemDescription()->SetAsString(
        tariffFound ? tariffs.vqFieldByName(u"Description")->GetAsString() : String());
  }
  const double quantity = row.UnitNumber()->GetAsFloat();
  const double net = row.NetWeight()->GetAsFloat();
  // One tariff may have both rows, and then both pairs of fields are filled. Without a "BV" or
  // "BX" row the matching pair keeps its earlier values.
  ForEachTreatmentRow(*Head().CustMiscTable(), tariff, [&](const String& code) {
    if (CompareTextIcelandic(code, u"BV") == 0) {
      ApplyFee(*row.PPCode(), *row.PPWeight(), ppCode, company.GetGeCtrlNumber(25923), quantity,
               ppWeight, net, ppPercent);
    } else if (CompareTextIcelandic(code, u"BX") == 0) {
      ApplyFee(*row.PLCode(), *row.PLWeight(), plCode, company.GetGeCtrlNumber(25924), quantity,
               plWeight, net, plPercent);
    }
  });
}

void TTableExportLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (!DefaultDatabase(*this).CustomsProcedureExists(fObj->CustomsProcedure()->GetAsString(),
                                                      false)) {
    messages.Fail(u"Tollmeðferð er ekki til.", 3044911, fObj->CustomsProcedure());
  }
  // Fail collects and this call raises, so a further check belongs above it.
  messages.RaiseIfAny();
}

void TTableExportLine::InternalPost() {
  // What the base writes while posting is kept or rolled back as a whole.
  RunInTransaction(*Database(), [&] { BaseLineTable::InternalPost(); });
}

void TTableExportLine::DeleteAllMiscLines(const ExportLineObject& fromObj) {
  // Head id and sequence number together pick out the line, so rows of the head's other lines
  // stay.
  DeleteLineRows(*fMiscTable, fromObj.HeadId()->GetAsInteger(),
                 fromObj.SequenceNumber()->GetAsInteger());
}

void TTableExportLine::DeleteAllExportLineConnections(const ExportLineObject& fromObj) {
  DeleteLineRows(*fConnections, fromObj.HeadId()->GetAsInteger(),
                 fromObj.SequenceNumber()->GetAsInteger());
}

void TTableExportLine::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // Dependent rows go first, while fObj still stands on the line and can give its key. The
    // shared transaction keeps a failure from leaving a line without its rows.
    DeleteAllMiscLines(*fObj);
    DeleteAllExportLineConnections(*fObj);
    BaseLineTable::InternalDelete();
  });
}

}  // namespace brennic
