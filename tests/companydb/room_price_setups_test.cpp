// The price setups of hotel rooms: the checks of a price period, the prices it shows with and
// without the hotel-stay fee, a selection's hotel and colour, its checks before a store, the hotel
// it takes from an entered owner number or from the only hotel, its delete check, and the delete
// of a selection that takes all it owns along or, when one of them refuses, nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
using Price = TTableEMHotelroomPrices;

// A price row that refuses its delete.
class PricesRefusingDelete : public TTableEMHotelroomPrices {
 public:
  using TTableEMHotelroomPrices::CanDelete;
  // The last test searches the raised message for this text, so change both together.
  bool CanDelete(String& errorText) override {
    errorText = u"price row kept";
    return false;
  }
};

// Hotel 7 with room type DBL (colour 255); selection 1 of DBL in hotel 7 with a link, an
// included option and a price row for 1 to 10 June 2026; items R1 (1000/1240 at every level,
// fee item FEE of class 7 at 200/248) and R2 (the same prices, fee item EXC of class 5).
class HotelRoomPrices : public PlannedCompanyTest {
 protected:
  HotelRoomPrices()
      : PlannedCompanyTest({u"EMHROPSE", u"EMHINOPS", u"EMHROPLN", u"EMHRPRIC", u"EMRBOOK",
                            u"EMRGROUP", u"EMRGOWN", u"INITEMS", u"INBARCOD", u"USERS", u"CURHEADS"}) {
    // Needed before the first Add, as the factory makes its tables from the registered classes.
    EnsureTableClassesRegistered();
    // OwnerType is left out on purpose: this owner does not count as a hotel until MarkHotel sets
    // the type, and the test of the only hotel starts from that.
    hotel = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H7")}, {u"Name", S(u"Hótel Sjö")}});
    Add(IDTABLEEMRESOURCEGROUP,
        {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(hotel)}, {u"Color", I(255)}});
    // Each pass stores an item and the fee item it names in ExtraFeeItemCode. The prices are the
    // same in both passes, so only the fee item's class, 7 or 5, can make the results differ.
    for (const auto& [item, fee, feeClass] :
         {std::tuple{u"R1", u"FEE", 7}, std::tuple{u"R2", u"EXC", 5}}) {
      Add(IDTABLEINITEMS, {{u"ItemCode", S(item)}, {u"ExtraFeeItemCode", S(fee)},
                           {u"UnitPrice1", Variant::Double(1000)},
                           {u"UnitPrice1WithTax", Variant::Double(1240)},
                           {u"UnitPrice2", Variant::Double(1000)},
                           {u"UnitPrice2WithTax", Variant::Double(1240)},
                           {u"UnitPrice3", Variant::Double(1000)},
                           {u"UnitPrice3WithTax", Variant::Double(1240)}});
      Add(IDTABLEINITEMS, {{u"ItemCode", S(fee)}, {u"ItemClass", I(feeClass)},
                           {u"UnitPrice1", Variant::Double(200)},
                           {u"UnitPrice1WithTax", Variant::Double(248)}});
    }
    // Stored before the rows below, which all carry its record id. Note that the link and the
    // included option name it in differently spelled fields.
    selection = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                    {{u"RoomTypeId", S(u"DBL")}, {u"HotelId", I(hotel)},
                     {u"Description", S(u"Tveggja manna")}, {u"MaxGuests", I(2)}});
    Add(IDTABLEEMROOMOPTIONSLINKS, {{u"HotelroomOptionsSelectionRecId", I(selection)}});
    Add(IDTABLEEMINCLUDEDHOTELROOMOPTIONS, {{u"HotelroomOptSelRecId", I(selection)}});
    // PriceRow reads the member selection, so this call must stay after the selection is stored.
    june = PriceRow(1, 10, u"R1");
  }
  // Runs after a test that stopped early as well, so the refusing price class does not stay
  // registered.
  ~HotelRoomPrices() override { RegisterTableClasses(); }  // drops a stand-in

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // The days are days of June 2026 and both belong to the period. The row is stored for the
  // fixture's selection and stays for the rest of the test.
  int32_t PriceRow(int fromDay, int toDay, const char16_t* item) {
    return Add(IDTABLEEMHOTELROOMPRICES,
               {{u"HotelroomOptionsSelectionRecId", I(selection)},
                {u"FromDate", Variant::Date(EncodeDate(2026, 6, fromDay))},
                {u"ToDate", Variant::Date(EncodeDate(2026, 6, toDay))},
                {u"ItemCode", S(item)}});
  }
  // The collected messages of a new price row of the selection for the June days.
  std::vector<String> NewRowMessages(int fromDay, int toDay) {
    // The row is filled and checked but not posted, so one call does not leave a period behind for
    // the next call to overlap with.
    auto prices = database->Factory<TTableEMHotelroomPrices>();
    prices->Insert();
    prices->Obj()->HotelroomOptionsSelectionRecId()->SetAsInteger(selection);
    // Day 0 leaves the date empty, which is how a case asks for the messages about missing dates.
    if (fromDay) prices->Obj()->FromDate()->SetAsDateTime(EncodeDate(2026, 6, fromDay));
    if (toDay) prices->Obj()->ToDate()->SetAsDateTime(EncodeDate(2026, 6, toDay));
    prices->Obj()->ItemCode()->SetAsString(u"R1");
    return CollectedMessages(CollectValidation(*database, *prices).text);
  }
  // Positions selections on the row of the record id.
  static void FindSelection(TvqTable& selections, int32_t recordId) {
    selections.SetIndexNumber(0);
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on with a table
    // that is not on the row.
    ASSERT_TRUE(selections.Findkey({I(recordId)}));
  }
  // Makes the hotel H7 a hotel (owner type 1), as the owner class stores it.
  void MarkHotel(int32_t owner) {
    // Works on whichever owner has the record id, H8 included. The change is posted, so tables
    // opened afterwards see the new type.
    auto owners = database->Factory(IDTABLEEMRESOURCEGROUPOwner, u"COMPANY");
    owners->SetIndexNumber(0);
    ASSERT_TRUE(owners->Findkey({I(owner)}));
    owners->Edit();
    owners->vqFieldByName(u"OwnerType")->SetAsInteger(1);
    owners->Post();
  }
  size_t Rows(int32_t tableId) {
    // Walks a table of its own, so counting does not move a table that the test holds on a row.
    auto table = database->Factory(tableId, u"COMPANY");
    size_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }

  int32_t hotel = 0, selection = 0, june = 0;
};

TEST_F(HotelRoomPrices, PeriodsChecksPricesAndSelectionFigures) {
  const String overlap = u"Dagsetningar á þessari færslu skarast á við aðra færslu";
  auto prices = database->Factory<TTableEMHotelroomPrices>();
  // A screen turns on the figures it shows; here all of them.
  for (int i = 0; i < Price::kPriceFieldCount; ++i) {
    prices->Price(static_cast<Price::PriceField>(i))->SetActive(true);
  }
  // All calls share the one table and move it, so a reference from an earlier call shows the later
  // row. Take the values of one row before asking for the next.
  auto pricesOf = [&](int32_t recordId) -> TTableEMHotelroomPrices& {
    prices->SetIndexNumber(0);
    EXPECT_TRUE(prices->Findkey({I(recordId)}));
    return *prices;
  };
  // Puts the fields' texts in the given order with a space between them, so that one string
  // comparison covers several figures.
  auto join = [](TvqTable& table, std::initializer_list<TvqField*> fields) {
    String text;
    for (TvqField* field : fields) text += (text.empty() ? u"" : u" ") + field->GetAsString();
    static_cast<void>(table);
    return text;
  };
  struct Case {
    const char* what;
    // A function and not a value, so it runs inside the loop under its own trace. The cases run in
    // the listed order, and a row that one of them stores is still there for those after it.
    std::function<String()> actual;
    String expected;
  } cases[] = {
      {"a period may start on the day another ends",
       [&] { return String(NewRowMessages(10, 20).empty() ? u"accepted" : u"refused"); },
       u"accepted"},
      {"a period that starts before another ends overlaps it",
       [&] {
         // The stored period is 1 to 10 June. Starting on the 9th shares two days with it and is
         // refused, while the case before starts on the 10th and is accepted. Exactly one message
         // may come, so another fault cannot pass for the overlap.
         const auto messages = NewRowMessages(9, 20);
         return messages.size() == 1 ? messages[0] : String(u"other messages");
       },
       overlap},
      {"a row is never compared with itself",
       [&] {
         TTableEMHotelroomPrices& row = pricesOf(june);
         // Edits the stored row without a change, so its own period lies in the file and would
         // overlap if the check did not leave the row out.
         row.Edit();
         const String raised = RaisedMessage([&] { row.Validate(nullptr); });
         // The table is shared with the cases below, so the edit must end before the next search
         // moves it.
         row.Cancel();
         return raised;
       },
       kNothingRaised},
      {"both dates empty give the three period messages together",
       [&] {
         String joined;
         // The bar after each message fixes both their number and their order. The third message
         // comes because two empty dates are equal, and the end has to be later than the start.
         for (const String& m : NewRowMessages(0, 0)) joined += m + u"|";
         return joined;
       },
       u"Nauðsynlegt að skrá tímabil frá.|Nauðsynlegt að skrá tímabil til.|"
       u"Tímabil til verður að vera seinna en tímabil frá|"},
      {"a class-7 fee item adds its fee to every price",
       [&] {
         // R1 costs 1000 without and 1240 with tax, and its fee item 200 and 248: 1000 + 200 =
         // 1200 and 1240 + 248 = 1488. Level 3 is read to show that the fee reaches more than the
         // first level.
         TTableEMHotelroomPrices& row = pricesOf(june);
         return join(row, {row.Price(Price::kUnitPrice1WithHotelStayFee),
                           row.Price(Price::kUnitPrice3WithTaxWithHotelStayFee),
                           row.Price(Price::kHotelStayFee), row.Price(Price::kHotelStayFeeWithTax)});
       },
       u"1200 1488 200 248"},
      {"a fee item of another class adds nothing",
       [&] {
         // R2 names the fee item EXC, which is priced at 200 but has class 5. The price stays at
         // 1000 and 1240, and the fee itself shows as 0.
         TTableEMHotelroomPrices& row = pricesOf(PriceRow(20, 30, u"R2"));
         return join(row, {row.Price(Price::kUnitPrice1WithHotelStayFee),
                           row.Price(Price::kUnitPrice1WithTaxWithHotelStayFee),
                           row.Price(Price::kHotelStayFee)});
       },
       u"1000 1240 0"},
      {"without price levels 2 and 3 their fields are hidden yet computed",
       [&] {
         TTableEMHotelroomPrices& row = pricesOf(june);
         // Level 2 has the same prices as level 1, so the hidden field must still give 1240 + 248
         // = 1488. The level 1 field is read as well, to show that the hiding does not cover all
         // price fields.
         TvqField* second = row.Price(Price::kUnitPrice2WithTaxWithHotelStayFee);
         return String(second->VisibleSystemState() ? u"shown " : u"hidden ") +
                second->GetAsString() +
                (row.Price(Price::kUnitPrice1)->VisibleSystemState() ? u" level 1 shown"
                                                                     : u" level 1 hidden");
       },
       u"hidden 1488 level 1 shown"},
      {"a selection shows its hotel and its room type's colour",
       [&] {
         auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
         // Switched on before First so that the colour is worked out for that row. The hotel name
         // is read without such a step.
         selections->LabelColor()->SetActive(true);
         selections->First();
         return join(*selections, {selections->HotelName(), selections->LabelColor()});
       },
       u"Hótel Sjö 255"},
      {"a room type without group in the hotel: no hotel name and white",
       [&] {
         // The hotel exists, but it has no group SGL. The name stays empty all the same, so a
         // valid HotelId alone does not give a name.
         const int32_t lone = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                                  {{u"RoomTypeId", S(u"SGL")}, {u"HotelId", I(hotel)}});
         auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
         selections->LabelColor()->SetActive(true);
         // There are two selections now, so the new one is searched by its record id instead of
         // being reached with First.
         selections->SetIndexNumber(0);
         EXPECT_TRUE(selections->Findkey({I(lone)}));
         // The brackets make an empty name visible in the result: "[]" is followed by the colour
         // that stands for white.
         return u"[" + selections->HotelName()->GetAsString() + u"] " +
                selections->LabelColor()->GetAsString();
       },
       u"[] 16777215"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual(), c.expected);
  }
}

TEST_F(HotelRoomPrices, ASelectionNeedsHotelRoomTypeDescriptionAndGuestsAndANewKey) {
  const String hotelMissing = u"Nauðsynlegt að skrá hótel.";
  const String typeMissing = u"Nauðsynlegt að skrá tegund herbergis.";
  const String descriptionMissing = u"Nauðsynlegt að skrá lýsingu.";
  const String noGuests = u"Gestafjöldi verður að vera meiri en 0";
  const struct Case {
    const char* what;
    // True edits the fixture's selection, false inserts a new one. The duplicate case and the last
    // case fill in the same hotel, room type and description and differ in this alone.
    bool editOwn;
    int32_t hotelId;  // -1: the fixture's hotel
    const char16_t* roomType;
    const char16_t* description;
    int32_t maxGuests;
    std::vector<String> expected;
    // The field that is to have the focus: the first one that failed, or empty when the row
    // passes. For a duplicate key it is the room type.
    const char16_t* focus;
  } cases[] = {
      {"a new description of the room type", false, -1, u"DBL", u"Sjávarsýn", 1, {}, u""},
      {"each missing value, in order", false, 0, u"   ", u"", 0,
       {hotelMissing, typeMissing, descriptionMissing, noGuests}, u"HotelId"},
      {"the first failed field has the focus", false, -1, u"DBL", u"", 0,
       {descriptionMissing, noGuests}, u"Description"},
      {"the hotel, room type and description of another selection", false, -1, u"DBL",
       u"Tveggja manna", 2,
       {u"Til er verðuppsetning fyrir herbergjategundina DBL með lýsingunni Tveggja manna"},
       u"RoomTypeId"},
      {"the same description in another room type", false, -1, u"SGL", u"Tveggja manna", 2, {},
       u""},
      {"the selection keeps its own key while edited", true, -1, u"DBL", u"Tveggja manna", 2, {},
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
    if (c.editOwn) {
      FindSelection(*selections, selection);
      selections->Edit();
    } else {
      selections->Insert();
    }
    HotelroomOptionSelectionObject& row = *selections->Obj();
    // Only -1 is replaced by the fixture's hotel; 0 goes through as it is and stands for a missing
    // hotel.
    row.HotelId()->SetAsInteger(c.hotelId == -1 ? hotel : c.hotelId);
    // The case with all values missing passes three spaces here, so a room type of spaces counts
    // as not entered.
    row.RoomTypeId()->SetAsString(c.roomType);
    row.Description()->SetAsString(c.description);
    row.MaxGuests()->SetAsInteger(c.maxGuests);
    ExpectCollected(*database, *selections, c.expected, c.focus);
    // No case posts its row, so an accepted new selection cannot become a duplicate for a later
    // case.
    selections->Cancel();
  }
}

TEST_F(HotelRoomPrices, ASelectionWithABookingCannotBeDeleted) {
  auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
  FindSelection(*selections, selection);
  // Filled beforehand, so the text compared at the end must have been written by the refusal.
  String errorText = u"left over";
  EXPECT_TRUE(selections->CanDelete(errorText));
  // A booking's PriceRecId holds the record id of a selection. One past the fixture's id belongs
  // to no stored selection, so a check that merely looked for any booking would fail here.
  Add(IDTABLEEMRESOURCEBOOKING, {{u"PriceRecId", I(selection + 1)}});
  EXPECT_TRUE(selections->CanDelete(errorText)) << "another selection's booking";
  Add(IDTABLEEMRESOURCEBOOKING, {{u"PriceRecId", I(selection)}});
  FindSelection(*selections, selection);
  EXPECT_FALSE(selections->CanDelete(errorText));
  EXPECT_EQ(errorText,
            u"Ekki er hægt að fella verðuppsetningu þar sem það eru komnar bókanir á hana.");
}

TEST_F(HotelRoomPrices, AnEnteredOwnerNumberNamesTheHotelThatIsStored) {
  // A second owner whose number can be entered. No owner has the number H9, which the next case
  // uses.
  const int32_t eight =
      Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H8")}, {u"Name", S(u"Hótel Átta")}});
  const struct Case {
    const char* what;
    const char16_t* ownerNumber;  // nullptr: not entered
    // Stands for code that sets the hotel id itself, without going through the owner number.
    int32_t hotelIdSet;           // set directly before; 0: left as it is
    int32_t stored;
  } cases[] = {
      {"the number of another hotel", u"H8", 0, eight},
      {"the number of no hotel stores no hotel", u"H9", 0, 0},
      {"an owner number not entered leaves the hotel set", nullptr, eight, eight},
      {"the shown number of its own hotel is no entry", nullptr, 0, hotel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner block ends the life of this table before the stored row is read back.
      auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
      selections->OwnerNumber()->SetActive(true);
      FindSelection(*selections, selection);
      // Showing the number H7 must not mark the field as changed. The last two cases depend on it:
      // a shown number taken for an entry would put H7 back over a hotel id that was set directly.
      EXPECT_FALSE(selections->OwnerNumber()->Modified());
      selections->Edit();
      if (c.hotelIdSet != 0) selections->Obj()->HotelId()->SetAsInteger(c.hotelIdSet);
      if (c.ownerNumber != nullptr) selections->OwnerNumber()->SetAsString(c.ownerNumber);
      // The entered number becomes a hotel id by the time the row is stored: H8 gives the id of
      // that owner, H9 gives 0, and with no entry the HotelId stays as it was.
      selections->Post();
    }
    auto stored = database->Factory(IDTABLEEMHOTEROOMOPTIONSSELECTION, u"COMPANY");
    // Read through another table, so the value compared is the stored one and not what the edited
    // object still holds.
    FindSelection(*stored, selection);
    EXPECT_EQ(stored->vqFieldByName(u"HotelId")->GetAsInteger(), c.stored);
    // Back to the fixture's hotel for the next case.
    stored->Edit();
    // Sets the id directly with no owner number entered, which is the way the third case shows to
    // be kept.
    stored->vqFieldByName(u"HotelId")->SetAsInteger(hotel);
    stored->Post();
  }
}

TEST_F(HotelRoomPrices, ANewSelectionTakesTheOnlyHotel) {
  // Reads the hotel id right after Insert, before anything is entered, so a value other than 0 was
  // filled in by the insert. Cancel leaves no new selection behind.
  auto newHotelId = [&] {
    auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
    selections->Insert();
    const int32_t hotelId = selections->Obj()->HotelId()->GetAsInteger();
    selections->Cancel();
    return hotelId;
  };
  // H7 is the only owner at this point but has no owner type yet, so being the only owner is not
  // enough.
  EXPECT_EQ(newHotelId(), 0) << "an owner that is no hotel";
  MarkHotel(hotel);
  EXPECT_EQ(newHotelId(), hotel);
  // With a second owner of type 1 there is no single hotel to take, and the field stays at 0 for
  // the user to fill.
  MarkHotel(Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H8")}}));
  EXPECT_EQ(newHotelId(), 0) << "two hotels";
}

TEST_F(HotelRoomPrices, TheLinkTableDeletesTheLinksOfOneSelectionOnly) {
  // The foreign link is stored between two links of the selection, so a delete that took just the
  // first match, or all rows, would show.
  Add(IDTABLEEMROOMOPTIONSLINKS, {{u"HotelroomOptionsSelectionRecId", I(selection + 1)}});
  Add(IDTABLEEMROOMOPTIONSLINKS, {{u"HotelroomOptionsSelectionRecId", I(selection)}});
  // One link from the constructor and the two added here.
  ASSERT_EQ(Rows(IDTABLEEMROOMOPTIONSLINKS), 3u);
  database->Factory<TTableEMRoomOptionsLinks>()->DeleteLinks(selection);
  auto links = database->Factory(IDTABLEEMROOMOPTIONSLINKS, u"COMPANY");
  links->First();
  ASSERT_FALSE(links->Eof());
  // Exactly one link is left and it carries the other selection's id; the Eof check below makes
  // sure that no second one follows.
  EXPECT_EQ(links->vqFieldByName(u"HotelroomOptionsSelectionRecId")->GetAsInteger(), selection + 1);
  links->Next();
  EXPECT_TRUE(links->Eof());
}

// The room type of a price item on a day: the first price row of the item whose period holds the
// day, both ends included, and whose selection exists.
TEST_F(HotelRoomPrices, APriceItemNamesTheRoomTypeOfItsPeriodsSelection) {
  // Nothing has the record id selection + 1, so this period from 20 to 30 June points at a missing
  // selection. Day 25 falls within it and must still find nothing.
  Add(IDTABLEEMHOTELROOMPRICES, {{u"HotelroomOptionsSelectionRecId", I(selection + 1)},
                                 {u"FromDate", Variant::Date(EncodeDate(2026, 6, 20))},
                                 {u"ToDate", Variant::Date(EncodeDate(2026, 6, 30))},
                                 {u"ItemCode", S(u"R1")}});
  const struct Case {
    const char* what;
    const char16_t* item;
    int day;
    bool found;
  } cases[] = {
      {"the first day", u"R1", 1, true},
      {"the last day", u"R1", 10, true},
      {"a day after the period", u"R1", 11, false},
      {"a period of a selection that is gone", u"R1", 25, false},
      {"an item without prices", u"R2", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The results are filled beforehand, so the checks below prove that a failed search resets
    // them to an empty text and -1 and does not leave old values standing.
    String roomType = u"left over";
    int32_t priceRecId = 0, ownerId = 0;
    EXPECT_EQ(database->GetItemCodeRoomType(c.item, EncodeDate(2026, 6, c.day), roomType,
                                            priceRecId, ownerId),
              c.found);
    EXPECT_EQ(roomType, c.found ? u"DBL" : u"");
    // Despite its name, the variable receives the record id of the selection and not that of the
    // price row june.
    EXPECT_EQ(priceRecId, c.found ? selection : -1);
    EXPECT_EQ(ownerId, c.found ? hotel : -1);
  }
  const auto ofHotel = database->GetEMHotelRoomOptionSelection(u"DBL", hotel);
  ASSERT_EQ(ofHotel->Count(), 1);
  // An entry's text is the selection's description and its object value the selection's record id.
  EXPECT_EQ((*ofHotel)[0], u"Tveggja manna");
  EXPECT_EQ(ofHotel->Objects(0), selection);
  // For an owner without such selections the result is an empty list, which callers can count
  // without a check for null.
  EXPECT_EQ(database->GetEMHotelRoomOptionSelection(u"DBL", hotel + 1)->Count(), 0);
}

TEST_F(HotelRoomPrices, ASelectionGoesWithAllItOwnsOrNotAtAll) {
  // One stored row in each table, in the order in which counts lists them: selection, links,
  // included options, prices.
  const std::vector<size_t> before{1, 1, 1, 1};
  auto counts = [&] {
    return std::vector<size_t>{Rows(IDTABLEEMHOTEROOMOPTIONSSELECTION),
                               Rows(IDTABLEEMROOMOPTIONSLINKS),
                               Rows(IDTABLEEMINCLUDEDHOTELROOMOPTIONS),
                               Rows(IDTABLEEMHOTELROOMPRICES)};
  };
  ASSERT_EQ(counts(), before);
  auto selections = database->Factory<TTableEMHotelroomOptionsSelection>();
  // From here on the factory makes price tables that refuse their delete, while the tables of
  // links and included options still allow theirs.
  RegisterTableClass({u"_TTableEMHotelroomPrices", IDTABLEEMHOTELROOMPRICES,
                      [] { return static_cast<TvqTable*>(new PricesRefusingDelete()); }});
  selections->First();
  EXPECT_NE(RaisedMessage([&] { selections->Delete(); }).find(u"price row kept"), String::npos);
  // All four counts are compared, not just that of the prices, because a refusal by one table must
  // leave the rows of the others in place too.
  EXPECT_EQ(counts(), before);

  RegisterTableClasses();
  // Places the table on the selection again after the failed delete, since Delete works on the
  // current row.
  selections->First();
  selections->Delete();
  EXPECT_EQ(counts(), (std::vector<size_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace brennic::test
