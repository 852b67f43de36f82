// The resource's numbering checks, its delete check and its group's texts, read only while a
// field shows them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "records/definitions/generated/em_records.h"
#include "support/collected_validation.h"
#include "tables/em/em_resource_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Counts every key search of the resource groups, the look-up the calculated fields make.
int resourceGroupSearches = 0;
// The counter sits outside the class because the factory makes the instances and the test holds
// none of them. It adds up over all instances until a test sets it back to zero.
class CountingResourceGroups : public TTableEMResourceGroup {
 public:
  // Counts before handing the search on, so a search that finds nothing counts as well, and the
  // caller still gets the base class's result.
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
  ResourceRules() {
    // The owners come first because their record ids become the OwnerRecordId of the groups and
    // resources below.
    h1 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H1")}, {u"OwnerType", I(1)}});
    h2 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H2")}, {u"OwnerType", I(1)}});
    // The id DBL is stored under both hotels, so a group is told apart by its id together with its
    // owner. Type 1 makes it a room type, while STAFF has 0.
    Group(u"DBL", h1, 1, u"Tveggja manna");
    Group(u"SGL", h1, 1, u"Eins manns");
    Group(u"STAFF", h1, 0, u"Starfsfólk");
    Group(u"DBL", h2, 1, u"Tveggja manna");
    Resource(u"101", u"DBL", h1);
    Resource(u"201", u"SGL", h1);
    // The booking names the room by group, code and owner and not by a record id, so these values
    // must be kept in step with the Resource call for 101.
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
  static bool Find(TTableEMResource& table, const char16_t* group, const char16_t* number,
                   int32_t owner) {
    // Sets the index anew because the table may come straight from the factory, as in the last
    // test. The key values have to stand in the order group, number, owner.
    table.SetIndexNumber(3);
    return table.Findkey({S(group), S(number), I(owner)});
  }

  // Public like the helpers, because the case lambdas reach them through a ResourceRules
  // reference, which would not give the derived test class access to protected members.
  int32_t h1 = 0, h2 = 0;
};

// What the check collects of a new or an edited resource; nothing when it passes.
TEST_F(ResourceRules, NumbersGroupsAndLinkedCodesAreChecked) {
  // Each case puts the row into insert or edit state and fills it; the loop runs the check. Whole
  // vectors are compared, so a case with two messages fixes their order too.
  const struct {
    const char* name;
    std::function<void(ResourceRules&, TTableEMResource&)> row;
    std::vector<String> messages;
  } cases[] = {
      {"a group of spaces only counts as missing",
       [](ResourceRules& t, TTableEMResource& r) {
         // Number and owner are filled in, so the one message expected can only concern the group.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"   ");
         r.Obj()->Number()->SetAsString(u"301");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Skrá þarf inn forða."}},
      {"a missing group is named and the number takes the sub-resource wording",
       [](ResourceRules& t, TTableEMResource& r) {
         // Number stays unset, which is why a second message follows the one about the group. No
         // group XXX exists that could mark the row as a room, and the text speaks of
         // "undirforða", not of "herbergi".
         r.Insert();
         r.Obj()->Group()->SetAsString(u"XXX");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Forðinn XXX er ekki til.", u"Skrá þarf inn númer undirforða."}},
      {"a room number of another room type of the hotel names that type",
       [](ResourceRules& t, TTableEMResource& r) {
         // 201 is taken by SGL in the same hotel. A room number is thus unique across all room
         // types of a hotel, not just within its own type.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"201");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Þegar er til herbergi með þessu númeri af tegundinni SGL."}},
      {"a room number of the same room type",
       [](ResourceRules& t, TTableEMResource& r) {
         // Same clash within DBL itself: the message then leaves out the part that names the type.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"101");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h1);
       },
       {u"Þegar er til herbergi með þessu númeri."}},
      {"the same number at another hotel is accepted",
       [](ResourceRules& t, TTableEMResource& r) {
         // H2 has its own DBL but no rooms. The 201 of H1 does not count here, because the number
         // check stops at the owner.
         r.Insert();
         r.Obj()->Group()->SetAsString(u"DBL");
         r.Obj()->Number()->SetAsString(u"201");
         r.Obj()->OwnerRecordId()->SetAsInteger(t.h2);
       },
       {}},
      {"a booked room edited without a new number passes",
       [](ResourceRules& t, TTableEMResource& r) {
         // A failed ASSERT_TRUE leaves just this lambda, not the test, and the loop would go on to
         // collect from a table that is not being edited.
         ASSERT_TRUE(Find(r, u"DBL", u"101", t.h1));
         r.Edit();
         r.Obj()->Description()->SetAsString(u"Með útsýni");
       },
       {}},
      {"a booked room cannot be renumbered, even to a free number",
       [](ResourceRules& t, TTableEMResource& r) {
         // 105 is free in the hotel, so the refusal comes from the booking on 101 and not from a
         // clash of numbers.
         ASSERT_TRUE(Find(r, u"DBL", u"101", t.h1));
         r.Edit();
         r.Obj()->Number()->SetAsString(u"105");
       },
       {u"Ekki er leyfilegt að breyta númerinu á herbergi sem er búið að bóka á"}},
      {"a free room renumbered to a number of another type names that type",
       [](ResourceRules& t, TTableEMResource& r) {
         // 201 has no booking, so the renumbering gets as far as the clash with 101 of DBL.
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
    // Drops the pending insert or edit, so each case starts from the rows the constructor stored.
    resources->Cancel();
  }
}

TEST_F(ResourceRules, EachResourceTypeNeedsACodeOfItsKindThatExists) {
  // Type 0 needs no code; 1 asks for an employee, 2 for a location and 3 for an item. Each of
  // these three is tried with no code, an unknown one and a stored one.
  const struct {
    int32_t type;
    // The code is text for every type: an employee number in its right-justified form, a location
    // id as digits such as 7, or an item code.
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
    // The group exists and S1 is not used in the hotel, so whatever is collected comes from the
    // linked code.
    resources->Obj()->Group()->SetAsString(u"STAFF");
    resources->Obj()->Number()->SetAsString(u"S1");
    resources->Obj()->OwnerRecordId()->SetAsInteger(h1);
    // The type is set on the resource itself; its group STAFF has type 0 in all the cases.
    resources->Obj()->ResourceType()->SetAsInteger(c.type);
    resources->Obj()->ResourceLinkNumber()->SetAsString(c.code);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *resources).text), c.messages);
    resources->Cancel();
  }
}

// The bookings of a resource code count only in their own group.
TEST_F(ResourceRules, OnlyABookingOfTheSameGroupKeepsAResource) {
  // Gives STAFF a resource with the booked room's number under the same hotel, so the two differ
  // in nothing but the group.
  Resource(u"101", u"STAFF", h1);
  auto resources = Resources();
  String why;
  // CanDelete judges the row the table stands on, so each call needs its own Find first.
  ASSERT_TRUE(Find(*resources, u"STAFF", u"101", h1));
  EXPECT_TRUE(resources->CanDelete(why)) << ToUtf8(why);
  ASSERT_TRUE(Find(*resources, u"DBL", u"101", h1));
  EXPECT_FALSE(resources->CanDelete(why));
  EXPECT_EQ(why, u"Ekki er hægt að fella herbergi 101 þar sem það eru komnar bókanir á það.");
}

TEST_F(ResourceRules, TheGroupIsReadOnlyWhileAFieldShowsIt) {
  RegisterStandInClass<CountingResourceGroups>(u"_TTableEMResourceGroup", IDTABLEEMRESOURCEGROUP);
  // Puts the normal classes back when the test ends, also when the ASSERT_TRUE below returns
  // early; otherwise the counting class would stay registered for later tests.
  struct Restore {
    ~Restore() { RegisterTableClasses(); }
  } restore;
  auto resources = database->Factory<TTableEMResource>();
  // These four take their values from the group, so a single one left active could cause a search
  // during the walk below.
  for (TvqField* calculated : {resources->GroupDescription(), resources->ParentGroupId(),
                               resources->ParentGroupDescription(), resources->Color()}) {
    calculated->SetActive(false);
  }
  // Set to zero after the set-up, so that the count covers the walk alone.
  resourceGroupSearches = 0;
  int rows = 0;
  for (resources->First(); !resources->Eof(); resources->Next()) ++rows;
  // The two rows are 101 and 201. Without this check an empty table would also give zero searches
  // and prove nothing.
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(resourceGroupSearches, 0);

  // Switched on before the Find, so that the values are worked out for the row it lands on.
  resources->GroupDescription()->SetActive(true);
  resources->Color()->SetActive(true);
  ASSERT_TRUE(Find(*resources, u"SGL", u"201", h1));
  // Asks for more than zero and not for an exact number, since how often one row searches is not
  // part of the rule.
  EXPECT_GT(resourceGroupSearches, 0);
  EXPECT_EQ(resources->GroupDescription()->GetAsString(), u"Eins manns");
  // Every group of the fixture has the colour 255, so this shows that a group was read; it is the
  // description above that tells SGL from the others.
  EXPECT_EQ(resources->Color()->GetAsInteger(), 255);
}

}  // namespace
}  // namespace brennic::test
