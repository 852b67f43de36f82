#include "tables/or/member_movement_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/cr/crm_person.h"
#include "tables/or/member_dated_row_checks.h"
#include "tables/or/member_field_events.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the table ids of the look-ups the fields show, and the general-group types of a
// movement's kind and group.
constexpr int32_t kMovementViewMembers = 10569, kMovementViewCustomers = 8448,
                  kMovementViewGroups = 10336, kMovementViewItems = 9216;
constexpr int32_t kMovementKindGroupType = 14, kMovementGroupGroupType = 15;
// The kinds of party the person object fills its fields from.
constexpr int32_t kMovementPersonCustomer = 1, kMovementPersonMember = 11;
constexpr int32_t kMovementDescriptionSize = 31;

constexpr char16_t kMovementGroupNotFound[] = u"%s %s er ekki til.";

}  // namespace

TTableORMemberMovements::TTableORMemberMovements()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERMOVEMENTS),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

TTableORMemberMovements::~TTableORMemberMovements() = default;

void TTableORMemberMovements::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORMemberMovementsObject& row = *Obj();
  row.Member()->StringRJust = true;
  row.Member()->Viewid = kMovementViewMembers;
  row.Group()->Viewid = kMovementViewGroups;
  row.Group()->SubViewid = kMovementGroupGroupType;
  row.AType()->Viewid = kMovementViewGroups;
  row.AType()->SubViewid = kMovementKindGroupType;
  row.ItemCode()->Viewid = kMovementViewItems;
  // An open movement sorts after the ended ones.
  row.DateTo()->OnSort = CompareDateToValues;
  fCRMPerson->DoCreateFields();
  fATypeDesc = vqFieldByName(u"ATypeDesc", true);
  fGroupDesc = vqFieldByName(u"GroupDesc", true);
  for (TvqField* hidden : {row.SubType(), row.Serialnumber(), row.ItemCode()}) HideField(hidden);
  if (fUseCustomers) {
    row.Member()->SetDisplayLabel(FormatCatalogMessage(u"Skuldunautur", {}, 3041078));
    row.Member()->Viewid = kMovementViewCustomers;
  }
}

void TTableORMemberMovements::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  AddLookupField(u"ATypeDesc", FormatCatalogMessage(u"Heiti tegundar ferils", {}, 3026846),
                 ftString, kMovementDescriptionSize, nullptr, false, 0, 0);
  AddLookupField(u"GroupDesc", FormatCatalogMessage(u"Heiti flokks ferils", {}, 3026847),
                 ftString, kMovementDescriptionSize, nullptr, false, 0, 0);
}

void TTableORMemberMovements::DoLookupFields() {
  TBoundTable::DoLookupFields();
  ORMemberMovementsObject& row = *Obj();
  fCRMPerson->DoOnLookupfields(kMovementPersonMember, row.Member()->GetAsString(), String());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fATypeDesc->Active()) {
    fATypeDesc->SetAsString(company.GeGroupsName(kMovementKindGroupType, row.AType()->GetAsString()));
  }
  if (fGroupDesc->Active()) {
    fGroupDesc->SetAsString(
        company.GeGroupsName(kMovementGroupGroupType, row.Group()->GetAsString()));
  }
}

void TTableORMemberMovements::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberMovementsObject& row = *Obj();
  TValidationMessages messages(*this);
  // A customer's movements are checked against the members too.
  if (!CheckMemberDatedRow(*this, messages, {row.Member(), row.DateFrom(), row.DateTo()},
                           [&](const String& member, int32_t from) {
                             return company.ORMemberMovementsExists(member, from, false);
                           })) {
    messages.RaiseIfAny();
    return;
  }
  const struct {
    TvqField* field;
    int32_t groupType;
    int32_t messageId;
  } groups[] = {{row.AType(), kMovementKindGroupType, 3026842},
                {row.Group(), kMovementGroupGroupType, 3026843}};
  for (const auto& group : groups) {
    const String code = group.field->GetAsString();
    if (!OnlySpaces(code) && !company.GeGroupsExists(group.groupType, code)) {
      messages.Fail(kMovementGroupNotFound,
                    FormatArgs{group.field->DisplayLabel(), group.field->GetText(true)},
                    group.messageId, group.field);
    }
  }
  messages.RaiseIfAny();
}

TTableORVornakLog::TTableORVornakLog() : TBoundTable(u"COMPANY", IDTABLEORORVIKLOG) {}

void TTableORVornakLog::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Member()->StringRJust = true;
}

TTableORReportSample::TTableORReportSample()
    : TBoundTable(u"COMPANY", IDTABLEORREPORTSAMPLE),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

TTableORReportSample::~TTableORReportSample() = default;

void TTableORReportSample::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fCRMPerson->DoCreateFields();
}

void TTableORReportSample::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
}

void TTableORReportSample::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fCRMPerson->DoOnLookupfields(kMovementPersonCustomer, Obj()->Number()->GetAsString(), String());
}

TTableORRsk201::TTableORRsk201()
    : TBoundTable(u"COMPANY", IDTABLEORRSK201), fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

TTableORRsk201::~TTableORRsk201() = default;

void TTableORRsk201::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORRSK201Object& row = *Obj();
  fCRMPerson->DoCreateFields();
  row.Member()->StringRJust = true;
  row.RSKField149()->SetDisplayLabel(u"Reitur 149");
}

void TTableORRsk201::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(u"_Crm", String());
}

void TTableORRsk201::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fCRMPerson->DoOnLookupfields(kMovementPersonMember, Obj()->Member()->GetAsString(), String());
}

void TTableORRsk201::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ORRSK201Object& row = *Obj();
  TValidationMessages messages(*this);
  const String year = row.Year()->GetAsString();
  const String yearMessage = u"Almanaksár verður að vera fjögurra stafa ártal";
  // The two year checks are separate: a text that is neither gets the message twice.
  if (RemoveChar(year, u' ').size() != 4) messages.Fail(yearMessage, 3040084, row.Year());
  int32_t yearNumber = 0;
  if (!TryStrToInt(Trim(year), yearNumber)) messages.Fail(yearMessage, 3040084, row.Year());
  const String member = row.Member()->GetAsString();
  if (RemoveChar(member, u' ').empty()) {
    messages.Fail(u"Slá verður inn númer félagsmanns.", 3040085, row.Member());
  }
  if (!DefaultDatabase(*this).ORMemberExists(member, false)) {
    messages.Fail(u"Félagsmaður nr: %s er ekki til", FormatArgs{Trim(member)}, 3040086,
                  row.Member());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
