// The named room options' checks and item description, and the hotel-room booking's delete that
// takes its own resource booking price rows along (unless switched off), or nothing when one of
// them refuses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/em/resource_group_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// A resource booking price row that refuses its delete.
class BookingPricesRefusingDelete : public TTableEMResourceBookingPrices {
 public:
  using TTableEMResourceBookingPrices::CanDelete;
  // The delete test looks for this text in the raised message, so the two have to be changed
  // together.
  bool CanDelete(String& errorText) override {
    errorText = u"price row kept";
    return false;
  }
};

// Item R1 "Morgunverður"; option BRK of R1; resource booking 50 with hotel-room bookings A and
// B, each with one price row of its own, and the resource booking's own price row (sub 0).
class RoomOptionsAndBookings : public PlannedCompanyTest {
 protected:
  RoomOptionsAndBookings()
      : PlannedCompanyTest({u"EMHROPTS", u"EMHRBOOK", u"EMRBPRIC", u"INITEMS", u"INBARCOD",
                            u"USERS", u"CURHEADS"}) {
    // The factory makes tables from the registered classes, so this has to come before the first
    // Add.
    EnsureTableClassesRegistered();
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"R1")}, {u"Description", S(u"Morgunverður")}});
    option = Add(IDTABLEEMROOMOPTIONS, {{u"OptionName", S(u"BRK")}, {u"ItemCode", S(u"R1")}});
    // The values 50, 9 and 2 reappear in the change log text "50;9;2" that the delete test
    // expects.
    roomA = Add(IDTABLEEMHOTELROOMBOOKINGS, {{u"ResourceBookingRecId", I(50)},
                                             {u"HotelRoomPriceRecId", I(9)},
                                             {u"RoomCount", I(2)}});
    roomB = Add(IDTABLEEMHOTELROOMBOOKINGS,
                {{u"ResourceBookingRecId", I(50)}, {u"HotelRoomPriceRecId", I(9)}});
    // Runs after both room bookings because it needs their record ids. The order 0, roomA, roomB
    // is also the file order that the tests expect from Column.
    for (const int32_t sub : {0, roomA, roomB}) {
      Add(IDTABLEEMRESOURCEBOOKINGPRICES,
          {{u"ResourceBookingRecID", I(50)}, {u"SubResourceBookingRecID", I(sub)}});
    }
  }
  // Also runs after a test that a failed assertion ended early, so the refusing class cannot reach
  // the next test.
  ~RoomOptionsAndBookings() override { RegisterTableClasses(); }  // drops a stand-in

  // Returns the new row's record id, which the price rows refer to and RoomBookingAt searches for.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // The hotel-room bookings' record ids and the price rows' sub-bookings, in file order.
  std::vector<int32_t> Column(int32_t tableId, const char16_t* field) {
    std::vector<int32_t> values;
    // A table of its own for each call reads what is stored and leaves the position of the tables
    // a test holds alone.
    auto table = database->Factory(tableId, u"COMPANY");
    for (table->First(); !table->Eof(); table->Next()) {
      values.push_back(table->vqFieldByName(field)->GetAsInteger());
    }
    return values;
  }
  std::unique_ptr<TTableEMHotelroomBookings> RoomBookingAt(int32_t recordId) {
    auto rooms = database->Factory<TTableEMHotelroomBookings>();
    rooms->SetIndexNumber(0);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. A missing row is reported, but the caller still gets the table.
    EXPECT_TRUE(rooms->Findkey({I(recordId)}));
    return rooms;
  }

  int32_t option = 0, roomA = 0, roomB = 0;
};

TEST_F(RoomOptionsAndBookings, AnOptionChecksItsNameAndItemAndShowsTheItem) {
  struct Case {
    const char* what;
    // True edits the fixture's option BRK, false inserts a new one. That alone decides whether the
    // name BRK is accepted or counts as taken.
    bool editOwn;
    const char16_t* name;
    const char16_t* item;
    std::vector<String> expected;
  } cases[] = {
      {"a new option of a new name and a known item", false, u"SEA", u"R1", {}},
      {"an option keeps its own name", true, u"BRK", u"R1", {}},
      {"an empty name, an item optional", false, u"", u"", {u"Það verður að fylla út lýsingu á valmöguleika"}},
      {"another option's name", false, u"BRK", u"", {u"Valmöguleikinn BRK er nú þegar til"}},
      {"a name and an unknown item", false, u"SEA", u"NONE", {u"Engin vara til með vörunúmerið NONE."}},
      {"both faults together", false, u"", u"NONE",
       {u"Það verður að fylla út lýsingu á valmöguleika", u"Engin vara til með vörunúmerið NONE."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto options = database->Factory<TTableEMResourceOptions>();
    if (c.editOwn) {
      // First is enough to reach BRK: no case posts its row, so it remains the single option
      // stored.
      options->First();
      options->Edit();
    } else {
      options->Insert();
    }
    // The edited option gets its name written again as well, so the check meets the name BRK in
    // the file and has to leave out the row being edited.
    options->Obj()->OptionName()->SetAsString(c.name);
    options->Obj()->ItemCode()->SetAsString(c.item);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *options).text), c.expected);
    options->Cancel();
  }
  auto options = database->Factory<TTableEMResourceOptions>();
  // The text belongs to item R1 and not to the option. The field is switched on before First so
  // that it is filled for that row.
  options->ItemDescription()->SetActive(true);
  options->First();
  EXPECT_EQ(options->ItemDescription()->GetAsString(), u"Morgunverður");
}

TEST_F(RoomOptionsAndBookings, ARoomBookingGoesWithItsOwnPriceRowsOrNotAtAll) {
  ASSERT_EQ(Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"SubResourceBookingRecID"),
            (std::vector<int32_t>{0, roomA, roomB}));
  // ResourceBookingRecId, HotelRoomPriceRecId and RoomCount, joined by semicolons.
  EXPECT_EQ(RoomBookingAt(roomA)->ChangeLogDescription()->GetAsString(), u"50;9;2");

  RegisterTableClass({u"_TTableEMResourceBookingPrices", IDTABLEEMRESOURCEBOOKINGPRICES,
                      [] { return static_cast<TvqTable*>(new BookingPricesRefusingDelete()); }});
  // Searches for the refusing row's text within the message, so wording added around it does no
  // harm.
  EXPECT_NE(RaisedMessage([&] { RoomBookingAt(roomA)->Delete(); }).find(u"price row kept"),
            String::npos);
  // The refusal of a price row keeps the room booking too: both are still stored.
  EXPECT_EQ(Column(IDTABLEEMHOTELROOMBOOKINGS, u"RecordId"),
            (std::vector<int32_t>{roomA, roomB}));
  // The normal class has to be back before the next delete, which is meant to go through; the
  // destructor would be too late.
  RegisterTableClasses();

  // All three price rows carry resource booking 50, so only the sub-booking id can single out the
  // row of roomA.
  RoomBookingAt(roomA)->Delete();
  EXPECT_EQ(Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"SubResourceBookingRecID"),
            (std::vector<int32_t>{0, roomB}))
      << "only its own row";
  // The switch belongs to this one table object, so the object is kept in a variable and the
  // switch set before Delete.
  auto keeping = RoomBookingAt(roomB);
  keeping->DeleteResourceBookingPrices = false;
  keeping->Delete();
  EXPECT_EQ(Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"SubResourceBookingRecID"),
            (std::vector<int32_t>{0, roomB}))
      << "switched off, its row stays";
  // Both room bookings are gone by now, although the price row of roomB still carries its id.
  EXPECT_TRUE(Column(IDTABLEEMHOTELROOMBOOKINGS, u"RecordId").empty());
}

}  // namespace
}  // namespace brennic::test
