// The rules of resources and their groups: a resource's numbering checks, its delete check and
// its group's texts, read only while a field shows them; a group's delete check, checks,
// new-row owner and looked-up fields, and its post with the remark, all of it or nothing; the
// owner's and the booking type's defaults.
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

// Counts every key search of the resource groups, the look-up the calculated fields make.
int resourceGroupSearches = 0;
// Stands in for the real group table: each key search is counted and then passed on, so look-ups
// still find their rows. The count is kept outside the class because the registry creates the
// instances and the test holds none of them.
class CountingResourceGroups : public TTableEMResourceGroup {
 public:
  bool Findkey(const std::vector<Variant>& keyValues) override {
    ++resourceGroupSearches;
    return TTableEMResourceGroup::Findkey(keyValues);
  }
};

// Hotel H1 with room types DBL and SGL and the sub-resource group STAFF; hotel H2 with DBL.
// Room 101 of DBL is booked; room 201 is of SGL; 101 also exists in STAFF. Employee E1,
// location 7 and item V1 exist.
class ResourceRules : public EventBookingTest {
 public:
  // The owners go in first, since groups, rooms and the booking all carry their record ids. Type 1
  // makes a group a room type and type 0 a group of sub-resources, which decides the wording of
  // the messages.
  ResourceRules() {
    h1 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H1")}, {u"OwnerType", I(1)}});
    h2 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H2")}, {u"OwnerType", I(1)}});
    Group(u"DBL", h1, 1, u"Tveggja manna");
    Group(u"SGL", h1, 1, u"Eins manns");
    Group(u"STAFF", h1, 0, u"Starfsfólk");
    Group(u"DBL", h2, 1, u"Tveggja manna");
    Resource(u"101", u"DBL", h1);
    Resource(u"201", u"SGL", h1);
    // The booking names its room by group, code and owner together, so the same code in another
    // group is not booked by it.
    Add(IDTABLEEMRESOURCEBOOKING,
        {{u"BookingNumber", S(u"B1")}, {u"GroupId", S(u"DBL")}, {u"ResourceCode", S(u"101")},
         {u"ResourceOwnerRecId", I(h1)}});
    // Employee numbers are stored right-justified, as the employee table keeps them.
    Add(IDTABLEGEEMPLOYEES, {{u"Number", S(u"          E1")}});
    Add(IDTABLEEMLOCATION, {{u"LocationId", I(7)}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"V1")}});
  }
  void Group(const char16_t* id, int32_t owner, int32_t type, const char16_t* description) {
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(id)},
                                 {u"OwnerRecordId", I(owner)},
                                 {u"ResourceType", I(type)},
                                 {u"Description", S(description)},
                                 {u"Color", I(255)}});
  }
  void Resource(const char16_t* number, const char16_t* group, int32_t owner) {
    Add(IDTABLEEMRESOURCE,
        {{u"Number", S(number)}, {u"Group", S(group)}, {u"OwnerRecordId", I(owner)}});
  }
  std::unique_ptr<TTableEMResource> Resources() {
    auto table = database->Factory<TTableEMResource>();
    table->SetIndexNumber(3);
    return table;
  }
  // The keys must stand in the order of index 3: group, number, owner. The index is set again here
  // because a table straight from the factory may stand on another one. A hit leaves the table on
  // the row, ready for Edit.
  static bool Find(TTableEMResource& table, const char16_t* group, const char16_t* number,
                   int32_t owner) {
    table.SetIndexNumber(3);
    return table.Findkey({S(group), S(number), I(owner)});
  }

  int32_t h1 = 0, h2 = 0;
};

// What the check collects of a new or an edited resource; nothing when it passes.
TEST_F(ResourceRules, NumbersGroupsAndLinkedCodesAreChecked) {
  // Each case puts the row into insert or edit state itself, and the check then runs on the
  // unposted row. Nothing is stored between cases, so all of them meet the same seeded rooms. The
  // fixture is passed in because the hotels' record ids are known only at run time.
  const struct {
    const char* name;
    std::function<void(ResourceRules&, TTableEMResource&)> row;
    std::vector<String> messages;
  } cases[] = {
      {"a group of spaces only counts as missing",
       [](ResourceRules& t, TTableEMResource& r) {
         // The number 301 is free and given, so the blank group is the one thing left to complain
         // of.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"   ");
         r.Obj()->Number()->SetAsString(u"301");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Skrá þarf inn forða."}},
      {"a missing group is named and the number takes the sub-resource wording",
       [](ResourceRules& t, TTableEMResource& r) {
         // Two faults at once show that the check goes on after the first message. With no group
         // found there is no room type either, hence the sub-resource wording for the missing
         // number.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"XXX");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Forðinn XXX er ekki til.", u"Skrá þarf inn númer undirforða."}},
      {"a room number of another room type of the hotel names that type",
       [](ResourceRules& t, TTableEMResource& r) {
         // Room numbers are compared across the room types of one hotel: 201 is free in DBL, but
         // SGL of H1 has it.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"201");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Þegar er til herbergi með þessu númeri af tegundinni SGL."}},
      {"a room number of the same room type",
       [](ResourceRules& t, TTableEMResource& r) {
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"101");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Þegar er til herbergi með þessu númeri."}},
      {"the same number at another hotel is accepted",
       [](ResourceRules& t, TTableEMResource& r) {
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"201");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h2);
       },
       {}},
      {"a booked room edited without a new number passes",
       [](ResourceRules& t, TTableEMResource& r) {
         // Booking B1 stands on this room; as the number is left alone, the booking does not
         // matter.
         ASSERT_TRUE(Find(r, u"DBL", u"101", t.h1));
         r.Edit();
         r.Obj()->Description()->SetAsString(u"Með útsýni");
       },
       {}},
      {"a booked room cannot be renumbered, even to a free number",
       [](ResourceRules& t, TTableEMResource& r) {
         // 105 is unused, so the refusal comes from the booking and not from a clash of numbers.
         ASSERT_TRUE(Find(r, u"DBL", u"101", t.h1));
         r.Edit();
         r.Obj()->Number()->SetAsString(u"105");
       },
       {u"Ekki er leyfilegt að breyta númerinu á herbergi sem er búið að bóka á"}},
      {"a free room renumbered to a number of another type names that type",
       [](ResourceRules& t, TTableEMResource& r) {
         // 201 has no booking, so the change of number gets past that check and meets the clash
         // with 101 of DBL.
         ASSERT_TRUE(Find(r, u"SGL", u"201", t.h1));
         r.Edit();
         r.Obj()->Number()->SetAsString(u"101");
       },
       {u"Þegar er til herbergi með þessu númeri af tegundinni DBL."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto resources = Resources();
    c.row(*this, *resources);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *resources).text), c.messages);
    resources->Cancel();
  }
}

// Type 0 needs no code; types 1, 2 and 3 look theirs up among employees, locations and items, with
// one message for an empty code and another for an unknown one. The employee code is given with
// the same leading spaces as the stored number.
TEST_F(ResourceRules, EachResourceTypeNeedsACodeOfItsKindThatExists) {
  const struct {
    int32_t type;
    const char16_t* code;
    std::vector<String> messages;
  } cases[] = {
      {0, u"", {}},
      {1, u"", {u"Það verður að skrá starfmann"}},
      {1, u"E9", {u"Starfsmaður E9 er ekki til"}},
      {1, u"          E1", {}},
      {2, u"", {u"Það verður að skrá staðsetningu"}},
      {2, u"99", {u"Staðsetning 99 er ekki til"}},
      {2, u"7", {}},
      {3, u"", {u"Það verður að skrá vöru"}},
      {3, u"V9", {u"Vara V9 er ekki til"}},
      {3, u"V1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(u"type ") + IntToStr(c.type) + u" code " + c.code));
    auto resources = Resources();
    resources->Insert();
    // Group, number and owner are all valid and S1 is free, so a message can come only from the
    // type and its code.
    resources->Obj()->Group()->SetAsString(u"STAFF");
    resources->Obj()->Number()->SetAsString(u"S1");
    resources->Obj()->OwnerRecordId()->SetAsInteger(h1);
    resources->Obj()->ResourceType()->SetAsInteger(c.type);
    resources->Obj()->ResourceLinkNumber()->SetAsString(c.code);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *resources).text), c.messages);
    resources->Cancel();
  }
}

// The bookings of a resource code count only in their own group.
TEST_F(ResourceRules, OnlyABookingOfTheSameGroupKeepsAResource) {
  Resource(u"101", u"STAFF", h1);
  auto resources = Resources();
  String why;
  ASSERT_TRUE(Find(*resources, u"STAFF", u"101", h1));
  EXPECT_TRUE(resources->CanDelete(why)) << ToUtf8(why);
  ASSERT_TRUE(Find(*resources, u"DBL", u"101", h1));
  EXPECT_FALSE(resources->CanDelete(why));
  EXPECT_EQ(why, u"Ekki er hægt að fella herbergi 101 þar sem það eru komnar bókanir á það.");
}

TEST_F(ResourceRules, TheGroupIsReadOnlyWhileAFieldShowsIt) {
  // The resource table creates its group table through the registry, so registering the counting
  // class there is enough to reach look-ups the test cannot see.
  RegisterStandInClass<CountingResourceGroups>(u"_TTableEMResourceGroup", IDTABLEEMRESOURCEGROUP);
  struct Restore {
    // Runs on an early return from a failed ASSERT as well; without it later tests in this process
    // would get the counting class.
    ~Restore() { RegisterTableClasses(); }
  } restore;
  auto resources = database->Factory<TTableEMResource>();
  for (TvqField* calculated : {resources->GroupDescription(), resources->ParentGroupId(),
                               resources->ParentGroupDescription(), resources->Color()}) {
    calculated->SetActive(false);
  }
  resourceGroupSearches = 0;
  int rows = 0;
  for (resources->First(); !resources->Eof(); resources->Next()) ++rows;
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(resourceGroupSearches, 0);

  resources->GroupDescription()->SetActive(true);
  resources->Color()->SetActive(true);
  ASSERT_TRUE(Find(*resources, u"SGL", u"201", h1));
  EXPECT_GT(resourceGroupSearches, 0);
  EXPECT_EQ(resources->GroupDescription()->GetAsString(), u"Eins manns");
  EXPECT_EQ(resources->Color()->GetAsInteger(), 255);
}



// A memo table whose writes fail while the switch is on.
bool failMemoWrites = false;
// The throw comes before the base call, so a refused remark is not written at all. The switch is
// global because the group's post creates its memo table itself, out of the test's reach.
class FailingMemos : public TTableGEMemo {
 protected:
  void InternalPost() override {
    if (failMemoWrites) throw Exception(u"memo write refused");
    TTableGEMemo::InternalPost();
  }
};

// Nothing is seeded here, unlike in ResourceRules: the tests add the owners they need, since how
// many hotels exist changes what a new row gets.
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
  // Built by hand and not by the factory, so that BookingType is in place before the table gets
  // its database and opens.
  std::unique_ptr<TTableEMResourceGroup> Groups(BT type = BT::_cbEMEtUndefined) {
    auto table = std::make_unique<TTableEMResourceGroup>();
    table->BookingType = type;
    table->SetDatabase(database.get());
    table->Open();
    return table;
  }
  static bool Find(TTableEMResourceGroup& groups, const char16_t* id, int32_t owner) {
    groups.SetIndexNumber(1);
    return groups.Findkey({S(id), I(owner)});
  }
  std::vector<String> Collected(TvqTable& table) {
    return CollectedMessages(CollectValidation(*database, table).text);
  }
};

// The delete check looks at bookings first and at resources second, and the group's type picks the
// wording of each. A null refusal stands for a group that may go, with the reason left empty.
TEST_F(ResourceGroupRules, AGroupWithBookingsOrResourcesStays) {
  const int32_t h1 = Owner(u"H1");
  const struct {
    const char* name;
    int32_t type;
    bool booked, hasResources;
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
    // Every case gets a group of its own, G1 to G6, so that bookings and rooms of earlier cases do
    // not count.
    const String id = u"G" + IntToStr(++n);
    Group(id.c_str(), h1, c.type);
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
  // Checks a new row without posting it, so TWN can be used again and again without becoming a
  // duplicate. Description and owner are filled in, which leaves the id and whatever set changes
  // as possible causes of a message.
  const auto insert = [&](int32_t owner, const char16_t* id, const Set& set) {
    auto groups = Groups(BT::_cbEMEtHotelBooking);
    groups->Insert();
    groups->Obj()->GroupId()->SetAsString(id);
    groups->Obj()->Description()->SetAsString(u"Herbergi");
    groups->Obj()->OwnerRecordId()->SetAsInteger(owner);
    set(*groups->Obj());
    return Collected(*groups);
  };
  const auto price = [](const String& id) {
    return [id](EMResourceGroupObject& row) { row.ChannelManagerPriceId()->SetAsString(id); };
  };
  const Set nothing = [](EMResourceGroupObject&) {};
  EXPECT_EQ(insert(h2, u"DBL", nothing), std::vector<String>{}) << "another hotel's room type";
  EXPECT_EQ(insert(h1, u"DBL", nothing),
            std::vector<String>{u"Þegar er til herbergjategund með þessu númeri."});
  EXPECT_EQ(insert(h1, u"  ", nothing), std::vector<String>{u"Nauðsynlegt að skrá tegund."});
  EXPECT_EQ(insert(h1, u"TWN", price(u"0")), std::vector<String>{});
  // The price id is stored as a number: a text that is none is refused as it is entered.
  EXPECT_NE(RaisedMessage([&] { insert(h1, u"TWN", price(u"abc")); }), kNothingRaised);
  EXPECT_EQ(insert(h1, u"TWN", price(u"9999")),
            std::vector<String>{u"Verðuppsetning Bókunarstjóra með auðkennið 9999 er ekki til"});
  // The options row exists but belongs to SGL, while the new group is DBX: the id is found and
  // then refused for its room type.
  EXPECT_EQ(insert(h1, u"DBX", price(IntToStr(otherType))),
            std::vector<String>{u"Verðuppsetning Bókunarstjóra með auðkennið " +
                                IntToStr(otherType) +
                                u" tengist herbergjategundinni SGL, en verður að tengjast DBX"});
  EXPECT_EQ(insert(h1, u"TWN",
                   [](EMResourceGroupObject& row) { row.ResourcePriceType()->SetAsInteger(2); }),
            std::vector<String>{u"Það verður að skrá bókunartímabil ef verðtegund er \"fyrir "
                                u"daga skv. hlutfalli\""});
  // The duplicate check is made only while inserting.
  auto groups = Groups(BT::_cbEMEtHotelBooking);
  // DBL is already stored for H1, the very key the insert above was refused for; editing that row
  // passes.
  ASSERT_TRUE(Find(*groups, u"DBL", h1));
  groups->Edit();
  EXPECT_EQ(Collected(*groups), std::vector<String>{});
  groups->Cancel();
}

TEST_F(ResourceGroupRules, ANewRoomTypeTakesTheOnlyHotel) {
  // A new table for each call, so the hotels are counted as they are then; the owner is read
  // straight after Insert, before anything is set, and the row is dropped.
  const auto newOwner = [&] {
    auto groups = Groups(BT::_cbEMEtHotelBooking);
    groups->Insert();
    const int32_t owner = groups->Obj()->OwnerRecordId()->GetAsInteger();
    groups->Cancel();
    return owner;
  };
  // C1 has owner type 2, a course and no hotel, so it does not count.
  Owner(u"C1", 2);
  EXPECT_EQ(newOwner(), 0) << "no hotel";
  const int32_t h1 = Owner(u"H1");
  EXPECT_EQ(newOwner(), h1) << "one hotel";
  Owner(u"H2");
  EXPECT_EQ(newOwner(), 0) << "two hotels";
}

TEST_F(ResourceGroupRules, ReadingTheOwnerAndTheRemarkIsNoEdit) {
  const int32_t h1 = Owner(u"H1");
  auto groups = Groups();
  groups->Insert();
  groups->Obj()->GroupId()->SetAsString(u"DBL");
  // The row's own OwnerRecordId is left alone; the post must have it from the number H1.
  groups->OwnerNumber()->SetAsString(u"H1");
  groups->ExtraDesc()->SetAsString(u"Sjávarsýn");
  groups->Post();
  EXPECT_EQ(groups->Obj()->OwnerRecordId()->GetAsInteger(), h1) << "the owner number resolved";

  auto again = Groups();
  again->OwnerNumber()->SetActive(true);
  again->ExtraDesc()->SetActive(true);
  ASSERT_TRUE(Find(*again, u"DBL", h1));
  EXPECT_EQ(again->OwnerNumber()->GetAsString(), u"H1");
  EXPECT_EQ(again->ExtraDesc()->GetAsString(), u"Sjávarsýn");
  // Filling the fields from the look-ups must not flag them as entered, or reading a row would
  // look like a change to its owner and remark.
  EXPECT_FALSE(again->OwnerNumber()->Modified());
  EXPECT_FALSE(again->ExtraDesc()->Modified());
}

TEST_F(ResourceGroupRules, AFailedRemarkWriteLeavesRowRemarkAndCache) {
  // Registered for the whole test, but without effect until the switch goes on: the first post
  // below must store its remark.
  RegisterStandInClass<FailingMemos>(u"_TTableGEMemo", IDTABLEGEMEMO);
  struct Restore {
    ~Restore() {
      failMemoWrites = false;
      RegisterTableClasses();
    }
  } restore;
  const int32_t h1 = Owner(u"H1");
  {
    auto groups = Groups();
    groups->Insert();
    groups->Obj()->GroupId()->SetAsString(u"DBL");
    groups->Obj()->Description()->SetAsString(u"Tveggja manna");
    groups->Obj()->OwnerRecordId()->SetAsInteger(h1);
    groups->ExtraDesc()->SetAsString(u"Fyrri");
    groups->Post();
  }
  // The entry is held so that it can be compared at the end; getting the same object again means
  // the cache was not refreshed.
  const auto cached = database->DatabaseCache().GetEMResourceGroup(u"DBL", h1);
  ASSERT_NE(cached, nullptr);

  failMemoWrites = true;
  auto groups = Groups();
  ASSERT_TRUE(Find(*groups, u"DBL", h1));
  groups->Edit();
  groups->Obj()->Description()->SetAsString(u"Breytt");
  groups->ExtraDesc()->SetAsString(u"Seinni");
  EXPECT_NE(RaisedMessage([&] { groups->Post(); }).find(u"memo write refused"), String::npos);
  // Whether the failed post left the table in edit state is not what is tested, so Cancel is
  // called only when there is something to cancel.
  if (groups->State() != dsBrowse) groups->Cancel();
  failMemoWrites = false;

  auto again = Groups();
  ASSERT_TRUE(Find(*again, u"DBL", h1));
  // The description was changed in the same post as the remark, so its old text shows that the row
  // was undone with it.
  EXPECT_EQ(again->Obj()->Description()->GetAsString(), u"Tveggja manna");
  EXPECT_EQ(database->GetGeMemo(IDTABLEEMRESOURCEGROUP, again->RecordId()->GetAsInteger(), 200, 0),
            u"Fyrri\r\n");
  EXPECT_EQ(database->DatabaseCache().GetEMResourceGroup(u"DBL", h1), cached)
      << "the cache was not marked";
}

TEST_F(ResourceGroupRules, OwnersAndBookingTypesTakeTheirDefaults) {
  TTableEMResourceGroupOwner owners;
  // Set before opening: a new owner row takes the type of the table it is inserted through, 2 for
  // courses.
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
