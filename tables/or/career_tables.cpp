#include "tables/or/career_tables.h"

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "tables/ar/workplace_tables.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/member_field_events.h"
#include "tables/or/member_workplace.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the table ids of the look-ups the fields show.
constexpr int32_t kViewMembers = 10569, kViewCustomers = 8448, kViewWorkplaces = 8505,
                  kViewDivisions = 8506, kViewJobTitles = 12052;
constexpr int32_t kCustomerLink = 1;
constexpr int32_t kDivisionsByWorkplace = 1;  // Customer, Workplace, Number
constexpr char16_t kUnknownWorkplaceName[] = u"[Heiti ekki til]";

constexpr char16_t kNotFound[] = u"\"%s\" er ekki til.";
constexpr char16_t kMustBePositive[] = u"\"%s\" þarf að vera stærra en 0.";

}  // namespace

TTableORMemCareerLookup::TTableORMemCareerLookup() : TBoundTable(u"COMPANY", IDTABLEORMEMCAREER) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableORMemCareerLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORMemberCareerHistoryObject& row = *Obj();
  for (TvqField* number : {row.Member(), row.Company(), row.Workplace(), row.WorkplaceDivision()}) {
    number->StringRJust = true;
  }
  row.Member()->Viewid = kViewMembers;
  row.Company()->Viewid = kViewCustomers;
  row.Workplace()->Viewid = kViewWorkplaces;
  row.WorkplaceDivision()->Viewid = kViewDivisions;
  row.JobTitleCode()->Viewid = kViewJobTitles;
  for (TvqField* changing : {row.Member(), row.Company(), row.Workplace()}) {
    changing->LookupChangeField = true;
  }
  row.DateTo()->OnSort = CompareDateToValues;
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    company->SetPercentDecimals(row.WorkPercentage());
    company->SetAmountDecimals(row.SalaryRate(), true);
    company->SetAmountDecimals(row.SalaryAmount(), true);
  }
  HideField(row.MembershipCompany());
  row.MembershipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
}

TTableORMemCareer::TTableORMemCareer()
    : fCRMPerson(std::make_unique<TCRMPerson>(*this)),
      fMemberWorkplace(std::make_unique<TMemberWorkplace>(*this)) {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  fCRMPerson->DoMemberExtra = false;
  fMemberWorkplace->SetIgnoreClosedRecords(true);
}

TTableORMemCareer::~TTableORMemCareer() { crm::FreeOwned(fDivisions, Database()); }

void TTableORMemCareer::DoCreateCalcFields() {
  TTableORMemCareerLookup::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  fMemberWorkplace->DoCreateCalcFields();
  AddLookupField(u"WorkplaceDivisionName", FormatCatalogMessage(u"Deildarheiti", {}, 3024116),
                 ftString, 31, nullptr, false, 0, 0);
  AddLookupField(u"LastORDateTo", FormatCatalogMessage(u"Dag. síð. skilagr.", {}, 3024117),
                 ftDateTime, 8, nullptr, false, 0, 0);
}

void TTableORMemCareer::DoCreateFields() {
  TTableORMemCareerLookup::DoCreateFields();
  fCRMPerson->DoCreateFields();
  fMemberWorkplace->DoCreateFields();
  fWorkplaceDivisionName = vqFieldByName(u"WorkplaceDivisionName", true);
  fLastORDateTo = vqFieldByName(u"LastORDateTo", true);
}

void TTableORMemCareer::DoOnNewRecord() {
  TTableORMemCareerLookup::DoOnNewRecord();
  Obj()->WorkPercentage()->SetAsFloat(100);
}

void TTableORMemCareer::DoOnCalcFields() {
  TTableORMemCareerLookup::DoOnCalcFields();
  if (fWorkplaceDivisionName == nullptr || !fWorkplaceDivisionName->Active()) return;
  ORMemberCareerHistoryObject& row = *Obj();
  TTableARWorkPlaceDivision& divisions = *OpenTableForDatabase(Database(), fDivisions, true);
  divisions.SetIndexNumber(kDivisionsByWorkplace);
  if (divisions.Findkey({Variant::Str(row.Company()->GetAsString()),
                         Variant::Str(row.Workplace()->GetAsString()),
                         Variant::Str(row.WorkplaceDivision()->GetAsString())})) {
    fWorkplaceDivisionName->SetAsString(divisions.Obj()->Name()->GetAsString());
  }
}

void TTableORMemCareer::DoLookupFields() {
  TTableORMemCareerLookup::DoLookupFields();
  ORMemberCareerHistoryObject& row = *Obj();
  const String member = row.Member()->GetAsString();
  fCRMPerson->DoOnLookupfields(kCustomerLink, member, String());
  fMemberWorkplace->DoOnLookupfields(member, row.Company()->GetAsString(),
                                     row.Workplace()->GetAsString());
  if (fLastORDateTo != nullptr && fLastORDateTo->Active()) {
    if (ORJournalLineObject* line = DefaultDatabase(*this).ORLastJournalLine(member)) {
      fLastORDateTo->SetAsVariant(line->DateTo()->GetAsVariant());
    }
  }
}

void TTableORMemCareer::Validate(StringList* warningMessage) {
  TTableORMemCareerLookup::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberCareerHistoryObject& row = *Obj();
  TValidationMessages messages(*this);
  if (!company.ORMemberExists(row.Member()->GetAsString(), false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.",
                  FormatArgs{row.Member()->DisplayLabel(), row.Member()->GetText(true)}, 3022754,
                  row.Member());
    messages.RaiseIfAny();
    return;
  }
  if (row.WorkPercentage()->GetAsFloat() < 0) {
    messages.Fail(u"\"%s\" má ekki vera mínus tala.",
                  FormatArgs{row.WorkPercentage()->DisplayLabel()}, 3022755, row.WorkPercentage());
  }
  const struct {
    TvqField* field;
    int32_t messageId;
  } positives[] = {{row.SalaryLevel(), 3022756},
                   {row.SalaryRate(), 3022757},
                   {row.SalaryAmount(), 3022758}};
  for (const auto& positive : positives) {
    if (positive.field->GetAsFloat() < 0) {
      messages.Fail(kMustBePositive, FormatArgs{positive.field->DisplayLabel()},
                    positive.messageId, positive.field);
    }
  }
  const String employer = row.Company()->GetAsString();
  const String workplace = row.Workplace()->GetAsString();
  if (!OnlySpaces(employer) && !company.CustomerExists(employer, false)) {
    messages.Fail(kNotFound, FormatArgs{row.Company()->DisplayLabel()}, 3022759, row.Company());
  }
  if (!OnlySpaces(workplace) && !company.ARWorkplaceExists(employer, workplace, false)) {
    messages.Fail(kNotFound, FormatArgs{row.Workplace()->DisplayLabel()}, 3022760,
                  row.Workplace());
  }
  TvqField* division = row.WorkplaceDivision();
  if (!OnlySpaces(division->GetAsString()) &&
      !company.ARWorkplaceDivisionExists(employer, workplace, division->GetAsString(), false)) {
    messages.Fail(kNotFound, FormatArgs{division->DisplayLabel()}, 3022760, division);
  }
  const int32_t same =
      company.ORMemCareerExists(row.Member()->GetAsString(),
                                static_cast<int32_t>(row.DateFrom()->GetAsDate()), employer,
                                workplace, false);
  if (same != 0 && same != RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til \"%s\" með þessari dagsetningu frá: \"%s\".",
                  FormatArgs{DisplayName(), row.DateFrom()->GetText(true)}, 3022761,
                  row.DateFrom());
  }
  messages.RaiseIfAny();
}

void TTableORMemCareer::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberCareerHistoryObject& row = *Obj();
  const String employer = row.Company()->GetAsString();
  const String workplace = row.Workplace()->GetAsString();
  const String placeholderCompany =
      RemoveChar(OptionalInstallationSetting(kPlaceholderWorkplaceCompanySetting), u' ');
  RunInTransaction(*Database(), [&] {
    if (!placeholderCompany.empty() && !OnlySpaces(workplace) &&
        RemoveChar(employer, u' ') == placeholderCompany &&
        !company.ARWorkplaceExists(employer, workplace, false)) {
      TvqTable& workplaces = tables::ARWorkPlaceTable(company);
      try {
        workplaces.Insert();
        workplaces.vqFieldByName(u"Customer")->SetAsString(employer);
        workplaces.vqFieldByName(u"Number")->SetAsString(workplace);
        workplaces.vqFieldByName(u"Name")->SetAsString(kUnknownWorkplaceName);
        workplaces.Post();
      } catch (...) {
        workplaces.Cancel();
        throw;
      }
    }
    TTableORMemCareerLookup::InternalPost();
    ForgetCachedMember();
  });
}

void TTableORMemCareer::InternalDelete() {
  ForgetCachedMember();
  TTableORMemCareerLookup::InternalDelete();
}

void TTableORMemCareer::ForgetCachedMember() {
  TvqDatabaseCache& cache = DefaultDatabase(*this).DatabaseCache();
  const ORMemberCareerHistoryObject& row = *Obj();
  const String member = row.Member()->GetAsString();
  cache.RemMemberCache(member);
  cache.RemMemberWorkplace(TMemberWorkplace::CacheKey(member, row.Company()->GetAsString(),
                                                     row.Workplace()->GetAsString()));
}

}  // namespace brennic
