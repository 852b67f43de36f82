// Work requests over real table files built from the sample's definitions: job request numbers
// (also from two processes at once), the invoice numbers they list, the booking status they
// mirror, rescheduling over index 6, the post that fails as a whole, validation and can-delete.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/numbering_race.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/ge/request_table.h"
#include "tables/system/users_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

constexpr int32_t kAutoNumbering = 157;
// Holds the job request number given out last. Plans set it by its name,
// PJ-CURRENTAUTOJOBREQUESTNUMBER, and the tests read it back by this number.
constexpr int32_t kCurrentNumber = 97;

// Shared by Company and by the two-process race, so that both work over the same set of files.
const std::vector<String> kTables = {u"GEREQUES", u"PJJOB",    u"PJPHASES", u"PJTASKS", u"PJJOBPHA",
                                     u"PJJOBTAS", u"PJTRANS",  u"PJJBAL",   u"PJJLINE", u"PJPJLINE",
                                     u"EMBOOK",   u"EMRBOOK",  u"GEEMPL",   u"GEMEMO",  u"GEMEMOHE",
                                     u"GEMEMOLI", u"GELINKS",  u"SOPHEAD",  u"USERS",   u"GEDEFREC",
                                     u"ARCUST",   u"GESPERSN", u"SOHMISC",  u"GETASKS", u"PJTAXCOD",
                                     u"INTRANS",  u"CURHEADS", u"INITEMS",  u"INCPWH",  u"VQMENUS"};

// All times fall on one day, so two of them differ by the time of day alone.
TDateTime At(int hour, int minute) {
  return EncodeDate(2024, 3, 4) + EncodeTime(hour, minute, 0, 0);
}

// A connected company with two employees, and helpers that write rows straight through the
// database. A test passes a function to change the plan before the files are built from it. The
// members are destroyed in reverse order: the database, then the company, then the registry.
struct Company {
  explicit Company(const std::function<void(sample::CompanyPlan&)>& adjust = {})
      : company(adjust, kTables) {
    // Registered before any table is made, because the tests ask Factory for the request and user
    // classes by type.
    EnsureTableClassesRegistered();
    company.Connect(db);
    // Kept right-justified, as the employee register writes its numbers.
    Add(IDTABLEGEEMPLOYEES, {{u"Number", u"          E1"}, {u"Name", u"Jon"}});
    Add(IDTABLEGEEMPLOYEES, {{u"Number", u"          E2"}, {u"Name", u"Gunna"}});
  }
  // Takes the values as text, whatever the field's type, and returns the new record id, or 0 for a
  // table that has none.
  int32_t Add(int32_t tableId, std::initializer_list<std::pair<const char16_t*, String>> fields) {
    auto table = db.Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : fields) {
      TvqField* field = table->vqFindField(name);
      // A misspelt field name stops the test with its name instead of crashing on a null pointer.
      if (field == nullptr) throw Exception(u"no field " + String(name));
      field->SetAsString(value);
    }
    table->Post();
    return table->RecordId() != nullptr ? table->RecordId()->GetAsInteger() : 0;
  }
  // The type is set on the table, not on a row, so that it is known when Insert fills in a new
  // request.
  std::unique_ptr<TTableGeRequest> Requests(TComboBox_GeRequestType type) {
    auto requests = db.Factory<TTableGeRequest>();
    requests->SetRequestType(type);
    return requests;
  }
  // Every message Validate collects for the current row; empty when it passes.
  String Collected(TvqTable& table) {
    // An empty handler takes the place of showing the error; the text is caught through the
    // table's own event.
    db.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    String collected;
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      // Assigned, not appended: the text last handed over is the one returned. Where several
      // messages are expected, they are all looked for in this one string.
      collected = text;
    };
    table.Validate(nullptr);
    // Both handlers are taken off again. The table's one refers to a local variable that is gone
    // after the return.
    table.OnThrowValidateMessage = nullptr;
    db.OnShowValidateErrorEvent = nullptr;
    return collected;
  }
  // Separate from Add because the estimate is set as a number, in hours, without passing through
  // text.
  void AddPhaseLink(const String& job, const String& phase, double hours) {
    auto links = db.Factory(IDTABLEPJJOBPHASELINKS, u"COMPANY");
    links->Insert();
    links->vqFieldByName(u"JobNumber")->SetAsString(job);
    links->vqFieldByName(u"PhaseId")->SetAsString(phase);
    links->vqFieldByName(u"EstimatedTime")->SetAsFloat(hours);
    links->Post();
  }

  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

bool Has(const String& text, const String& part) { return text.find(part) != String::npos; }

// --- numbering ---

TEST(JobRequestNumbers, ANewJobRequestTakesTheNextNumberAndAnUnusedOneIsGivenBack) {
  Company alfa([](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"PJ-JOBREQUESTAUTONUMBERING", 1}};
    plan.controlStrings = {{u"PJ-CURRENTAUTOJOBREQUESTNUMBER", u"VB0099"}};
  });
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeJob);
  requests->Insert();
  // The digits carry and keep their width: VB0099 becomes VB0100.
  EXPECT_EQ(requests->Obj()->RequestId()->GetAsString(), u"VB0100");
  EXPECT_EQ(requests->Obj()->RequestType()->GetAsInteger(), 1);
  // The counter moves with Insert, before anything is posted, so that another session cannot draw
  // the same number meanwhile.
  EXPECT_EQ(alfa.db.GetGeCtrlString(kCurrentNumber), u"VB0100");
  requests->Cancel();
  requests->RestoreUnusedJobRequestNumber(u"VB0077");  // not the last one: kept
  // Stepping back for an older number would hand out again what was drawn after it.
  EXPECT_EQ(alfa.db.GetGeCtrlString(kCurrentNumber), u"VB0100");
  requests->RestoreUnusedJobRequestNumber(u"VB0100");
  // VB0100 is the last one drawn, so the counter steps down by one and the next request can have
  // it again.
  EXPECT_EQ(alfa.db.GetGeCtrlString(kCurrentNumber), u"VB0099");
}

TEST(JobRequestNumbers, WithoutAutoNumberingTheNumberIsEmptyAndRefused) {
  Company alfa([](sample::CompanyPlan& plan) {
    // The counter is filled in but the switch is not set, which shows that a counter alone does
    // not start the numbering.
    plan.controlStrings = {{u"PJ-CURRENTAUTOJOBREQUESTNUMBER", u"VB0099"}};
  });
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeJob);
  requests->Insert();
  EXPECT_EQ(requests->Obj()->RequestId()->GetAsString(), u"");
  EXPECT_TRUE(Has(alfa.Collected(*requests), u"Númer beiðni má ekki vera tómt."));
  // VB0099 equals the counter, so with numbering on it would step back to VB0098. With numbering
  // off it has to stay.
  requests->RestoreUnusedJobRequestNumber(u"VB0099");
  EXPECT_EQ(alfa.db.GetGeCtrlString(kCurrentNumber), u"VB0099");
}

TEST(JobRequestNumbers, ACounterThatCannotGrowIsRefusedRatherThanGivenTwice) {
  Company alfa([](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"PJ-JOBREQUESTAUTONUMBERING", 1}};
    // Ten characters with all digits at nine: the next number, VB100000000, would need eleven.
    plan.controlStrings = {{u"PJ-CURRENTAUTOJOBREQUESTNUMBER", u"VB99999999"}};
  });
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeJob);
  EXPECT_THROW(requests->Insert(), Exception);
  // The refused draw leaves the counter as it was, so a further attempt is refused too and no
  // number is repeated.
  EXPECT_EQ(alfa.db.GetGeCtrlString(kCurrentNumber), u"VB99999999");
}

// Each child begins a job request in every round of the race (all children at once) and cancels
// it: a drawn number is used all the same.
TEST(JobRequestChild, Begin) {
  // Kept outside the block, because the table and the database have to be closed before the
  // registry is shut down.
  bool raced = false;
  {
    TvqDefaultDatabase db;
    // In an ordinary run nobody has prepared a connection for a child. The skip returns from the
    // test here, so the exit at the end does not take the whole test program with it.
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    EnsureTableClassesRegistered();
    auto requests = db.Factory<TTableGeRequest>();
    requests->SetRequestType(TComboBox_GeRequestType::_cbRequestTypeJob);
    // Hands each round's number back as UTF-8 text; the parent later counts the numbers from every
    // child.
    raced = test::RunRaceRounds([&](int, bool) {
      requests->Insert();
      const std::string number = ToUtf8(requests->Obj()->RequestId()->GetAsString());
      requests->Cancel();
      return number;
    });
  }
  ShutdownDatabaseRegistry();
  // Ends the process at once, without the test framework's closing work or static destructors. The
  // parent sees 0 for a finished race and 3 for a failed one.
  std::_Exit(raced ? 0 : 3);
}

TEST(JobRequestNumbers, TwoProcessesNeverGetTheSameNumber) {
  EnsureTableClassesRegistered();
  test::NumberingCompany company(
      [](sample::CompanyPlan& plan) {
        plan.controlNumbers = {{u"PJ-JOBREQUESTAUTONUMBERING", 1}};
        plan.controlStrings = {{u"PJ-CURRENTAUTOJOBREQUESTNUMBER", u"VB0000"}};
      },
      kTables);
  const String root = company.installation.Root();
  // An assertion that stops the test, since without finished children there are no draws worth
  // counting.
  ASSERT_TRUE(test::RunChildren(company, test::kRacers, "JobRequestChild.Begin",
                                test::RaceEnvironment(root, test::kRacers)));
  const test::RaceDraws draws = test::ReadRaceDraws(root, test::kRacers);
  for (const auto& [number, times] : draws.drawn) EXPECT_EQ(times, 1) << number << " given twice";
  // Counts distinct numbers. Together with the check for repeats it shows that every round of
  // every child drew one of its own.
  EXPECT_EQ(static_cast<int>(draws.drawn.size()), test::kRacers * test::kRaceRounds);
  // Numbers one to the count of draws, none left out.
  EXPECT_EQ(draws.drawn.count("VB0001"), 1u);
  // The fixed "VB0" leaves three digits for the product, so racers times rounds has to stay
  // between 100 and 999. A product of 200 would look for VB0200.
  EXPECT_EQ(draws.drawn.count("VB0" + std::to_string(test::kRacers * test::kRaceRounds)), 1u);
}

// --- calculated fields ---

TEST(WorkRequests, InvoiceNumbersStayWithin60CharactersAndAreListedOnce) {
  Company alfa([](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"PJ-USEJOBREQUESTINCOMPANY", 1}};
  });
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeOther);
  requests->Insert();
  requests->Obj()->RequestId()->SetAsString(u"R1");
  requests->Post();
  // Seven printed invoices of 7 digits, the second one on two heads, and an unprinted one last.
  for (int i : {1, 2, 2, 3, 4, 5, 6, 7}) {
    // The link goes from the head's record id to the request's number. Two heads with invoice
    // 1000002 make two links but must give one entry in the list.
    const int32_t head = alfa.Add(IDTABLESOPOSTEDHEAD, {{u"InvoiceNumber", IntToStr(1000000 + i)}});
    alfa.Add(IDTABLEGELINKS,
             {{u"SystemUnit", u"17"}, {u"KeyFrom", IntToStr(head)}, {u"KeyTo", u"R1"}});
  }
  // No head has the record id 999, so this link has no invoice number to add.
  alfa.Add(IDTABLEGELINKS, {{u"SystemUnit", u"17"}, {u"KeyFrom", u"999"}, {u"KeyTo", u"R1"}});
  // A link of another system unit to the same request must not be followed.
  alfa.Add(IDTABLEGELINKS, {{u"SystemUnit", u"16"}, {u"KeyFrom", u"1"}, {u"KeyTo", u"R1"}});
  requests->InvoiceNumbers()->SetActive(true);  // calculated fields are shown on demand
  requests->Refresh();
  requests->First();
  const String text = requests->InvoiceNumbers()->GetAsString();
  // Six numbers of 7 digits and five separators of 2 make 52 characters, and the closing ",.."
  // makes 55. A seventh number would bring it to 61, over the limit of 60.
  EXPECT_EQ(text, u"1000001, 1000002, 1000003, 1000004, 1000005, 1000006,..");
  EXPECT_LE(text.size(), 60u);
}

TEST(WorkRequests, MemoTextsAreWrittenWithThePostAndGoWithTheDelete) {
  Company alfa;
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeOther);
  requests->Insert();
  requests->Obj()->RequestId()->SetAsString(u"R1");
  // The memos are set before the row has a record id. They can be stored only under that id, which
  // is why the writing waits for the post.
  requests->MemoText()->SetAsString(u"Muna lykil");
  requests->ExtraDesc()->SetAsString(u"Lysing");
  requests->Post();
  const int32_t id = requests->RecordId()->GetAsInteger();
  // The text comes back with a line end that was not typed.
  EXPECT_EQ(alfa.db.GetGeMemo(IDTABLEGEREQUEST, id, 100, 0), u"Muna lykil\r\n");
  EXPECT_EQ(alfa.db.GeMemoPageName(IDTABLEGEREQUEST, id, 100, 0), u"Minnispunktar");
  // A memo alone is a change that is written.
  requests->Edit();
  requests->InvoiceText()->SetAsString(u"Til reiknings");
  requests->Post();
  EXPECT_TRUE(alfa.db.HasGeMemo(IDTABLEGEREQUEST, id, 300, 0));
  // Written past the request's own memo fields, to show that the delete takes this memo along as
  // well.
  alfa.db.InsertUpdateGeMemo(IDTABLEGEREQUEST, id, 101, 0, u"Dagatal", 1, nullptr);
  requests->Delete();
  for (int32_t misc : {100, 101, 200, 300}) {
    EXPECT_FALSE(alfa.db.HasGeMemo(IDTABLEGEREQUEST, id, misc, 0)) << misc;
  }
}

// --- the booking of the same number ---

TEST(WorkRequests, AStatusChangeSetsTheBookingOfTheSameNumber) {
  // The booking is put at 9, a status no mapping gives, so an expected 9 means it was left alone.
  // That happens for 0 to 9 and 1 to 10. It also happens for 6 to 6, where the status does not
  // change, although 2 to 6 sets 3.
  const struct {
    int32_t from, to, booking;  // the booking's status afterwards; it starts at 9
  } cases[] = {{2, 6, 3}, {0, 1, 1}, {0, 2, 1}, {1, 3, 2}, {1, 4, 0}, {0, 5, 1},
               {0, 7, 2}, {0, 8, 2}, {0, 9, 9}, {1, 10, 9}, {6, 6, 9}};
  Company alfa;
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeOther);
  auto bookings = alfa.db.Factory(IDTABLEEMBOOKING, u"COMPANY");
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // A new number for each case, so a booking from an earlier one cannot be hit.
    const String number = u"B" + IntToStr(++n);
    alfa.Add(IDTABLEEMBOOKING, {{u"BookingNumber", number}, {u"Status", u"9"}});
    requests->Insert();
    requests->Obj()->RequestId()->SetAsString(number);
    requests->Obj()->Status()->SetAsInteger(c.from);
    requests->Post();
    // The first post changed the booking too when the status is not 0: set it back.
    bookings->SetIndexNumber(1);
    // Index 1 finds a booking by its number, the value it shares with the request.
    ASSERT_TRUE(bookings->Findkey({Variant::Str(number)}));
    bookings->Edit();
    bookings->vqFieldByName(u"Status")->SetAsInteger(9);
    bookings->Post();
    requests->Edit();
    requests->Obj()->Status()->SetAsInteger(c.to);
    requests->Post();
    // Found again because the request's post wrote the row through another table object; this one
    // may still hold the 9 it stored.
    ASSERT_TRUE(bookings->Findkey({Variant::Str(number)}));
    EXPECT_EQ(bookings->vqFieldByName(u"Status")->GetAsInteger(), c.booking);
  }
}

// --- rescheduling ---

struct Slot {
  TDateTime from, to;
};

// Works on the requests of one day for worker E1, with E2 as the bystander. Tests add rows, edit
// one of them with Reschedule set, and read the stored times back through a separate table. The
// company is declared before the request table, which is made from it and must be destroyed first.
class Rescheduling : public ::testing::Test {
 protected:
  Rescheduling() : requests(alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeOther)) {}

  // Adds a scheduled request with one worker. Reschedule is off at this point, so adding a row
  // moves no others.
  int32_t Add(const String& id, Slot slot, bool locked = false, int32_t status = 0,
              const String& worker = u"E1") {
    requests->Insert();
    requests->Obj()->RequestId()->SetAsString(id);
    requests->Obj()->Worker()->SetAsString(worker);
    requests->Obj()->DateTimeFrom()->SetAsDateTime(slot.from);
    requests->Obj()->DateTimeTo()->SetAsDateTime(slot.to);
    requests->Obj()->Scheduled()->SetAsBoolean(true);
    requests->Obj()->Locked()->SetAsBoolean(locked);
    requests->Obj()->Status()->SetAsInteger(status);
    requests->Obj()->NumberOfWorkers()->SetAsInteger(1);
    requests->Post();
    return requests->RecordId()->GetAsInteger();
  }
  void Edit(int32_t recordId) {
    // Index 0 finds by record id. It is set each time, as the shared table may be standing on
    // another index.
    requests->SetIndexNumber(0);
    ASSERT_TRUE(requests->Findkey({Variant::Integer(recordId)}));
    requests->Edit();
  }
  Slot SlotOf(int32_t recordId) {
    // A table of its own reads what is stored, without moving the shared table off its row or
    // showing that table's unposted values.
    auto reader = alfa.db.Factory<TTableGeRequest>();
    reader->SetIndexNumber(0);
    // The assertion that stops a test cannot be used in a function that returns a value.
    EXPECT_TRUE(reader->Findkey({Variant::Integer(recordId)}));
    return {reader->Obj()->DateTimeFrom()->GetAsDateTime(),
            reader->Obj()->DateTimeTo()->GetAsDateTime()};
  }
  void ExpectSlot(int32_t recordId, Slot expected) {
    const Slot slot = SlotOf(recordId);
    // The tolerance is in days: 1e-6 is under a tenth of a second, enough for rounding but far
    // below a minute.
    EXPECT_NEAR(slot.from, expected.from, 1e-6) << ToUtf8(FormatDateTime(u"hh:nn", slot.from));
    EXPECT_NEAR(slot.to, expected.to, 1e-6) << ToUtf8(FormatDateTime(u"hh:nn", slot.to));
  }

  Company alfa;
  std::unique_ptr<TTableGeRequest> requests;
};

TEST_F(Rescheduling, IndexSixWalksTheWorkersScheduledRequestsInStartOrder) {
  // Added in the order C, A, X, B, so reading A, B, C proves the index order and not the order of
  // writing.
  Add(u"C", {At(13, 0), At(14, 0)});
  Add(u"A", {At(9, 0), At(10, 0)});
  Add(u"X", {At(10, 0), At(11, 0)}, false, 0, u"E2");
  Add(u"B", {At(11, 0), At(12, 0)});
  auto reader = alfa.db.Factory<TTableGeRequest>();
  reader->SetIndexNumber(6);
  // The key is the request type, scheduled or not, the worker and the start. Type 2 is the one
  // these requests are opened with, and the lower bound for the start is cut to the whole day. X
  // stays out because its worker is E2.
  reader->SetRange({Variant::Integer(2), Variant::Boolean(true), Variant::Str(u"E1"),
                    Variant::Int64(static_cast<int64_t>(At(0, 0)))},
                   {Variant::Integer(2), Variant::Boolean(true), Variant::Str(u"E1"),
                    Variant::Integer(static_cast<int32_t>(655297567))});
  String order;
  for (reader->First(); !reader->Eof(); reader->Next()) {
    order += reader->Obj()->RequestId()->GetAsString();
  }
  EXPECT_EQ(order, u"ABC");
}

TEST_F(Rescheduling, AMovedRequestPushesTheWorkersFollowingRequests) {
  const int32_t a = Add(u"A", {At(9, 0), At(10, 0)});
  const int32_t b = Add(u"B", {At(10, 0), At(11, 0)});
  const int32_t c = Add(u"C", {At(11, 30), At(12, 0)});
  const int32_t other = Add(u"X", {At(10, 0), At(11, 0)}, false, 0, u"E2");
  Edit(a);
  // Set after Edit and before Post, because the post does the moving. Without the flag, a change
  // of times is stored for this request alone.
  requests->Reschedule = true;
  requests->Obj()->DateTimeFrom()->SetAsDateTime(At(9, 30));
  requests->Obj()->DateTimeTo()->SetAsDateTime(At(10, 30));
  requests->Post();
  ExpectSlot(a, {At(9, 30), At(10, 30)});
  // B moves a full 60 minutes, from 10:00 to 11:00, and not merely to A's new end at 10:30.
  ExpectSlot(b, {At(11, 0), At(12, 0)});
  ExpectSlot(c, {At(12, 0), At(12, 30)});  // 60 minutes less the 30 free before it
  // At the same hour as B's old place, but another worker's request, so the push does not reach
  // it.
  ExpectSlot(other, {At(10, 0), At(11, 0)});
}

TEST_F(Rescheduling, ALockedOrFinishedRequestKeepsItsPlaceAndItsLengthIsTakenOff) {
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "finished");
    // A prefix for each round keeps the request numbers of the two rounds apart.
    const String day = locked ? u"L" : u"F";
    const int32_t a = Add(day + u"A", {At(9, 0), At(10, 0)});
    // The two ways to be fixed: locked with status 0, or unlocked with status 3, which is
    // finished.
    const int32_t b = Add(day + u"B", {At(10, 0), At(11, 0)}, locked, locked ? 0 : 3);
    const int32_t c = Add(day + u"C", {At(11, 0), At(12, 0)});
    Edit(a);
    requests->Reschedule = true;
    requests->Obj()->DateTimeFrom()->SetAsDateTime(At(9, 30));
    requests->Obj()->DateTimeTo()->SetAsDateTime(At(10, 30));
    requests->Post();
    ExpectSlot(b, {At(10, 0), At(11, 0)});
    // The push of 60 minutes is used up by B's own length of 60, so nothing is left to move C.
    ExpectSlot(c, {At(11, 0), At(12, 0)});
    // Switched off first, so that clearing up is a plain delete. The table still stands on A here.
    requests->Reschedule = false;
    requests->Delete();
    // The second round starts from an empty day; rows left from the first would stand in its way.
    for (int32_t id : {b, c}) {
      requests->SetIndexNumber(0);
      ASSERT_TRUE(requests->Findkey({Variant::Integer(id)}));
      requests->Delete();
    }
  }
}

TEST_F(Rescheduling, AFixedRequestMovesNothing) {
  const struct {
    const char* name;
    bool scheduled, locked;
    int32_t status;
  } cases[] = {{"not scheduled", false, false, 0}, {"locked", true, true, 0},
               {"finished", true, false, 3}};
  // One B serves all three cases, since none of them may move it.
  const int32_t b = Add(u"B", {At(10, 0), At(11, 0)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t a = Add(u"A", {At(9, 0), At(10, 0)}, c.locked, c.status);
    Edit(a);
    // Add always makes a scheduled request, so the unscheduled case needs an edit of its own
    // first.
    requests->Obj()->Scheduled()->SetAsBoolean(c.scheduled);
    requests->Post();  // stored as the case has it, before the move
    Edit(a);
    requests->Reschedule = true;
    requests->Obj()->DateTimeFrom()->SetAsDateTime(At(9, 30));
    requests->Obj()->DateTimeTo()->SetAsDateTime(At(10, 30));
    requests->Post();
    requests->Reschedule = false;
    // B stays at 10:00 even though A now runs until 10:30: a fixed request may overlap its
    // follower.
    ExpectSlot(b, {At(10, 0), At(11, 0)});
    requests->Delete();
  }
}

TEST_F(Rescheduling, TheNumberOfWorkersSetsTheSlotFromThePhasesEstimate) {
  // The estimate belongs to the pair of job and phase, so the request needs both before it can be
  // used.
  alfa.AddPhaseLink(u"V1", u"P1", 1.5);
  alfa.AddPhaseLink(u"V1", u"P0", 0);
  const int32_t a = Add(u"A", {At(9, 0), At(10, 0)});
  const int32_t b = Add(u"B", {At(10, 0), At(11, 0)});
  // The order of the cases matters: P0 leaves the day as it was, so P1 starts from the original
  // times. After P1, A would end at 9:30 and the expectation for P0 would not hold.
  const struct {
    const char16_t* phase;
    Slot a, b;
  } cases[] = {
      {u"P0", {At(9, 0), At(10, 0)}, {At(10, 0), At(11, 0)}},  // no estimate: nothing moves
      {u"P1", {At(9, 0), At(9, 30)}, {At(9, 30), At(10, 30)}},  // 90 minutes over 3 workers
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.phase));
    Edit(a);
    requests->Obj()->JobNumber()->SetAsString(u"V1");
    requests->Obj()->PhaseId()->SetAsString(c.phase);
    // The first edit, with Reschedule off, puts the number back to 1, so that the 3 below is a
    // real change.
    requests->Obj()->NumberOfWorkers()->SetAsInteger(1);
    requests->Post();
    Edit(a);
    requests->Reschedule = true;
    requests->Obj()->NumberOfWorkers()->SetAsInteger(3);
    requests->Post();
    requests->Reschedule = false;
    ExpectSlot(a, c.a);
    // 1.5 hours are 90 minutes, and over 3 workers that leaves 30. A ends at 9:30 instead of
    // 10:00, and B moves earlier by the same half hour.
    ExpectSlot(b, c.b);
  }
}

TEST_F(Rescheduling, NoWorkersWithAnEstimateFailsThePostAndWritesNothing) {
  // Two hours of work cannot be divided among zero workers, so there is no length to give the
  // slot.
  alfa.AddPhaseLink(u"V1", u"P1", 2);
  const int32_t a = Add(u"A", {At(9, 0), At(10, 0)});
  const int32_t b = Add(u"B", {At(10, 0), At(11, 0)});
  Edit(a);
  requests->Obj()->JobNumber()->SetAsString(u"V1");
  requests->Obj()->PhaseId()->SetAsString(u"P1");
  requests->Post();
  Edit(a);
  requests->Reschedule = true;
  requests->Obj()->NumberOfWorkers()->SetAsInteger(0);
  // A new start is set as well, to show that no part of the failed edit is stored.
  requests->Obj()->DateTimeFrom()->SetAsDateTime(At(9, 30));
  // Caught by hand because the message has to name the field at fault, not just be thrown.
  try {
    requests->Post();
    FAIL() << "posted";
  } catch (const Exception& e) {
    EXPECT_TRUE(Has(e.Message(), u"NumberOfWorkers")) << ToUtf8(e.Message());
  }
  // Cancelled only if the failed post left the row in edit, so the table is free for the next
  // search.
  if (requests->State() == dsEdit) requests->Cancel();
  ExpectSlot(a, {At(9, 0), At(10, 0)});
  ExpectSlot(b, {At(10, 0), At(11, 0)});
}

TEST_F(Rescheduling, AFailingBookingUpdateLeavesTheRequestsTheMemosAndTheBooking) {
  const int32_t a = Add(u"A", {At(9, 0), At(10, 0)});
  const int32_t b = Add(u"B", {At(10, 0), At(11, 0)});
  alfa.Add(IDTABLEEMBOOKING, {{u"BookingNumber", u"A"}, {u"Status", u"0"}});
  // Another session holds the booking: its post fails after the move of B.
  auto other = alfa.db.Factory(u"ALFA", true);
  auto held = other->Factory(IDTABLEEMBOOKING, u"COMPANY");
  held->SetIndexNumber(1);
  ASSERT_TRUE(held->Findkey({Variant::Str(u"A")}));
  // The lock belongs to the second session and is held until after the failed post.
  const TvqTableBookmark lock = held->Lock(lmS_NOWAIT_LOCK);
  Edit(a);
  requests->Reschedule = true;
  requests->Obj()->DateTimeFrom()->SetAsDateTime(At(9, 30));
  requests->Obj()->DateTimeTo()->SetAsDateTime(At(10, 30));
  // The change of status is what makes the post reach for the booking. Without it the lock would
  // not be met and the post would go through.
  requests->Obj()->Status()->SetAsInteger(6);
  requests->MemoText()->SetAsString(u"Ekki vista");
  EXPECT_THROW(requests->Post(), Exception);
  // Released before the checks, so that reading the booking cannot fail on the lock itself.
  held->UnLock(lock);
  if (requests->State() == dsEdit) requests->Cancel();
  ExpectSlot(a, {At(9, 0), At(10, 0)});
  // B had already been moved when the booking failed, so its old time shows that the move was
  // rolled back.
  ExpectSlot(b, {At(10, 0), At(11, 0)});
  EXPECT_FALSE(alfa.db.HasGeMemo(IDTABLEGEREQUEST, a, 100, 0));
  // Found again so that the status comes from the file and not from what this table read before
  // the post.
  ASSERT_TRUE(held->Findkey({Variant::Str(u"A")}));
  EXPECT_EQ(held->vqFieldByName(u"Status")->GetAsInteger(), 0);
}

// --- validation and can-delete ---

// The user's employee becomes a new request's supervisor and worker: the users' class keeps the
// number right-justified in 12, the request's fields hold 10, and the number arrives whole, so
// the register finds the employee the request names.
TEST(WorkRequests, ANewRequestNamesTheUsersEmployeeAsSupervisorAndWorker) {
  Company alfa([](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"PJ-JOBREQUSERISDEFAULTSUPERVISOR", 1},
                           {u"PJ-JOBREQUSERISDEFAULTWORKER", 1}};
  });
  alfa.Add(IDTABLEGEEMPLOYEES, {{u"Number", u"         E01"}, {u"Name", u"Sigga"}});
  {
    auto users = alfa.db.Factory<TTableUsers>();
    users->SetIndexNumber(1);
    // The signed-in user's own row, since that is the employee a new request takes.
    ASSERT_TRUE(users->Findkey({Variant::Str(alfa.db.UserId)}));
    users->Edit();
    users->vqFieldByName(u"Employee")->SetAsString(u"E01");
    users->Post();
  }
  // Typed as three characters and stored in twelve. Checked first, because the rest of the test is
  // about shortening this padded form.
  ASSERT_EQ(alfa.db.Employee(String()), u"         E01");
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeJob);
  requests->Insert();
  for (TvqField* person : {requests->Obj()->Supervisor(), requests->Obj()->Worker()}) {
    SCOPED_TRACE(ToUtf8(person->FieldName()));
    // Two leading blanks go and the number stays whole: 7 blanks and E01 make 10. Cutting the
    // twelve characters from the right would leave nine blanks and an E.
    EXPECT_EQ(person->GetAsString(), u"       E01");
    // The register keeps the number in twelve places, yet finds it from the ten-place form.
    EXPECT_EQ(alfa.db.EmployeeName(person->GetAsString()), u"Sigga");
  }
  requests->Cancel();
}

TEST(WorkRequests, AJobRequestIsCheckedAgainstItsJobPhaseAndPeople) {
  Company alfa([](sample::CompanyPlan& plan) {
    plan.controlNumbers = {{u"PJ-USEPHASES", 1}, {u"PJ-JOBREQSUPERVISORREQUIRED", 1}};
  });
  alfa.Add(IDTABLEPJJOB, {{u"Number", u"V1"}});
  // Status 3 is the one the message calls "Lokið", and it bars new requests for the job.
  alfa.Add(IDTABLEPJJOB, {{u"Number", u"V3"}, {u"JobStatus", u"3"}});
  alfa.Add(IDTABLEPJPHASES, {{u"PhaseId", u"P1"}});
  alfa.Add(IDTABLEPJPHASES, {{u"PhaseId", u"P2"}});
  // P1 alone is tied to V1. P2 exists without a tie and draws one message; P8 does not exist at
  // all and draws two, as the tie is checked even for an unknown phase.
  alfa.Add(IDTABLEPJJOBPHASELINKS, {{u"JobNumber", u"V1"}, {u"PhaseId", u"P1"}});
  const struct {
    const char16_t *job, *phase, *supervisor, *worker;
    std::vector<String> texts;  // empty: accepted
  } cases[] = {
      {u"V1", u"P1", u"E1", u"", {}},
      {u"", u"", u"E1", u"", {u"Verknúmer má ekki vera tómt á verkbeiðni."}},
      {u"V9", u"", u"E1", u"", {u"Verk V9 er ekki til."}},
      {u"V3", u"", u"", u"E7",
       {u"Starfsmaður E7 finnst ekki í starfsmannaskrá.",
        u"Verk V3 er með stöðuna \"Lokið\", ekki hægt að stofna beiðni.",
        u"Verður að tilgreina umsjónarmann."}},
      {u"V1", u"", u"E1", u"", {u"Verður að tilgreina tengdan verkþátt."}},
      {u"V1", u"P2", u"E1", u"", {u"Verkþáttur P2 er ekki tengdur verkinu."}},
      {u"V1", u"P8", u"E1", u"",
       {u"Verkþáttur P8 er ekki til.", u"Verkþáttur P8 er ekki tengdur verkinu."}},
  };
  auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeJob);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.job) + u"/" + c.phase));
    requests->Insert();
    // Automatic numbering is not switched on here, so without a number typed in, each case would
    // also be refused for an empty one.
    requests->Obj()->RequestId()->SetAsString(u"VB1");
    requests->Obj()->JobNumber()->SetAsString(c.job);
    requests->Obj()->PhaseId()->SetAsString(c.phase);
    requests->Obj()->Supervisor()->SetAsString(c.supervisor);
    requests->Obj()->Worker()->SetAsString(c.worker);
    const String collected = alfa.Collected(*requests);
    // An accepted row must give no text at all. For a refused one the expected texts are looked
    // for inside the whole, so further messages and their order go unnoticed.
    if (c.texts.empty()) {
      EXPECT_EQ(collected, u"");
    }
    for (const String& text : c.texts) EXPECT_TRUE(Has(collected, text)) << ToUtf8(text);
    requests->Cancel();
  }
}

TEST(WorkRequests, AJobRequestWithProjectRowsCannotBeDeleted) {
  const struct {
    int32_t tableId;
    const char16_t* text;  // empty: may be deleted
  } cases[] = {
      {0, u""},
      {IDTABLEPJTRANSACTIONS, u"Verkbeiðnin er með verkhreyfingar og því má ekki fella hana!"},
      {IDTABLEPJJOURNALLINE, u"Verkbeiðnin er skráð í verkdagbók og því má ekki fella hana!"},
      {IDTABLEPJPOSTEDJOURNALLINE,
       u"Verkbeiðnin er skráð í uppfærða verkdagbók og því má ekki fella hana!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tableId);
    // A new company for each case, so that project rows of one cannot answer for the next.
    Company alfa;
    auto requests = alfa.Requests(TComboBox_GeRequestType::_cbRequestTypeOther);
    requests->Insert();
    requests->Obj()->RequestId()->SetAsString(u"VB7");
    // The table is opened for the other type and the row is turned into a job request by hand,
    // which lets the test choose the number.
    requests->Obj()->RequestType()->SetAsInteger(1);
    requests->Post();
    // The project row points to the request by its number. The first case has no such row and may
    // be deleted.
    if (c.tableId != 0) alfa.Add(c.tableId, {{u"JobRequestId", u"VB7"}, {u"HeadId", u"1"}});
    String error;
    // The answer and the text have to agree: allowed exactly when there is no reason to give.
    EXPECT_EQ(requests->CanDelete(error), String(c.text).empty());
    EXPECT_EQ(error, c.text);
    // Another type of request is never asked.
    requests->Edit();
    requests->Obj()->RequestType()->SetAsInteger(2);
    // The project rows still name VB7, but with type 2 they no longer stand in the way. The
    // changed type need not be posted for this.
    EXPECT_TRUE(requests->CanDelete(error));
    requests->Cancel();
  }
}

}  // namespace
}  // namespace brennic
