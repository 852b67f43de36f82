#include "tables/in/customs_import_line.h"

#include <cmath>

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
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_line_rules.h"
#include "tables/in/customs_misc_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/items_table.h"
#include "tables/system/customs_code_tables.h"

namespace brennic {
namespace {

constexpr int32_t kImportLineSequenceIndex = 0;
constexpr int32_t kConnectionsByLine = 0;
constexpr int32_t kConnectionsByType = 2;
constexpr double kGrossFromNet = 0.9;

using inventory::Label;

// The connection table of a line's writes, from the class registry.
TableClassFactory ConnectionClass() {
  return FindTableClassByName(u"_TTableCustomLineConnection")->create;
}

}  // namespace

TTableCustomLine::TTableCustomLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPOCUSTOMLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOCUSTOMLINE);
  SetSeqNumberIndexNumber(kImportLineSequenceIndex);
}

TTableCustomLine::~TTableCustomLine() {
  TvqDatabase* database = Database();
  if (database != nullptr && database->Destroying()) return;
  delete fMiscTable;
  delete fItems;
  delete fItemConnections;
}

TTableCustomHead& TTableCustomLine::Head() {
  return static_cast<TTableCustomHead&>(*GetMaster(*FindTableClassByName(u"_TTableCustomHead")));
}

int32_t TTableCustomLine::TypeOfId() const { return vqFieldByName(u"TypeOfId_", true)->GetAsInteger(); }
String TTableCustomLine::Code() const { return vqFieldByName(u"Code_", true)->GetAsString(); }
double TTableCustomLine::MiscAmount1() const {
  return vqFieldByName(u"MiscAmount1_", true)->GetAsFloat();
}
double TTableCustomLine::MiscAmount2() const {
  return vqFieldByName(u"MiscAmount2_", true)->GetAsFloat();
}

// --- fields ---

void TTableCustomLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  CustomLineObject& row = *fObj;
  row.Vendor()->StringRJust = true;
  row.ItemCode()->ForceViewWhenExitField = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.Vendor(), IDTABLEAPVENDORS},           {row.ItemCode(), IDTABLEINITEMS},
      {row.CustItemCode(), IDTABLECUSTCODES},     {row.CustRateCode(), IDTABLETOLLTAXTAR},
      {row.CountryCode(), IDTABLECOUNTRY},        {row.CustomsProcedure(), IDTABLECUSTOMSPROCEDURE},
      {row.ReImportProcedure(), IDTABLECUSTOMSPROCEDURE}, {row.UnitCode(), IDTABLEINUNITS},
      {row.VaKey(), IDTABLEVYLYKLAR},             {row.MainPackaging(), IDTABLECUSTOMPACKAGING},
      {row.InsertionNumber(), -1},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.VehicleRegistrationNumber()->SetDisplayLabel(Label(u"Merki vöru", 3054620));
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  company.SetNetWeightDecimals(row.NetWeight());
  company.SetQuantityDecimals(row.UnitNumber());
  for (TvqField* field : {row.NetWeight(), row.WeightBrutto(), row.CurrencyFOBPrice()}) {
    field->Decimals = 3;
  }
  for (TvqField* field : {row.SumLineIdFrom(), row.SumLineIdTo(), row.FixedFiller()}) {
    HideField(field);
  }
}

void TTableCustomLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"TypeOfId_", ftInteger, 4);
  AddLookupField(u"Code_", ftString, 21);
  AddLookupField(u"MiscCode_", ftString, 21);
  AddLookupField(u"MiscAmount1_", ftFloat, 8);
  AddLookupField(u"MiscAmount2_", ftFloat, 8);
}

void TTableCustomLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  OpenTableForDatabase(Database(), fMiscTable, false);
  OpenTableForDatabase(Database(), fItems, true);
  OpenTableForDatabase(Database(), fItemConnections, true);
}

void TTableCustomLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (fMiscTable != nullptr) ShowLineMisc(*this, *fMiscTable);
}

InItemObject& TTableCustomLine::Initemsobj() {
  return PositionLineItem(fItems, fObj != nullptr ? fObj->ItemCode()->GetAsString() : String(),
                          u"_TTableCustomLine");
}

// --- new lines and field changes ---

void TTableCustomLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fObj->VaKey()->SetAsString(company.GetGeCtrlString(17154));             // "CUSTOMREPORT-VYKEY"
  fObj->CustomsProcedure()->SetAsString(company.GetGeCtrlString(26340));  // "CR-CUSTOMSPROCEDURE"
  fObj->NumberOfPackages()->SetAsInteger(1);
}

void TTableCustomLine::AssignObjValues(const CustomLineObject& fromObj, const CustomHeadObject& currentHeadObj) {
  AssignValues(fromObj, 0);
  if (State() == dsInsert) {
    fObj->FixedLineSeqNumber()->SetAsInteger(currentHeadObj.FixedLineSeqNumber()->GetAsInteger());
  }
}

void TTableCustomLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  if (State() != dsInsert || master == nullptr) return;
  auto* head = dynamic_cast<TTableCustomHead*>(master);
  if (head != nullptr) {
    fObj->FixedLineSeqNumber()->SetAsInteger(head->Obj()->FixedLineSeqNumber()->GetAsInteger());
  }
}

void TTableCustomLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  CustomLineObject& row = *fObj;
  const auto rate = [&](bool newCode) {
    TTableCustomHead& head = Head();
    ApplyLineRate(*this, *head.CustMiscTable(), head.EuroString(), newCode);
  };
  if (&field == row.CustItemCode()) {
    rate(true);
    ApplyItemAndTariff();
  } else if (&field == row.ItemCode()) {
    ApplyItemAndTariff();
    InItemObject& item = Initemsobj();
    const String packaging = item.MainPackaging()->GetAsString();
    if (!packaging.empty()) {
      row.MainPackaging()->SetAsString(packaging);
      row.UnitNumber()->SetAsFloat(item.UnitQuantity()->GetAsFloat());
      fNewRecord = true;
    }
  } else if (&field == row.CountryCode()) {
    rate(true);
  } else if (&field == row.CustRateCode()) {
    rate(false);
  } else if (&field == row.UnitNumber()) {
    ApplyQuantityWeights();
  } else if (&field == row.CurrencyFOBPrice() && State() == dsInsert) {
    row.OriginalFOBPrice()->SetAsFloat(row.CurrencyFOBPrice()->GetAsFloat());
  }
  if (&field == row.NetWeight() || &field == row.UnitNumber()) ApplyLitres(field);
}

void TTableCustomLine::ApplyItemAndTariff() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String itemCode = fObj->ItemCode()->GetAsString();
  company.ItemCodeExists(itemCode, false);
  const bool found = company.CustomItemExists(fObj->CustItemCode()->GetAsString(), false);
  if (company.GetGeCtrlNumber(17153) != 0) {  // "CUSTOMREPORT-LINEDESCRIPTION"
    fObj->ItemDescription()->SetAsString(company.ItemCodeName(itemCode));
    return;
  }
  TvqTable& tariffs = tables::CustCodeTable(company);
  const String category = found ? tariffs.vqFieldByName(u"CategoryDesc", true)->GetAsString() : String();
  const String description = found ? tariffs.vqFieldByName(u"Description")->GetAsString() : String();
  fObj->ItemDescription()->SetAsString(category + u" - " + description);
}

void TTableCustomLine::ApplyQuantityWeights() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool found = company.ItemCodeExists(fObj->ItemCode()->GetAsString(), false);
  const double itemWeight =
      found ? tables::InItemsTable(company).vqFieldByName(u"NetWeight")->GetAsFloat() : 0;
  const double quantity = fObj->UnitNumber()->GetAsFloat();
  fObj->NetWeight()->SetAsFloat(RoundToDecimals(3, quantity * itemWeight));
  fObj->WeightBrutto()->SetAsFloat(RoundToDecimals(3, quantity * itemWeight / kGrossFromNet));
}

void TTableCustomLine::ApplyLitres(TvqField& field) {
  (void)field;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String tariff = fObj->CustItemCode()->GetAsString();
  if (!company.CustomItemExists(tariff, false)) return;
  if (!tables::CustCodeTable(company).vqFieldByName(u"GefaUppLitra")->GetAsBoolean()) return;
  const double quantity = fObj->UnitNumber()->GetAsFloat();
  const double net = fObj->NetWeight()->GetAsFloat();
  const double liters = Initemsobj().Liters()->GetAsFloat();
  double litres = quantity;
  if (IsNonZeroAmount(liters)) {
    litres = quantity * liters;
  } else if (net != 0) {
    litres = net;
  }
  fObj->LiterNumber()->SetAsFloat(RoundToDecimals(2, litres));
  if (HasAlcoholRow(*Head().CustMiscTable(), tariff)) {
    const bool found = company.ItemCodeExists(fObj->ItemCode()->GetAsString(), false);
    fObj->AlcoholPromil()->SetAsFloat(
        found ? tables::InItemsTable(company).vqFieldByName(u"AlcoholPercent")->GetAsFloat() : 0);
  }
}

// --- post, cancel and delete ---

void TTableCustomLine::InternalPost() {
  RunInTransaction(*Database(), [&] {
    BaseLineTable::InternalPost();
    if (fNewRecord) CopyItemConnections();
  });
  fNewRecord = false;
}

void TTableCustomLine::InternalCancel() {
  BaseLineTable::InternalCancel();
  fNewRecord = false;
}

void TTableCustomLine::CopyItemConnections() {
  InItemObject& item = Initemsobj();
  const String packaging = item.MainPackaging()->GetAsString();
  if (packaging.empty() ||
      CompareTextIcelandic(fObj->MainPackaging()->GetAsString(), packaging) != 0) {
    return;
  }
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t sequence = fObj->SequenceNumber()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  company.TableDeleteTransactions(ConnectionClass(), kConnectionsByType,
                                  {Variant::Integer(headId), Variant::Integer(sequence),
                                   Variant::Integer(kConnectionFromItem)});
  TTableCustomLineConnection& from = *fItemConnections;
  const Variant itemId = Variant::Integer(item.RecordId()->GetAsInteger());
  from.SetIndexNumber(kConnectionsByType);
  from.SetRange({itemId, Variant::Integer(0), Variant::Integer(kConnectionOfItem)},
                {itemId, Variant::Integer(0), Variant::Integer(kConnectionOfItem)});
  struct RangeEnd {
    TvqTable& table;
    ~RangeEnd() { table.CancelRange(); }
  } rangeEnd{from};
  std::unique_ptr<TvqTable> to(ConnectionClass()());
  to->SetDatabase(Database());
  to->Open();
  const double wholeUnits = std::trunc(fObj->UnitNumber()->GetAsFloat());
  for (from.First(); !from.Eof(); from.Next()) {
    CustomLineConnectionObject& source = *from.Obj();
    to->Insert();
    to->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    to->vqFieldByName(u"SequenceNumber")->SetAsInteger(sequence);
    to->vqFieldByName(u"ConnectionType")->SetAsInteger(kConnectionFromItem);
    to->vqFieldByName(u"RegInfo")->SetAsString(source.RegInfo()->GetAsString());
    to->vqFieldByName(u"ExtraInfo")->SetAsString(source.ExtraInfo()->GetAsString());
    to->vqFieldByName(u"TableRecordId")->SetAsInteger(source.TableRecordId()->GetAsInteger());
    to->vqFieldByName(u"Weight")->SetAsFloat(wholeUnits * source.Weight()->GetAsFloat());
    to->Post();
  }
}

void TTableCustomLine::DeleteAllMiscLines(const CustomLineObject& fromObj) {
  DeleteLineRows(*fMiscTable, fromObj.HeadId()->GetAsInteger(),
                 fromObj.SequenceNumber()->GetAsInteger());
}

void TTableCustomLine::InternalDelete() {
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const int32_t sequence = fObj->SequenceNumber()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DeleteAllMiscLines(*fObj);
    DefaultDatabase(*this).TableDeleteTransactions(
        ConnectionClass(), kConnectionsByLine,
        {Variant::Integer(headId), Variant::Integer(sequence)});
    BaseLineTable::InternalDelete();
  });
}

}  // namespace brennic
