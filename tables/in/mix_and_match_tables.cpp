/*
 * Sets up, fills, validates, posts and deletes offers and their lines. A line stores its code in
 * one of three fields chosen by ItemPriceType, while the user works with a single shown field,
 * Number: DoFieldChange carries a typed Number to the stored field, and DoLookupFields carries the
 * stored code back. LinkMaster ties a line table to a head table by a pointer on each side and a
 * scroll handler. Posting or deleting a line first stamps the linked head inside the same
 * transaction.
 */
#include "tables/in/mix_and_match_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tables/in/price_rule_sides.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up views and the line index by head.
constexpr int32_t kViewCustomers = 8448;
constexpr int32_t kViewCustomerGroups = 8449;
constexpr int32_t kViewItemGroups = 9220;
constexpr int32_t kViewDiscountGroups = 9239;
constexpr int32_t kLinesByHead = 0;
constexpr int32_t kPercentDiscount = 1;

// Indexed by ItemPriceType, so the order must stay that of the cases in CodeOfType.
constexpr int32_t kNumberViews[] = {IDTABLEINITEMS, kViewItemGroups, kViewDiscountGroups};

// Only a trailing star counts: "AB*" is a pattern and skips the existence checks, "A*B" is an
// ordinary code. The empty test must come first, since back() needs a character.
bool IsPattern(const String& code) { return !code.empty() && code.back() == u'*'; }

}  // namespace

// --- heads ---

TTableInMixAndMatchHead::TTableInMixAndMatchHead()
    : TBoundTable(u"COMPANY", IDTABLEINMIXANDMATCHHEAD) {
  ChangeLogEntryIDField = u"Code";
}

void TTableInMixAndMatchHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InMixAndMatchHeadObject* obj = Obj();
  obj->Customer()->StringRJust = true;
  obj->Customer()->Viewid = kViewCustomers;
  obj->CustomerGroup()->Viewid = kViewCustomerGroups;
}

void TTableInMixAndMatchHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Expired", FormatCatalogMessage(u"Útrunnin", {}, 3051651), ftBoolean, 1,
                 nullptr, false, 0, 0);
}

void TTableInMixAndMatchHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqField* expired = vqFieldByName(u"Expired", true);
  // The comparison is strict, so an offer ending today has not expired yet. An empty date reads as
  // 0 and therefore shows as expired.
  if (expired->Active()) expired->SetAsBoolean(Obj()->DateTo()->GetAsDate() < UtcTodayRec());
}

void TTableInMixAndMatchHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const Variant head = Variant::Integer(RecordId()->GetAsInteger());
  RunInTransaction(*Database(), [&] {
    // The lines are found by the head's id through index 0 and go before the head, so no lines are
    // left pointing at a deleted head.
    company.TableDeleteTransactions(&NewTable<TTableInMixAndMatchLine>, kLinesByHead, {head});
    TBoundTable::InternalDelete();
  });
}

void TTableInMixAndMatchHead::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InMixAndMatchHeadObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (obj->Code()->GetAsString().empty()) {
    messages.Fail(u"Slá verður inn númer", 3047574, obj->Code());
  }
  TvqField* customer = obj->Customer();
  const String number = customer->GetAsString();
  // An empty customer and the field's own value for all customers both pass without a look-up.
  if (!number.empty() && number != AllCustomersValue(*customer) &&
      !company.CustomerExists(number, false)) {
    messages.Fail(u"Skuldunauturinn \"%s\" er ekki til", {customer->GetText(true)}, 3029910,
                  customer);
  }
  const String group = obj->CustomerGroup()->GetAsString();
  // Unlike the customer, the group may be a pattern, which names no single group and so cannot be
  // looked up.
  if (!group.empty() && !IsPattern(group) && !company.CustomerGroupExists(group, false)) {
    messages.Fail(u"Skuldunautaflokkurinn \"%s\" er ekki til", {group}, 3029912,
                  obj->CustomerGroup());
  }
  // Only the percent type needs a discount; the other types may be saved with zero.
  if (obj->MixDiscountType()->GetAsInteger() == kPercentDiscount &&
      IsZeroAmount(obj->Discount()->GetAsFloat())) {
    messages.Fail(u"Nauðsynlegt að fylla út afslátt", 3031517, obj->Discount());
  }
  const uint32_t dateTo = obj->DateTo()->GetAsDate();
  if (dateTo == 0) {
    messages.Fail(u"Fylla verður út gildir til", 3047575, obj->DateTo());
  } else if (dateTo < UtcTodayRec()) {
    messages.Warn(FormatCatalogMessage(u"Gildir til dagsetning er liðin", {}, 3047576),
                  warningMessage, obj->DateTo());
  }
  // The failures are raised only here, so the later checks still run after an earlier one has
  // failed.
  messages.RaiseIfAny();
}

// --- lines ---

TTableInMixAndMatchLine::TTableInMixAndMatchLine()
    : TBoundTable(u"COMPANY", IDTABLEINMIXANDMATCHLINE) {
  SetSeqNumberIndexNumber(kLinesByHead);
}

TTableInMixAndMatchLine::~TTableInMixAndMatchLine() {
  // The head holds a pointer to this table and a handler that captures it, so both must be undone
  // before the object goes. While the database itself is being destroyed the head is not touched.
  if (fHead != nullptr && !(Database() != nullptr && Database()->Destroying())) {
    LinkMaster(nullptr);
  }
}

void TTableInMixAndMatchLine::LinkMaster(TTableInMixAndMatchHead* head) {
  // Linking the same head again changes nothing, while null goes on to the unlinking below.
  if (head != nullptr && head == fHead) return;
  // The old head's pointer is cleared only if it still names this table; another line table may
  // have linked itself to that head since.
  if (fHead != nullptr && fHead->LineDetail() == this) fHead->LinkLineDetail(nullptr);
  fScrollLink.Link(head, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); });
  fHead = head;
  if (fHead != nullptr) fHead->LinkLineDetail(this);
}

void TTableInMixAndMatchLine::AfterMasterScroll(TvqTable& dataSet) {
  if (fHead == nullptr) return;
  // The index must be set before the range, whose values are read against it. A range on HeadId
  // alone takes in every RecId under that head.
  SetIndexNumber(kLinesByHead);
  const Variant head = Variant::Integer(fHead->RecordId()->GetAsInteger());
  SetRange({head}, {head});
  First();
  fScrollLink.RunPrevious(dataSet);
}

void TTableInMixAndMatchLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InMixAndMatchLineObject* obj = Obj();
  obj->ItemCode()->Viewid = IDTABLEINITEMS;
  obj->ItemGroup()->Viewid = kViewItemGroups;
  obj->DiscountGroupId()->Viewid = kViewDiscountGroups;
  HideField(obj->Quantity());
  // Null until this runs, which is why the other methods test the pointer before using it.
  fNumber = vqFieldByName(u"Number", true);
  fNumber->DataChangeEvent = true;  // the typed code goes to the field of the line's type
  fNumber->Viewid = IDTABLEINITEMS;
}

void TTableInMixAndMatchLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    const char16_t* caption;
    int32_t id;
    int32_t size;
  } shown[] = {{u"ItemDescription", u"Vörulýsing", 3029886, 41},
               {u"ItemGroupDescription", u"Nafn vöruflokks", 3029887, 41},
               {u"DiscountGroupDescription", u"Nafn afsláttarflokks", 3029888, 41},
               {u"Description", u"Lýsing", 3031519, 41},
               {u"Number", u"Númer", 3031518, 21}};
  for (const auto& s : shown) {
    AddLookupField(s.name, FormatCatalogMessage(s.caption, {}, s.id), ftString, s.size, nullptr,
                   false, 0, 0);
  }
}

// Returns null for a type outside 0 to 2. DoFieldChange, DoLookupFields and Validate then return
// early, so later code may rely on the type being in range.
TvqField* TTableInMixAndMatchLine::CodeOfType() const {
  InMixAndMatchLineObject* obj = Obj();
  switch (obj->ItemPriceType()->GetAsInteger()) {
    case 0: return obj->ItemCode();
    case 1: return obj->ItemGroup();
    case 2: return obj->DiscountGroupId();
    default: return nullptr;
  }
}

void TTableInMixAndMatchLine::UpdateNumberFieldViewID() {
  const int32_t type = Obj()->ItemPriceType()->GetAsInteger();
  // The range test guards the array index; with another type the former view stays.
  if (fNumber != nullptr && type >= 0 && type <= 2) fNumber->Viewid = kNumberViews[type];
}

void TTableInMixAndMatchLine::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  InMixAndMatchLineObject* obj = Obj();
  // A change of type only switches the view. The stored codes stay as they are until Number
  // changes.
  if (&field == obj->ItemPriceType()) {
    UpdateNumberFieldViewID();
    return;
  }
  if (&field != fNumber) return;
  TvqField* target = CodeOfType();
  if (target == nullptr) return;
  // The two codes of the other types are cleared, so only one is left. With type 1, typing "AB"
  // sets ItemGroup to "AB" and empties ItemCode and DiscountGroupId.
  for (TvqField* code : {obj->ItemCode(), obj->ItemGroup(), obj->DiscountGroupId()}) {
    if (code == target) {
      code->SetAsString(fNumber->GetAsString());
    } else {
      code->Clear();
    }
  }
}

void TTableInMixAndMatchLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  InMixAndMatchLineObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The value is passed as a callable so that the company is asked for a name only when the field
  // is active.
  auto fill = [&](const char16_t* name, auto&& value) {
    TvqField* field = vqFieldByName(name, true);
    if (field->Active()) field->SetAsString(value());
  };
  fill(u"ItemDescription", [&] { return company.ItemCodeName(obj->ItemCode()->GetAsString()); });
  fill(u"ItemGroupDescription",
       [&] { return company.ItemGroupName(obj->ItemGroup()->GetAsString()); });
  fill(u"DiscountGroupDescription",
       [&] { return company.DiscountGroupName(obj->DiscountGroupId()->GetAsString()); });
}

void TTableInMixAndMatchLine::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fNumber == nullptr || !fNumber->Active()) return;
  static const char16_t* const kDescriptions[] = {u"ItemDescription", u"ItemGroupDescription",
                                                  u"DiscountGroupDescription"};
  TvqField* code = CodeOfType();
  if (code == nullptr) return;
  fNumber->SetAsString(code->GetAsString());
  // Filling a shown field is not an edit by the user, so the modified mark is taken off again,
  // here and for Description.
  fNumber->SetModified(false);
  TvqField* description = vqFieldByName(u"Description", true);
  // The index is within the array because CodeOfType has already returned null for any type
  // outside 0 to 2.
  const String shown =
      vqFieldByName(kDescriptions[Obj()->ItemPriceType()->GetAsInteger()], true)->GetAsString();
  description->SetAsString(shown);
  description->SetModified(false);
}

void TTableInMixAndMatchLine::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (fHead != nullptr) Obj()->HeadId()->SetAsInteger(fHead->RecordId()->GetAsInteger());
  // DoCreateFields hides Quantity from the user, so a new line gets its value here.
  Obj()->Quantity()->SetAsFloat(1);
  if (fNumber != nullptr) fNumber->Viewid = IDTABLEINITEMS;
}

// Stamps the row the head table stands on, and does nothing when no head is linked. If the stamp
// fails, the head's edit is cancelled and the exception goes on, so the line change that called
// for it is not carried out either.
void TTableInMixAndMatchLine::StampHead() {
  if (fHead == nullptr) return;
  fHead->Edit();
  try {
    fHead->Obj()->RecordModified()->SetAsDateTime(CurrentClock().NowLocal());
    fHead->Post();
  } catch (...) {
    fHead->Cancel();
    throw;
  }
}

void TTableInMixAndMatchLine::InternalPost() {
  RunInTransaction(*Database(), [this] {
    StampHead();
    TBoundTable::InternalPost();
  });
}

void TTableInMixAndMatchLine::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    StampHead();
    TBoundTable::InternalDelete();
  });
}

// The code is the one typed into Number; a line read without its shown fields checks the code
// of its type.
void TTableInMixAndMatchLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqField* code = CodeOfType();
  if (code == nullptr) return;
  const String number =
      fNumber != nullptr && fNumber->Active() ? fNumber->GetAsString() : code->GetAsString();
  // Failures point at Number when it exists, even if the text checked came from the stored code.
  TvqField* named = fNumber != nullptr ? fNumber : code;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  switch (Obj()->ItemPriceType()->GetAsInteger()) {
    case 0:
      if (number.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út vörunúmer", 3029920, named);
      } else if (!company.ItemCodeExists(number, false)) {
        messages.Fail(u"Vörunúmerið \"%s\" er ekki til", {number}, 3029921, named);
      }
      break;
    case 1:
      if (number.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út vöruflokk", 3029922, named);
      } else if (!IsPattern(number) && !company.ItemGroupExists(number, false)) {
        messages.Fail(u"Vöruflokkurinn \"%s\" er ekki til", {number}, 3029923, named);
      }
      break;
    // Only type 2 gets here, as CodeOfType gave null for the types outside 0 to 2.
    default:
      if (number.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út afsláttarflokk", 3029924, named);
      } else if (!IsPattern(number) && !company.DiscountGroupExists(number, false)) {
        messages.Fail(u"Afsláttarflokkurinn \"%s\" er ekki til", {number}, 3029925, named);
      }
      break;
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
