// The time clock's three tables over a small sample installation: the names and stamp types the
// stamps show, the working hours, the memo line a post adds (and when the memo is written), the
// employee's department on a new open stamp, the fields the time-clock switches hide, the open
// stamp's check and its delete with every memo page, whole or not at all.
#include "tables/ge/time_clock_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Stamps keep their lines under this number, which is given for both of the last two arguments
// when the memo is read. The other kind serves the delete test, where pages that no stamp wrote
// have to go as well.
constexpr int32_t kMemoKind = 100;
constexpr int32_t kOtherMemoKind = 3;
constexpr int32_t kUseDim1 = 17688, kUseDim2 = 17689, kUseJob = 17697, kUsePhase = 17698;
constexpr int32_t kCompanyUsesDim1 = 2, kCompanyUsesDim2 = 3;
constexpr int32_t kWhite = 16777215;
// The one stamp type that exists; the number after it is used as a type without a row.
constexpr int32_t kNightShift = 4;

class TimeClock : public PlannedTablesTest {
 protected:
  TimeClock()
      : PlannedTablesTest({u"GEOTC", u"GETCTRNS", u"GEPTCTRN", u"GEMEMO", u"GECTRLN", u"GEEMPL",
                           u"GETRTYP", u"GEDIM1", u"GEDIM2", u"PJJOB", u"USERS", u"GECTRLS", u"GEDEFREC", u"NATION"}) {}

  // One employee and one stamp type serve all the tests. Their departments differ, D10 for the
  // employee and D20 for the type, so a field that read from the wrong register would show the
  // wrong value.
  void SetUp() override {
    auto employees = database->Factory(IDTABLEGEEMPLOYEES, u"COMPANY");
    employees->Insert();
    // The tests type plain E1, so the lookups of the name and the department have to find the
    // number despite its leading blanks.
    Set(*employees, u"Number", u"          E1");  // kept right-justified, as the register does
    Set(*employees, u"Name", u"Anna Jónsdóttir");
    Set(*employees, u"Dim1", u"D10");
    employees->Post();
    auto types = database->Factory(IDTABLEGETRANSTYPE, u"COMPANY");
    types->Insert();
    types->vqFieldByName(u"TransTypeId")->SetAsInteger(kNightShift);
    Set(*types, u"Description", u"Næturvakt");
    // Any colour but white will do, since white is what a missing type shows.
    types->vqFieldByName(u"Color")->SetAsInteger(255);
    Set(*types, u"GeneralPaymentCode", u"120");
    Set(*types, u"Dim1", u"D20");
    types->Post();
  }

  static void Set(TvqTable& table, const char16_t* field, const String& value) {
    table.vqFieldByName(field)->SetAsString(value);
  }
  // The calculated fields start inactive, as until a view shows them.
  static void Activate(TvqTable& table, std::initializer_list<const char16_t*> fields) {
    for (const char16_t* field : fields) table.vqFieldByName(field, true)->SetActive(true);
  }
  static String Text(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field, true)->GetAsString();
  }
  // A new stamp of E1 on 2 March 2015 at 8:15, with the text given (empty: none), posted.
  static void AddStamp(TvqTable& stamps, const String& text) {
    // After the post the new stamp is still the current row, and the callers rely on that when
    // they call Edit straight away.
    stamps.Insert();
    Set(stamps, u"Employee", u"E1");
    stamps.vqFieldByName(u"StampInDate")->SetAsDate(PackDateRec(2015, 3, 2));
    stamps.vqFieldByName(u"StampInTime")->SetAsTime(PackTimeRec(8, 15, 0, 0));
    Set(stamps, u"Text", text);
    stamps.Post();
  }
  // Reads the memo register by table and record id, not the stamp's MemoText field, so it shows
  // what was really stored. The stamp has to be posted first, as the record id is part of the key.
  String StoredMemo(TvqTable& stamps) {
    return database->GetGeMemo(stamps.TableID(), stamps.RecordId()->GetAsInteger(), kMemoKind,
                               kMemoKind);
  }
  // The line a post adds for the stamp of AddStamp, as the memo register keeps it.
  String StampLine(TvqTable& stamps, const String& text) {
    // Date and time are taken as the fields themselves print them, so the expected line does not
    // depend on the date format in use.
    return stamps.vqFieldByName(u"StampInDate")->GetAsString() + u" " +
           stamps.vqFieldByName(u"StampInTime")->GetAsString() + u" - " + text;
  }
};

// Each stamp class as a fresh open table.
struct StampClass {
  const char* name;
  std::function<std::unique_ptr<TvqTable>(TvqDefaultDatabase&)> open;
  // True when a post stores a memo text that was changed by hand on a stamp with no Text.
  bool writesAChangedMemo;
};

// Each call of open makes a new table, so the loops below start every class with no current row
// left from the one before.
const StampClass kStampClasses[] = {
    {"open", [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> {
       return db.Factory<TTableGEOpenTimeClock>();
     }, false},
    {"completed", [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> {
       return db.Factory<TTableGETimeClockTrans>();
     }, true},
    {"posted", [](TvqDefaultDatabase& db) -> std::unique_ptr<TvqTable> {
       return db.Factory<TTableGEPTimeClockTrans>();
     }, true},
};

TEST_F(TimeClock, EveryStampShowsItsEmployeeAndStampType) {
  for (const StampClass& kind : kStampClasses) {
    SCOPED_TRACE(kind.name);
    auto stamps = kind.open(*database);
    // The fields are made active before the stamp is added, so they are in use when its values are
    // worked out.
    Activate(*stamps, {u"EmployeeName", u"TransTypeDesc", u"TransTypeColor", u"TransTypePaymCode",
                       u"TransTypeDim1"});
    AddStamp(*stamps, u"");
    stamps->Edit();
    stamps->vqFieldByName(u"TransType")->SetAsInteger(kNightShift);
    stamps->Post();
    EXPECT_EQ(Text(*stamps, u"EmployeeName"), u"Anna Jónsdóttir");
    EXPECT_EQ(Text(*stamps, u"TransTypeDesc"), u"Næturvakt");
    EXPECT_EQ(stamps->vqFieldByName(u"TransTypeColor", true)->GetAsInteger(), 255);
    EXPECT_EQ(Text(*stamps, u"TransTypePaymCode"), u"120");
    EXPECT_EQ(Text(*stamps, u"TransTypeDim1"), u"D20");
    // A stamp type that does not exist is white and has no description.
    stamps->Edit();
    // Type 5 has no row. The stamp is still accepted, and its colour has to change from 255 to
    // white instead of keeping the value of the earlier type.
    stamps->vqFieldByName(u"TransType")->SetAsInteger(kNightShift + 1);
    stamps->Post();
    EXPECT_EQ(Text(*stamps, u"TransTypeDesc"), u"");
    EXPECT_EQ(stamps->vqFieldByName(u"TransTypeColor", true)->GetAsInteger(), kWhite);
    EXPECT_EQ(Text(*stamps, u"TransTypePaymCode"), u"");
  }
}

TEST_F(TimeClock, WorkingTimeShowsInDecimalHours) {
  struct Case {
    uint32_t workingTime;
    double hours;
  };
  // Half an hour is 30/60, so 7:30 gives 7.5, and 36 seconds are 36/3600 = 0.01. The last part of
  // a packed time is hundredths of a second, of which an hour has 360000, so 50 of them add about
  // 0.00014.
  const Case cases[] = {
      {PackTimeRec(7, 30, 0, 0), 7.5},
      {PackTimeRec(0, 0, 36, 0), 0.01},
      {PackTimeRec(1, 0, 0, 50), 1 + 50 / 360000.0},
      {0, 0},
  };
  auto stamps = Open<TTableGETimeClockTrans>();
  Activate(*stamps, {u"WorkingTimeDouble"});
  AddStamp(*stamps, u"");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    stamps->Edit();
    stamps->vqFieldByName(u"WorkingTime")->SetAsTime(c.workingTime);
    stamps->Post();
    // The tolerance is far below those 0.00014 hours, so a calculation that dropped the hundredths
    // would fail.
    EXPECT_NEAR(stamps->WorkingTimeDouble()->GetAsFloat(), c.hours, 1e-9);
  }
}

TEST_F(TimeClock, EachPostOfAStampWithTextAddsOneMemoLine) {
  for (const StampClass& kind : kStampClasses) {
    SCOPED_TRACE(kind.name);
    auto stamps = kind.open(*database);
    AddStamp(*stamps, u"Vakt");
    const String line = StampLine(*stamps, u"Vakt");
    // The register ends the memo with a carriage return and line feed, which the MemoText field
    // below does not show.
    EXPECT_EQ(StoredMemo(*stamps), line + u"\r\n");
    EXPECT_EQ(stamps->vqFieldByName(u"MemoText", true)->GetAsString(), line);
    stamps->Edit();
    stamps->Post();
    // A post with no change adds the same line again, because the stamp still has its Text. The
    // lines are joined by a single line feed, and the closing pair stands once, after the last of
    // them.
    EXPECT_EQ(StoredMemo(*stamps), line + u"\n" + line + u"\r\n");
  }
}

TEST_F(TimeClock, AChangedMemoAloneIsKeptOnlyByCompletedStamps) {
  for (const StampClass& kind : kStampClasses) {
    SCOPED_TRACE(kind.name);
    auto stamps = kind.open(*database);
    // With no Text the post adds no line, so whatever is stored later can only come from the
    // edited memo.
    AddStamp(*stamps, u"");
    EXPECT_EQ(StoredMemo(*stamps), u"");
    stamps->Edit();
    stamps->vqFieldByName(u"MemoText", true)->SetAsString(u"Gleymdi að stimpla út");
    stamps->Post();
    // Open stamps drop the edit, while both the completed and the posted class keep it.
    EXPECT_EQ(StoredMemo(*stamps), kind.writesAChangedMemo ? u"Gleymdi að stimpla út\r\n" : u"");
  }
}

TEST_F(TimeClock, ANewOpenStampTakesTheEmployeesDepartmentUnlessItHasOne) {
  struct Case {
    const char16_t* department;
    const char16_t* expected;
  };
  const Case cases[] = {{u"", u"D10"}, {u"D30", u"D30"}};
  auto stamps = Open<TTableGEOpenTimeClock>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.department));
    stamps->Insert();
    // The department goes in before the employee, because setting the employee is what fills it.
    // In the other order D30 would simply overwrite D10, and the test would not show that an
    // existing department is respected.
    Set(*stamps, u"Dim1", c.department);
    Set(*stamps, u"Employee", u"E1");
    // Read before any post, so the department has to be filled as soon as the employee is entered.
    EXPECT_EQ(Text(*stamps, u"Dim1"), c.expected);
    stamps->Cancel();
  }
}

TEST_F(TimeClock, AnOpenStampNeedsAnEmployee) {
  auto stamps = Open<TTableGEOpenTimeClock>();
  stamps->Insert();
  // Blanks alone count as no employee.
  Set(*stamps, u"Employee", u"  ");
  EXPECT_NE(RaisedMessage([&] { stamps->Validate(nullptr); }).find(u"Nauðsynlegt að velja starfsmann"),
            String::npos);
  // The same pending row is corrected and validated again, so the first refusal must not leave
  // anything behind that refuses it a second time.
  Set(*stamps, u"Employee", u"E1");
  EXPECT_EQ(RaisedMessage([&] { stamps->Validate(nullptr); }), kNothingRaised);
  stamps->Cancel();
}

TEST_F(TimeClock, TheSwitchesShowTheOpenStampsDimensionsAndTheirNames) {
  auto departments = database->Factory(IDTABLEGEDIMENSION1, u"COMPANY");
  departments->Insert();
  Set(*departments, u"Number", u"D10");
  Set(*departments, u"Name", u"Verkstæði");
  departments->Post();
  // The company's own dimension switches, which hide the fields of every table.
  database->SetGeCtrlNumber(kCompanyUsesDim1, 1);
  // With the company's switches on in both rounds, a field hidden in the second round is hidden by
  // the time clock's switch alone.
  database->SetGeCtrlNumber(kCompanyUsesDim2, 1);
  database->ClearStoreValue();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    for (const int32_t number : {kUseDim1, kUseDim2, kUseJob, kUsePhase}) {
      database->SetGeCtrlNumber(number, on ? 1 : 0);
    }
    auto stamps = Open<TTableGEOpenTimeClock>();
    GeOpenTimeClockObject& stamp = *stamps->Obj();
    for (TvqField* field : {stamp.Dim1(), stamp.Dim2(), stamp.JobNumber(), stamp.PhaseId()}) {
      EXPECT_EQ(field->VisibleSystemState(), on) << ToUtf8(field->FieldName());
    }
    // These two stay hidden in both rounds, as none of the four switches governs them.
    EXPECT_FALSE(stamp.Dim3()->VisibleSystemState());
    EXPECT_FALSE(stamp.TaskId()->VisibleSystemState());
    // With the switch off the name field is not created and the accessor gives null, so the rest
    // of the loop, which reads through these accessors, runs only in the round with the switches
    // on.
    EXPECT_EQ(stamps->Dim1Name() != nullptr, on);
    EXPECT_EQ(stamps->PhaseName() != nullptr, on);
    if (!on) continue;
    Activate(*stamps, {u"Dim1Name", u"JobName"});
    AddStamp(*stamps, u"");
    stamps->Edit();
    Set(*stamps, u"Dim1", u"D10");
    stamps->Post();
    EXPECT_EQ(stamps->Dim1Name()->GetAsString(), u"Verkstæði");
    // The stamp has no job number, so the name is empty and nothing is raised.
    EXPECT_EQ(stamps->JobName()->GetAsString(), u"");
  }
}

// The record manager answers the delete after the first given number with an I/O error.
int gDeletesLeft = 0;
int16_t RefuseLaterDeletes(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                           uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // The count goes down on deletes only, as the test of the operation comes first. Starting from
  // 2, the first two deletes pass and leave 0, and the third is refused and leaves -1. Every other
  // operation goes on to the real record manager.
  if (operation == engine::kOpDelete && gDeletesLeft-- <= 0) return engine::kStatusIoError;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// The stamp's row goes after its memo pages: when it cannot go, the pages are there again.
TEST_F(TimeClock, DeletingAnOpenStampDeletesEveryMemoPageOrNone) {
  for (const bool rowRefused : {true, false}) {
    SCOPED_TRACE(rowRefused ? "the row cannot go" : "the row goes");
    auto stamps = Open<TTableGEOpenTimeClock>();
    AddStamp(*stamps, u"Vakt");
    // Kept in a variable because the row may be gone when the checks below need its id.
    const int32_t recordId = stamps->RecordId()->GetAsInteger();
    database->InsertUpdateGeMemo(IDTABLEGEOPENTIMECLOCK, recordId, kOtherMemoKind, 0, u"Annað", 1,
                                 nullptr);
    // A page of the neighbouring record id, which has to survive in both rounds; a delete that
    // matched too widely would take it.
    database->InsertUpdateGeMemo(IDTABLEGEOPENTIMECLOCK, recordId + 1, kMemoKind, kMemoKind,
                                 u"Næsta", 1, nullptr);
    ASSERT_TRUE(database->GeMemoExists(IDTABLEGEOPENTIMECLOCK, recordId, kMemoKind, kMemoKind));
    gDeletesLeft = 2;  // the two memo pages
    if (rowRefused) SetRecordManagerEntry(&RefuseLaterDeletes);
    const String raised = RaisedMessage([&] { stamps->Delete(); });
    // The real entry is put back before the checks, so that their reads, and any later test, do
    // not run through the refusing one.
    SetRecordManagerEntry(nullptr);
    EXPECT_EQ(raised != kNothingRaised, rowRefused) << ToUtf8(raised);
    if (rowRefused) {
      // Below zero means that a third delete was tried. Without this check, a failure before the
      // row's turn would look the same.
      EXPECT_LT(gDeletesLeft, 0) << "the row's delete was reached";
    }
    // In the refused round both pages had already been deleted when the row failed, so finding
    // them here shows that the deletes were undone.
    EXPECT_EQ(database->GeMemoExists(IDTABLEGEOPENTIMECLOCK, recordId, kMemoKind, 0), rowRefused);
    EXPECT_EQ(database->GeMemoExists(IDTABLEGEOPENTIMECLOCK, recordId, kOtherMemoKind, 0),
              rowRefused);
    EXPECT_TRUE(database->GeMemoExists(IDTABLEGEOPENTIMECLOCK, recordId + 1, kMemoKind, 0));
    // A new table is opened, so the search starts from the file and not from the position of the
    // table that did the delete.
    auto stored = Open<TTableGEOpenTimeClock>();
    stored->SetIndexNumber(0);
    EXPECT_EQ(stored->Findkey({Variant::Integer(recordId)}), rowRefused);
  }
}

}  // namespace
}  // namespace brennic::test
