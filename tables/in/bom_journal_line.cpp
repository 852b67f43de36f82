/*
 * Keeps the lines of a BOM journal, each naming a bill to produce and how many times. Most of what
 * a line shows is calculated: LookupBillFigures takes its figures from the bill, LookupProduction
 * from the fabrication's inventory transaction and the line's final products. Option texts and the
 * line memo are held in the company's memo store under the LineId; DoLookupFields loads them and
 * InternalPost saves the edited ones with the row. The helper tables for bills, fabrications and
 * final products are created on first use, kept for the life of this table and moved freely by
 * these methods.
 */
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_final_product_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_settings.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/inventory_trans_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the line memo kind.
constexpr int32_t kLineMemo = 100;

using inventory::Label;
using inventory::Shown;

// Option 2 gives OptionText2 and, for its remark, OptionText2Comment.
String OptionName(int32_t i, bool comment) { return u"OptionText" + IntToStr(i) + (comment ? u"Comment" : u""); }

// The columns that make DoLookupFields run the bill and production lookups. A new figure must be
// listed here as well, or it stays unfilled whenever it is the only one shown.
const char16_t* const kFigures[] = {u"ItemCode",          u"AmountProduced", u"OptimalProducedQuantity",
                                    u"OptimalProducedQuantityUnitC", u"InventOnHand", u"ProductionQuantity",
                                    u"FabricationCompleted", u"FabInLitres", u"AmountUnPackedInLitres",
                                    u"AmountPacked",      u"QuantityProduced", u"MemoText"};

}  // namespace

TTableInBOMJournalLine::TTableInBOMJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEINBOMJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBOMJOURNALLINE);
  SetSeqNumberIndexNumber(inventory::kBomJournalLinesByHead);
}

TTableInBOMJournalLine::~TTableInBOMJournalLine() {
  // When the database itself is going down it frees these tables, so they must not be deleted here
  // too.
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fBills;
  delete fFabrication;
  delete fFinalProducts;
}

TvqField* TTableInBOMJournalLine::OptionTextMemo_Field(int32_t i, bool comment) const {
  return vqFieldByName(OptionName(i, comment), true);
}

// Gives an open, read-only bill table with its calculated columns switched off: a search for a
// bill then costs no item lookups, but callers can rely only on stored fields. The memos of a bill
// therefore have to be fetched from the company directly.
TTableInBOMHead& TTableInBOMJournalLine::Bills() {
  if (fBills == nullptr) {
    fBills = new TTableInBOMHead();
    fBills->SetOpenMode(omREADONLY);
    fBills->SetBoolProp(tbpDoNotCalcFields, true);
    fBills->SetDatabase(Database());
  }
  // Checked on each call, so a table that was closed in the meantime is opened again.
  if (!fBills->Active()) fBills->Open();
  return *fBills;
}

// Set up like the bill table, but without the read-only mode, since fabrications are written
// through it.
TTableInBOMFabricateItems& TTableInBOMJournalLine::Fabrication() {
  if (fFabrication == nullptr) {
    fFabrication = new TTableInBOMFabricateItems();
    fFabrication->SetDatabase(Database());
  }
  if (!fFabrication->Active()) fFabrication->Open();
  return *fFabrication;
}

TTableInBOMJournalLineFinalProduct& TTableInBOMJournalLine::FinalProducts() {
  if (fFinalProducts == nullptr) {
    fFinalProducts = new TTableInBOMJournalLineFinalProduct();
    fFinalProducts->SetOpenMode(omREADONLY);
    fFinalProducts->SetDatabase(Database());
  }
  if (!fFinalProducts->Active()) {
    fFinalProducts->Open();
    // The litre columns of the final products are off by default and LookupProduction adds them
    // up. They can be switched on only once opening has created the fields, so this is repeated
    // after each opening.
    fFinalProducts->ActivateAllCalcFields(false, true);
  }
  return *fFinalProducts;
}

// Answers the line's bill, or null when the number is empty or unknown. The result points into the
// bill table's current record, so it holds only until that table is moved; take what is needed
// before the next call for another line.
InBOMHeadObject* TTableInBOMJournalLine::InBOMHeadObj() {
  TTableInBOMHead& bills = Bills();
  const String number = fObj->BOMNumber()->GetAsString();
  if (number.empty()) return nullptr;
  // Several figures of one line ask for the same bill, so a table that already stands on it is not
  // searched again. The comparison follows Icelandic collation rather than exact characters.
  if (bills.Eof() || CompareTextIcelandic(bills.Obj()->Number()->GetAsString(), number) != 0) {
    bills.SetIndexNumber(inventory::kBillsByNumber);
    if (!bills.Findkey({Variant::Str(number)})) {
      // Clears the row that was there before the failed search, so that neither a reader nor the
      // comparison above can take it for the bill asked for.
      bills.ClearRecordBuffer();
      return nullptr;
    }
  }
  return bills.Obj();
}

void TTableInBOMJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    String label;
    TFieldType type;
    int32_t size;
  } fields[] = {
      {u"ItemCode", String(), ftString, 21},
      {u"AmountProduced", String(), ftFloat, 8},
      {u"OptimalProducedQuantity", String(), ftFloat, 8},
      {u"OptimalProducedQuantityUnitC", String(), ftFloat, 8},
      {u"InventOnHand", Label(u"Lagermagn", 3045446), ftFloat, 8},
      {u"ProductionQuantity", Label(u"Framleiðslumagn", 3045473), ftFloat, 8},
      {u"FabricationCompleted", Label(u"Framleiðslu lokið", 3046221), ftBoolean, 1},
      {u"FabInLitres", Label(u"Framleiðsla í lítrum", 3046248), ftFloat, 8},
      {u"AmountUnPackedInLitres", Label(u"Magn ópakkað (l)", 3047579), ftFloat, 8},
      {u"AmountPacked", Label(u"Magn pakkað (l)", 3047580), ftFloat, 8},
      {u"QuantityProduced", Label(u"Magn framleitt", 3047578), ftFloat, 8},
      {u"MemoText", Label(u"Texti með línu", 3031296), ftString, 2001},
  };
  for (const auto& field : fields) AddLookupField(field.name, field.label, field.type, field.size, nullptr, false, 0, 0);
  // Here both the option and its comment are calculated fields backed by memos, unlike the bill,
  // where the option text is a stored column.
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    AddLookupField(OptionName(i, false), String(), ftString, 11, nullptr, false, 0, 0);
    AddLookupField(OptionName(i, true), String(), ftString, 2001, nullptr, false, 0, 0);
  }
}

void TTableInBOMJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  InBOMJournalLineObject& row = *fObj;
  row.BOMNumber()->Viewid = IDTABLEINBOMHEAD;
  row.Warehouse()->Viewid = IDTABLEINWAREHOUSE;
  row.BatchNumber()->Viewid = IDTABLEINBATCHNUMBERS;
  row.UnitCode()->Viewid = IDTABLEINITEMUNITCODELINK;
  // The text is no column of the row, so its change must mark the record as modified for an edit
  // of it alone to be posted.
  if (TvqField* memo = vqFieldByName(u"MemoText", true)) memo->RecordModifiedOnChange = true;
  // Everything below depends on company settings, which cannot be read without a database.
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.InWarehouseVisible()) HideField(row.Warehouse());
  if (company.GetGeCtrlNumber(inventory::kUseLocation) != 1) HideField(row.Location());
  if (!company.InUseBatch()) {
    HideField(row.BatchNumber());
    HideField(row.BatchExpiryDate());
  }
  for (TvqField* field : {row.Quantity(), row.UnitQuantity(), vqFieldByName(u"ProductionQuantity", true)})
    company.SetQuantityDecimals(field);
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    const String caption = company.GetGeCtrlString(inventory::kOptionCaptionBase + i);
    for (const bool comment : {false, true}) {
      TvqField* field = OptionTextMemo_Field(i, comment);
      if (field == nullptr) continue;
      field->RecordModifiedOnChange = true;
      // An option without a caption is not in use. Switching its two fields off, beyond hiding
      // them, keeps DoLookupFields from loading their memos.
      if (caption.empty()) {
        HideField(field);
        field->SetActive(false);
      } else {
        field->SetDisplayLabel(comment ? FormatCatalogMessage(u"Ath.s. %s", {caption}, 3045348) : caption);
      }
    }
  }
}

void TTableInBOMJournalLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  // Defaults, not entries: none of them runs the entry rules (a quantity would follow the unit's).
  const Variant today = Variant::Integer(static_cast<int32_t>(UtcTodayRec()));
  AssignValueNoChangeEvent(fObj->CreatedDate(), today);
  AssignValueNoChangeEvent(fObj->BOMProductionDate(), today);
  // The files keep this one as text in places; only a date field takes the packed date.
  if (fObj->RequestedDeliverydate()->DataType() == ftDate) AssignValueNoChangeEvent(fObj->RequestedDeliverydate(), today);
  AssignValueNoChangeEvent(fObj->UnitQuantity(), Variant::Double(1));
  AssignValueNoChangeEvent(fObj->Warehouse(), Variant::Str(DefaultDatabase(*this).GetDefaultWareHouse()));
}

void TTableInBOMJournalLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  if (master != nullptr && master->RecordId() != nullptr) {
    // Ties the line to its journal: HeadId carries the head's RecordId, the value by which the
    // head finds its lines.
    fObj->HeadId()->SetAsInteger(master->RecordId()->GetAsInteger());
  }
}

double TTableInBOMJournalLine::UnitFactor() {
  return DefaultDatabase(*this).GetBOMInItemUnitCodeQuantity(fObj->BOMNumber()->GetAsString(),
                                                             fObj->UnitCode()->GetAsString(), 1);
}

// Fills the figures that follow from the bill. A line with Quantity 3 on a bill that produces 50
// gets a ProductionQuantity of 150. Without a bill the columns are left as they are.
void TTableInBOMJournalLine::LookupBillFigures() {
  const InBOMHeadObject* bill = InBOMHeadObj();
  if (bill == nullptr) return;
  // A bill without a produced amount counts as producing 1, so a line with Quantity 3 shows 3 and
  // not 0.
  const double produced = IsZeroAmount(bill->AmountProduced()->GetAsFloat()) ? 1 : bill->AmountProduced()->GetAsFloat();
  const double quantity = fObj->Quantity()->GetAsFloat();
  const double optimal = bill->OptimalProducedQuantity()->GetAsFloat();
  const auto set = [this](const char16_t* name, double value) {
    if (TvqField* field = vqFieldByName(name, true); Shown(field)) field->SetAsFloat(value);
  };
  if (TvqField* item = vqFieldByName(u"ItemCode", true); Shown(item)) item->SetAsString(bill->ItemCode()->GetAsString());
  set(u"AmountProduced", produced);
  set(u"OptimalProducedQuantity", optimal);
  if (Shown(vqFieldByName(u"OptimalProducedQuantityUnitC", true))) {
    // Turns the optimum into the line's unit: 240 with a factor of 12 becomes 20. When unit codes
    // are not in use the factor is 1, and a factor of zero leaves the optimum undivided.
    const double factor = DefaultDatabase(*this).InItemUnitCodesVisible() ? UnitFactor() : 1;
    set(u"OptimalProducedQuantityUnitC", IsZeroAmount(factor) ? optimal : optimal / factor);
  }
  if (Shown(vqFieldByName(u"InventOnHand", true))) {
    set(u"InventOnHand", DefaultDatabase(*this).InVentOnHandTotal(bill->ItemCode()->GetAsString(),
                                                                  bill->Warehouse()->GetAsString()));
  }
  set(u"ProductionQuantity", quantity * produced);
  set(u"FabInLitres", quantity * produced);
}

// Compares what was fabricated with what was packed. If the transaction shows 100 and two final
// products add up to 30 and 45 litres, AmountPacked is 75 and AmountUnPackedInLitres 25.
void TTableInBOMJournalLine::LookupProduction() {
  // The number is kept as text. Blank or unreadable text becomes 0, which stands for a line that
  // has not been fabricated.
  const int32_t fabrication = StrToIntDef(Trim(fObj->FabricationNumber()->GetAsString()), 0);
  double producedQuantity = 0;
  if (fabrication != 0) {
    TTableINTransLookup& trans = Database()->RegisterLookupTable<TTableINTransLookup>();
    trans.SetIndexNumber(inventory::kTransByOrigin);
    // Sequence 0 is the receipt of the produced item; the components of the same fabrication have
    // higher sequences and must not be picked up here.
    if (trans.Findkey({Variant::Integer(TTableInBOMFabricateItems::kOrigin), Variant::Integer(fabrication),
                       Variant::Double(0)})) {
      producedQuantity = trans.vqFieldByName(u"Quantity")->GetAsFloat();
    }
  }
  TTableInBOMJournalLineFinalProduct& products = FinalProducts();
  const Variant lineId = Variant::Integer(fObj->LineId()->GetAsInteger());
  products.SetIndexNumber(inventory::kFinalProductsByLine);
  products.SetRange({lineId}, {lineId});
  double packed = 0;
  // An unfabricated line is never complete. A fabricated one is complete until one of its final
  // products falls short, so it also counts as complete when it has none.
  bool completed = fabrication != 0;
  for (products.First(); !products.Eof(); products.Next()) {
    packed += products.ProducedQuantityInLitres()->GetAsFloat();
    completed = completed && products.FabricationLineComplete()->GetAsBoolean();
  }
  // The table is kept for later calls, so it is not left narrowed to this line.
  products.CancelRange();
  const auto set = [this](const char16_t* name, double value) {
    if (TvqField* field = vqFieldByName(name, true); Shown(field)) field->SetAsFloat(value);
  };
  if (TvqField* field = vqFieldByName(u"QuantityProduced", true); Shown(field)) {
    // Before fabrication the column is left unset, so that it does not claim a produced quantity
    // of 0.
    if (fabrication != 0) field->SetAsFloat(producedQuantity);
  }
  set(u"AmountPacked", packed);
  set(u"AmountUnPackedInLitres", producedQuantity - packed);
  if (TvqField* field = vqFieldByName(u"FabricationCompleted", true); Shown(field)) field->SetAsBoolean(completed);
}

// Loads the memos first and then the figures. Each memo costs a read of its own, so fields that
// are not shown are skipped.
void TTableInBOMJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t lineId = fObj->LineId()->GetAsInteger();
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    for (const bool comment : {false, true}) {
      TvqField* field = OptionTextMemo_Field(i, comment);
      if (!Shown(field)) continue;
      field->SetAsString(company.GetGeMemo(TableID(), lineId, OptionTextMemo_Miscid(i, comment), 0));
      // Loading must not look like an edit, because InternalPost saves whatever is marked as
      // modified.
      field->SetModified(false);
    }
  }
  if (TvqField* memo = vqFieldByName(u"MemoText", true); Shown(memo)) {
    memo->SetAsString(company.GetGeMemo(TableID(), lineId, kLineMemo, 0));
    memo->SetModified(false);
  }
  bool anyShown = false;
  for (const char16_t* name : kFigures) anyShown = anyShown || Shown(vqFieldByName(name, true));
  // Spares the bill search, the transaction search and the walk through the final products when no
  // figure is on view.
  if (!anyShown) return;
  LookupBillFigures();
  LookupProduction();
}

// The edited texts are copied out before the row is written, since the write may load the stored
// memos over them and clear their flags. Only fields marked as modified are saved; an emptied one
// is among them and is passed on as empty text.
void TTableInBOMJournalLine::InternalPost() {
  struct Memo {
    int32_t miscId, action;
    String text;
  };
  std::vector<Memo> changed;
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    for (const bool comment : {false, true}) {
      const TvqField* field = OptionTextMemo_Field(i, comment);
      if (field != nullptr && field->Modified()) changed.push_back({OptionTextMemo_Miscid(i, comment), 0, field->GetAsString()});
    }
  }
  if (const TvqField* memo = vqFieldByName(u"MemoText", true); memo != nullptr && memo->Modified()) {
    changed.push_back({kLineMemo, 1, memo->GetAsString()});
  }
  // Row and memos are stored together or not at all. The memos come second because they are filed
  // under the LineId, which a new line may get only when it is written.
  RunInTransaction(*Database(), [&] {
    BaseLineTable::InternalPost();
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    for (const Memo& memo : changed) {
      company.InsertUpdateGeMemo(TableID(), fObj->LineId()->GetAsInteger(), memo.miscId, 0, memo.text, memo.action,
                                 Database());
    }
  });
}

// Reads the text of option 1 as a number in the local notation. An empty text, one that is no
// number and a zero all give 1, so the result is never zero and leaves a product unchanged when
// nothing usable was entered.
double TTableInBOMJournalLine::Edlismassi() const {
  const TvqField* option = OptionTextMemo_Field(1, false);
  const String text = option != nullptr ? Trim(option->GetAsString()) : String();
  if (text.empty()) return 1;
  try {
    const double value = static_cast<double>(StrToFloatLocale(ToAnsi(text)));
    return IsZeroAmount(value) ? 1 : value;
  } catch (const std::exception&) {
    return 1;
  }
}

// Builds one text row per option: the caption and a colon, a tab, the option text, a tab, the memo
// and a line break. Options without a caption get their row as well, so the position of a row
// always equals the option number.
void TTableInBOMJournalLine::OptionTextMemoStoredFormat(bool fromBOMHead, String& result) {
  result.clear();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const InBOMHeadObject* bill = fromBOMHead ? InBOMHeadObj() : nullptr;
  // When the line has no bill the rows are still written, with captions but without texts.
  const int32_t billId = bill != nullptr ? bill->RecordId()->GetAsInteger() : 0;
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    String option, memo;
    if (fromBOMHead) {
      if (bill != nullptr) {
        option = Bills().vqFieldByName(u"OptionText" + IntToStr(i))->GetAsString();
        // Fetched by the bill's RecordId from the memo store, because the bill table used here has
        // its calculated memo fields switched off.
        memo = company.GetGeMemo(IDTABLEINBOMHEAD, billId, TTableInBOMHead::OptionTextMemo_Miscid(i), 0);
      }
    } else {
      // Taken from the fields and not from the store, so edits that have not been posted yet are
      // included.
      option = OptionTextMemo_Field(i, false)->GetAsString();
      memo = OptionTextMemo_Field(i, true)->GetAsString();
    }
    result += company.GetGeCtrlString(inventory::kOptionCaptionBase + i) + u":\t" + option + u"\t" +
              memo + u"\n";
  }
}

}  // namespace brennic
