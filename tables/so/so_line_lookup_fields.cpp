// The sales line's shown values read from other rows: its extended row, the sales ledger
// accounts, the head's and customer's columns, the settlement of its invoice and its item's
// figures. Each is read only while its field is on.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_calc_field_list.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// Fills the sales line's calculated fields that come from other rows, going to a source only when
// a field it feeds is on. ReadExtendedRow, ReadSalesLedger and ReadHeadAndCustomerFields each
// begin with a Shown test. The last passes an open head to FillHeadFields and then runs
// RefreshItemLookups, with or without a head. Values are written through AssignValueNoChangeEvent,
// because showing a line is not a change made by the user. The item, customer and barcode records
// belong to look-ups shared through the database, so their position can move between calls.
constexpr int32_t kLedgerCodesByCode = 1, kBomHeadsByItem = 2;
constexpr int32_t kReceivablesInvoice = 3;
constexpr int32_t kHeadText1 = 300, kHeadText2 = 301;
constexpr int32_t kBomItemClass = 4;
// PERSISTENT: the fields of the extended row, named alike in the line and in the row.
constexpr so::LineCalcField kExtendedFields[] = {u"CustItemCode", u"EDIOrderNumber",
                                                 u"UNDOrderNumber", u"TheriakDoctor", u"SIAmount"};

}  // namespace

// Null means either that the table has no such calculated field or that the field is off, so one
// test covers both. Callers use the result as a yes or no before a costly read, and as the field
// to write to.
TvqField* TTableSoLine::Shown(so::LineCalcField calcField) const {
  TvqField* field = fCalcFields[calcField.Number()];
  return field != nullptr && field->Active() ? field : nullptr;
}

// The barcode table hangs on the shared item look-up and is not positioned here: the caller gets
// whatever record it stands on. A gap anywhere in the chain from database to look-up to table to
// record raises an exception, so no caller has to test for null.
InBarCodeObject& TTableSoLine::BarcodeObj() {
  TTableINItemsLookup* items =
      Database() != nullptr ? &Database()->RegisterLookupTable<TTableINItemsLookup>() : nullptr;
  if (items == nullptr || items->InBarCodeTable() == nullptr ||
      items->InBarCodeTable()->Obj() == nullptr) {
    throw Exception(u"Error _TTableSoLine.GetBarcodeObj");
  }
  return *items->InBarCodeTable()->Obj();
}

// The class is found by name at run time, so a name that is not registered fails here, on first
// use. The table is created once and kept, while the open call is repeated on every use.
TvqTable& TTableSoLine::ExtendedLineTable() {
  if (fExtendedLines == nullptr) {
    const TableClassInfo* rows = FindTableClassByName(ExtendedLineClassName());
    if (rows == nullptr) {
      throw Exception(u"Error _TTableSoLine: no class " + String(ExtendedLineClassName()));
    }
    fExtendedLines = rows->create();
    fExtendedLines->SetBoolProp(tbpDoNotCalcFields, true);
    // The callback empties the kept pointer, so that the next call builds a new table instead of
    // using the old one.
    LinkTableVariable(fExtendedLines, [this] { fExtendedLines = nullptr; });
  }
  OpenTableForDatabase(Database(), fExtendedLines, false);
  return *fExtendedLines;
}

// Being active is not enough here: one of the five fields must also be visible before the row is
// sought. SetUpCalcFieldViews switches two of them on, so the visibility test is what spares the
// search when none is seen. One visible field is enough to have all five filled.
void TTableSoLine::ReadExtendedRow() {
  bool shown = false;
  for (const so::LineCalcField calcField : kExtendedFields) {
    const TvqField* field = Shown(calcField);
    shown = shown || (field != nullptr && field->VisibleSystemState());
  }
  if (!shown) return;
  TvqTable& rows = ExtendedLineTable();
  rows.SetIndexNumber(0);
  // The key is the first two parts of the index: the nearest row must match both.
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  // The second key part is worked out from the line's fixed filler, not read from its
  // SequenceNumber field, although the extended row stores it under that name.
  const auto fixedNumber = static_cast<int32_t>(LineFixedSeqNumber(*fObj->FixedFiller()));
  rows.FindNearest({Variant::Integer(headId), Variant::Integer(fixedNumber)}, false);
  // FindNearest can stop on a neighbour or run past the end. A search for head 500, number 3 may
  // land on head 500, number 4; the comparison turns that into not found instead of showing
  // another line's values.
  const bool found = !rows.Eof() && rows.vqFieldByName(u"HeadId")->GetAsInteger() == headId &&
                     rows.vqFieldByName(u"SequenceNumber")->GetAsInteger() == fixedNumber;
  for (const so::LineCalcField calcField : kExtendedFields) {
    TvqField* field = fCalcFields[calcField.Number()];
    // Without a row the fields keep the values they had. The modified flag is cleared either way,
    // since a value read for display must not count as an edit.
    if (found) {
      AssignValueNoChangeEvent(field, rows.vqFieldByName(calcField.Name())->GetAsVariant());
    }
    field->SetModified(false);
  }
}

void TTableSoLine::ReadSalesLedger() {
  if (Shown(u"SalesAccountLedger") == nullptr &&
      Shown(u"SalesAccountLedgerDescription") == nullptr) {
    return;
  }
  const Variant customerLedger = CustomerObj().LedgerCode()->GetAsVariant();
  OpenTableForDatabase(Database(), fLedgerCodes, true);
  fLedgerCodes->SetIndexNumber(kLedgerCodesByCode);
  // The row is chosen by the line's sales ledger code together with the customer's ledger code. A
  // pair that has no row leaves both fields as they were.
  if (!fLedgerCodes->Findkey({fObj->SalesLedgerCode()->GetAsVariant(), customerLedger})) return;
  const InSalesLedgerCodesObject& code = *fLedgerCodes->Obj();
  // The tax percent alone picks the account: 0 takes SalesAccountNoVSK, and any other rate, say
  // 10, takes SalesAccountVSK.
  TvqField* account =
      fObj->TaxPercent()->GetAsFloat() == 0 ? code.SalesAccountNoVSK() : code.SalesAccountVSK();
  const so::LineCalcField ledger = u"SalesAccountLedger";
  const so::LineCalcField description = u"SalesAccountLedgerDescription";
  AssignValueNoChangeEvent(fCalcFields[ledger.Number()], account->GetAsVariant());
  AssignValueNoChangeEvent(fCalcFields[description.Number()], code.Description()->GetAsVariant());
}

// Answers are kept by invoice number, paid or not, so twenty lines of one invoice ask the company
// database once. An invoice settled afterwards still shows the earlier answer for as long as the
// map holds it.
bool TTableSoLine::InvoicePaid(int32_t invoiceNumber) {
  // Seen once, an invoice keeps its answer: the value is only shown.
  if (auto known = fInvoicePaid.find(invoiceNumber); known != fInvoicePaid.end()) {
    return known->second;
  }
  // A cast to a reference throws std::bad_cast for another kind of database. On the way through
  // ReadHeadAndCustomerFields the type has already been tested with a pointer cast.
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const bool paid = company.ARTransactionFullySettled(kReceivablesInvoice, invoiceNumber, false);
  fInvoicePaid.emplace(invoiceNumber, paid);
  return paid;
}

void TTableSoLine::ReadHeadAndCustomerFields() {
  // This list decides whether the head is fetched at all. A field added to FillHeadFields must be
  // added here too, or it stays unfilled when it is the only one shown. HeadOrigin is left out
  // because RefreshItemLookups fetches the head for it.
  static constexpr so::LineCalcField kHeadFields[] = {
      u"Goodsmarking",     u"HeadReference",       u"HeadTotalAmount", u"HeadTypeOfSalesOrder",
      u"HeadZipCode",      u"HeadCountryCode",     u"HeadARGroup",     u"HeadInvoiceNumber",
      u"ProjectNumber",    u"RecurringOrderGroup", u"CustomerName",    u"CustomerAddress1",
      u"CustomerGroup",    u"CustomerMobile",      u"CustomerEMail",   u"IsInvoicePaid",
      u"INWHLocationCode", u"PurchaseOrderNumber", u"HeadText1",       u"HeadText2"};
  bool headShown = false;
  for (const so::LineCalcField field : kHeadFields) headShown = headShown || Shown(field);
  // A line shown without its head's columns opens no head.
  TTableSoHead* table = headShown ? SoMaster() : nullptr;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (table != nullptr && table->Obj() != nullptr && company != nullptr) {
    FillHeadFields(*table, *company);
  }
  // Stands outside the test for a head, because the stock and item figures are worked out from the
  // line's own codes.
  RefreshItemLookups();
}

// The table passed in must have a record object: it is used without a test, which the caller has
// made. The fill helper skips fields that are off, and the separate tests below keep the dearer
// reads from being made for nothing.
void TTableSoLine::FillHeadFields(TTableSoHead& table, TvqDefaultDatabase& database) {
  TvqDefaultDatabase* company = &database;
  const SOHeadObject& head = *table.Obj();
  SOLineObject& line = *fObj;
  auto fill = [this](so::LineCalcField calcField, const Variant& value) {
    if (TvqField* field = Shown(calcField)) AssignValueNoChangeEvent(field, value);
  };
  const struct {
    so::LineCalcField field;
    TvqField* source;
  } headFields[] = {
      {u"Goodsmarking", head.Goodsmarking()},
      {u"HeadReference", head.Reference()},
      {u"HeadTotalAmount", head.TotalAmount()},
      {u"HeadTypeOfSalesOrder", head.TypeOfSalesOrder()},
      {u"HeadZipCode", head.CZipCode()},
      {u"HeadCountryCode", head.CCountryCode()},
      {u"HeadARGroup", head.Group()},
      {u"HeadInvoiceNumber", head.InvoiceNumber()},
      {u"ProjectNumber", head.ProjectNumber()},
      {u"RecurringOrderGroup", head.RecurringOrderGroup()},
  };
  for (const auto& [field, source] : headFields) fill(field, source->GetAsVariant());
  const bool customerShown = Shown(u"CustomerName") || Shown(u"CustomerAddress1") ||
                             Shown(u"CustomerGroup") || Shown(u"CustomerMobile") ||
                             Shown(u"CustomerEMail");
  if (customerShown) {
    // The customer is found by the line's own Customer field, not through the head.
    const ARCustomerObject& customer = CustomerObj();
    fill(u"CustomerName", customer.Name()->GetAsVariant());
    const String address = head.CAddress1()->GetAsString();
    // An address on the head wins; the customer's own is shown when the head's is empty.
    fill(u"CustomerAddress1", address.empty() ? customer.Address1()->GetAsVariant()
                                              : Variant::Str(address));
    fill(u"CustomerGroup", customer.Group()->GetAsVariant());
    fill(u"CustomerMobile", customer.PhoneMobile()->GetAsVariant());
    fill(u"CustomerEMail", customer.Email()->GetAsVariant());
  }
  const int32_t salesType = line.SalesType()->GetAsInteger();
  const int32_t invoice = line.InvoiceNumber()->GetAsInteger();
  // For other sales types, or with invoice number 0, no settlement is looked up and the field gets
  // no value here.
  if (Shown(u"IsInvoicePaid") && (salesType == kSoSalesOrder || salesType == kSoProject) &&
      invoice != 0) {
    fill(u"IsInvoicePaid", Variant::Boolean(InvoicePaid(invoice)));
  }
  if (Shown(u"INWHLocationCode")) {
    String headText, lineText;
    company->GetInCustomerWarehouseLocationDesc(line.BarCode()->GetAsString(),
                                                line.Customer()->GetAsString(),
                                                line.ItemReceiver()->GetAsString(), headText,
                                                lineText);
    fill(u"INWHLocationCode", Variant::Str(headText + u" " + lineText));
  }
  if (Shown(u"PurchaseOrderNumber") && salesType == kSoBackOrder &&
      head.LinkId()->GetAsInteger() > 0) {
    fill(u"PurchaseOrderNumber", Variant::Integer(LinkedPurchaseOrder()));
  }
  static constexpr struct {
    so::LineCalcField field;
    int32_t miscId;
  } kHeadTexts[] = {{u"HeadText1", kHeadText1}, {u"HeadText2", kHeadText2}};
  for (const auto& [field, miscId] : kHeadTexts) {
    // The fill helper would also drop a field that is off, but only after the memo had been read,
    // because arguments are worked out before the call.
    if (Shown(field) == nullptr) continue;
    fill(field, Variant::Str(company->GetGeMemo(table.TableID(), head.RecordId()->GetAsInteger(),
                                                miscId, 0)));
  }
}

// Adds up the stock of the components listed under the item in the given warehouse: two components
// with 5 and 3 on hand give 8. An item without a head row, or a head without lines, gives 0.
double TTableSoLine::BomComponentsOnHand(const String& itemCode, const String& warehouse) {
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  OpenTableForDatabase(Database(), fBomHeads, true);
  fBomHeads->SetIndexNumber(kBomHeadsByItem);
  if (!fBomHeads->Findkey({Variant::Str(itemCode)})) return 0;
  OpenTableForDatabase(Database(), fBomLines, true);
  TTableInBOMLine& lines = *fBomLines;
  lines.SetIndexNumber(0);
  const Variant head = fBomHeads->Obj()->RecordId()->GetAsVariant();
  double onHand = 0;
  // Equal bounds limit the table to the lines of one head. The table is kept between calls, so the
  // range is lifted on both ways out; left in place it would hide other heads' lines from later
  // reads.
  lines.SetRange({head}, {head});
  try {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      onHand += company.InVentOnHandTotal(lines.Obj()->ItemCode()->GetAsString(), warehouse);
    }
  } catch (...) {
    lines.CancelRange();
    throw;
  }
  lines.CancelRange();
  return onHand;
}

void TTableSoLine::RefreshItemLookups() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  SOLineObject& line = *fObj;
  const String itemCode = line.ItemCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  auto fill = [this](so::LineCalcField calcField, const Variant& value) {
    if (TvqField* field = Shown(calcField)) AssignValueNoChangeEvent(field, value);
  };
  if (Shown(u"InventOnHand")) {
    const InItemObject& item = Initemsobj();
    // Components are counted when three things hold together: the switch is on, the item's class
    // is 4 and its type is kBomProducedAtSale. The cheap tests come first, so InBomType is asked
    // only for items of that class.
    const bool fromComponents = ShowInventOnHandFromBom &&
                                item.ItemClass()->GetAsInteger() == kBomItemClass &&
                                company->InBomType(itemCode) == kBomProducedAtSale;
    fill(u"InventOnHand", Variant::Double(fromComponents
                                             ? BomComponentsOnHand(itemCode, warehouse)
                                             : company->InVentOnHandTotal(itemCode, warehouse)));
  }
  if (TvqField* location = Shown(u"Location")) {
    AssignValueNoChangeEvent(location, Variant::Str(company->ItemLocation(itemCode, warehouse)));
    location->SetModified(false);
  }
  if (Shown(u"AliasItemCode") || Shown(u"SubstituteItemCode") || Shown(u"ItemClass") ||
      Shown(u"ItemUnitQuantity") || Shown(u"ItemUnitQuantityTotal")) {
    const InItemObject& item = Initemsobj();
    fill(u"AliasItemCode", item.AliasItemCode()->GetAsVariant());
    fill(u"SubstituteItemCode", item.SubstituteItemCode()->GetAsVariant());
    fill(u"ItemClass", item.ItemClass()->GetAsVariant());
    const double unitQuantity = item.UnitQuantity()->GetAsFloat();
    fill(u"ItemUnitQuantity", Variant::Double(unitQuantity));
    // A unit quantity of 6, a line quantity of 10 and a discount of 25 percent give 6 * 10 * (100
    // - 25) / 100 = 45.
    fill(u"ItemUnitQuantityTotal",
         Variant::Double(unitQuantity * line.Quantity()->GetAsFloat() *
                        (100 - line.DiscountPercent()->GetAsFloat()) / 100));
  }
  if (Shown(u"CustomerTag")) fill(u"CustomerTag", CustomerObj().Tag()->GetAsVariant());
  // The outer test is needed although fill tests again: without it the barcode would be searched
  // for on every line, shown or not.
  if (Shown(u"BarcodeNewest")) fill(u"BarcodeNewest", Variant::Str(company->NewestBarcode(itemCode)));
  if (Shown(u"HeadOrigin")) {
    if (TTableSoHead* head = SoMaster(); head != nullptr && head->Obj() != nullptr) {
      fill(u"HeadOrigin", head->Obj()->Origin()->GetAsVariant());
    }
  }
}

}  // namespace brennic
