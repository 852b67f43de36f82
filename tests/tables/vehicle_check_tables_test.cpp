// The inspection station's tables: the head's vehicle index made once outside transactions, the
// delete guards of sent heads and of appointments with inspections, the remark values a code
// allows, the appointment's times, and codes kept unique on insert and rename.
#include "tables/so/vehicle_check_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/vehicle_tables.h"
#include "tables/validation_refusal.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

// Both times fall on one day, so only the time of day tells them apart. Neither is 0, which the
// helpers below take as "no time entered".
const TDateTime kMorning = EncodeDate(2026, 5, 4) + EncodeTime(9, 0, 0, 0);
const TDateTime kNoon = EncodeDate(2026, 5, 4) + EncodeTime(12, 0, 0, 0);

// Each helper opens its own table object and lets it go before returning, so what a test reads
// back comes from the files and not from a buffer left by an earlier step.
class Inspections : public PlannedTablesTest {
 protected:
  Inspections()
      : PlannedTablesTest({u"SOVEINHE", u"SOVEINLI", u"SOVEINAP", u"SOVECODE", u"SOVEHICL",
                           u"SOVEINSP", u"GEMEMO", u"GEFILELI", u"GEFILEPA", u"GEFILEDA",
                           u"GEMD5HAS", u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {
    InstallVocabulary();  // the value texts of the refusals
    // AddHead and the appointment helpers all name AB123. The row must exist before the first head
    // is posted, because a head whose vehicle is not in the register is refused.
    std::unique_ptr<TTableSOVehicle> vehicles = Open<TTableSOVehicle>();
    vehicles->Insert();
    vehicles->Obj()->VehicleNumber()->SetAsString(u"AB123");
    vehicles->Post();
  }

  // The three flags stand for the values 1, 2 and 3 in that order. AddCode(u"K13", true, false,
  // true) gives a code that takes 1 and 3 and refuses 2.
  void AddCode(const String& code, bool allow1, bool allow2, bool allow3) {
    std::unique_ptr<TTableSOVehicleInspectionCode> codes = Open<TTableSOVehicleInspectionCode>();
    codes->Insert();
    codes->Obj()->Code()->SetAsString(code);
    codes->Obj()->AllowValue1()->SetAsBoolean(allow1);
    codes->Obj()->AllowValue2()->SetAsBoolean(allow2);
    codes->Obj()->AllowValue3()->SetAsBoolean(allow3);
    codes->Post();
  }
  // Returns the new row's record id, which the delete checks search by. An appointment of 0 means
  // the head belongs to none.
  int32_t AddHead(int32_t appointment, TDateTime sent) {
    std::unique_ptr<TTableSOVehicleInspectionHead> heads = Open<TTableSOVehicleInspectionHead>();
    heads->Insert();
    heads->Obj()->VehicleNumber()->SetAsString(u"AB123");
    heads->Obj()->AppointmentId()->SetAsInteger(appointment);
    // A sent time of 0 leaves the field untouched, so the head counts as unsent and may be
    // deleted.
    if (sent != 0) heads->Obj()->DateSentToEkju()->SetAsDateTime(sent);
    heads->Post();
    return heads->RecordId()->GetAsInteger();
  }
  int32_t AddAppointment() {
    std::unique_ptr<TTableSOVehicleInspectionAppointment> appointments =
        Open<TTableSOVehicleInspectionAppointment>();
    appointments->Insert();
    appointments->Obj()->VehicleNumber()->SetAsString(u"AB123");
    // The arrival is the one time entered. That is enough for the post, since an arrival alone
    // also serves as the appointment time.
    appointments->Obj()->ArriveTime()->SetAsDateTime(kMorning);
    appointments->Post();
    return appointments->RecordId()->GetAsInteger();
  }
  // An older file: the vehicle index that the opens before added is dropped again.
  void DropVehicleIndex() { Open<TTableSOVehicleInspectionHead>()->DropIndex(9); }
  int ReadOnlyHeadIndexes() {
    TTableSOVehicleInspectionHead head;
    // Database and open mode are set by hand here because the mode has to be in place before Open,
    // which is where the index would be added.
    head.SetDatabase(database.get());
    head.SetOpenMode(omREADONLY);
    head.Open();
    return head.IndexCount();
  }
  int HeadIndexes(bool inTransaction) {
    // The transaction has to begin before the table is opened, since it is the open that decides
    // whether to add the index.
    if (inTransaction) database->StartTransaction();
    // The table is a temporary that is gone at the end of this statement, so it is closed before
    // the rollback below.
    int count = Open<TTableSOVehicleInspectionHead>()->IndexCount();
    if (inTransaction) database->Rollback();
    return count;
  }
  // The refusal of a line with the code and value, empty when it passes.
  String LineRefusal(const String& code, int32_t value) {
    std::unique_ptr<TTableSOVehicleInspectionLine> lines = Open<TTableSOVehicleInspectionLine>();
    // No head is set on the line. The check concerns the code and its value, and the allowed case
    // shows that a line without a head passes.
    lines->Insert();
    lines->Obj()->InspectionCode()->SetAsString(code);
    lines->Obj()->InspectionValue()->SetAsInteger(value);
    const String refusal = Refusal(*lines);
    // The row is dropped whether it was refused or not, so no case leaves a line behind for the
    // next one.
    lines->Cancel();
    return refusal;
  }
  String CanDeleteHead(int32_t head) {
    std::unique_ptr<TTableSOVehicleInspectionHead> heads = Open<TTableSOVehicleInspectionHead>();
    // A freshly opened table is searched by record id. EXPECT is used because an ASSERT returns
    // without a value and would not compile in a function that returns a String.
    EXPECT_TRUE(heads->Findkey({Variant::Integer(head)}));
    String text;
    // Asks the guard without deleting anything. "yes" stands for permission, so a refusal that
    // came without a text would still show up as a different result.
    return heads->CanDelete(text) ? String(u"yes") : text;
  }
  String CanDeleteAppointment(int32_t appointment) {
    std::unique_ptr<TTableSOVehicleInspectionAppointment> appointments =
        Open<TTableSOVehicleInspectionAppointment>();
    EXPECT_TRUE(appointments->Findkey({Variant::Integer(appointment)}));
    String text;
    return appointments->CanDelete(text) ? String(u"yes") : text;
  }
  // The appointment's refusal and its appointment time after the times are entered.
  String AppointmentTimes(TDateTime appointmentTime, TDateTime arriveTime) {
    std::unique_ptr<TTableSOVehicleInspectionAppointment> appointments =
        Open<TTableSOVehicleInspectionAppointment>();
    appointments->Insert();
    appointments->Obj()->VehicleNumber()->SetAsString(u"AB123");
    // A time of 0 is not written at all, which keeps "not entered" apart from an entered value.
    if (appointmentTime != 0) appointments->Obj()->AppointmentTime()->SetAsDateTime(appointmentTime);
    if (arriveTime != 0) appointments->Obj()->ArriveTime()->SetAsDateTime(arriveTime);
    const String refusal = Refusal(*appointments);
    // Read after the check and before Cancel, because Cancel gives up the inserted row and with it
    // the time that the arrival filled in.
    const TDateTime shown = appointments->Obj()->AppointmentTime()->GetAsDateTime();
    appointments->Cancel();
    // Refusal and time are joined by a bar: "|morning" means accepted with 9:00 as the appointment
    // time. Any time other than the two constants reads "none".
    return refusal + u"|" + (shown == kMorning ? u"morning" : shown == kNoon ? u"noon" : u"none");
  }
};

// The four index cases form a chain and must stay in this order: the first drops the index, the
// next two opens see 9 or restore it to 10, and the last shows that a second open adds no more.
TEST_F(Inspections, TheTablesRulesAnswerAsTheStationNeedsThem) {
  AddCode(u"K13", true, false, true);
  const int32_t sent = AddHead(0, kNoon);
  const int32_t open = AddHead(0, 0);
  // The lambdas run in the loop and not while the table is built. They capture by reference, so
  // the record ids have to be declared before the cases.
  struct Case {
    const char* what;
    std::function<String()> run;
    String expected;
  } cases[] = {
      {"a head opened inside a transaction adds no index",
       [&] {
         // Adding the two heads above opened the table outside a transaction and so already made
         // the index. Without this drop the count would be 10 from the start.
         DropVehicleIndex();
         return IntToStr(HeadIndexes(true));
       },
       u"9"},
      {"a head opened read-only, as the read test opens it, adds none",
       [&] { return IntToStr(ReadOnlyHeadIndexes()); }, u"9"},
      {"outside one, a file of 9 indexes gets the vehicle index",
       [&] { return IntToStr(HeadIndexes(false)); }, u"10"},
      {"a file of 10 indexes gets none", [&] { return IntToStr(HeadIndexes(false)); }, u"10"},
      {"a head sent to the register stays", [&] { return CanDeleteHead(sent); },
       u"Þessa færslu er búið að senda til Ekju. Ekki má fella hana."},
      {"an unsent head may go", [&] { return CanDeleteHead(open); }, u"yes"},
      {"a value the code does not allow", [&] { return LineRefusal(u"K13", 2); },
       u"(2) Skoða nánar er ekki löglegt gildi fyrir númerið K13"},
      {"an allowed value", [&] { return LineRefusal(u"K13", 3); }, u""},
      {"an unknown code, its value untested", [&] { return LineRefusal(u"X99", 2); },
       u"Númerið X99 er ekki til"},
      {"an arrival alone passes and is the appointment time",
       [&] { return AppointmentTimes(0, kMorning); }, u"|morning"},
      {"an arrival keeps an appointment time given", [&] { return AppointmentTimes(kNoon, kMorning); },
       u"|noon"},
      {"neither time is refused", [&] { return AppointmentTimes(0, 0); },
       u"Nauðsynlegt að fylla út skoðunartíma|none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const String result = c.run();
    // Counts, "yes", accepted lines and results that begin with a bar must match exactly. The
    // empty text needs this branch, since a search for an empty string succeeds in every result.
    if (c.expected.empty() || c.expected.front() == u'|' || c.expected == u"yes" ||
        c.expected.size() < 3) {
      EXPECT_EQ(result, c.expected);
    } else {
      // A refusal may be wrapped in other text, so it is searched for. The part before a bar is
      // used, or the whole text when there is no bar, because substr then gets npos as its length.
      EXPECT_NE(result.find(c.expected.substr(0, c.expected.find(u'|'))), String::npos)
          << ToUtf8(result);
    }
  }
}

TEST_F(Inspections, ANewCodeAllowsEveryValue) {
  std::unique_ptr<TTableSOVehicleInspectionCode> codes = Open<TTableSOVehicleInspectionCode>();
  // The flags are read straight after Insert with nothing entered, so the three trues can come
  // from nowhere but the insert itself.
  codes->Insert();
  EXPECT_TRUE(codes->Obj()->AllowValue1()->GetAsBoolean());
  EXPECT_TRUE(codes->Obj()->AllowValue2()->GetAsBoolean());
  EXPECT_TRUE(codes->Obj()->AllowValue3()->GetAsBoolean());
  codes->Cancel();
}

TEST_F(Inspections, AnAppointmentStaysWhileAnInspectionRefersToIt) {
  const int32_t booked = AddAppointment();
  // This appointment gets no head at all, and its neighbour before it does. The guard has to tell
  // the two apart by their number.
  const int32_t free = AddAppointment();
  const int32_t later = AddAppointment();
  AddHead(booked, 0);
  AddHead(later + 1, 0);  // a head of an appointment after the last: not the last's
  EXPECT_EQ(CanDeleteAppointment(booked),
            u"Til eru skoðanir fyrir þessa biðraðafærslu. Fyrst þarf að fella þær.");
  // Neither this appointment nor the last has a head, yet one with a higher appointment number
  // follows both. A search that took the next head at or after the number as a match would refuse
  // them wrongly.
  EXPECT_EQ(CanDeleteAppointment(free), u"yes");
  EXPECT_EQ(CanDeleteAppointment(later), u"yes");
}

TEST_F(Inspections, ACodeIsRefusedOnlyWhereItWouldBelongToTwoRows) {
  AddCode(u"K1", true, true, true);
  AddCode(u"K2", true, true, true);
  std::unique_ptr<TTableSOVehicleInspectionCode> codes = Open<TTableSOVehicleInspectionCode>();
  // Each entry holds a name, the fields to enter and the expected refusal. The first enters
  // nothing, so the missing code is what gets reported.
  ExpectRefusals(*codes, {
      {"no code", {}, u"Nauðsynlegt að fylla út númer athugasemdar"},
      {"a new row with a code in use", {{u"Code", u"K1"}}, u"Til er athugasemd með númerið K1"},
  });
  struct Case {
    const char16_t* newCode;
    const char16_t* refusal;
  } cases[] = {{u"K1", u""}, {u"K2", u"Til er athugasemd með númerið K2"}, {u"K3", u""}};
  // Index 2 is ordered by the code, which lets Findkey take the code text instead of a record id.
  codes->SetIndexNumber(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.newCode));
    // Each case starts again from the stored K1 row. The search has to succeed, or the edit below
    // would change whichever row happened to be current.
    ASSERT_TRUE(codes->Findkey({Variant::Str(u"K1")}));
    codes->Edit();
    codes->Obj()->Code()->SetAsString(c.newCode);
    ExpectRefusal(*codes, c.refusal);
    codes->Cancel();
  }
}

TEST_F(Inspections, ACodesCommentsAloneAreWrittenAndGoWithTheCode) {
  AddCode(u"K1", true, true, true);
  std::unique_ptr<TTableSOVehicleInspectionCode> codes = Open<TTableSOVehicleInspectionCode>();
  codes->PossibleComments()->SetActive(true);
  codes->SetIndexNumber(2);
  ASSERT_TRUE(codes->Findkey({Variant::Str(u"K1")}));
  // The id is kept because the memo is stored under table id and record id, and it is still needed
  // for the lookup after the row is deleted.
  const int32_t code = codes->RecordId()->GetAsInteger();
  codes->Edit();
  // None of the row's own fields change here, so its buffer stays as it was read. A post that
  // skipped unchanged rows would lose the comment.
  codes->PossibleComments()->SetAsString(u"Ryð í burðarvirki");
  codes->Post();
  // The check for an unchanged buffer must be on again after the post, so that later edits through
  // this table object are still tested by it.
  EXPECT_TRUE(codes->SameBufferCheckOnEditPost);
  // The stored memo ends with a line break that the entered text did not have.
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLEINSPECTIONCODE, code, 101, 0),
            u"Ryð í burðarvirki\r\n");
  // The row edited above is still the current one after its post, so no new search is needed.
  codes->Delete();
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLEINSPECTIONCODE, code, 101, 0), u"");
}

// What one head keeps: its lines, memos of two kinds and file links, as a count of each.
struct KeptRows {
  // The count of heads is 1 while the head's own row exists and 0 once it is deleted, so a full
  // head with its parts reads {2, 2, 1, 1}.
  int32_t lines, memos, fileLinks, heads;
  // Lets EXPECT_EQ compare all four counts at once, so a partly undone delete fails whichever
  // count is off.
  bool operator==(const KeptRows&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeptRows. Failures then show named counts instead of raw bytes.
void PrintTo(const KeptRows& k, std::ostream* os) {
  *os << k.lines << " lines, " << k.memos << " memos, " << k.fileLinks << " file links, "
      << k.heads << " heads";
}

class InspectionDeletes : public Inspections {
 protected:
  // Makes a head with everything a delete has to take along: two lines, one memo of each kind and
  // one file link.
  int32_t AddFullHead() {
    const int32_t head = AddHead(0, 0);
    for (int32_t sequence : {1, 2}) {
      // These tests add no code K1, and the line table refuses a code that does not exist. The
      // lines are therefore put in as plain rows.
      AddPlainRow(IDTABLESOVEHICLEINSPECTIONLINE,
                  {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(sequence)},
                   {u"InspectionCode", Variant::Str(u"K1")}});
    }
    for (int32_t kind : {101, 102}) {
      database->InsertUpdateGeMemo(IDTABLESOVEHICLEINSPECTIONHEAD, head, kind, 0, u"Athugasemd",
                                   0, database.get());
    }
    // A file link refers to its owner by table id together with record id, so both are needed for
    // the link to belong to this head.
    AddPlainRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLESOVEHICLEINSPECTIONHEAD)},
                                     {u"TableRecordId", Variant::Integer(head)}});
    return head;
  }
  // Counts straight from the tables by the head's id, which works just as well after the head is
  // gone. File links are matched on the record id alone, which is enough while heads are the only
  // owners here.
  KeptRows Kept(int32_t head) {
    return {RowsWith(IDTABLESOVEHICLEINSPECTIONLINE, u"HeadId", head),
            database->GeMemoCount(IDTABLESOVEHICLEINSPECTIONHEAD, head, 101) +
                database->GeMemoCount(IDTABLESOVEHICLEINSPECTIONHEAD, head, 102),
            RowsWith(IDTABLEGEFILELINKS, u"TableRecordId", head),
            RowsWith(IDTABLESOVEHICLEINSPECTIONHEAD, u"RecordId", head)};
  }
};

// The writes of the delete: the two lines, the file link, the two memos, then the head itself.
TEST_F(InspectionDeletes, AHeadGoesWithItsLinesMemosAndFileLinksOrNotAtAll) {
  const struct {
    const char* name;
    int refusedWrite;  // negative: none
    KeptRows deleted;
  } cases[] = {
      {"a delete", -1, {0, 0, 0, 0}},
      {"the head's own delete refused", 5, {2, 2, 1, 1}},
      {"the first line's delete refused", 0, {2, 2, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A second full head that is not deleted. It shows that the delete takes the rows of its own
    // head and leaves a neighbour's alone.
    const int32_t kept = AddFullHead();
    const int32_t head = AddFullHead();
    // The starting counts are checked first, as zeros after the delete would prove nothing if the
    // rows had not been there.
    ASSERT_EQ(Kept(head), (KeptRows{2, 2, 1, 1}));
    std::unique_ptr<TTableSOVehicleInspectionHead> heads = Open<TTableSOVehicleInspectionHead>();
    ASSERT_TRUE(heads->Findkey({Variant::Integer(head)}));
    if (c.refusedWrite < 0) {
      heads->Delete();
    } else {
      // Lives until the end of this block, so the refusal is no longer in place when the counts
      // are read below.
      const RefusedWrite refusal(c.refusedWrite);
      EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
      // Shows that the planned write was reached. Without it, a delete that failed earlier for
      // some other reason would pass as well.
      EXPECT_TRUE(RefusedWrite::Refused());
    }
    // With write 5 refused, five deletes have already been done: two lines, one link and two
    // memos. The counts match again only if all five are undone.
    EXPECT_EQ(Kept(head), c.deleted);
    EXPECT_EQ(Kept(kept), (KeptRows{2, 2, 1, 1}));
  }
}

TEST_F(Inspections, AHeadNeedsAVehicleThatExists) {
  std::unique_ptr<TTableSOVehicleInspectionHead> heads = Open<TTableSOVehicleInspectionHead>();
  // AB123 comes from the fixture's constructor, a number of spaces counts as not entered, and
  // XY999 is not in the register.
  const struct {
    const char16_t* vehicle;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {u"AB123", u""},
      {u"  ", u"Nauðsynlegt að fylla út skráningarnúmer ökutækis"},
      {u"XY999", u"Ökutæki með skráningarnúmerið XY999 er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.vehicle));
    heads->Insert();
    heads->Obj()->VehicleNumber()->SetAsString(c.vehicle);
    ExpectRefusal(*heads, c.refusal);
    // One table object serves all the cases, so the insert is given up before the next one begins.
    heads->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
