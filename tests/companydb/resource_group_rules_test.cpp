// The resource group's delete check, checks, new-row owner and looked-up fields, and its post
// with the remark: all of it or nothing. The owner's and the booking type's defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/database_cache.h"
#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "records/definitions/generated/em_records.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/em/booking_tables.h"
#include "tables/em/em_resource_tables.h"
#include "tables/em/resource_group_tables.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// A memo table whose writes fail while the switch is on.
bool failMemoWrites = false;
// Throws before the base class posts, so a refused remark leaves nothing written by the memo table
// itself. With the switch off it behaves as its base. The switch is a global because the group
// table creates its memo table through the class registration, and the test never holds that
// object.
class FailingMemos : public TTableGEMemo {
 protected:
  void InternalPost() override {
    if (failMemoWrites) throw Exception(u"memo write refused");
    TTableGEMemo::InternalPost();
  }
};

// Row builders and table openers for the tests below. Owner() returns the record id that Group(),
// the bookings and the resources store to point back at their hotel, so an owner has to be added
// before its groups.
class ResourceGroupRules : public EventBookingTest {
 public:
  int32_t Owner(const char16_t* number, int32_t type = 1) {
    return Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(number)}, {u"OwnerType", I(type)}});
  }
  int32_t Group(const char16_t* id, int32_t owner, int32_t type = 1) {
    return Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(id)},
                                        {u"Description", S(u"Herbergi")},
                                        {u"OwnerRecordId", I(owner)},
                                        {u"ResourceType", I(type)}});
  }
  // Sets the booking type before the database and Open(), then hands the open table to the caller.
  // The type picks the wording of messages and the defaults of new rows; the delete test leaves it
  // undefined, as its wording follows the group's own ResourceType.
  std::unique_ptr<TTableEMResourceGroup> Groups(BT type = BT::_cbEMEtUndefined) {
    auto table = std::make_unique<TTableEMResourceGroup>();
    table->BookingType = type;
    table->SetDatabase(database.get());
    table->Open();
    return table;
  }
  // Index 1 has the group id first and the owner's record id second. Both are needed, since two
  // hotels may have a room type of the same code. On success the table stands on the row, ready
  // for Edit() or CanDelete().
  static bool Find(TTableEMResourceGroup& groups, const char16_t* id, int32_t owner) {
    groups.SetIndexNumber(1);
    return groups.Findkey({S(id), I(owner)});
  }
  // Returns the messages validation collects for the table's current row, an empty list when there
  // are none.
  std::vector<String> Collected(TvqTable& table) {
    return CollectedMessages(CollectValidation(*database, table).text);
  }
};

// Crosses bookings and resources with two resource types. Bookings are judged before resources, so
// a group with both gives the booking message. The wording depends on the type: 1 speaks of room
// types, 0 of a group.
TEST_F(ResourceGroupRules, AGroupWithBookingsOrResourcesStays) {
  const int32_t h1 = Owner(u"H1");
  const struct {
    const char* name;
    int32_t type;
    bool booked, hasResources;
    // Null means the delete must be allowed and the message left empty.
    const char16_t* refused;
  } cases[] = {
      {"booked and with rooms: the booking check wins", 1, true, true,
       u"Ekki er hægt að fella þessa herbergjategund þar sem það eru komnar bókanir á hana."},
      {"booked without rooms", 1, true, false,
       u"Ekki er hægt að fella þessa herbergjategund þar sem það eru komnar bókanir á hana."},
      {"a booked group of sub-resources", 0, true, false,
       u"Ekki er hægt að fella þennan flokk þar sem það eru komnar bókanir á hann."},
      {"rooms without bookings", 1, false, true,
       u"Ekki er hægt að fella tegundina þar sem það er búið að stofna herbergi af þessari "
       u"tegund."},
      {"sub-resources without bookings", 0, false, true,
       u"Ekki er hægt að fella flokk þar sem það búið að stofna forða sem tengjast flokknum."},
      {"neither", 1, false, false, nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own group, G1 to G6, under the same hotel, so that the bookings and rooms
    // of one case cannot make the next one fail.
    const String id = u"G" + IntToStr(++n);
    Group(id.c_str(), h1, c.type);
    // A booking is tied to the group by GroupId and ResourceOwnerRecId, a resource below by Group
    // and OwnerRecordId. Both halves must match the group row for the check to count them.
    if (c.booked) {
      Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"B1")},
                                     {u"GroupId", Variant::Str(id)},
                                     {u"ResourceOwnerRecId", I(h1)}});
    }
    if (c.hasResources) {
      Add(IDTABLEEMRESOURCE,
          {{u"Number", Variant::Str(id + u"-1")}, {u"Group", Variant::Str(id)},
           {u"OwnerRecordId", I(h1)}});
    }
    auto groups = Groups();
    ASSERT_TRUE(Find(*groups, id.c_str(), h1));
    String why;
    EXPECT_EQ(groups->CanDelete(why), c.refused == nullptr);
    EXPECT_EQ(why, c.refused ? String(c.refused) : String());
  }
}

TEST_F(ResourceGroupRules, GroupChecks) {
  const int32_t h1 = Owner(u"H1");
  const int32_t h2 = Owner(u"H2");
  Group(u"DBL", h1);
  Add(IDTABLEEMHOTEROOMOPTIONSSELECTION, {{u"RoomTypeId", S(u"dbl")}, {u"HotelId", I(h1)}});
  const int32_t otherType =
      Add(IDTABLEEMHOTEROOMOPTIONSSELECTION, {{u"RoomTypeId", S(u"SGL")}, {u"HotelId", I(h1)}});
  using Set = std::function<void(EMResourceGroupObject&)>;
  // Fills a row that would pass and then lets the setter change one thing, so an expected message
  // can be traced to that change. The row is never posted: TWN is entered several times here
  // without becoming a duplicate.
  const auto insert = [&](int32_t owner, const char16_t* id, const Set& set) {
    auto groups = Groups(BT::_cbEMEtHotelBooking);
    groups->Insert();
    groups->Obj()->GroupId()->SetAsString(id);
    groups->Obj()->Description()->SetAsString(u"Herbergi");
    groups->Obj()->OwnerRecordId()->SetAsInteger(owner);
    set(*groups->Obj());
    return Collected(*groups);
  };
  // Makes a setter for the price id. The id is captured by copy, so the setter does not depend on
  // how long the argument lives.
  const auto price = [](const String& id) {
    return [id](EMResourceGroupObject& row) { row.ChannelManagerPriceId()->SetAsString(id); };
  };
  const Set nothing = [](EMResourceGroupObject&) {};
  // DBL is stored for h1 alone. A code has to be unique within its owner, so h2 may use it and h1,
  // in the next check, may not.
  EXPECT_EQ(insert(h2, u"DBL", nothing), std::vector<String>{}) << "another hotel's room type";
  EXPECT_EQ(insert(h1, u"DBL", nothing),
            std::vector<String>{u"Þegar er til herbergjategund með þessu númeri."});
  EXPECT_EQ(insert(h1, u"  ", nothing), std::vector<String>{u"Nauðsynlegt að skrá tegund."});
  // A price id of 0 passes, whereas 9999, which no selection row has, is refused further down.
  EXPECT_EQ(insert(h1, u"TWN", price(u"0")), std::vector<String>{});
  // The price id is stored as a number: a text that is none is refused as it is entered.
  EXPECT_NE(RaisedMessage([&] { insert(h1, u"TWN", price(u"abc")); }), kNothingRaised);
  EXPECT_EQ(insert(h1, u"TWN", price(u"9999")),
            std::vector<String>{u"Verðuppsetning Bókunarstjóra með auðkennið 9999 er ekki til"});
  // The price list exists but belongs to SGL, and the new group is DBX. A matching hotel is not
  // enough; the room type must match too, and the message names both codes.
  EXPECT_EQ(insert(h1, u"DBX", price(IntToStr(otherType))),
            std::vector<String>{u"Verðuppsetning Bókunarstjóra með auðkennið " +
                                IntToStr(otherType) +
                                u" tengist herbergjategundinni SGL, en verður að tengjast DBX"});
  // Price type 2 needs a booking period, and none has been entered on this row.
  EXPECT_EQ(insert(h1, u"TWN",
                   [](EMResourceGroupObject& row) { row.ResourcePriceType()->SetAsInteger(2); }),
            std::vector<String>{u"Það verður að skrá bókunartímabil ef verðtegund er \"fyrir "
                                u"daga skv. hlutfalli\""});
  // The duplicate check is made only while inserting.
  auto groups = Groups(BT::_cbEMEtHotelBooking);
  // The row found is the stored DBL of h1. Editing it leaves its own code in place, which would be
  // refused if the duplicate check ran here as well.
  ASSERT_TRUE(Find(*groups, u"DBL", h1));
  groups->Edit();
  EXPECT_EQ(Collected(*groups), std::vector<String>{});
  groups->Cancel();
}

// The owner is filled in only when there is no choice to make: no hotel gives 0, one gives its
// record id, and two give 0 again.
TEST_F(ResourceGroupRules, ANewRoomTypeTakesTheOnlyHotel) {
  // Reads the owner right after Insert(), before anything is entered, and cancels, so the probe
  // leaves no group behind.
  const auto newOwner = [&] {
    auto groups = Groups(BT::_cbEMEtHotelBooking);
    groups->Insert();
    const int32_t owner = groups->Obj()->OwnerRecordId()->GetAsInteger();
    groups->Cancel();
    return owner;
  };
  // An owner of type 2 is not a hotel. It must neither be offered for a new room type nor be
  // counted beside H1 in the next step.
  Owner(u"C1", 2);
  EXPECT_EQ(newOwner(), 0) << "no hotel";
  const int32_t h1 = Owner(u"H1");
  EXPECT_EQ(newOwner(), h1) << "one hotel";
  Owner(u"H2");
  EXPECT_EQ(newOwner(), 0) << "two hotels";
}

// Stores a group through its two looked-up fields, then reads it back with a second table to see
// that filling those fields does not mark them as changed by the user.
TEST_F(ResourceGroupRules, ReadingTheOwnerAndTheRemarkIsNoEdit) {
  const int32_t h1 = Owner(u"H1");
  auto groups = Groups();
  groups->Insert();
  groups->Obj()->GroupId()->SetAsString(u"DBL");
  // The owner is entered by number, not by record id. The post has to turn H1 into the
  // OwnerRecordId checked below.
  groups->OwnerNumber()->SetAsString(u"H1");
  groups->ExtraDesc()->SetAsString(u"Sjávarsýn");
  groups->Post();
  EXPECT_EQ(groups->Obj()->OwnerRecordId()->GetAsInteger(), h1) << "the owner number resolved";

  auto again = Groups();
  // Both fields are switched on before the row is found, so that they get their values as the row
  // is read.
  again->OwnerNumber()->SetActive(true);
  again->ExtraDesc()->SetActive(true);
  ASSERT_TRUE(Find(*again, u"DBL", h1));
  EXPECT_EQ(again->OwnerNumber()->GetAsString(), u"H1");
  EXPECT_EQ(again->ExtraDesc()->GetAsString(), u"Sjávarsýn");
  // A field filled by lookup must stay unmodified. Otherwise just looking at a group would count
  // as an edit of its owner or remark.
  EXPECT_FALSE(again->OwnerNumber()->Modified());
  EXPECT_FALSE(again->ExtraDesc()->Modified());
}

// Stores a group with a remark, makes the remark's write fail during a second post, and checks
// three things from outside: the row, the remark and the cached object are as they were before.
TEST_F(ResourceGroupRules, AFailedRemarkWriteLeavesRowRemarkAndCache) {
  // From here on the memo table is created as FailingMemos. This has to come before the group
  // tables that will write remarks.
  RegisterStandInClass<FailingMemos>(u"_TTableGEMemo", IDTABLEGEMEMO);
  struct Restore {
    ~Restore() {
      failMemoWrites = false;
      RegisterTableClasses();
    }
  } restore;
  const int32_t h1 = Owner(u"H1");
  {
    // The switch is still off, so this post stores the row and the remark that the failed post
    // must leave alone.
    auto groups = Groups();
    groups->Insert();
    groups->Obj()->GroupId()->SetAsString(u"DBL");
    groups->Obj()->Description()->SetAsString(u"Tveggja manna");
    groups->Obj()->OwnerRecordId()->SetAsInteger(h1);
    groups->ExtraDesc()->SetAsString(u"Fyrri");
    groups->Post();
  }
  // Kept so that the same lookup after the failure can be compared with it by identity, not by
  // content.
  const auto cached = database->DatabaseCache().GetEMResourceGroup(u"DBL", h1);
  ASSERT_NE(cached, nullptr);

  failMemoWrites = true;
  auto groups = Groups();
  ASSERT_TRUE(Find(*groups, u"DBL", h1));
  groups->Edit();
  groups->Obj()->Description()->SetAsString(u"Breytt");
  groups->ExtraDesc()->SetAsString(u"Seinni");
  // Searches for the thrown text inside the raised message, so any words added around it do not
  // matter.
  EXPECT_NE(RaisedMessage([&] { groups->Post(); }).find(u"memo write refused"), String::npos);
  // Cancels only if the failed post left the table in an editing state; in browse there is nothing
  // to cancel.
  if (groups->State() != dsBrowse) groups->Cancel();
  failMemoWrites = false;

  // A second table reads what is stored. The first one could still show the values entered before
  // the failure.
  auto again = Groups();
  ASSERT_TRUE(Find(*again, u"DBL", h1));
  EXPECT_EQ(again->Obj()->Description()->GetAsString(), u"Tveggja manna");
  // The remark comes back with a line break at its end, hence the \r\n after the old text.
  EXPECT_EQ(database->GetGeMemo(IDTABLEEMRESOURCEGROUP, again->RecordId()->GetAsInteger(), 200, 0),
            u"Fyrri\r\n");
  // The same object as before is expected. A group marked as changed would be read anew, though
  // nothing was stored.
  EXPECT_EQ(database->DatabaseCache().GetEMResourceGroup(u"DBL", h1), cached)
      << "the cache was not marked";
}

// The owner type set on the table, not on the row, is what a new row receives: the course type
// arrives as 2. A new booking type starts with participants switched on.
TEST_F(ResourceGroupRules, OwnersAndBookingTypesTakeTheirDefaults) {
  TTableEMResourceGroupOwner owners;
  owners.OwnerType = TComboBox_EMOwnerType::_cbEMOwnerTypeCourse;
  owners.SetDatabase(database.get());
  owners.Open();
  owners.Insert();
  EXPECT_EQ(owners.Obj()->OwnerType()->GetAsInteger(), 2);
  owners.Cancel();
  auto types = database->Factory<TTableEMBookingType>();
  types->Insert();
  EXPECT_TRUE(types->Obj()->UseParticipants()->GetAsBoolean());
  types->Cancel();
}

}  // namespace
}  // namespace brennic::test
