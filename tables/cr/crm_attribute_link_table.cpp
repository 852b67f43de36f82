/*
 * Shows, for each link between a CRM party and an attribute value, the party's details and the
 * texts of the attribute and value. DoLookupFields passes the party to the CRM person object,
 * while DoOnCalcFields finds the link's head and value in two tables this class opens for itself
 * on first need and frees in its destructor. A linked master head is a separate matter: it narrows
 * the rows to its own links and supplies the head id of new ones. Posting and deleting run in a
 * transaction.
 */
#include "tables/cr/crm_attribute_link_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "vocabulary/account_owner_groups.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the parties of every CRM link type and the value list of the value
// types.
constexpr int32_t kPartyView = 13569;
constexpr int32_t kValueTypeList = 297;
constexpr int32_t kLinksOfHead = 1;   // (HeadId, LineId)
constexpr int32_t kHeadById = 0;      // heads by RecordId
// LineId alone does not identify a value, so searches on this index give both parts.
constexpr int32_t kValueOfHead = 6;   // values by (HeadId, LineId)

struct CalcFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* caption;  // null: none
  int32_t captionId;
};
// The order is tied to the bound array in DoCreateFields, which pairs its pointers with these rows
// by position. A row added, moved or removed here needs the same change there.
constexpr CalcFieldDef kCalcFields[] = {
    {u"Attribute", ftString, 21, u"Eiginleiki", 3021060},
    {u"AttributeDescription", ftString, 61, u"El. lýsing", 3021061},
    {u"AttributeIsActive", ftBoolean, 1, u"El virkt", 3021062},
    {u"AttributeAttributeTypeInput", ftInteger, 4, u"El. tegund", 3021063},
    {u"AttributeAllowMultiSelection", ftBoolean, 1, u"El. margskrá", 3021064},
    {u"AttributeValue", ftString, 61, u"Gildi", 3021065},
    {u"AttributeValueDescription", ftString, 61, u"Lýsing (gildi)", 3021066},
    // Defined and never filled.
    {u"AttributeAndValues", ftString, 201, nullptr, 0},
    {u"AttributeLookupTable", ftString, 21, u"Uppfl.tafla", 3038738},
    {u"AttributeLookupDescription", ftString, 31, u"Uppfl.töflugildi", 3038739},
};

// The value's text by the head's value type; other types show nothing.
String ValueText(const CRAttributeLineObject& value, int32_t type) {
  // One value row has a separate column per type, and only the column matching the head's type is
  // read: with kDate the text comes from ValueDate, whatever the other columns hold.
  switch (type) {
    case TTableCRAttributeLine::kText:
      return value.ValueString()->GetAsString();
    case TTableCRAttributeLine::kWholeNumber:
      return value.ValueLongInt()->GetAsString();
    case TTableCRAttributeLine::kNumber:
      return value.ValueDouble()->GetAsString();
    case TTableCRAttributeLine::kDate:
      return value.ValueDate()->GetAsString();
    default:
      return String();
  }
}

// Accepts null pointers and passes over them, so it can be asked about fields not yet bound.
bool AnyActive(std::initializer_list<const TvqField*> fields) {
  for (const TvqField* field : fields) {
    if (field != nullptr && field->Active()) return true;
  }
  return false;
}

}  // namespace

TTableCRAttributeLink::TTableCRAttributeLink()
    : TBoundTable(u"COMPANY", IDTABLECRMATTRIBUTELINK),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

// Unlinking comes first, so that the master head no longer points to this table as its detail once
// it is gone. The two own tables are freed after that, while Database() can still be asked for.
TTableCRAttributeLink::~TTableCRAttributeLink() {
  LinkMaster(nullptr);
  crm::FreeOwned(fHeads, Database());
  crm::FreeOwned(fValues, Database());
}

void TTableCRAttributeLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  for (const CalcFieldDef& def : kCalcFields) {
    const String caption =
        def.caption == nullptr ? String() : FormatCatalogMessage(def.caption, {}, def.captionId);
    AddLookupField(def.name, caption, def.type, def.size, nullptr, false, 0, 0);
  }
}

void TTableCRAttributeLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRAttributelinkObject& row = *Obj();
  fCRMPerson->DoCreateFields();
  row.CRMNumber()->Viewid = kPartyView;
  row.CRMNumber()->StringRJust = true;
  // One entry per row of kCalcFields, in the same order. The null at index 7 stands for
  // AttributeAndValues, which has no member pointer, and the loop skips it.
  TvqField** bound[] = {&fAttribute,          &fAttributeDescription,    &fAttributeIsActive,
                        &fAttributeTypeInput, &fAttributeAllowMultiSelection, &fAttributeValue,
                        &fAttributeValueDescription, nullptr,            &fAttributeLookupTable,
                        &fAttributeLookupDescription};
  for (size_t i = 0; i < std::size(kCalcFields); ++i) {
    if (bound[i] == nullptr) continue;
    TvqField* field = vqFieldByName(kCalcFields[i].name, true);
    *bound[i] = field;
    // The calculation reads the link's head and value.
    field->OnActivate = [this](TvqField&) {
      Obj()->HeadId()->SetActive(true);
      Obj()->LineId()->SetActive(true);
    };
  }
  fAttributeTypeInput->SetComboKey(kValueTypeList);
  // DoLookupFields finds the party from link type and number together, so both fields are marked
  // as ones that lookups depend on.
  row.CRMLinkType()->LookupChangeField = true;
  row.CRMNumber()->LookupChangeField = true;
}

void TTableCRAttributeLink::LinkMaster(TTableCRAttributeHead* head) {
  // The old head is read before Link, which replaces it. When Link reports no change, neither head
  // is touched; otherwise the old one lets go of this table before the new one takes it as its
  // detail.
  TTableCRAttributeHead* previous = fMaster.Linked();
  if (!fMaster.Link(head, [this](TvqTable& dataSet) { AfterMasterScroll(&dataSet); })) return;
  if (previous != nullptr) previous->SetLinkDetail(nullptr);
  if (head != nullptr) head->SetLinkDetail(this);
}

void TTableCRAttributeLink::AfterMasterScroll(TvqTable* dataSet) {
  fMaster.Follow(kLinksOfHead, dataSet);
}

TTableCRAttributeHead& TTableCRAttributeLink::MasterHead() {
  return fMaster.Head(Obj()->HeadId()->GetAsInteger());
}

void TTableCRAttributeLink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // A row added under a linked head takes its head id from there, which places it among the links
  // shown.
  fMaster.FillHeadId(*Obj()->HeadId());
}

// Moves the cursor of the own head table, which stays open between calls. The row returned is
// therefore good only until the next search in that table.
TTableCRAttributeHead* TTableCRAttributeLink::LinkedHeadRow() {
  TTableCRAttributeHead* heads = OpenTableForDatabase(Database(), fHeads, false);
  return crm::PositionOn(*heads, kHeadById, {Obj()->HeadId()->GetAsInteger()}) ? heads : nullptr;
}

// Searched by head and value: value numbers repeat from one head to the next.
TTableCRAttributeLine* TTableCRAttributeLink::LinkedValueRow() {
  TTableCRAttributeLine* values = OpenTableForDatabase(Database(), fValues, false);
  const bool found = crm::PositionOn(
      *values, kValueOfHead, {Obj()->HeadId()->GetAsInteger(), Obj()->LineId()->GetAsInteger()});
  return found ? values : nullptr;
}

void TTableCRAttributeLink::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fAttribute == nullptr) return;
  TTableCRAttributeHead* head = nullptr;
  if (fAttribute->Active() && (head = LinkedHeadRow()) != nullptr) {
    const CRAttributeHeadObject& found = *head->Obj();
    fAttribute->SetAsString(found.Attribute()->GetAsString());
    fAttributeDescription->SetAsString(found.Description()->GetAsString());
    fAttributeIsActive->SetAsBoolean(found.IsActive()->GetAsBoolean());
    fAttributeTypeInput->SetAsInteger(found.AttributeTypeInput()->GetAsInteger());
    fAttributeAllowMultiSelection->SetAsBoolean(found.AllowMultiSelection()->GetAsBoolean());
  }
  // Spares the search in the value table when none of the four fields it feeds is active.
  if (!AnyActive({fAttributeValue, fAttributeValueDescription, fAttributeLookupTable,
                  fAttributeLookupDescription})) {
    return;
  }
  TTableCRAttributeLine* value = LinkedValueRow();
  if (value == nullptr) return;
  // A head found above is used again. Otherwise it is searched for only when the value's text is
  // wanted, since nothing else in ShowValue needs it.
  if (head == nullptr && fAttributeValue->Active()) head = LinkedHeadRow();
  ShowValue(*value, head);
}

// The value's text takes its type from the link's own head: with that head gone it stays empty
// rather than take the type of whatever head row is current.
void TTableCRAttributeLink::ShowValue(TTableCRAttributeLine& value, TTableCRAttributeHead* head) {
  const CRAttributeLineObject& row = *value.Obj();
  if (head != nullptr) {
    fAttributeValue->SetAsString(ValueText(row, head->Obj()->AttributeTypeInput()->GetAsInteger()));
  }
  // The description and the lookup texts come from the value row and the link, so they are shown
  // even when the head is gone.
  fAttributeValueDescription->SetAsString(row.Description()->GetAsString());
  const int32_t lookupTable = row.LookupTable()->GetAsInteger();
  String groupText;
  AccountOwnerGroupText(lookupTable, groupText);
  fAttributeLookupTable->SetAsString(groupText);
  TvqField& lookupNumber = *Obj()->LookupNumber();
  // Which table LookupNumber refers to is set by the value row, so the view is renewed for each
  // link calculated and not fixed once in DoCreateFields.
  lookupNumber.Viewid = lookupTable;
  fAttributeLookupDescription->SetAsString(DefaultDatabase(*this).LookupDescription(
      this, &lookupNumber, lookupNumber.GetAsString(), TvqRecordIdValue{}, lookupTable));
}

void TTableCRAttributeLink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (Obj() == nullptr) return;
  fCRMPerson->DoOnLookupfields(Obj()->CRMLinkType()->GetAsInteger(),
                               Obj()->CRMNumber()->GetAsString(), String());
}

void TTableCRAttributeLink::InternalDelete() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalDelete(); });
}

void TTableCRAttributeLink::InternalPost() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalPost(); });
}

}  // namespace brennic
