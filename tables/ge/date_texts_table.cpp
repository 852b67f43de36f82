#include "tables/ge/date_texts_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/cr/crm_person.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kDateTextKinds = 543;
constexpr int32_t kViewMembers = 10569;
// A member number is kept right-aligned in this many characters.
constexpr int kMemberNumberWidth = 12;

bool MemberKind(int32_t kind) {
  return kind == TTableGeDateTexts::kLogGilding || kind == TTableGeDateTexts::kStarfsheiti;
}

}  // namespace

TTableGeDateTexts::TTableGeDateTexts() : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetUpCompanyTable(*this, IDTABLEGEDATETEXTS);
}

TTableGeDateTexts::~TTableGeDateTexts() = default;

void TTableGeDateTexts::SetAType(int32_t value) {
  fAType = value;
  TableDefRangeValue = value;
  if (MemberKind(value)) fCRMPersonType = kMemberPersonType;
  if (Active()) ApplyDateTextType();
}

void TTableGeDateTexts::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(u"_", String());
}

void TTableGeDateTexts::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fCRMPerson->DoCreateFields();
  fDefinition.saved = false;
}

void TTableGeDateTexts::InternalOpen() {
  TvqTable::InternalOpen();
  ApplyDateTextType();
  if (fCRMPersonType != kNoPersonType) return;
  fCRMPerson->HideAll();
  for (size_t id = 0; id < kCrmPersonFieldCount; ++id) {
    if (TvqField* field = fCRMPerson->Field(static_cast<CrmPersonField>(id))) HideField(field);
  }
}

void TTableGeDateTexts::ApplyDateTextType() {
  TvqField* number = vqFieldByName(u"Number");
  TvqField* description = vqFieldByName(u"Description");
  if (!fDefinition.saved) {
    fDefinition = {.saved = true,
                   .numberLabel = number->DisplayLabel(),
                   .maxInputLength = number->MaxInputLength,
                   .rightJustified = number->StringRJust,
                   .viewId = number->Viewid,
                   .descriptionOption = static_cast<uint8_t>(description->FieldOptions)};
  }
  number->SetDisplayLabel(fDefinition.numberLabel);
  number->MaxInputLength = fDefinition.maxInputLength;
  number->StringRJust = fDefinition.rightJustified;
  number->Viewid = fDefinition.viewId;
  description->FieldOptions = static_cast<TFieldOptions>(fDefinition.descriptionOption);

  SetDisplayName(ValueListText(kDateTextKinds, fAType, false));
  const String shortText = ValueListText(kDateTextKinds, fAType, true);
  if (!shortText.empty()) number->SetDisplayLabel(shortText);
  if (MemberKind(fAType)) {
    number->MaxInputLength = kMemberNumberWidth;
    number->StringRJust = true;
    number->Viewid = kViewMembers;
    description->FieldOptions = foLookup;
  }
}

void TTableGeDateTexts::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fCRMPersonType == kNoPersonType || fObj == nullptr) return;
  fCRMPerson->DoOnLookupfields(fCRMPersonType, vqFieldByName(u"Number")->GetAsString(), String());
}

void TTableGeDateTexts::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  vqFieldByName(u"AType")->SetAsInteger(fAType);
}

void TTableGeDateTexts::InternalPost() {
  const int32_t rowKind = vqFieldByName(u"AType")->GetAsInteger();
  if (rowKind != fAType && MemberKind(rowKind)) {
    TvqField* number = vqFieldByName(u"Number");
    number->SetAsString(FromAnsi(RightAlignShort(ToAnsi(number->GetAsString()), kMemberNumberWidth)));
  }
  TvqTable::InternalPost();
}

void TTableGeDateTexts::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* number = vqFieldByName(u"Number");
  const String text = number->GetAsString();
  if (text.empty()) messages.Fail(u"Fylla þarf út %s.", {number->DisplayLabel()}, 3025267, number);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (MemberKind(fAType) && company != nullptr && !company->ORMemberExists(text, false)) {
    messages.Fail(u"Félagi %s er ekki til.", {text}, 3038816, number);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
