// What hangs on a resource group: the split periods of availability and price rows, the overlap
// test between rows of one owner and group, the price row's item values and hidden prices, and
// the link rows' codes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/em/resource_period_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Just an id that the rows share: the fixture stores no owner row for it. Owner 8 in the cases
// below is likewise a number without a row.
constexpr int32_t kPeriodsOwner = 7;
constexpr char16_t kPeriodsOverlap[] = u"Dagsetningar á þessari færslu skarast á við aðra færslu";
// Hours are added as a fraction of a day: InJune(1, 14) is 1 June plus 14/24, about 0.583.
TDateTime InJune(int day, double hours = 0) { return EncodeDate(2026, 6, day) + hours / 24; }

// Group HERB of owner 7 with room 101 and item GIST (price 1 with tax 12 400); an availability
// and a price row of room 101 from 1 June 14:00 to 5 June 12:00.
class ResourcePeriods : public PlannedCompanyTest {
 protected:
  // The group, the room and the item are stored before the period rows that refer to them. Room
  // 101 has an owner but no group of its own.
  ResourcePeriods()
      : PlannedCompanyTest({u"EMRGROUP", u"EMRES", u"EMRESPRI", u"EMRESAVA", u"EMRLINK",
                            u"INITEMS", u"INBARCOD", u"CURHEADS", u"CURLINES", u"USERS"}) {
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"HERB")}, {u"OwnerRecordId", I(kPeriodsOwner)},
                                 {u"Description", S(u"Herbergi")}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"101")}, {u"OwnerRecordId", I(kPeriodsOwner)},
                            {u"Description", S(u"Stofa 101")}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"GIST")}, {u"Description", S(u"Gisting")},
                         {u"UnitPrice1", Variant::Double(10000)},
                         {u"UnitPrice1WithTax", Variant::Double(12400)}});
    // Both tables get the same period, so that one list of cases can be run against either. The
    // record ids are kept by table id.
    for (int32_t tableId : {IDTABLEEMRESOURCEAVAILABILITY, IDTABLEEMRESOURCEPRICES}) {
      const String item = tableId == IDTABLEEMRESOURCEPRICES ? u"GIST" : u"";
      stored[tableId] =
          Add(tableId, {{u"OwnerRecordId", I(kPeriodsOwner)}, {GroupField(tableId), S(u"HERB")},
                        {u"ResourceCode", S(u"101")}, {u"DateFrom", Variant::Date(InJune(1, 14))},
                        {u"DateTo", Variant::Date(InJune(5, 12))}});
      if (!item.empty()) SetItem(stored[tableId], item);
    }
  }
  // The two tables spell the group field differently.
  static const char16_t* GroupField(int32_t tableId) {
    return tableId == IDTABLEEMRESOURCEPRICES ? u"GroupID" : u"GroupId";
  }
  // A separate void function because a fatal ASSERT cannot stand in a constructor. If the row is
  // not found, it returns from here and the constructor goes on, with the failure recorded.
  void SetItem(int32_t priceRow, const String& item) {
    auto prices = database->Factory(IDTABLEEMRESOURCEPRICES, u"COMPANY");
    ASSERT_TRUE(prices->Findkey({I(priceRow)}));
    prices->Edit();
    prices->vqFieldByName(u"ItemCode")->SetAsString(item);
    prices->Post();
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A new row of owner and group with the split period set as a user would.
  static void NewRow(TEMResourcePeriodTable& rows, int32_t owner, const char16_t* group,
                     const char16_t* resource, TDateTime from, TDateTime to) {
    // Leaves the table inserting. The caller has to validate or change the row and then cancel it
    // before asking for the next.
    rows.Insert();
    rows.vqFieldByName(u"OwnerRecordId")->SetAsInteger(owner);
    rows.vqFieldByName(GroupField(rows.TableID()))->SetAsString(group);
    rows.vqFieldByName(u"ResourceCode")->SetAsString(resource);
    // A price row without an item gets a message of its own. The item is filled in here so that
    // the period tests see period messages alone.
    if (rows.TableID() == IDTABLEEMRESOURCEPRICES) {
      rows.vqFieldByName(u"ItemCode")->SetAsString(u"GIST");
    }
    // Splits each moment into a whole day and a fraction: 5 June 11:00 becomes 5 June and 11/24. A
    // moment of 0 gives 0 in both parts, which the missing-period case relies on.
    rows.FromDate()->SetAsDateTime(std::floor(from));
    rows.FromTime()->SetAsDateTime(from - std::floor(from));
    rows.ToDate()->SetAsDateTime(std::floor(to));
    rows.ToTime()->SetAsDateTime(to - std::floor(to));
  }
  std::vector<String> Messages(TvqTable& rows) {
    return CollectedMessages(CollectValidation(*database, rows).text);
  }
  // Record id of the fixture's period row, by table id.
  std::map<int32_t, int32_t> stored;
};

TEST_F(ResourcePeriods, PeriodsOfOneOwnerAndGroupMayTouchButNotOverlapWhateverTheResource) {
  // Measured against the stored 1 June 14:00 to 5 June 12:00. Starting on 5 June at 11:00 overlaps
  // by an hour, at 12:00 not at all. Room 102 and no room overlap just as 101 does, since the
  // resource is not compared; another group or owner makes the rows independent.
  const struct Case {
    int32_t owner;
    const char16_t *group, *resource;
    TDateTime from, to;
    bool overlaps;
  } cases[] = {
      {kPeriodsOwner, u"HERB", u"101", InJune(5, 12), InJune(9), false},  // starts where the other ends
      {kPeriodsOwner, u"HERB", u"101", InJune(1), InJune(1, 14), false},  // ends where the other starts
      {kPeriodsOwner, u"HERB", u"101", InJune(5, 11), InJune(9), true},
      {kPeriodsOwner, u"HERB", u"102", InJune(5, 11), InJune(9), true},
      {kPeriodsOwner, u"HERB", u"", InJune(2), InJune(3), true},
      {kPeriodsOwner, u"HERB", u"101", InJune(1), InJune(9), true},
      {kPeriodsOwner, u"SVIT", u"101", InJune(2), InJune(3), false},
      {8, u"HERB", u"101", InJune(2), InJune(3), false},
  };
  auto availability = database->Factory<TTableEMResourceAvailability>();
  auto prices = database->Factory<TTableEMResourcePrices>();
  // The casts give the list one element type, the common base, so both tables run through the same
  // code.
  for (TEMResourcePeriodTable* rows :
       {static_cast<TEMResourcePeriodTable*>(availability.get()),
        static_cast<TEMResourcePeriodTable*>(prices.get())}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << rows->TableID() << " " << ToUtf8(c.group) << " "
                                      << ToUtf8(c.resource) << " " << c.from);
      NewRow(*rows, c.owner, c.group, c.resource, c.from, c.to);
      const std::vector<String> messages = Messages(*rows);
      EXPECT_EQ(messages, c.overlaps ? std::vector<String>{kPeriodsOverlap} : std::vector<String>{});
      // Dropped rather than posted. A stored row would overlap the cases after it.
      rows->Cancel();
    }
  }
}

// An edited row is compared with the others but not with itself. Its end date is then moved and
// posted, and the joined period is read back.
TEST_F(ResourcePeriods, AStoredRowIsNoOverlapOfItselfAndItsEditedPeriodIsStoredByThePost) {
  auto availability = database->Factory<TTableEMResourceAvailability>();
  ASSERT_TRUE(availability->Findkey({I(stored[IDTABLEEMRESOURCEAVAILABILITY])}));
  // Findkey has split the stored start: the date field holds the whole day and the time field the
  // rest. Fractions of a day are compared with a tolerance because 14/24 is not exact in binary.
  EXPECT_EQ(availability->FromDate()->GetAsDateTime(), InJune(1));
  EXPECT_NEAR(availability->FromTime()->GetAsDateTime(), 14.0 / 24, 1e-9);
  availability->Edit();
  EXPECT_EQ(Messages(*availability), std::vector<String>{});
  // Only the date is changed. The time part keeps its 12:00, so the stored end becomes 7 June
  // 12:00 and not midnight.
  availability->ToDate()->SetAsDateTime(InJune(7));
  availability->Post();
  // Finds the row again, so that the values checked come from the posted row.
  ASSERT_TRUE(availability->Findkey({I(stored[IDTABLEEMRESOURCEAVAILABILITY])}));
  EXPECT_NEAR(availability->Obj()->DateFrom()->GetAsDateTime(), InJune(1, 14), 1e-9);
  EXPECT_NEAR(availability->Obj()->DateTo()->GetAsDateTime(), InJune(7, 12), 1e-9);
}

// Runs the same period through both tables, because they judge it differently. From 10 June to 10
// June is refused for availability and accepted for a price; an end on 9 June is refused by both,
// each in its own words.
TEST_F(ResourcePeriods, AvailabilityNeedsALaterEndButAPriceMayHoldForOneMoment) {
  const char16_t* const kLater = u"Tímabil til verður að vera seinna en tímabil frá";
  const char16_t* const kReversed = u"Dagur til má ekki vera á undan en degi frá.";
  const char16_t* const kFromMissing = u"Nauðsynlegt að skrá tímabil frá.";
  const char16_t* const kToMissing = u"Nauðsynlegt að skrá tímabil til.";
  // With both ends at 0 the two missing-date messages come from either table. Availability adds a
  // third, as an end of 0 is not later than a start of 0. The other periods begin after the stored
  // row has ended on 5 June, so no overlap message mixes in.
  const struct Case {
    TDateTime from, to;
    std::vector<String> availability, prices;
  } cases[] = {
      {InJune(10), InJune(10), {kLater}, {}},
      {InJune(10), InJune(9), {kLater}, {kReversed}},
      {InJune(10), InJune(11), {}, {}},
      {0, 0, {kFromMissing, kToMissing, kLater}, {kFromMissing, kToMissing}},
  };
  auto availability = database->Factory<TTableEMResourceAvailability>();
  auto prices = database->Factory<TTableEMResourcePrices>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.to);
    NewRow(*availability, kPeriodsOwner, u"HERB", u"", c.from, c.to);
    EXPECT_EQ(Messages(*availability), c.availability);
    availability->Cancel();
    NewRow(*prices, kPeriodsOwner, u"HERB", u"", c.from, c.to);
    EXPECT_EQ(Messages(*prices), c.prices);
    prices->Cancel();
  }
  // The period is valid here, which leaves the negative count as the one thing to refuse.
  NewRow(*availability, kPeriodsOwner, u"HERB", u"", InJune(10), InJune(11));
  availability->Obj()->Availability()->SetAsInteger(-1);
  EXPECT_EQ(Messages(*availability), std::vector<String>{u"Fjöldi má ekki vera minni en 0."});
  availability->Cancel();
}

TEST_F(ResourcePeriods, APriceRowShowsItsItemAndTakesItsPriceWhenTheItemChanges) {
  auto prices = database->Factory<TTableEMResourcePrices>();
  // Switched on before Findkey, so that the descriptions are filled from the item, the group and
  // the resource as the row is read.
  prices->ItemDescription()->SetActive(true);
  prices->ItemValueField(TTableEMResourcePrices::kUnitPrice1WithTax)->SetActive(true);
  prices->GroupDescription()->SetActive(true);
  prices->ResourceDescription()->SetActive(true);
  ASSERT_TRUE(prices->Findkey({I(stored[IDTABLEEMRESOURCEPRICES])}));
  EXPECT_EQ(prices->ItemDescription()->GetAsString(), u"Gisting");
  EXPECT_EQ(prices->GroupDescription()->GetAsString(), u"Herbergi");
  EXPECT_EQ(prices->ResourceDescription()->GetAsString(), u"Stofa 101");
  prices->Edit();
  EXPECT_EQ(prices->Obj()->InputPrice()->GetAsFloat(), 0);
  // The code written is the one the row already has. Assigning it is enough to bring in the item's
  // price with tax: InputPrice goes from 0 to 12 400.
  prices->Obj()->ItemCode()->SetAsString(u"GIST");
  EXPECT_EQ(prices->Obj()->InputPrice()->GetAsFloat(), 12400);
  prices->Cancel();
}

// The selection says how many further prices are in use: 0 hides the second and third, 1 shows the
// second, 2 shows both. The first price stays visible throughout.
TEST_F(ResourcePeriods, ThePriceSelectionHidesTheSecondAndThirdPrices) {
  using P = TTableEMResourcePrices;
  const struct Case {
    int32_t selection;
    bool second, third;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    // Set before the table is created, and a new table is made for each case, so each one meets
    // its own selection from the start.
    database->SetGeCtrlNumber(9, c.selection);
    auto prices = database->Factory<P>();
    // The state is a bit mask in which a set bit means hidden, so a result of 0 means visible.
    const auto visible = [&](P::ItemValue value) {
      return (prices->ItemValueField(value)->SystemState() & SystemStateBit(sfsNOTVisible)) == 0;
    };
    EXPECT_TRUE(visible(P::kUnitPrice1WithTax));
    EXPECT_EQ(visible(P::kUnitPrice2WithTax), c.second);
    EXPECT_EQ(visible(P::kUnitPrice2WithoutTax), c.second);
    EXPECT_EQ(visible(P::kUnitPrice3WithTax), c.third);
    EXPECT_EQ(visible(P::kUnitPrice3WithoutTax), c.third);
    // The row's own input price is hidden whatever the selection is.
    EXPECT_NE(prices->Obj()->InputPrice()->SystemState() & SystemStateBit(sfsNOTVisible), 0);
  }
}

TEST_F(ResourcePeriods, APriceRowNeedsAnItemThatExists) {
  const struct Case {
    const char16_t* item;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {u"GIST", {}, u""},
      {u"", {u"Nauðsynlegt að fylla út vörunúmer."}, u"ItemCode"},
      {u"ENGIN", {u"Vörunúmer er ekki til."}, u"ItemCode"},
  };
  auto prices = database->Factory<TTableEMResourcePrices>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    NewRow(*prices, kPeriodsOwner, u"HERB", u"", InJune(10), InJune(11));
    // Replaces the GIST that NewRow() entered. A missing code and a code without an item are told
    // apart by their messages, but the focus goes to ItemCode for both.
    prices->vqFieldByName(u"ItemCode")->SetAsString(c.item);
    ExpectCollected(*database, *prices, c.messages, c.focus);
    prices->Cancel();
  }
}

// The group is looked up together with the owner: HERB is found for owner 7 and refused for owner
// 8. Room 101 passes although its row names no group, so a link does not ask that the resource
// belong to the group it names.
TEST_F(ResourcePeriods, ALinkNamesAGroupOfItsOwnerAndOptionallyOneOfItsResources) {
  const struct Case {
    const char16_t *group, *resource;
    int32_t owner;
    std::vector<String> messages;
    // When both the group and the resource are wrong, two messages are collected and the focus is
    // expected on ResourceCode, the later of the two fields.
    const char16_t* focus;
  } cases[] = {
      {u"HERB", u"101", kPeriodsOwner, {}, u""},
      {u"   ", u"", kPeriodsOwner, {u"Skrá þarf flokk forða."}, u"ResourceGroupId"},
      {u"HERB", u"", 8, {u"Forðaflokkur HERB er ekki til."}, u"ResourceGroupId"},
      {u"   ", u"999", kPeriodsOwner, {u"Skrá þarf flokk forða.", u"Forði 999 er ekki til."},
       u"ResourceCode"},
  };
  auto links = database->Factory<TTableEMResourceLink>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.group) + "/" + ToUtf8(c.resource));
    links->Insert();
    // A new link starts with a count of one, before anything has been entered.
    EXPECT_EQ(links->Obj()->ResourceCount()->GetAsInteger(), 1);
    links->Obj()->ResourceGroupId()->SetAsString(c.group);
    links->Obj()->ResourceCode()->SetAsString(c.resource);
    links->Obj()->ResourceOwnerRecId()->SetAsInteger(c.owner);
    ExpectCollected(*database, *links, c.messages, c.focus);
    links->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
