/*
 * Implements the table of links between two persons, which also carries subscription and relation
 * data. Opening it builds calculated fields that mirror the person at one end of the link, and
 * each look-up pass fills them from a second person table or through fCRMPerson. Posting a
 * subscriber link also brings the disabled flag of its member fee into line, judged over the links
 * that share the fee. The helper tables for that are made at the first post that needs them and
 * kept for later ones.
 */
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_person.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/member_fee_table.h"

namespace brennic {
namespace {

// PERSISTENT: the group kind of relations and the indexes the rules search.
constexpr int32_t kRelationGroups = 19;
// FeeDisabled ranges over this index with the fee's record id as the sole key value.
constexpr int32_t kMemberFeeIndex = 15;

// Date and issue fields are alternatives: DoCreateFields hides one set or the other, depending on
// how the company bills.
constexpr const char16_t* kDateFields[] = {u"DateFrom", u"DateTo", u"DateNextInvoiced"};
constexpr const char16_t* kIssueFields[] = {u"IssueFrom",    u"IssueTo",   u"IssueTrialFrom",
                                            u"IssueTrialTo", u"IssueLast", u"IssueNextInvoice"};

struct CalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
  bool color;
};
constexpr CalcField kCalcFields[] = {
    {u"SUBSCRDESC", ftString, 31, u"Áskrift", 3025708, false},
    {u"RelationDesc", ftString, 31, u"Mín tengslalýsing", 3028005, false},
    {u"RelationToDesc", ftString, 31, u"Viðkomandi tengslalýsing", 3027980, false},
    {u"RelationColor", ftInteger, 4, u"Mín tengsl litur", 3028006, true},
    {u"RelationToColor", ftInteger, 4, u"Viðk. tengsl litur", 3028007, true},
};

// Any nonzero control number means billing by issue. A table without a company database counts as
// billing by date, because the cast then gives null.
bool BillsByIssue(TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  return company != nullptr && company->GetGeCtrlNumber(ge::kSubscriptionBuildType) != 0;
}

}  // namespace

TTableGePersonLink::TTableGePersonLink()
    : TBoundTable(u"COMPANY", IDTABLEGEPERSONLINK), fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  fLookupPersons = new TTableGePerson();
  fLookupPersons->SetBoolProp(tbpIsUsedAsLookupTable, true);
}

// The helper tables are raw pointers because who deletes them depends on the database. While it is
// being destroyed, tables attached to it are not deleted here. The look-up table gets its database
// in InternalOpen, so if this table was never opened it has none and is deleted here in either
// case.
TTableGePersonLink::~TTableGePersonLink() {
  const bool destroying = Database() && Database()->Destroying();
  if (!destroying || fLookupPersons->Database() == nullptr) delete fLookupPersons;
  if (destroying) return;
  delete fOtherLinks;
  delete fMemberFees;
}

// --- fields ---

// One look-up field per field of the person table, named after it with "_".
void TTableGePersonLink::AddPersonMirror() {
  // Just stored fields are mirrored; the person table's own calculated fields are skipped. A field
  // Number, for example, is shown here as Number_.
  for (int i = 0; i < fLookupPersons->FieldCount(); ++i) {
    auto* field = dynamic_cast<TvqField*>(fLookupPersons->Fields(i));
    if (field == nullptr || field->FieldKind() != fkData) continue;
    AddLookupField(field->FieldName() + u"_", field->DisplayLabel(), field->DataType(),
                   field->GetSize(), field, false, 0, 0);
  }
}

void TTableGePersonLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // UseCRMPerson must keep its value from here on: DoCreateFields and DoLookupFields branch on it
  // again and expect the fields created by the same branch.
  if (UseCRMPerson) {
    fCRMPerson->DoCreateCalcFields(u"_", String());
  } else {
    AddPersonMirror();
  }
  for (const CalcField& def : kCalcFields) {
    AddLookupField(def.name, FormatCatalogMessage(def.label, {}, def.labelId), def.type, def.size,
                   nullptr, false, 0, 0);
  }
}

void TTableGePersonLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GePersonLinkObject& link = *Obj();
  link.FromNumber()->StringRJust = true;
  link.ToNumber()->StringRJust = true;
  link.Quantity()->Decimals = 0;
  ge::Hide(*link.CheckSelection1());
  if (UseCRMPerson) {
    fCRMPerson->DoCreateFields();
  } else {
    // Binds a person record object to the mirror fields, so that its slot i stands for the same
    // column as slot i of the look-up table's record. DoLookupFields copies by that position. A
    // slot can be null.
    fGePersonObj = &static_cast<GePersonObject&>(
        LinkObjToCalcFields(std::make_unique<GePersonObject>()));
    for (size_t i = 0; i < fGePersonObj->SlotCount(); ++i) {
      if (TvqField* mirror = fGePersonObj->Slot(i)) mirror->SetActive(true);
    }
  }
  for (const CalcField& def : kCalcFields) {
    if (def.color) vqFieldByName(def.name, true)->FieldOptions = foColorCombox;
  }
  for (const char16_t* name : kIssueFields) vqFieldByName(name)->MaxInputLength = 6;
  // The unused set is hidden, not left out, so its fields can still be reached by name.
  if (BillsByIssue(*this)) {
    for (const char16_t* name : kDateFields) ge::Hide(*vqFieldByName(name));
  } else {
    for (const char16_t* name : kIssueFields) ge::Hide(*vqFieldByName(name));
    ge::Hide(*link.IssueTrialDiscountPercent());
  }
}

// --- open, close and new rows ---

void TTableGePersonLink::InternalOpen() {
  // The look-up table opens before this one because AddPersonMirror walks its fields to create the
  // mirrors.
  fLookupPersons->SetDatabase(Database());
  fLookupPersons->Open();
  TBoundTable::InternalOpen();
  if (fUsedForRelations) {
    Obj()->ExtraLinkNumber()->SetDisplayLabel(FormatCatalogMessage(u"Tengsl mín", {}, 3028008));
  }
}

void TTableGePersonLink::InternalClose() {
  TBoundTable::InternalClose();
  fLookupPersons->Close();
}

void TTableGePersonLink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // A new link starts with quantity 1 and today's date in UTC, which can differ from the local
  // date around midnight.
  Obj()->Quantity()->SetAsFloat(1);
  Obj()->DateFrom()->SetAsDate(UtcTodayRec());
}

// --- look-ups ---

void TTableGePersonLink::RelationGroup(const TvqField& code, TvqField* description,
                                       TvqField* color) {
  if (!description->Active() && !color->Active()) return;
  TvqDefaultDatabase& company = ge::Company(*this);
  description->SetAsString(company.GeGroupsName(kRelationGroups, code.GetAsString()));
  // The colour is read from the row the groups table stands on after GeGroupsName, so the name has
  // to be fetched first.
  color->SetAsInteger(tables::GeGroupsTable(company).vqFieldByName(u"Color")->GetAsInteger());
}

void TTableGePersonLink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  GePersonLinkObject* link = Obj();
  if (link == nullptr) return;
  if (UseCRMPerson) {
    // LookupFrom picks which end of the link is shown; type and number together form the search
    // key.
    TvqField* type = LookupFrom ? link->FromPersonType() : link->ToPersonType();
    TvqField* number = LookupFrom ? link->FromNumber() : link->ToNumber();
    fCRMPerson->DoOnLookupfields(type->GetAsInteger(), number->GetAsString(), String());
  } else if (GePersonObjActive && fGePersonObj != nullptr && fLookupPersons->Active()) {
    TvqField* type = LookupFrom ? link->FromPersonType() : link->ToPersonType();
    TvqField* number = LookupFrom ? link->FromNumber() : link->ToNumber();
    fLookupPersons->SetIndexNumber(ge::kPersonIndex);
    const bool found = fLookupPersons->Findkey(
        {Variant::Integer(type->GetAsInteger()), Variant::Str(number->GetAsString())});
    GePersonObject& person = *fLookupPersons->Obj();
    for (size_t i = 0; i < fGePersonObj->SlotCount(); ++i) {
      TvqField* mirror = fGePersonObj->Slot(i);
      if (mirror == nullptr) continue;
      if (found && i < person.SlotCount() && person.Slot(i) != nullptr) {
        mirror->SetAsVariant(person.Slot(i)->GetAsVariant());
      } else {
        // Without a match the mirrors are emptied, so the person of an earlier row does not stay
        // on show.
        mirror->Clear();
      }
    }
  }
  TvqDefaultDatabase& company = ge::Company(*this);
  if (TvqField* subscription = SubscrDesc(); subscription->Active()) {
    subscription->SetAsString(company.ORFeeHeadName(link->ExtraLinkNumber()->GetAsString()));
  }
  // ExtraLinkNumber serves two purposes: it was read as a subscription code above, and in a
  // relation row it is the code of this side's group, with RelationLinkType as the other side's.
  if (link->RelationRecordId()->GetAsInteger() != 0) {
    RelationGroup(*link->ExtraLinkNumber(), RelationDesc(), RelationColor());
    RelationGroup(*link->RelationLinkType(), RelationToDesc(), RelationToColor());
  }
}

// --- post ---

// The fee stays disabled only while every other link of it is inactive too.
bool TTableGePersonLink::FeeDisabled() {
  // An active link settles the answer without a search, judged by the value about to be posted.
  if (!Obj()->Inactive()->GetAsBoolean()) return false;
  if (!fOtherLinks) fOtherLinks = ge::Company(*this).Factory<TTableGePersonLink>().release();
  const int32_t fee = Obj()->ORMemFeeRecordId()->GetAsInteger();
  const int32_t own = Obj()->RecordId()->GetAsInteger();
  bool disabled = true;
  fOtherLinks->SetIndexNumber(kMemberFeeIndex);
  fOtherLinks->SetRange({Variant::Integer(fee)});
  try {
    for (fOtherLinks->First(); !fOtherLinks->Eof(); fOtherLinks->Next()) {
      GePersonLinkObject& other = *fOtherLinks->Obj();
      // The row's own stored copy is skipped, since it may still hold the flag from before this
      // post. If link 1 is being made inactive while link 2 of the same fee is active, the loop
      // passes 1, stops at 2 and the fee stays enabled.
      if (other.RecordId()->GetAsInteger() != own && !other.Inactive()->GetAsBoolean()) {
        disabled = false;
        break;
      }
    }
  } catch (...) {
    // fOtherLinks is kept for later posts, so the range is lifted on the error path as well.
    fOtherLinks->CancelRange();
    throw;
  }
  fOtherLinks->CancelRange();
  return disabled;
}

void TTableGePersonLink::InternalPost() {
  GePersonLinkObject& link = *Obj();
  const int32_t fee = link.ORMemFeeRecordId()->GetAsInteger();
  // The fee is left alone when the caller has set UpdatingFromORMemberFee, when the receiving
  // person is not of type 10, or when the link names no fee.
  if (UpdatingFromORMemberFee || link.ToPersonType()->GetAsInteger() != 10 || fee == 0) {
    TBoundTable::InternalPost();
    return;
  }
  const bool disabled = FeeDisabled();
  if (!fMemberFees) {
    fMemberFees = ge::Company(*this).Factory<TTableORMemberFee>().release();
    // Only the flag changes: the fee row's shown fields are not read.
    fMemberFees->SetBoolProp(tbpDoNotCalcFields, true);
  }
  // Fee and link are written in one transaction, so a failed link post does not leave the fee's
  // flag changed on its own.
  RunInTransaction(*Database(), [&] {
    fMemberFees->SetIndexNumber(0);
    // A missing fee row is no error: the link is still posted. A fee that already has the right
    // flag is not posted again.
    if (fMemberFees->Findkey({Variant::Integer(fee)}) &&
        fMemberFees->Obj()->IsDisabled()->GetAsBoolean() != disabled) {
      fMemberFees->Edit();
      fMemberFees->Obj()->IsDisabled()->SetAsBoolean(disabled);
      fMemberFees->Post();
    }
    TBoundTable::InternalPost();
  });
}

}  // namespace brennic
