// The sales-line calculation: its entry with the re-entry guard, the dispatch by kind, and the
// whole-line kinds.
#include "companydb/trade/sales_line_calculation.h"

#include <cmath>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {
namespace {

constexpr int32_t kOriginNoAmountRounding = 5;
constexpr int32_t kOriginUnrounded = 9;

using Kind = void (TSalesLineCalculation::*)();
struct KindHandler {
  TCalcLineType kind;
  Kind handler;
};
using C = TSalesLineCalculation;
// Run takes the first entry whose kind matches, so a second entry for the same kind would never be
// reached. A kind with no entry leaves the line untouched and raises nothing.
constexpr KindHandler kKinds[] = {
    {TCalcLineType::_cltBasic, &C::FieldDrivenRecalculation},
    {TCalcLineType::_cltJustLine, &C::JustLine},
    {TCalcLineType::_cltConvert, &C::ChangeSign},
    {TCalcLineType::_cltRefreshPrices, &C::RefreshPrices},
    {TCalcLineType::_cltRefreshCostPrice, &C::RefreshCostPriceAndAmounts},
    {TCalcLineType::_cltRefreshItemBaseFields, &C::CheckedItemBaseFields},
    {TCalcLineType::_cltSyncHeadLineFields, &C::SyncHeadLineFields},
    {TCalcLineType::_cltRefreshTax, &C::RefreshTaxAndAmounts},
    {TCalcLineType::_cltvqPosDiscountFix, &C::FieldDrivenRecalculation},
    {TCalcLineType::_cltFixLocalAmounts, &C::FixLocalAmounts},
    {TCalcLineType::_cltDiscount, &C::DiscountFromPercent},
};

// An Origin that is blank or not a number reads as 0, which matches neither of the two special
// origins above.
int32_t OriginOf(const SOHeadObject& head) {
  return StrToIntDef(Trim(head.Origin()->GetAsString()), 0);
}

bool CalcWithoutDecimals(TvqDefaultDatabase& database, const SOHeadObject& head) {
  return database.SoCalcAmountWithoutDecimals() && OriginOf(head) != kOriginNoAmountRounding;
}

}  // namespace

void TvqDefaultDatabase::CalculateSalesLine(SOHeadObject& headObj, SOLineObject& obj,
                                            ARCustomerObject& arCustomerObj,
                                            InItemObject& initemsobj, TvqField* sender,
                                            bool findNewPrice, TCalcLineType calcLineType,
                                            bool oldvalueCheck, bool doNotRoundNetAmountWithTax) {
  // The flag belongs to the database object, not to the line: while one line is being calculated,
  // a call for another line on the same database also returns here without an error.
  if (fInCalculateSalesLine) return;
  fInCalculateSalesLine = true;
  // Declared after the early return, so a refused nested call cannot clear the flag of the run
  // that is still going. It also clears the flag when CheckItem throws; otherwise later calls on
  // this database would return at once.
  RestoreOnExit clear([this] { fInCalculateSalesLine = false; });
  TSalesLineCalculation(*this, headObj, obj, arCustomerObj, initemsobj,
                        {sender, findNewPrice, calcLineType, oldvalueCheck,
                         doNotRoundNetAmountWithTax})
      .Run();
}

// The objects are held by reference and must outlive the run. The rounding switches and the
// decimals are read once here, so a change to the head's Origin during the run does not alter
// them, while HeadOrigin reads the field afresh.
TSalesLineCalculation::TSalesLineCalculation(TvqDefaultDatabase& database, SOHeadObject& head,
                                             SOLineObject& line, ARCustomerObject& customer,
                                             InItemObject& item, const Call& call)
    : fDatabase(database),
      fHead(head),
      fLine(line),
      fCustomer(customer),
      fItem(item),
      fSender(call.sender),
      fFindNewPrice(call.findNewPrice),
      fKind(call.kind),
      fOldvalueCheck(call.oldvalueCheck),
      fDoNotRound(call.doNotRoundNetAmountWithTax),
      fW(CalcWithoutDecimals(database, head)),
      fOrigin9(OriginOf(head) == kOriginUnrounded),
      fDecimals(static_cast<int16_t>(database.CompanyDecimals())) {}

void TSalesLineCalculation::Run() {
  for (const KindHandler& entry : kKinds) {
    if (entry.kind == fKind) return (this->*entry.handler)();
  }
}

// The blank test keeps an empty text away from GetAsFloat; a text with content is still converted
// there.
double TSalesLineCalculation::Get(TvqField* field) const {
  if (!field->IsNumber() && Trim(field->GetAsString()).empty()) return 0;
  return field->GetAsFloat();
}

bool TSalesLineCalculation::ZeroField(TvqField* field) const {
  return std::fabs(Get(field)) < static_cast<float>(std::pow(10.0, -field->Decimals));
}
void TSalesLineCalculation::Set(TvqField* field, double value) { field->SetAsFloat(value); }

bool TSalesLineCalculation::IsForeign() {
  return fDatabase.IsForeignCurrency(fLine.CurrencyCode()->GetAsString());
}

bool TSalesLineCalculation::HasItem() const { return !fLine.ItemCode()->GetAsString().empty(); }

bool TSalesLineCalculation::UnitCodesInUse() { return fDatabase.InItemUnitCodesVisible(); }

int32_t TSalesLineCalculation::HeadOrigin() const { return OriginOf(fHead); }

bool TSalesLineCalculation::PurchaseSide() const {
  const int32_t type = fHead.TypeOfSalesOrder()->GetAsInteger();
  return type == 3 || type == 4;
}

// A TaxPercent of 24 gives 1.24. Callers multiply by it to add tax and divide by it to take tax
// out.
double TSalesLineCalculation::TaxFactor() const { return 1 + Get(fLine.TaxPercent()) / 100; }

double TSalesLineCalculation::EnteredUnitQuantity() {
  if (!UnitCodesInUse()) return 1;
  return fDatabase.GetInItemUnitCodeQuantity(fLine.ItemCode()->GetAsString(),
                                             fLine.INItemUnitCode()->GetAsString(),
                                             fLine.UnitCode()->GetAsString(), 1);
}

BaseRawLineTable* TSalesLineCalculation::LineTable() const {
  return dynamic_cast<BaseRawLineTable*>(fLine.ItemCode()->Table());
}

// Null covers two cases: the line sits in another kind of table, or its table is not in the edit
// state. The old-value helpers below treat both alike.
BaseRawLineTable* TSalesLineCalculation::EditingLineTable() const {
  BaseRawLineTable* table = LineTable();
  return table != nullptr && table->State() == dsEdit ? table : nullptr;
}

bool TSalesLineCalculation::DiffersFromOldValue(TvqField* field) const {
  BaseRawLineTable* table = EditingLineTable();
  return table == nullptr || !(table->OldValue(*field) == field->GetAsVariant());
}

// A result of 0 may mean an old value of 0 or no stored row being edited; EditingLineTable tells
// the two apart.
double TSalesLineCalculation::OldFloat(TvqField* field) const {
  BaseRawLineTable* table = EditingLineTable();
  return table == nullptr ? 0 : table->OldValueFloat(*field);
}

void TSalesLineCalculation::SyncHeadLineFields() {
  fLine.HeadId()->SetAsInteger(fHead.RecordId()->GetAsInteger());
  const std::pair<TvqField*, TvqField*> copies[] = {
      {fLine.SalesType(), fHead.SalesType()},
      {fLine.InvoiceNumber(), fHead.InvoiceNumber()},
      {fLine.RefCreditInvoiceNumber(), fHead.RefCreditInvoiceNumber()},
      {fLine.InvoiceDate(), fHead.InvoiceDate()},
      {fLine.Customer(), fHead.Customer()},
      {fLine.ItemReceiver(), fHead.ItemReceiver()},
      {fLine.SalesPerson(), fHead.SalesPerson()}};
  // These fields follow the head without condition, so whatever the line held is overwritten.
  for (const auto& [line, head] : copies) line->SetAsVariant(head->GetAsVariant());
  // The warehouse is filled by precedence: the line's own, then the head's, then the database
  // default. The trimmed test comes last, so a head warehouse of blanks copied here is still
  // replaced by the default.
  if (!fHead.Warehouse()->GetAsString().empty() && fLine.Warehouse()->GetAsString().empty()) {
    fLine.Warehouse()->SetAsString(fHead.Warehouse()->GetAsString());
  }
  if (Trim(fLine.Warehouse()->GetAsString()).empty()) {
    fLine.Warehouse()->SetAsString(fDatabase.GetDefaultWareHouse());
  }
}

// The price, cost and base-field steps are handed fItem along with the line, so the two must name
// the same item. Callers run this before their first write, and a mismatch leaves the line as it
// was.
void TSalesLineCalculation::CheckItem() {
  if (CompareTextIcelandic(fItem.ItemCode()->GetAsString(), fLine.ItemCode()->GetAsString()) !=
      0) {
    throw Exception(u"CalculateSalesLine: InitemsObj.ItemCode <> Obj.ItemCode");
  }
}

void TSalesLineCalculation::CheckedItemBaseFields() {
  CheckItem();
  RefreshItemBaseFields();
}

// Overrides the caller's findNewPrice. The amounts come last, once tax, price and cost have been
// refreshed.
void TSalesLineCalculation::RefreshPrices() {
  fFindNewPrice = true;
  CheckItem();
  TaxRefresh(true);
  ItemBasePrice();
  LookUpPrice();
  RefreshCostPrice();
  TaxRefreshWithChangeDetection();
  AmountsStep();
}

// Switches the price search off whatever the caller asked for, and does not call LookUpPrice.
void TSalesLineCalculation::RefreshCostPriceAndAmounts() {
  fFindNewPrice = false;
  CheckItem();
  RefreshCostPrice();
  TaxRefreshWithChangeDetection();
  AmountsStep();
}

// The local price without tax is the fixed point: 1000 at 24 percent gives 1240 with tax, and the
// foreign and unit-code prices are then rebuilt from the local ones. TaxRefresh must come first
// because TaxPercent is read right after it.
void TSalesLineCalculation::RefreshTaxAndAmounts() {
  TaxRefresh(true);
  const double unitPrice = Get(fLine.UnitPrice());
  Set(fLine.UnitPriceWithTax(), unitPrice + unitPrice * Get(fLine.TaxPercent()) / 100);
  ForeignPriceFromLocal();
  UnitCodePrices(false);
  AmountsStep();
}

// Here the foreign price is the fixed point: 10 at an exchange of 130 gives a local price of 1300,
// and the amounts follow from that.
void TSalesLineCalculation::FixLocalAmounts() {
  LocalPriceFromForeign();
  UnitCodePrices(false);
  AmountsStep();
}

// The amounts are calculated even if the field-driven part finds no change; when it does find one,
// they are calculated a second time.
void TSalesLineCalculation::JustLine() {
  TaxRefreshWithChangeDetection();
  AmountsStep();
  FieldDrivenRecalculation();
}

}  // namespace brennic
