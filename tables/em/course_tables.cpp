/*
 * Keeps courses together with what hangs on them: five long texts in the company memo store, a
 * supervisor, and rows in the material, semester and student tables. The texts are calculated
 * fields with a round trip of their own: DoCreateCalcFields adds them, DoCreateFields binds them
 * into fExtraTexts, DoLookupFields loads them and InternalPost writes back those marked as
 * modified. InternalDelete clears the dependent rows and memos before the course row, through
 * three tables that are opened on first use and kept until the destructor.
 */
#include "tables/em/course_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/cr/crm_person.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the memo ids of ExtraDesc and ExtraText1 to ExtraText4, on page 0.
constexpr int32_t kCourseMemoIds[TTableEMCourses::kExtraTextCount] = {200, 201, 202, 203, 204};
// The memo arrays run in parallel: index 0 is ExtraDesc with memo id 200 and label id 3028881,
// index 4 is ExtraText4 with 204 and 3031004. Reordering one alone would store a text under
// another field's id or show it under another's label.
constexpr const char16_t* kCourseMemoFields[TTableEMCourses::kExtraTextCount] = {
    u"ExtraDesc", u"ExtraText1", u"ExtraText2", u"ExtraText3", u"ExtraText4"};
constexpr const char16_t* kCourseMemoLabels[TTableEMCourses::kExtraTextCount] = {
    u"Nánari lýsing", u"Aukatexti 1", u"Aukatexti 2", u"Aukatexti 3", u"Aukatexti 4"};
constexpr int32_t kCourseMemoLabelIds[TTableEMCourses::kExtraTextCount] = {
    3028881, 3031001, 3031002, 3031003, 3031004};
constexpr int32_t kCourseMemoPage = 0;
constexpr int32_t kCourseAllMemos = -1;
constexpr int32_t kCourseMemoAction =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoPrintWithLine);
constexpr int32_t kCourseMemoSize = 2001;
constexpr int32_t kCourseSupervisorLinkType = 18;
constexpr int32_t kCourseRowsByCourseNumber = 2;
constexpr int32_t kCourseStudentsByCourse = 1;

constexpr int32_t kCourseViewGroups = 10336;
constexpr int32_t kCourseViewLocations = 11352;
constexpr int32_t kCourseViewCampaigns = 11271;
constexpr int32_t kCourseViewItems = 9216;
constexpr int32_t kCourseViewBookingTypes = 11359;
constexpr int32_t kCourseViewUrl = 1030;
constexpr int32_t kCourseViewEmployees = 10250;
constexpr int32_t kSemesterGroupType = 21;

// Every row of the table in the range from key to key, deleted.
void DeleteCourseRows(TvqTable& rows, int32_t index, const Variant& key) {
  // One key serves as both ends of the range. For the students' index it is just the first part of
  // (course, student), so the range takes in each student of that course.
  rows.SetIndexNumber(index);
  rows.SetRange({key}, {key});
  // The loop has no step forward: it counts on Delete leaving the cursor on the next row, or at
  // the end.
  rows.First();
  while (!rows.Eof()) rows.Delete();
  // The table is reused for later deletes and must not keep this course's range.
  rows.CancelRange();
}

// The owned tables are the database's: freed with it, or here when the course table goes first.
template <class T>
void FreeCourseRowTable(TvqDatabase* database, T*& table) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace

TTableEMCourses::TTableEMCourses()
    : TBoundTable(u"COMPANY", IDTABLEEMCOURSES),
      fCRMSupervisor(std::make_unique<TCRMPerson>(*this)) {}

TTableEMCourses::~TTableEMCourses() {
  FreeCourseRowTable(Database(), fTableEmCourseMaterial);
  FreeCourseRowTable(Database(), fTableEMCourseSemester);
  FreeCourseRowTable(Database(), fTableEMCourseStudents);
}

TvqField* TTableEMCourses::GetTimeFromFields(int index) const {
  // Until the fields are built Obj() is null, and so is the result. Index 3 gives TimeFrom3; 0 and
  // 8 give null.
  if (index < 1 || index > 7 || Obj() == nullptr) return nullptr;
  return vqFieldByName(u"TimeFrom" + IntToStr(index), false);
}

TvqField* TTableEMCourses::GetTimeToFields(int index) const {
  if (index < 1 || index > 7 || Obj() == nullptr) return nullptr;
  return vqFieldByName(u"TimeTo" + IntToStr(index), false);
}

void TTableEMCourses::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMSupervisor->DoCreateCalcFields(String(), String());
  for (size_t i = 0; i < kExtraTextCount; ++i) {
    AddLookupField(kCourseMemoFields[i],
                   FormatCatalogMessage(kCourseMemoLabels[i], {}, kCourseMemoLabelIds[i]),
                   ftString, kCourseMemoSize, nullptr, false, 0, 0);
  }
}

void TTableEMCourses::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMCoursesObject& o = *Obj();
  o.Group()->Viewid = kCourseViewGroups;
  o.Group()->SubViewid = kSemesterGroupType;
  o.LocationId()->Viewid = kCourseViewLocations;
  o.CampaignId()->Viewid = kCourseViewCampaigns;
  o.ItemCode()->Viewid = kCourseViewItems;
  o.BookingType()->Viewid = kCourseViewBookingTypes;
  o.URL()->Viewid = kCourseViewUrl;
  o.Supervisor()->Viewid = kCourseViewEmployees;
  HideField(o.CampaignId());
  o.Color()->FieldOptions = foColorCombox;
  const String from = FormatCatalogMessage(u"frá", {}, 3028882);
  const String to = FormatCatalogMessage(u"til", {}, 3028883);
  for (int day = 1; day <= 7; ++day) {
    const String dayName = IcelandicDayName(day, true, 0, false);
    GetTimeFromFields(day)->SetDisplayLabel(dayName + u" " + from);
    GetTimeToFields(day)->SetDisplayLabel(dayName + u" " + to);
  }
  for (size_t i = 0; i < kExtraTextCount; ++i) {
    fExtraTexts[i] = vqFieldByName(kCourseMemoFields[i], true);
    // The text is no column of the course row, so this flag is what lets an edit of the text alone
    // count as a change to the record.
    if (fExtraTexts[i] != nullptr) fExtraTexts[i]->RecordModifiedOnChange = true;
  }
  fCRMSupervisor->DoCreateFields();
  fCRMSupervisor->SetActive(true);
}

void TTableEMCourses::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  for (size_t i = 0; i < kExtraTextCount; ++i) {
    TvqField* text = fExtraTexts[i];
    // A text that is not in use costs no read from the memo store.
    if (text == nullptr || !text->Active()) continue;
    text->SetAsString(company.GetGeMemo(TableID(), recordId, kCourseMemoIds[i], kCourseMemoPage));
    // Filling the field counts as a change to it. Without the reset InternalPost would take each
    // loaded text for an edited one and write it back.
    text->SetModified(false);
  }
  fCRMSupervisor->DoOnLookupfields(kCourseSupervisorLinkType, Obj()->Supervisor()->GetAsString(),
                                   String());
}

void TTableEMCourses::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->Active()->SetAsBoolean(true);
  // The new course starts with the code of the seminar booking type. Validate later refuses the
  // course if that code is empty.
  Obj()->BookingType()->SetAsString(
      DefaultDatabase(*this).GetEMBookingTypeCode(TComboBox_EMBookingTypes::_cbEMEtSeminar));
}

void TTableEMCourses::InternalPost() {
  std::array<bool, kExtraTextCount> edited{};
  std::array<String, kExtraTextCount> texts;
  for (size_t i = 0; i < kExtraTextCount; ++i) {
    // The post reads the row back into the buffer: the texts are taken before it.
    edited[i] = fExtraTexts[i] != nullptr && fExtraTexts[i]->Modified();
    if (edited[i]) texts[i] = fExtraTexts[i]->GetAsString();
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    // The id is read after the post, so that the memos of a new course go under the id its row was
    // stored with.
    const int32_t recordId = RecordId()->GetAsInteger();
    for (size_t i = 0; i < kExtraTextCount; ++i) {
      // Untouched texts are not rewritten. If just ExtraText2 was edited, edited[2] alone is true
      // and a single memo call is made, with id 202.
      if (!edited[i]) continue;
      // An empty text removes the memo row.
      company.InsertUpdateGeMemo(TableID(), recordId, kCourseMemoIds[i], kCourseMemoPage,
                                 texts[i], kCourseMemoAction, Database());
    }
  });
}

// The students are keyed by the course's record id: left behind, they would pass to a later
// course that gets the same id.
void TTableEMCourses::InternalDelete() {
  // Both keys are read while the course row is still current: material and semesters hang on the
  // course number, students and memos on the record id.
  const int32_t recordId = RecordId()->GetAsInteger();
  const Variant number = Variant::Str(Obj()->Courses()->GetAsString());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    DeleteCourseRows(*OpenTableForDatabase(Database(), fTableEmCourseMaterial, false),
                     kCourseRowsByCourseNumber, number);
    DeleteCourseRows(*OpenTableForDatabase(Database(), fTableEMCourseSemester, false),
                     kCourseRowsByCourseNumber, number);
    DeleteCourseRows(*OpenTableForDatabase(Database(), fTableEMCourseStudents, false),
                     kCourseStudentsByCourse, Variant::Integer(recordId));
    // Memo id and page are both given as -1, which stands for all of them, the five texts
    // included.
    company.DeleteGeMemo(TableID(), recordId, Database(), kCourseAllMemos, kCourseAllMemos);
    TBoundTable::InternalDelete();
  });
}

void TTableEMCourses::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMCoursesObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String location = o.LocationId()->GetAsString();
  const String item = o.ItemCode()->GetAsString();
  const String bookingType = o.BookingType()->GetAsString();
  // Failures are gathered and raised together at the end, so a missing course number does not hide
  // an unknown location.
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  if (o.Courses()->GetAsString().empty()) {
    messages.Fail(u"Skrá þarf inn námskeið", 3028855, o.Courses());
  }
  // Location and item may be left empty; a code that is given must exist.
  if (!location.empty() && !company.EMLocationExists(location, false)) {
    messages.Fail(u"Staðsetning er ekki til.", 3021072, o.LocationId());
  }
  if (!item.empty() && !company.ItemCodeExists(item, false)) {
    messages.Fail(u"Vörunúmer er ekki til.", 3030560, o.ItemCode());
  }
  // A booking type is required, and an empty one is reported once, not also as unknown.
  if (bookingType.empty()) {
    messages.Fail(u"Engin bókunartegund uppsett fyrir námskeið.", 3031859, o.BookingType());
  } else if (!company.EMBookingTypeExists(bookingType, false)) {
    messages.Fail(u"Bókunartegund %s er ekki til.", {FormatArg(bookingType)}, 3028884,
                  o.BookingType());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
