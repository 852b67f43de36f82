// The person register's rules: what a typed number fills in, the checks of a row, and the post
// and delete that keep the party's other rows, the link row, the subscription link and the
// paying customer in step, each in one transaction.
#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/date_parsing.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/issue_numbers.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/person_controller.h"
#include "tables/ge/person_mirror_fields.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kNumberIndex = 2;
constexpr int32_t kAliasNumberIndex = 37;
constexpr int32_t kSubscriptionIndex = 12;
constexpr int16_t kStatusRecordNotFound = 4;

String WithoutLeadingBlanks(const String& text) {
  size_t start = 0;
  while (start < text.size() && text[start] <= u' ') ++start;
  return text.substr(start);
}

bool SameText(const String& a, const String& b) {
  return CompareTextIcelandic(Trim(a), Trim(b)) == 0;
}

// Runs action over the register's other rows of number (index 2), the range cancelled after.
void ForOtherRowsOfNumber(TvqTable& persons, const String& number, int32_t ownRecordId,
                          const std::function<bool(TvqTable&)>& action) {
  persons.SetIndexNumber(kNumberIndex);
  persons.SetRange({Variant::Str(number)});
  try {
    persons.First();
    while (!persons.Eof()) {
      const bool other = persons.vqFieldByName(u"RecordId")->GetAsInteger() != ownRecordId &&
                         !TTableGePerson::IsStandalonePersonType(
                             persons.vqFieldByName(u"PersonType")->GetAsInteger());
      // An action that deleted the row has moved on to the next one.
      if (!other || !action(persons)) persons.Next();
    }
  } catch (...) {
    persons.CancelRange();
    throw;
  }
  persons.CancelRange();
}

}  // namespace

// --- the subscription link and the filter by subscription ---

bool TTableGePerson::HasSubscriptionLink() {
  String number;
  if (!ORFEEExtraNumber.empty()) {
    number = ORFEEExtraNumber;
    PersonLinks();
  } else {
    number = fExtraNumberFilter;
  }
  if (number.empty() || fPersonLinks == nullptr || fObj == nullptr) return false;
  TTableGePersonLink& links = *fPersonLinks;
  const int32_t type = fObj->PersonType()->GetAsInteger();
  const String personNumber = Trim(fObj->Number()->GetAsString());
  links.SetIndexNumber(kSubscriptionIndex);
  links.FindNearest({Variant::Str(number), Variant::Integer(type), Variant::Str(personNumber)},
                    false);
  if (links.Eof() || links.BufCount() == 0) return false;
  GePersonLinkObject& link = *links.Obj();
  return link.ToPersonType()->GetAsInteger() == type &&
         SameText(link.ExtraLinkNumber()->GetAsString(), number) &&
         SameText(link.ToNumber()->GetAsString(), personNumber);
}

void TTableGePerson::ActivateFilterLinkOnExtraNumber(const String& number) {
  if (number.empty()) {
    if (!fExtraNumberFilter.empty()) SetOnFilterRecord(std::move(fPrevFilterRecord));
    fPrevFilterRecord = nullptr;
  } else if (fExtraNumberFilter.empty()) {
    PersonLinks();
    fPrevFilterRecord = OnFilterRecord;
    SetOnFilterRecord([this](DataSetCore& dataSet, bool& accept) {
      if (!fExtraNumberFilter.empty() && fPersonLinks != nullptr && fPersonLinks->Active()) {
        accept = HasSubscriptionLink();
      }
      if (accept && fPrevFilterRecord) fPrevFilterRecord(dataSet, accept);
    });
  }
  fExtraNumberFilter = number;
}

// --- typed values ---

void TTableGePerson::FillFromNumber(TvqField& field) {
  const String number = Trim(field.GetAsString());
  if (!IsValidIdNumber(ToAnsi(number))) return;
  fObj->SSNumber()->SetAsString(number);
  if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(number))) {
    fObj->BirthDate()->SetAsDate(birth);
  }
  if (State() != dsInsert) return;
  TTableGePerson& lookup = LookupPersons();
  const bool alias = &field == fObj->AliasNumber();
  lookup.SetIndexNumber(alias ? kAliasNumberIndex : kNumberIndex);
  if (lookup.Findkey({Variant::Str(number)})) {
    TPersonController::AssignFieldsValues(lookup, *this);
    return;
  }
  TvqDefaultDatabase& company = ge::Company(*this);
  const String registryNumber = WithoutLeadingBlanks(field.GetAsString());
  if (!company.NationNumberExists(registryNumber, false)) return;
  TvqTable& nation = tables::NationTable(company);
  fObj->FullName()->SetAsString(nation.vqFieldByName(u"Name")->GetAsString());
  fObj->Gender()->SetAsVariant(nation.vqFieldByName(u"Gender")->GetAsVariant());
  fObj->Address1()->SetAsString(nation.vqFieldByName(u"Address")->GetAsString());
  fObj->ZipCode()->SetAsString(nation.vqFieldByName(u"Zipcode")->GetAsString());
  fObj->SSNumber()->SetAsString(nation.vqFieldByName(u"PersIdNumber")->GetAsString());
}

void TTableGePerson::DateFromIssue(const TvqField& issue, const char16_t* dateField) {
  if (ORFEEExtraNumber.empty()) return;
  TvqDefaultDatabase& company = ge::Company(*this);
  const String text = issue.GetAsString();
  int32_t date = company.OrSubscriptionDateFromIssue(ORFEEExtraNumber, text);
  if (date == 0 && text.size() == 6) {
    date = company.OrSubscriptionDateFromIssue(ORFEEExtraNumber, text.substr(2, 4));
  }
  if (date != 0) SubscriptionField(dateField)->SetAsDate(static_cast<uint32_t>(date));
}

void TTableGePerson::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr) return;
  if (&field == fObj->Number() || &field == fObj->AliasNumber()) {
    FillFromNumber(field);
  } else if (&field == fObj->SSNumber()) {
    if (const uint32_t birth = IdNumberToBirthDateRec(ToAnsi(Trim(field.GetAsString())))) {
      fObj->BirthDate()->SetAsDate(birth);
    }
  } else if (&field == fObj->SyncARCustGEPerAddresses()) {
    if (field.GetAsBoolean()) fObj->UseARCustContactInfo()->SetAsBoolean(false);
  } else if (&field == fObj->UseARCustContactInfo()) {
    if (field.GetAsBoolean()) fObj->SyncARCustGEPerAddresses()->SetAsBoolean(false);
  } else if (field.FieldName() == u"GEPLinkIssueFrom") {
    DateFromIssue(field, u"GEPLinkDateFrom");
  } else if (field.FieldName() == u"GEPLinkIssueTo") {
    DateFromIssue(field, u"GEPLinkDateTo");
  }
}

// --- checks ---

void TTableGePerson::ValidateIssues(TValidationMessages& messages) {
  for (const char16_t* name : kIssueFieldsInCheckOrder) {
    TvqField* field = SubscriptionField(name);
    const AnsiStr value = ToAnsi(field->GetAsString());
    if (!IsValidIssueNumber(value, false)) {
      messages.FailFormatted(field->DisplayLabel() + u" " + IssueNumberErrorText(value), field);
    }
  }
  TvqField* from = SubscriptionField(u"GEPLinkIssueFrom");
  TvqField* to = SubscriptionField(u"GEPLinkIssueTo");
  TvqField* trialFrom = SubscriptionField(u"GEPLinkIssueTrialFrom");
  TvqField* trialTo = SubscriptionField(u"GEPLinkIssueTrialTo");
  const String fromText = from->GetAsString(), toText = to->GetAsString();
  const String trialFromText = trialFrom->GetAsString(), trialToText = trialTo->GetAsString();
  const auto order = [&](TvqField* field, const char16_t* text, int32_t id, TvqField* other) {
    messages.FailFormatted(
        field->DisplayLabel() + u" " + FormatCatalogMessage(text, {}, id) + other->DisplayLabel(),
        field);
  };
  if (!toText.empty() && toText < fromText) {
    order(to, u"þarf að koma fyrir seinna en ", 3029571, from);
  }
  if (trialFromText.empty() && trialToText.empty()) return;
  if (trialToText < trialFromText) {
    order(trialTo, u"þarf að koma fyrir seinna en ", 3029572, trialFrom);
  }
  const bool trialWhollyBefore = !trialToText.empty() && fromText > trialToText;
  if (trialFromText < fromText && !trialWhollyBefore) {
    order(trialFrom, u"þarf að koma fyrir seinna en ", 3029573, from);
  }
  if (!toText.empty() && trialToText > toText) {
    order(trialTo, u"þarf að koma fyrir fyrr en ", 3029574, to);
  }
}

void TTableGePerson::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (ge::Company(*this).GetGeCtrlNumber(ge::kSubscriptionBuildType) != 0) ValidateIssues(messages);
  if (fObj->PersonType()->GetAsInteger() == kMeetingAttendee &&
      Trim(fObj->Email()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn netfang", 3047550, fObj->Email());
  }
  messages.RaiseIfAny();
}

bool TTableGePerson::CanDelete(String& errorText) {
  if (fLastLinkFound && fLinkTable) return fLinkTable->CanDelete(errorText);
  return TvqTable::CanDelete(errorText);
}

// --- delete and post ---

void TTableGePerson::DeleteSameNumberPersons() {
  if (IsStandalonePersonType(fPersonType)) return;
  ForOtherRowsOfNumber(LookupPersons(), Trim(fObj->Number()->GetAsString()),
                       fObj->RecordId()->GetAsInteger(), [](TvqTable& row) {
                         row.Delete();
                         return true;
                       });
}

void TTableGePerson::SyncSameNumberPersons() {
  if (IsStandalonePersonType(fPersonType)) return;
  ForOtherRowsOfNumber(LookupPersons(), Trim(fObj->Number()->GetAsString()),
                       fObj->RecordId()->GetAsInteger(), [this](TvqTable& row) {
                         auto& other = static_cast<TTableGePerson&>(row);
                         other.Edit();
                         TPersonController::AssignFieldsValues(*this, other);
                         other.Post();
                         return false;
                       });
}

void TTableGePerson::InternalDelete() {
  // The rows of the party's other roles go with it by the plain delete: the look-up register
  // does not run these rules again.
  if (BoolProp(tbpIsUsedAsLookupTable)) {
    TvqTable::InternalDelete();
    return;
  }
  RunInTransaction(*Database(), [&] {
    DeleteSameNumberPersons();
    DoLookupFields();
    if (fLastLinkFound && fLinkTable) fLinkTable->Delete();
    ge::Company(*this).TableDeleteGePersonLink(fObj->PersonType()->GetAsInteger(),
                                               Trim(fObj->Number()->GetAsString()));
    TvqTable::InternalDelete();
  });
}

void TTableGePerson::InternalPost() {
  if (BoolProp(tbpIsUsedAsLookupTable)) {
    TvqTable::InternalPost();
    return;
  }
  RunInTransaction(*Database(), [&] {
    SyncSameNumberPersons();
    switch (fPersonType) {
      case kProspect:
        if (fLinkTable) TPersonController::UpdateProspect(*this, *fLinkTable);
        break;
      case kCustomer:
      case kGrantRecipient:
      case kMember:
        if (fLinkTable) TPersonController::UpdateCustomer(*this, *fLinkTable);
        break;
      case kSubscriber:
        PostSubscriber();
        break;
      default:
        break;
    }
    TvqTable::InternalPost();
  });
}

void TTableGePerson::PostSubscriber() {
  if (SkipCustomerUpdate) return;
  if (!fExtraNumberFilter.empty() || !ORFEEExtraNumber.empty()) {
    bool mirrorModified = false;
    for (const SubscriptionMirrorField& def : SubscriptionMirrorFields()) {
      mirrorModified = mirrorModified || SubscriptionField(def.name)->Modified();
    }
    if (mirrorModified || State() == dsInsert) PostSubscriptionLink();
  }
  if (fObj->SyncARCustGEPerAddresses()->GetAsBoolean()) UpdatePayingCustomer(true);
  if (fObj->UseARCustContactInfo()->GetAsBoolean()) UpdatePayingCustomer(false);
}

void TTableGePerson::PostSubscriptionLink() {
  TTableGePersonLink& links = PersonLinks();
  GePersonLinkObject& link = *links.Obj();
  if (State() == dsInsert) {
    links.Insert();
    link.FromPersonType()->SetAsInteger(kCustomer);
    link.FromNumber()->SetAsString(ORMFeeMember);
    link.ToPersonType()->SetAsInteger(kSubscriber);
    link.ToNumber()->SetAsString(fObj->Number()->GetAsString());
    link.ORMemFeeRecordId()->SetAsInteger(MemFeeRecordId);
    link.ExtraLinkNumber()->SetAsString(ORFEEExtraNumber);
  } else {
    if (!HasSubscriptionLink()) {
      RaiseDatabaseError(u"Record not found table \"%s\"", {links.DisplayName()},
                         kStatusRecordNotFound);
    }
    links.Edit();
    link.ORMemFeeRecordId()->SetAsInteger(
        SubscriptionField(u"GEPLinkORMemFeeRecordId")->GetAsInteger());
  }
  fObj->Inactive()->SetAsBoolean(SubscriptionField(u"GEPLinkInactive")->GetAsBoolean());
  for (const SubscriptionMirrorField& def : SubscriptionMirrorFields()) {
    if (String(def.linkField) == u"ORMemFeeRecordId") continue;
    links.vqFieldByName(def.linkField)->SetAsVariant(SubscriptionField(def.name)->GetAsVariant());
  }
  links.Post();
}

// Which customer pays: the FromNumber of the row the person-link table stands on (after the
// subscription link was posted or looked up; else simply its current row).
void TTableGePerson::UpdatePayingCustomer(bool addressOnly) {
  TTableARCustomer& customers = Customers();
  customers.GePersonRecordId = fObj->RecordId()->GetAsInteger();
  try {
    const String number = Trim(addressOnly ? PersonLinks().Obj()->FromNumber()->GetAsString()
                                           : fObj->AliasNumber()->GetAsString());
    customers.SetIndexNumber(1);
    if (!customers.Findkey({Variant::Str(number)})) {
      throw Exception(
          FormatCatalogMessage(u"Finn ekki skuldunaut með númer %s", {number}, 3028082));
    }
    if (addressOnly) {
      TPersonController::UpdateCustomerAddress(*this, customers);
    } else {
      TPersonController::UpdateCustomer(*this, customers);
    }
  } catch (...) {
    customers.GePersonRecordId = 0;
    throw;
  }
  customers.GePersonRecordId = 0;
}

}  // namespace brennic
