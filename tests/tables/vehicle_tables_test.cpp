// The vehicle register and its licence plates: numbers kept unique on insert and rename, the
// comments and every "SOVEHICLE->" link of the number deleted with the vehicle, the plate's
// texts and mileage stored beside the row, and a failing memo write undoing the row's post.
#include "tables/so/vehicle_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/record_link_keys.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// The memo kind under which a vehicle's comments are stored, next to its table id and record id.
constexpr int32_t kCommentsMemo = 101;
// The sequence number that picks out the mileage among a plate's rows in the miscellaneous table.
constexpr int32_t kMilageSequence = 500;

class Vehicles : public PlannedTablesTest {
 protected:
  Vehicles()
      : PlannedTablesTest({u"SOVEHICL", u"SOVELICP", u"GEMEMO", u"GELINKS", u"GEMISC", u"GEGROUPS",
                           u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {
    // The clock is a member and is already built when the constructor body runs, so its address
    // may be handed out here.
    SetClock(&clock);
  }
  // The destructor body runs before the members are destroyed. Without this reset the global clock
  // would point at a dead object when the next test asks for the time.
  ~Vehicles() override { SetClock(nullptr); }

  int32_t AddVehicle(const String& number, const String& comments) {
    std::unique_ptr<TTableSOVehicle> vehicles = Open<TTableSOVehicle>();
    vehicles->Insert();
    vehicles->Obj()->VehicleNumber()->SetAsString(number);
    // Empty comments are not set at all, which leaves a vehicle whose comments field was never
    // touched.
    if (!comments.empty()) vehicles->Comments()->SetAsString(comments);
    vehicles->Post();
    return vehicles->RecordId()->GetAsInteger();
  }
  void AddLink(const String& vehicle, const String& to) {
    // The key is made by the same call with the same arguments as in Links, so a link added here
    // is one that Links can count.
    database->SetGeLinksValue(TComboBox_GeLinksSystemUnit::_cbGeLinkvq, SoVehicleDebugText(vehicle, u'K', 0), to, 0, 0);
  }
  int Links(const String& vehicle) {
    std::unique_ptr<TTableGeLinks> links = Open<TTableGeLinks>();
    int count = 0;
    for (links->First(); !links->Eof(); links->Next()) {
      // The whole key text is compared, so the links of AB12 are not counted for AB1 although one
      // number begins with the other.
      if (links->Obj()->KeyFrom()->GetAsString() == SoVehicleDebugText(vehicle, u'K', 0)) {
        ++count;
      }
    }
    return count;
  }

  // A time that stands still lets the plate test compare the transaction date exactly.
  FixedClock clock{EncodeDate(2026, 5, 4) + EncodeTime(13, 45, 0, 0)};
};

TEST_F(Vehicles, ANumberIsRefusedOnlyWhereItWouldBelongToTwoVehicles) {
  AddVehicle(u"AB123", u"");
  AddVehicle(u"CD456", u"");
  std::unique_ptr<TTableSOVehicle> vehicles = Open<TTableSOVehicle>();
  ExpectRefusals(*vehicles, {
      {"an empty number", {}, u"Nauðsynlegt að fylla út skráningarnúmer ökutækis"},
      {"a new vehicle with a number in use", {{u"VehicleNumber", u"AB123"}},
       u"Til er ökutæki með skráningarnúmerið AB123"},
      {"a new number", {{u"VehicleNumber", u"EF789"}}, u""},
  });
  // Keeping the number must not make the vehicle its own duplicate, and the other two renames show
  // a taken and a free number.
  struct Case {
    const char* what;
    const char16_t* newNumber;
    const char16_t* refusal;
  } cases[] = {
      {"an edit that keeps the number", u"AB123", u""},
      {"a rename onto the other vehicle's number", u"CD456",
       u"Til er ökutæki með skráningarnúmerið CD456"},
      {"a rename onto a free number", u"GH000", u""},
  };
  // Index 2 is ordered by the vehicle number, so Findkey below takes the number.
  vehicles->SetIndexNumber(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(vehicles->Findkey({Variant::Str(u"AB123")}));
    vehicles->Edit();
    // The rename goes no further than the check. Cancel drops it, and the next case finds AB123
    // again.
    vehicles->Obj()->VehicleNumber()->SetAsString(c.newNumber);
    ExpectRefusal(*vehicles, c.refusal);
    vehicles->Cancel();
  }
}

// AB1 is the beginning of AB12 on purpose: a delete that matched links by the start of the number
// would also take the link of AB12.
TEST_F(Vehicles, ADeletedVehicleTakesItsCommentsAndItsOwnLinksOnly) {
  const int32_t first = AddVehicle(u"AB1", u"Beyglað bretti");
  const int32_t second = AddVehicle(u"AB12", u"Nýtt lakk");
  const int32_t bare = AddVehicle(u"ZZ9", u"");
  AddLink(u"AB1", u"A");
  AddLink(u"AB1", u"B");
  AddLink(u"AB12", u"C");
  // The links are counted before the delete so that the 0 expected at the end means something.
  ASSERT_EQ(Links(u"AB1"), 2);
  ASSERT_EQ(Links(u"AB12"), 1);
  std::unique_ptr<TTableSOVehicle> vehicles = Open<TTableSOVehicle>();
  // Switched on before the row is found, so that the search brings the comments along and they can
  // be read below.
  vehicles->Comments()->SetActive(true);
  vehicles->SetIndexNumber(2);
  ASSERT_TRUE(vehicles->Findkey({Variant::Str(u"AB1")}));
  // The field gives the text without the line break that the stored memo carries, as the
  // comparison with GetGeMemo further down shows.
  EXPECT_EQ(vehicles->Comments()->GetAsString(), u"Beyglað bretti");
  vehicles->Delete();
  ASSERT_TRUE(vehicles->Findkey({Variant::Str(u"ZZ9")}));
  vehicles->Delete();  // no comments, no links: nothing else goes

  // The rows of these two vehicles are gone, so their memos are looked up by the ids that
  // AddVehicle returned.
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLE, first, kCommentsMemo, 0), u"");
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLE, bare, kCommentsMemo, 0), u"");
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLE, second, kCommentsMemo, 0), u"Nýtt lakk\r\n");
  EXPECT_EQ(Links(u"AB1"), 0);
  EXPECT_EQ(Links(u"AB12"), 1);
}

// No memo store: every comment write fails.
class VehiclesWithoutMemos : public PlannedTablesTest {
 protected:
  // GEMEMO is left out of the planned tables, and that alone makes the comment write fail. The
  // vehicle's own table is there.
  VehiclesWithoutMemos() : PlannedTablesTest({u"SOVEHICL", u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {}
};

TEST_F(VehiclesWithoutMemos, AFailingCommentWriteUndoesTheVehiclesPost) {
  std::unique_ptr<TTableSOVehicle> vehicles = Open<TTableSOVehicle>();
  vehicles->Insert();
  vehicles->Obj()->VehicleNumber()->SetAsString(u"AB123");
  vehicles->Comments()->SetAsString(u"Athugasemd");
  // The error has to reach the caller. A post that swallowed it would leave the user believing the
  // comment was stored.
  EXPECT_NE(RaisedMessage([&] { vehicles->Post(); }), kNothingRaised);
  // The insert is still pending after the failed post and is given up before the table is read.
  vehicles->Cancel();
  vehicles->Comments()->SetActive(false);  // the memo store is missing: read the rows only
  vehicles->First();
  // Being at the end right after First means the table is empty, so the vehicle's row did not
  // survive its failed comment.
  EXPECT_TRUE(vehicles->Eof());
}

TEST_F(Vehicles, APlatesMileageIsItsMiscellaneousRowMadeOnceAndEditedAfter) {
  std::unique_ptr<TTableSoVehicleLicencePlates> plates = Open<TTableSoVehicleLicencePlates>();
  plates->Insert();
  // The plate count of 2 and the current time are there straight after Insert, before any field is
  // entered.
  EXPECT_EQ(plates->Obj()->PlateCount()->GetAsInteger(), 2);
  EXPECT_EQ(plates->Obj()->TransactionDate()->GetAsDateTime(), clock.NowLocal());
  plates->Obj()->VehicleNumber()->SetAsString(u"AB123");
  plates->MemoText()->SetAsString(u"Plata í geymslu");
  plates->LinkedSOHead()->SetAsString(u"4711");
  plates->Post();
  const int32_t plate = plates->RecordId()->GetAsInteger();
  // The plate's two texts are memos of different kinds, 100 for the memo text and 300 for the
  // linked head, so they cannot overwrite each other.
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLELICENCEPLATES, plate, 100, 0), u"Plata í geymslu\r\n");
  EXPECT_EQ(database->GetGeMemo(IDTABLESOVEHICLELICENCEPLATES, plate, 300, 0), u"4711\r\n");

  auto storedMilage = [&]() -> int32_t {
    if (!database->GeMiscRecordExists(IDTABLESOVEHICLELICENCEPLATES, plate, kMilageSequence, false)) {
      // -1 means that there is no row, which keeps it apart from a row that holds 0.
      return -1;
    }
    // No search is made here: the read relies on the test above having left the shared
    // miscellaneous table on the row it found.
    return tables::GeMiscTable(*database).vqFieldByName(u"TheInteger")->GetAsInteger();
  };
  auto miscRows = [&] {
    TvqTable& misc = tables::GeMiscTable(*database);
    int rows = 0;
    // This walk moves the same shared table away from its row, so storedMilage looks the row up
    // anew on each call.
    for (misc.First(); !misc.Eof(); misc.Next()) ++rows;
    return rows;
  };
  // The cases build on each other. The row count goes 0, 1, 1: the first value inserts the row and
  // the second must find and edit it.
  struct Case {
    const char* what;
    int32_t entered;  // 0: nothing entered
    int32_t shown, stored, rows;
  } cases[] = {
      {"no row yet: shown as 0", 0, 0, -1, 0},
      {"the first value makes the row", 120000, 120000, 120000, 1},
      {"a later value edits that row", 125500, 125500, 125500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table object in each case makes the row come from the file, not from what the previous
    // case left in memory.
    plates = Open<TTableSoVehicleLicencePlates>();
    ASSERT_TRUE(plates->Findkey({Variant::Integer(plate)}));
    if (c.entered != 0) {
      plates->Edit();
      plates->MilageStatus()->SetAsInteger(c.entered);
      plates->Post();
    }
    // The first case shows 0 while storedMilage gives -1, so reading a plate without a mileage
    // does not create a row for it.
    EXPECT_EQ(plates->MilageStatus()->GetAsInteger(), c.shown);
    EXPECT_EQ(storedMilage(), c.stored);
    EXPECT_EQ(miscRows(), c.rows);
  }
}

TEST_F(Vehicles, ReadingAPlateFillsItsDescriptionsWithoutMarkingItModified) {
  TvqTable& groups = tables::GeGroupsTable(*database);
  struct Group {
    int32_t type;
    int32_t number;
    // Type 86 holds the actions and 87 the plate types. Action "3" finds 86/3, while plate types
    // "1" and "2" find 87/1 and 87/2, both plate fields sharing one type.
    const char16_t* name;
  } rows[] = {{86, 3, u"Innlögn"}, {87, 1, u"Almenn plata"}, {87, 2, u"Lítil plata"}};
  for (const Group& row : rows) {
    groups.Insert();
    groups.vqFieldByName(u"GroupType")->SetAsInteger(row.type);
    // The group's number is a float in Tala1, while the plate keeps its codes as text, so the
    // lookup has to match "3" with 3.
    groups.vqFieldByName(u"Tala1")->SetAsFloat(row.number);
    // Type and number are joined, as in "86-3", to give each of the three rows a code of its own.
    groups.vqFieldByName(u"Group")->SetAsString(IntToStr(row.type) + u"-" + IntToStr(row.number));
    groups.vqFieldByName(u"Description")->SetAsString(row.name);
    groups.Post();
  }
  std::unique_ptr<TTableSoVehicleLicencePlates> plates = Open<TTableSoVehicleLicencePlates>();
  plates->Insert();
  plates->Obj()->ActionCode()->SetAsString(u"3");
  plates->Obj()->PlateType()->SetAsString(u"1");
  plates->Obj()->PlateType2()->SetAsString(u"2");
  plates->Post();
  const int32_t plate = plates->RecordId()->GetAsInteger();
  // The plate is opened again so that the descriptions come from reading the row and not from
  // entering the codes.
  plates = Open<TTableSoVehicleLicencePlates>();
  // The calculated fields are switched on before the search, since it is the reading of the row
  // that fills them.
  plates->ActivateAllCalcFields(false, true);
  ASSERT_TRUE(plates->Findkey({Variant::Integer(plate)}));
  EXPECT_EQ(plates->ActionDescription()->GetAsString(), u"Innlögn");
  EXPECT_EQ(plates->PlateTypeDescription()->GetAsString(), u"Almenn plata");
  EXPECT_EQ(plates->PlateType2Description()->GetAsString(), u"Lítil plata");
  // Filling a field sets its value, which could mark it as modified. A plate that was merely read
  // would then look as if someone had edited it.
  for (TvqField* field : {plates->MemoText(), plates->LinkedSOHead(), plates->MilageStatus(),
                          plates->ActionDescription(), plates->PlateTypeDescription(),
                          plates->PlateType2Description()}) {
    EXPECT_FALSE(field->Modified()) << ToUtf8(field->FieldName());
  }
}

}  // namespace
}  // namespace brennic::test
