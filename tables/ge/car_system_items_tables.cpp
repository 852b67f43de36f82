/*
 * Implements one request table over three files: the open class holds the behaviour, and the
 * processed and completed constructors only pass another table id. The long texts are not columns
 * of the row but memos keyed by table id, record id and a number per text. DoLookupFields loads
 * them into lookup fields, and InternalPost writes the changed ones once the row is stored. Field
 * changes fill in names and addresses from the company database, and Validate checks the party,
 * item and warehouse codes against it. Where ge::CompanyOf gives no company database, the memo,
 * numbering and lookup steps are skipped.
 */
#include "tables/ge/car_system_items_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: where the long texts are kept and how long they are.
constexpr int32_t kLongTextPage = 0;
constexpr int32_t kLongTextSize = 2001;
// The name finds the field, the label and labelId give its caption, and miscId is the part of the
// memo key that tells the five texts of one request apart. A changed miscId would no longer find
// the texts already stored.
struct LongTextDef {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  int32_t miscId;
};
// The position in this array is also the index into fLongTexts, so loading and posting pair field
// i with miscId i. Index 1, for example, is ROOT_CAUSE_DETAILS with memo number 101.
constexpr LongTextDef kLongTexts[TTableGeCARSystemItemsOpen::kLongTextCount] = {
    {u"DESCRIPTION_OF_ISSUE", u"Description of issue", 3039650, 100},
    {u"ROOT_CAUSE_DETAILS", u"Root cause details", 3039651, 101},
    {u"CORRECTIVE_ACTION", u"Corrective action", 3039652, 102},
    {u"PREVENTATIVE_ACTION", u"Preventative action", 3039653, 103},
    {u"INVESTIGATION_FINDINGS", u"Investigation findings", 3039654, 104},
};

constexpr int32_t kCarNumberSeries = 79;
constexpr int32_t kViewCustomers = 8448;
constexpr int32_t kViewVendors = 8704;
constexpr int32_t kViewItems = 9216;
constexpr int32_t kViewWarehouses = 9221;
constexpr int32_t kViewEmployees = 10250;
constexpr int32_t kViewPostCodes = 12032;

}  // namespace

TTableGeCARSystemItemsOpen::TTableGeCARSystemItemsOpen()
    : TTableGeCARSystemItemsOpen(IDTABLEGECAROPENED) {}

// The table id chosen here decides the file, the memo keys and whether new requests are numbered,
// as the methods below ask TableID().
TTableGeCARSystemItemsOpen::TTableGeCARSystemItemsOpen(int32_t tableId)
    : TBoundTable(u"COMPANY", tableId) {
  SetBoolProp(tbpUseDefaultRec, true);
}

TTableGeCARSystemItemsProcessed::TTableGeCARSystemItemsProcessed()
    : TTableGeCARSystemItemsOpen(IDTABLEGECARPROCESSED) {}

TTableGeCARSystemItemsCompleted::TTableGeCARSystemItemsCompleted()
    : TTableGeCARSystemItemsOpen(IDTABLEGECARCLOSED) {}

// --- fields ---

void TTableGeCARSystemItemsOpen::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // These fields hold no stored column; they stay without content until DoLookupFields reads the
  // memos.
  for (const LongTextDef& text : kLongTexts) {
    AddLookupField(text.name, FormatCatalogMessage(text.label, {}, text.labelId), ftString,
                   kLongTextSize, nullptr, false, 0, 0);
  }
}

void TTableGeCARSystemItemsOpen::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GECAREntryObject& obj = *Obj();
  obj.Customer()->Viewid = kViewCustomers;
  obj.Customer()->StringRJust = true;
  obj.Supplier()->Viewid = kViewVendors;
  obj.Supplier()->StringRJust = true;
  obj.ItemCode()->Viewid = kViewItems;
  for (TvqField* warehouse : {obj.Warehouse(), obj.WarehouseReturnTo(), obj.WarehouseRemoveFrom()}) {
    warehouse->Viewid = kViewWarehouses;
  }
  obj.AssignedUserId()->Viewid = kViewEmployees;
  obj.ZipCode()->Viewid = kViewPostCodes;
  // Decimals are the company's setting, so without a company database the fields keep their
  // defaults.
  if (TvqDefaultDatabase* company = ge::CompanyOf(*this)) {
    for (TvqField* quantity : {obj.QuantitySupplied(), obj.QuantityRejected(), obj.DefectiveQuantity()}) {
      company->SetQuantityDecimals(quantity);
    }
    company->SetAmountDecimals(obj.CreditAmountExclVAT(), false);
    company->SetAmountDecimals(obj.DebetAmountExclVAT(), false);
  }
  // The fields made in DoCreateCalcFields are cached here, so both name lists must agree.
  // RecordModifiedOnChange lets an edit to a text alone count as a change to the record.
  for (int i = 0; i < kLongTextCount; ++i) {
    fLongTexts[static_cast<size_t>(i)] = vqFieldByName(kLongTexts[i].name, true);
    fLongTexts[static_cast<size_t>(i)]->RecordModifiedOnChange = true;
  }
}

// --- long texts, numbers, post and delete ---

void TTableGeCARSystemItemsOpen::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  const int32_t recordId = RecordId()->GetAsInteger();
  for (int i = 0; i < kLongTextCount; ++i) {
    TvqField* text = fLongTexts[static_cast<size_t>(i)];
    // An inactive field is passed over, which also saves its memo read.
    if (text == nullptr || !text->Active()) continue;
    text->SetAsString(company->GetGeMemo(TableID(), recordId, kLongTexts[i].miscId, kLongTextPage));
    // Filling the field is not an edit. Were the flag left set, InternalPost would write back
    // every loaded text on each post.
    text->SetModified(false);
  }
}

// Only the open file numbers its requests: a moved request keeps its number.
void TTableGeCARSystemItemsOpen::DoBeforePost() {
  TvqField* number = Obj()->CARNumber();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  // An empty, zero or non-numeric number counts as missing and draws the next one from the series;
  // a request arriving with "57" keeps it. That covers a processed request moved back to the open
  // file, which is also an insert here.
  if (State() == dsInsert && TableID() == IDTABLEGECAROPENED && company != nullptr &&
      StrToIntDef(number->GetAsString(), 0) == 0) {
    number->SetAsString(IntToStr(company->GetNextGeNumbers(kCarNumberSeries)));
  }
  // Runs after the numbering, so that the base class already sees the final number.
  TBoundTable::DoBeforePost();
}

// The memos are written after the row, outside any transaction of their own: a failure there
// leaves the row posted with its older texts unless the caller's transaction rolls back.
void TTableGeCARSystemItemsOpen::InternalPost() {
  std::array<bool, kLongTextCount> modified{};
  std::array<String, kLongTextCount> texts;
  for (size_t i = 0; i < modified.size(); ++i) {
    // The write reads the row back into the buffer: the texts are taken before it.
    modified[i] = fLongTexts[i] != nullptr && fLongTexts[i]->Modified();
    if (modified[i]) texts[i] = fLongTexts[i]->GetAsString();
  }
  TBoundTable::InternalPost();
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  // Read only after the write, because a new row has no id of its own before it.
  const int32_t recordId = RecordId()->GetAsInteger();
  for (size_t i = 0; i < modified.size(); ++i) {
    // Unchanged texts are left alone, while a text the user emptied is still modified and is
    // written as an empty string.
    if (!modified[i]) continue;
    company->InsertUpdateGeMemo(TableID(), recordId, kLongTexts[i].miscId, kLongTextPage, texts[i],
                                ge::kMemoNoAction, Database());
  }
}

void TTableGeCARSystemItemsOpen::InternalDelete() {
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  // Taken while the row is still current, since the memos are found by this id.
  const int32_t recordId = RecordId()->GetAsInteger();
  // Memos and row go together: if deleting the row fails, the memos come back with the rollback
  // instead of being lost.
  RunInTransaction(*Database(), [&] {
    if (company != nullptr) company->DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

// --- field changes and state ---

// A party that is not found leaves no address of another party behind: the lines it would set
// are cleared.
void TTableGeCARSystemItemsOpen::PartyChanged(TvqField& field) {
  // Dereferenced unchecked, because DoFieldChange, the caller, has already returned when there is
  // no company.
  TvqDefaultDatabase& company = *ge::CompanyOf(*this);
  GECAREntryObject& obj = *Obj();
  const String number = field.GetAsString();
  // Fields are told apart by address; whatever is not the customer field is treated as the
  // supplier.
  if (&field == obj.Customer()) {
    const bool found = company.CustomerExists(number, false);
    obj.Name()->SetAsString(company.CustomerName(number));
    // No seek is made here: the address comes from the row the customer table stands on after the
    // lookups above. Another customer lookup put in between could bring in a wrong address.
    TvqTable* customers = found ? &tables::ARCustomerTable(company) : nullptr;
    const char16_t* from[] = {u"Address1", u"Address2", u"Address3", u"Address4"};
    TvqField* to[] = {obj.Address(), obj.Address2(), obj.Address3(), obj.Address4()};
    for (size_t i = 0; i < std::size(to); ++i) {
      to[i]->SetAsString(customers ? customers->vqFieldByName(from[i])->GetAsString() : String());
    }
  } else {
    const bool found = company.VendorExists(number, false);
    obj.Name()->SetAsString(company.VendorName(number));
    obj.Address()->SetAsString(
        found ? tables::APVendorTable(company).vqFieldByName(u"Address1")->GetAsString() : String());
  }
}

void TTableGeCARSystemItemsOpen::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  if (company == nullptr) return;
  GECAREntryObject& obj = *Obj();
  // The fields written below (names, address lines, item description) are none of the four tested
  // here, so even if setting them calls this method again, it cannot loop.
  if (&field == obj.Customer() || &field == obj.Supplier()) {
    PartyChanged(field);
  } else if (&field == obj.ItemCode()) {
    obj.ItemDescription()->SetAsString(company->ItemCodeName(field.GetAsString()));
  } else if (&field == obj.AssignedUserId()) {
    obj.AssignedUserName()->SetAsString(company->EmployeeName(IntToStr(field.GetAsInteger())));
  }
}

// A request's party counts as changed while it is missing, so that its check always runs.
void TTableGeCARSystemItemsOpen::StateChanged() {
  TBoundTable::StateChanged();
  // The state can change before the fields exist, hence the null test; outside insert and edit
  // there is nothing to check.
  if (Obj() == nullptr || (State() != dsInsert && State() != dsEdit)) return;
  const int32_t type = Obj()->CARType()->GetAsInteger();
  // The types pair with parties as in Validate: 1 and 3 need a customer, 2 a supplier. Any other
  // type marks neither field.
  if ((type == 1 || type == 3) && Obj()->Customer()->GetAsString().empty()) {
    Obj()->Customer()->SetModified(true);
  } else if (type == 2 && Obj()->Supplier()->GetAsString().empty()) {
    Obj()->Supplier()->SetModified(true);
  }
}

// --- validation: English texts built from pieces, the last failing field named ---

void TTableGeCARSystemItemsOpen::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  GECAREntryObject& obj = *Obj();
  String collected;
  TvqField* lastField = nullptr;
  // A message is either thrown at once or added to collected, so lastField only matters when the
  // checks run on to the end.
  auto fail = [&](const String& message, TvqField* field) {
    ThrowOrAddValidateMessage(message, field, collected);
    lastField = field;
  };
  using Exists = bool (TvqDefaultDatabase::*)(const String&, bool);
  // An empty code fails even without a company database; only the existence test needs one. For
  // the warehouse, an empty field gives "Warehouse must not be empty" and an unknown W9 gives
  // "Warehouse W9 does not exist".
  auto check = [&](TvqField* field, const String& prefix, Exists exists) {
    const String value = field->GetAsString();
    if (value.empty()) {
      fail(prefix + u"must not be empty", field);
    } else if (company != nullptr && !(company->*exists)(value, false)) {
      fail(prefix + value + u" " + u"does not exist", field);
    }
  };
  const int32_t type = obj.CARType()->GetAsInteger();
  if (type == 1 || type == 3) check(obj.Customer(), u"Customer ", &TvqDefaultDatabase::CustomerExists);
  if (type == 2) check(obj.Supplier(), u"Suppliear ", &TvqDefaultDatabase::VendorExists);
  // Type 3 needs a customer but no item code; the warehouse and both root cause fields are
  // demanded whatever the type.
  if (type == 1 || type == 2) check(obj.ItemCode(), u"Itemcode ", &TvqDefaultDatabase::ItemCodeExists);
  check(obj.Warehouse(), u"Warehouse ", &TvqDefaultDatabase::WarehouseExists);
  // Compared as a number, so an untouched "0" counts as not entered, just like an empty field.
  if (StrToIntDef(obj.RootCauseDepartment()->GetAsString(), 0) == 0) {
    fail(u"Root cause department must be entered", obj.RootCauseDepartment());
  }
  if (StrToIntDef(obj.RootCauseCategory()->GetAsString(), 0) == 0) {
    fail(u"Root cause category must be entered", obj.RootCauseCategory());
  }
  // Raises what was collected as one failure; with nothing collected, validation passes.
  ThrowValidateMessageIfNeeded(collected, lastField);
}

}  // namespace brennic
