/*
 * Keeps production plans: heads, and lines that each name an item or a bill and a planned
 * quantity. A line opens its own bills and final products and obtains a stock table before its
 * base opens, since calculating the line reads bills and stock. InBomHeadobj finds the bill behind
 * the line, which DoOnCalcFields uses for the produced amount and the unit ratio, while Need works
 * from stock rows and production in progress. Deleting works downwards inside a transaction: a
 * head takes its memos and lines with it, a line its sales lines and final products.
 */
#include <algorithm>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/production_plan_items.h"
#include "tables/in/production_plan_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the plan lines by head, bills by item and number, stock rows by item.
constexpr int32_t kPlanLinesByHead = 0;
constexpr int32_t kBillsByNumber = 1, kBillsByItem = 2;
constexpr int32_t kStockByItem = 1;

using production_plan::Shown;

// Used only for the empty test, so the stored text keeps its blanks. Three blanks come back as
// empty and fail the check; other white space, such as a tab, counts as content.
String WithoutBlanks(const String& text) {
  String kept;
  for (char16_t c : text) {
    if (c != u' ') kept += c;
  }
  return kept;
}

void InCompanyFolder(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

// --- head ---

TTableINProductionPlanHead::TTableINProductionPlanHead() { InCompanyFolder(*this, IDTABLEINPRODUCTIONPLANHEAD); }

// The class is looked up by its registered name, so this string has to change together with that
// name.
const TableClassInfo* TTableINProductionPlanHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableINProductionPlanLine");
}

void TTableINProductionPlanHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableINProductionPlanHead::InternalDelete() {
  // Read before anything is deleted, because memos and lines are both found through the head's
  // RecordId.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    company.DeleteGeMemo(TableID(), recordId, Database(), inventory::kAllMemos,
                         inventory::kAllMemos);
    // The lines are deleted by key here only when no detail table is active on the head.
    if (!DetailActive()) {
      company.TableDeleteTransactions(&NewTable<TTableINProductionPlanLine>, kPlanLinesByHead,
                                      {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

void TTableINProductionPlanHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // Both texts are checked before anything is raised, so a head lacking plan name and description
  // gets both messages.
  if (WithoutBlanks(fObj->ProductionPlan()->GetAsString()).empty()) {
    messages.Fail(u"Fylla þarf út %s", {fObj->ProductionPlan()->DisplayLabel()}, 3045250, fObj->ProductionPlan());
  }
  if (WithoutBlanks(fObj->Description()->GetAsString()).empty()) {
    messages.Fail(u"Lýsingu má ekki vanta", 3000787, fObj->Description());
  }
  messages.RaiseIfAny();
}

// --- plan lines ---

TTableINProductionPlanLine::TTableINProductionPlanLine() {
  InCompanyFolder(*this, IDTABLEINPRODUCTIONPLANLINE);
  SetSeqNumberIndexNumber(kPlanLinesByHead);
}

TTableINProductionPlanLine::~TTableINProductionPlanLine() {
  // The line's tables work on this database, so they are not touched once it is being destroyed.
  // Otherwise the line owns all three and deletes them; a null pointer from a line never opened
  // does no harm.
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fBills;
  delete fFinalProducts;
  delete fStock;
}

// The line's own tables come first: the base open may already calculate the line's fields.
void TTableINProductionPlanLine::InternalOpen() {
  if (Database() != nullptr) {
    // The tables are created once and kept; a later open of the line only reopens those that are
    // closed.
    if (fBills == nullptr) {
      fBills = new TTableInBOMHead();
      fBills->SetOpenMode(omREADONLY);
      // The bills are searched while lines are being calculated, so their own calculated fields
      // are left out.
      fBills->SetBoolProp(tbpDoNotCalcFields, true);
      fBills->SetDatabase(Database());
    }
    if (fFinalProducts == nullptr) {
      fFinalProducts = new TTableINProductionPlanFinalProduct();
      fFinalProducts->SetOpenMode(omREADONLY);
      fFinalProducts->SetDatabase(Database());
    }
    if (!fBills->Active()) fBills->Open();
    if (!fFinalProducts->Active()) fFinalProducts->Open();
    // release() hands the table over to the raw pointer, and the destructor is what frees it.
    if (fStock == nullptr) fStock = DefaultDatabase(*this).Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY").release();
  }
  BaseLineTable::InternalOpen();
}

InBOMHeadObject* TTableINProductionPlanLine::InBomHeadobj() {
  // The bills are opened by InternalOpen, so asking for a bill before the line has been opened
  // with a database throws.
  if (fBills == nullptr || !fBills->Active()) throw Exception(u"Error _TTableINProductionPlanLine.GetInBomHeadobj");
  const String item = fObj->ItemCode()->GetAsString();
  if (item.empty()) return nullptr;
  // Several calls for one row need no new search while the bills still stand on the item. A bill
  // found by its number usually has another ItemCode and is searched for again.
  if (!fBills->Eof() && CompareTextIcelandic(fBills->Obj()->ItemCode()->GetAsString(), item) == 0) {
    return fBills->Obj();
  }
  // By its item, else by its number.
  fBills->SetIndexNumber(kBillsByItem);
  bool found = fBills->Findkey({Variant::Str(item)});
  if (!found) {
    fBills->SetIndexNumber(kBillsByNumber);
    found = fBills->Findkey({Variant::Str(item)});
  }
  if (found) return fBills->Obj();
  // After a miss the buffer is emptied, so the comparison above cannot match a row left over from
  // this search.
  fBills->ClearRecordBuffer();
  return nullptr;
}

void TTableINProductionPlanLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  production_plan::AddItemFields(*this);
  AddLookupField(u"AmountProduced", FormatCatalogMessage(u"Einingafjöldi", {}, 3046156), ftFloat, 8, nullptr, false,
                 0, 0);
  AddLookupField(u"UnitRatio", FormatCatalogMessage(u"Eininga hlutfall", {}, 3046157), ftFloat, 8, nullptr, false, 0,
                 0);
  AddLookupField(u"Need", FormatCatalogMessage(u"Vöntun", {}, 3046158), ftFloat, 8, nullptr, false, 0, 0);
}

void TTableINProductionPlanLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ItemCode()->Viewid = IDTABLEINBOMHEAD;
  fObj->ItemCode()->SubViewid = IDTABLEINITEMS;
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (TvqField* field : {fObj->QuantityInStock(), fObj->QuantitySold(), fObj->LastPlanQuantity(), fObj->PlanQuantity()})
    company.SetQuantityDecimals(field);
}

// What still has to be made or bought: the planned quantity less what is in production and less
// the four order and journal quantities of every stock row of the item. With 100 planned, 30 in
// production and 35 on the stock rows the need is 35; with 90 on the rows it would be -20 and
// becomes 0. The line's QuantityInStock takes no part.
double TTableINProductionPlanLine::Need() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String item = fObj->ItemCode()->GetAsString();
  double need = fObj->PlanQuantity()->GetAsFloat() - company.InBomTotalInProduction(item, true);
  TvqTable& stock = *fStock;
  stock.SetIndexNumber(kStockByItem);
  // Both ends are the same item, so the loop adds up all of its stock rows; the index by item must
  // be set first.
  stock.SetRange({Variant::Str(item)}, {Variant::Str(item)});
  for (stock.First(); !stock.Eof(); stock.Next()) {
    for (const char16_t* name : {u"QuantityOnBackOrders", u"QuantityPoOrders", u"QuantityInPoJournals",
                                 u"QuantityBookedInPoJournals"}) {
      need -= stock.vqFieldByName(name)->GetAsFloat();
    }
  }
  // fStock is kept for the next line, so it is left without this item's range.
  stock.CancelRange();
  return std::max(need, 0.0);
}

void TTableINProductionPlanLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  if (Database() == nullptr) return;
  const String item = fObj->ItemCode()->GetAsString();
  // The item is looked up only when one of its columns is shown; the bill search and the stock
  // loop below are spared in the same way.
  if (Shown(vqFieldByName(u"ItemDescription", true)) || Shown(vqFieldByName(u"ItemDescription2", true)) ||
      Shown(vqFieldByName(u"ItemGroup", true))) {
    production_plan::FillItemFields(*this, production_plan::FindItem(*this, item));
  }
  TvqField* amountProduced = vqFieldByName(u"AmountProduced", true);
  TvqField* unitRatio = vqFieldByName(u"UnitRatio", true);
  if (Shown(amountProduced) || Shown(unitRatio)) {
    const InBOMHeadObject* bill = InBomHeadobj();
    const double produced = bill != nullptr ? bill->AmountProduced()->GetAsFloat() : 0;
    if (Shown(amountProduced)) amountProduced->SetAsFloat(produced);
    if (Shown(unitRatio)) {
      // How many times the bill has to be made: 250 planned with 100 per bill gives 2.5. No bill,
      // or one that produces 0, gives 0 instead of a division by zero.
      unitRatio->SetAsFloat(IsZeroAmount(produced) ? 0 : fObj->PlanQuantity()->GetAsFloat() / produced);
    }
  }
  if (TvqField* need = vqFieldByName(u"Need", true); Shown(need)) need->SetAsFloat(Need());
}

void TTableINProductionPlanLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (&field != fObj->ItemCode() || Database() == nullptr) return;
  double inStock = 0, sold = 0, lastPlan = 0;
  DefaultDatabase(*this).InBomProductionPlanInfo(fObj->HeadId()->GetAsInteger(), fObj->ItemCode()->GetAsString(),
                                                 inStock, sold, lastPlan);
  fObj->QuantityInStock()->SetAsFloat(inStock);
}

void TTableINProductionPlanLine::InternalDelete() {
  // Taken before the deletes, since the sales lines and final products are found by it; they go
  // before the line itself.
  const Variant lineId = Variant::Integer(fObj->LineId()->GetAsInteger());
  RunInTransaction(*Database(), [&] {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    company.TableDeleteTransactions(&NewTable<TTableINProductionPlanSalesLine>,
                                    production_plan::kDetailsByLine, {lineId});
    company.TableDeleteTransactions(&NewTable<TTableINProductionPlanFinalProduct>,
                                    production_plan::kDetailsByLine, {lineId});
    BaseLineTable::InternalDelete();
  });
}

void TTableINProductionPlanLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const String item = fObj->ItemCode()->GetAsString();
  if (!DefaultDatabase(*this).InBOMItemCodeExists(item, false)) {
    messages.Fail(u"Engin uppskrift er til fyrir vörunúmer %s.", {item}, 3045447, fObj->ItemCode());
  }
  // Only a negative quantity fails; a plan of 0 is accepted.
  if (fObj->PlanQuantity()->GetAsFloat() < 0) {
    messages.Fail(u"Áætlað magn má ekki vera minna en 0.", 3045448, fObj->PlanQuantity());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
