/*
 * Defines the fields of the education rows, fills them, checks them and deletes them with their
 * misc rows. DoCreateCalcFields declares the display fields, and DoCreateFields then finds them by
 * name and keeps their pointers for the later steps. DoLookupFields fills what depends on the
 * member, DoOnCalcFields what depends on the course, graduation and school codes, through look-up
 * tables that FindCode opens once and leaves on the row found. Validate collects its failures and
 * raises them together at the end.
 */
#include "tables/or/mem_education_table.h"

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/term_tables.h"
#include "tables/or/course_table.h"
#include "tables/or/course_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up tables the fields show and the misc rows' index.
constexpr int32_t kEducationViewMembers = 10569, kViewInstitutions = 10610, kViewCourses = 10608,
                  kViewGraduations = 10609, kViewPostCodes = 12032, kViewCountries = 12033,
                  kViewCustomersAndMembers = 10649, kEducationViewCustomers = 8448;
constexpr int32_t kEducationCustomerLink = 1;
constexpr int32_t kByCode = 1;
constexpr int32_t kMiscByRecord = 1;  // TableId, HeadRecordId, SequenceNumber
constexpr int32_t kGradeDecimals = 1;
constexpr int32_t kGradeCount = 10;
constexpr char16_t kEducationNotFound[] = u"\"%s\" er ekki til.";

// Whether the code's row is found on index 1 of the table, opened on first use.
template <class Table>
bool FindCode(TvqDatabase* database, Table*& table, const String& code) {
  // The pointer comes in by reference, so the table opened here stays in the caller's member for
  // later rows until the destructor frees it. The caller reads the found row through that same
  // pointer, which makes it good until the next search on the table.
  Table& codes = *OpenTableForDatabase(database, table, true);
  codes.SetIndexNumber(kByCode);
  return codes.Findkey({Variant::Str(code)});
}

// Null entries are passed over, so the question can be asked before DoCreateFields has set the
// pointers. One active field is enough, since the fields given together are filled from one and
// the same row.
bool AnyActive(std::initializer_list<TvqField*> fields) {
  for (const TvqField* field : fields) {
    if (field != nullptr && field->Active()) return true;
  }
  return false;
}

}  // namespace

TTableORMemEducation::TTableORMemEducation() : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetTableName(u"ORMEMEDU.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORMEMEDUCATION);
}

// Defined here and not in the header because the unique_ptr needs the complete TCRMPerson to
// destroy it, and the header just declares that class.
TTableORMemEducation::~TTableORMemEducation() {
  crm::FreeOwned(fCourses, Database());
  crm::FreeOwned(fGraduations, Database());
  crm::FreeOwned(fInstitutions, Database());
  crm::FreeOwned(fMiscValues, Database());
}

void TTableORMemEducation::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(u"MEM_", String());
  const struct {
    const char16_t* name;
    const char16_t* label;
    int32_t labelId;
    int32_t size;
  } texts[] = {{u"CourseDesc", u"Námslýsing", 3024118, 41},
               {u"GraduationDesc", u"Útskriftarlýsing", 3024119, 41},
               {u"GraduationAlias", u"Útskrift - samheiti", 3040839, 25},
               {u"InstitutionDesc", u"Skóli - Nafn", 3024120, 41},
               {u"InstitutionCountry", u"Skóli - Land", 3040838, 15},
               // One catalogue id serves three labels; each keeps its own text.
               {u"InstitutionAddress1", u"Skóli - Heimili", 3040839, 25},
               {u"InstitutionConnection", u"Skóli - tengsl", 3040839, 25}};
  for (const auto& text : texts) {
    AddLookupField(text.name, FormatCatalogMessage(text.label, {}, text.labelId), ftString,
                   text.size, nullptr, false, 0, 0);
  }
  AddLookupField(u"LastORDateTo", FormatCatalogMessage(u"Dag. síð. skilagr.", {}, 3024117),
                 ftDateTime, 8, nullptr, false, 0, 0);
}

void TTableORMemEducation::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Sets fObj, which the rest of this method works on. DoFieldChange, DoLookupFields and
  // DoOnCalcFields return early as long as it is null.
  BindRecordObject(*this, fObj);
  ORMemberEducationHistoryObject& row = *fObj;
  row.Member()->StringRJust = true;
  row.Member()->Viewid = kEducationViewMembers;
  row.Member()->LookupChangeField = true;
  row.Institution()->Viewid = kViewInstitutions;
  row.Course()->Viewid = kViewCourses;
  row.Graduation()->Viewid = kViewGraduations;
  row.ZipCode()->Viewid = kViewPostCodes;
  row.CountryCode()->Viewid = kViewCountries;
  row.MasterSSNumber()->Viewid = kViewCustomersAndMembers;
  row.CompanySSNumber()->Viewid = kEducationViewCustomers;
  fCRMPerson->DoCreateFields();
  auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fCourseDesc = calc(u"CourseDesc");
  fGraduationDesc = calc(u"GraduationDesc");
  fGraduationAlias = calc(u"GraduationAlias");
  fInstitutionDesc = calc(u"InstitutionDesc");
  fInstitutionCountry = calc(u"InstitutionCountry");
  fInstitutionAddress1 = calc(u"InstitutionAddress1");
  fInstitutionConnection = calc(u"InstitutionConnection");
  fLastORDateTo = calc(u"LastORDateTo");
  // Spare columns of the record: they are kept out of sight here and given no label or view.
  for (TvqField* spare : {row.Date1(), row.Date2(), row.Date3(), row.Date4(), row.Date5(),
                          row.Bool1(), row.Bool2(), row.Bool3()}) {
    HideField(spare);
  }
  // Builds the names Grade1 to Grade10. The field is used without a test, so a higher kGradeCount
  // needs matching columns in the record.
  for (int grade = 1; grade <= kGradeCount; ++grade) {
    TvqField* field = vqFieldByName(u"Grade" + IntToStr(grade));
    field->Decimals = kGradeDecimals;
    HideField(field);
  }
}

// Fills the name that belongs to a number: a change of MasterSSNumber sets MasterName, one of
// CompanySSNumber sets CompanyName. For other fields name stays null and the method ends.
void TTableORMemEducation::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr) return;
  TvqField* name = &field == fObj->MasterSSNumber()    ? fObj->MasterName()
                   : &field == fObj->CompanySSNumber() ? fObj->CompanyName()
                                                       : nullptr;
  if (name == nullptr) return;
  const String found = DefaultDatabase(*this).CustomerName(field.GetAsString());
  // When no name comes back, the one in the row is left as it is, so a name typed by hand is kept.
  if (!found.empty()) name->SetAsString(found);
}

void TTableORMemEducation::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fObj == nullptr) return;
  const String member = fObj->Member()->GetAsString();
  fCRMPerson->DoOnLookupfields(kEducationCustomerLink, member, String());
  // The search for the latest journal line is made just for tables that have the date field in
  // use. If the member has no line, the field is not set here.
  if (fLastORDateTo != nullptr && fLastORDateTo->Active()) {
    if (ORJournalLineObject* line = DefaultDatabase(*this).ORLastJournalLine(member)) {
      fLastORDateTo->SetAsVariant(line->DateTo()->GetAsVariant());
    }
  }
}

// Each of the three blocks costs a table search, so it runs when at least one of its fields is
// active. If the code has no row, the block sets nothing.
void TTableORMemEducation::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (fObj == nullptr) return;
  const ORMemberEducationHistoryObject& row = *fObj;
  if (AnyActive({fCourseDesc}) && FindCode(Database(), fCourses, row.Course()->GetAsString())) {
    fCourseDesc->SetAsString(fCourses->Obj()->Description()->GetAsString());
  }
  // Either field being active is enough for the search, and then both are set from the one
  // graduation row. The school block does the same with its four fields: with InstitutionCountry
  // alone active, one search still fills all four.
  if (AnyActive({fGraduationDesc, fGraduationAlias}) &&
      FindCode(Database(), fGraduations, row.Graduation()->GetAsString())) {
    const ORGraduationObject& graduation = *fGraduations->Obj();
    fGraduationDesc->SetAsString(graduation.Description()->GetAsString());
    fGraduationAlias->SetAsString(graduation.Alias()->GetAsString());
  }
  if (AnyActive({fInstitutionDesc, fInstitutionCountry, fInstitutionAddress1,
                 fInstitutionConnection}) &&
      FindCode(Database(), fInstitutions, row.Institution()->GetAsString())) {
    const ORInstitutionObject& school = *fInstitutions->Obj();
    fInstitutionDesc->SetAsString(school.Name()->GetAsString());
    fInstitutionCountry->SetAsString(school.CountryCode()->GetAsString());
    fInstitutionAddress1->SetAsString(school.Address1()->GetAsString());
    fInstitutionConnection->SetAsString(school.Connection()->GetAsString());
  }
}

void TTableORMemEducation::InternalDelete() {
  // Misc rows are keyed by table id and record id together. The table id keeps this row's values
  // apart from those of another table's row with the same record id.
  const Variant key[] = {Variant::Integer(IDTABLEORMEMEDUCATION),
                         Variant::Integer(RecordId()->GetAsInteger())};
  // Both deletions run in one transaction, so that the row and its misc rows go together. The misc
  // rows go first, while the row they belong to is still there.
  RunInTransaction(*Database(), [&] {
    TTableGeMisc& misc = *OpenTableForDatabase(Database(), fMiscValues, false);
    misc.SetIndexNumber(kMiscByRecord);
    // The same two key parts serve as lower and upper bound. The index's third part,
    // SequenceNumber, is left open, so the range takes in all misc rows of this record.
    misc.SetRange({key[0], key[1]}, {key[0], key[1]});
    try {
      crm::DeleteAllInRange(misc);
    } catch (...) {
      // The misc table stays open for later deletions, so the range has to be lifted on this way
      // out too; otherwise it would stay in force after the failure.
      misc.CancelRange();
      throw;
    }
    misc.CancelRange();
    TvqTable::InternalDelete();
  });
}

void TTableORMemEducation::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberEducationHistoryObject& row = *fObj;
  TValidationMessages messages(*this);
  // Puts the field's label before the sentence and the value as displayed inside its quotes, and
  // ties the failure to that field.
  auto notFound = [&](TvqField* field, int32_t messageId) {
    messages.FailFormatted(
        field->DisplayLabel() + u" " +
            FormatCatalogMessage(kEducationNotFound, {field->GetText(true)}, messageId),
        field);
  };
  // The dates are checked when the member exists; the course and graduation below are checked in
  // either case.
  if (!company.ORMemberExists(row.Member()->GetAsString(), false)) {
    notFound(row.Member(), 3022766);
  } else {
    // A date of 0 means not filled in. The start is required, while an end of 0 leaves the period
    // open. Equal dates pass; a row from 1 September to 31 August of the same year fails, with the
    // message on the end date.
    const uint32_t from = row.DateFrom()->GetAsDate(), to = row.DateTo()->GetAsDate();
    if (from == 0) {
      messages.Fail(u"\"%s\" þarf að fylla út.", FormatArgs{row.DateFrom()->DisplayLabel()},
                    3022767, row.DateFrom());
    } else if (to > 0 && to < from) {
      messages.Fail(u"\"%s\" má ekki vera stærri en \"%s\"",
                    FormatArgs{row.DateFrom()->DisplayLabel(), row.DateTo()->DisplayLabel()},
                    3022768, row.DateTo());
    }
  }
  // A blank course is allowed, and a filled one has to exist. The graduation follows the same
  // rule.
  if (!OnlySpaces(row.Course()->GetAsString()) &&
      !company.ORCourseExists(row.Course()->GetAsString(), false)) {
    notFound(row.Course(), 3050514);
  }
  if (!OnlySpaces(row.Graduation()->GetAsString()) &&
      !company.ORGraduationExists(row.Graduation()->GetAsString(), false)) {
    notFound(row.Graduation(), 3050515);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
