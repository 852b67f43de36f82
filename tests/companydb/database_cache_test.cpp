// The database cache: the day count of booking-period groups, the member, CRM and workplace
// keys, what ClearStoreValue empties, and the event-management lookups over real table files.
#include "companydb/database_cache.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/event_installation.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// Checks the cache of a company database, and the booking-period and price-list classes it hands
// out, first on objects built in memory and then on rows posted to real table files. The fixture
// connects one database to an installation with the companies ALFA and BETA, and its helpers post
// rows through the tables the cache later reads. A lookup fills the cache and a post or delete
// through the same database marks it for rebuilding, so the order of posts and lookups decides
// what a test shows. Comparing the objects returned tells a cached answer from a rebuilt one.
constexpr double kHour = 1.0 / 24;
constexpr double kDay = 45000;  // a day inside the period below

// The worked example: one period over the year, 08:00-12:00 and 12:00-18:00 at half a day each.
std::unique_ptr<TEMResourceBookingPeriodGroup> ExampleGroup() {
  auto group = std::make_unique<TEMResourceBookingPeriodGroup>(u"DAGAR", u"Dagar");
  TEMResourceBookingPeriod* year = group->AddResourceBookingPeriod(kDay - 100, kDay + 265);
  // The afternoon slot goes in before the morning one, so the day counts below cannot depend on
  // slots being added in order of time.
  year->AddTimeSlot(12 * kHour, 18 * kHour, 0.5, 0, 0);
  year->AddTimeSlot(8 * kHour, 12 * kHour, 0.5, 0, 0);
  return group;
}

// A day strictly between the two ends counts its whole ratio, here 0.5 + 0.5. The first and last
// day count the slots that the range touches on them. From 07:00 to 18:00 two days later this
// gives 1.0 + 1.0 + 1.0 = 3.0.
TEST(BookingPeriodGroup, CountsWholeDaysBetweenAndTheSlotsTheFirstAndLastDayTouch) {
  const auto group = ExampleGroup();
  // Dates are day numbers with the time of day as the fraction. The two narrow cases bracket the
  // tolerance: a start 0.00005 day (about 4 seconds) after 08:00 still takes in the morning slot,
  // while a start 0.0002 day (about 17 seconds) before 12:00 is already inside that slot and
  // counts it as well as the afternoon.
  const struct {
    double from, to, days;
  } cases[] = {
      {kDay + 10 * kHour, kDay + 3 + 9 * kHour, 3.5},  // 2 days between, 1.0 first, 0.5 last
      {kDay + 8 * kHour, kDay + 12 * kHour, 0.5},      // a slot starting at the end counts not
      {kDay + 9 * kHour, kDay + 11 * kHour, 0},        // inside one slot
      {kDay + 10 * kHour, kDay + 1 + 9 * kHour, 1.5},  // consecutive days: no whole day
      {kDay + 19 * kHour, kDay + 1 + 7 * kHour, 0},    // outside every slot on both days
      {kDay + 12 * kHour, kDay + 18 * kHour, 0.5},     // the first ends at the start: not counted
      {kDay + 8 * kHour + 0.00005, kDay + 11 * kHour, 0.5},  // starts within the tolerance
      {kDay + 12 * kHour - 0.0002, kDay + 18 * kHour, 1.0},  // the first ends just inside
      {kDay + 7 * kHour, kDay + 2 + 18 * kHour, 3.0},  // every slot, first and last day
      {kDay + 400, kDay + 401 + 9 * kHour, 0},         // days outside the period
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " - " << c.to);
    EXPECT_NEAR(group->GetNumberOfDays(c.from, c.to), c.days, 1e-9);
  }
}

TEST(BookingPeriodGroup, KeepsListsSortedAndPeriodsOfOneDayInTheOrderAdded) {
  TEMResourceBookingPeriodGroup group(u"G", u"");
  // The period that must end up last is added first, so the order checked below can come only from
  // sorting.
  TEMResourceBookingPeriod* later = group.AddResourceBookingPeriod(kDay + 10, kDay + 20);
  TEMResourceBookingPeriod* first = group.AddResourceBookingPeriod(kDay, kDay + 30);
  // Less than a day after the first: compares equal and goes behind it.
  TEMResourceBookingPeriod* sameDay = group.AddResourceBookingPeriod(kDay + 0.5, kDay + 30);
  ASSERT_EQ(group.BookingPeriods().size(), 3u);
  EXPECT_EQ(group.BookingPeriods()[0].get(), first);
  EXPECT_EQ(group.BookingPeriods()[1].get(), sameDay);
  EXPECT_EQ(group.BookingPeriods()[2].get(), later);
  // The search tells apart two periods that sort as equal: first has the same end and starts half
  // a day earlier, yet sameDay is the one found.
  EXPECT_EQ(group.GetResourceBookingPeriod(kDay + 0.5, kDay + 30), sameDay);
  // An end date one day off matches nothing, and the answer is null instead of the nearest period.
  EXPECT_EQ(group.GetResourceBookingPeriod(kDay + 0.5, kDay + 31), nullptr);
  // The later matching period of the list gives the day's part.
  first->AddTimeSlot(8 * kHour, 12 * kHour, 0.25, 0, 0);
  sameDay->AddTimeSlot(8 * kHour, 12 * kHour, 0.75, 0, 0);
  // Day kDay + 1 lies in both first and sameDay but before later begins. The answer is 0.75,
  // neither the 0.25 of the earlier period nor the sum 1.0.
  EXPECT_DOUBLE_EQ(group.GetNumberOfDays(kDay + 1 + 8 * kHour, kDay + 1 + 12 * kHour), 0.75);

  TEMResourceGroupPriceList prices(7, u"HERB", u"Herbergi");
  // Prices are also added in reverse order of date; item A with the earlier start must come out
  // first.
  prices.AddResourceGroupPrice(kDay + 5, kDay + 9, u"B", u"", 2, 0, 0, 0);
  prices.AddResourceGroupPrice(kDay, kDay + 4, u"A", u"", 1, 0, 0, 0);
  EXPECT_EQ(prices.PriceList()[0]->ItemCode(), u"A");
  EXPECT_EQ(prices.GetResourceGroupPrice(kDay + 5, kDay + 9)->UnitPrice1(), 2);
  // The key joins the owner number and the group code with an underscore, so equal codes of
  // different owners stay apart.
  EXPECT_EQ(prices.GetKeyString(), u"7_HERB");
}

// Holds a connected database of company ALFA over real table files. The database sits behind a
// pointer so that TearDown can free it before the registry is shut down; the other databases in
// the tests are local and gone by then.
class DatabaseCache_ : public ::testing::Test {
 protected:
  void SetUp() override { test::ConnectTo(main, installation); }
  void TearDown() override {
    owner.reset();  // before the registry frees what is left: the event-log database
    ShutdownDatabaseRegistry();
  }
  TvqDatabaseCache& Cache() { return main.DatabaseCache(); }

  // Posts one row with the named fields set. The post also marks the cache map of that table in
  // the database the table belongs to, so calling this between two lookups changes what the second
  // one does.
  static void Put(TvqTable& table, std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
  }
  static void PutGroup(TvqDefaultDatabase& database, const String& id, int32_t owner,
                       const String& description) {
    Put(tables::EMResourceGroupTable(database),
        {{u"GroupId", Variant::Str(id)}, {u"OwnerRecordId", Variant::Integer(owner)},
         {u"Description", Variant::Str(description)}});
  }

  // Declared before the database and therefore destroyed after it, so the table files outlive the
  // connection to them.
  test::TestInstallation installation = test::EventTablesInstallation({u"ALFA", u"BETA"});
  std::unique_ptr<TvqDefaultDatabase> owner = std::make_unique<TvqDefaultDatabase>();
  // Refers to the object that owner holds, so it must not be used once TearDown has reset owner.
  TvqDefaultDatabase& main = *owner;
};

TEST_F(DatabaseCache_, MemberAndCrmKeysLoseLeadingBlanksWorkplaceKeysDoNot) {
  auto item = std::make_unique<TMemberCacheItem>();
  // The cache takes over the item, so the raw pointer is kept just to compare identity with what
  // the lookups return.
  TMemberCacheItem* put = item.get();
  Cache().PutMemberCache(u"0101", std::move(item));
  EXPECT_EQ(Cache().GetMemberCache(u"  0101"), put);
  EXPECT_EQ(Cache().GetMemberCache(u"0101 "), nullptr);  // trailing blanks stay
  // A second put under the key replaces (and frees) the first item.
  auto replacement = std::make_unique<TMemberCacheItem>();
  TMemberCacheItem* second = replacement.get();
  // The blank in front is dropped on the way in as well, so this put hits the entry stored under
  // 0101 instead of adding a second one.
  Cache().PutMemberCache(u" 0101", std::move(replacement));
  EXPECT_EQ(Cache().GetMemberCache(u"0101"), second);
  // Removal strips leading blanks like put and get do; otherwise this call would miss the entry
  // and leave it in place.
  Cache().RemMemberCache(u"   0101");
  EXPECT_EQ(Cache().GetMemberCache(u"0101"), nullptr);

  Cache().PutCRMCache(u"  55", std::make_unique<TCrmItem>());
  EXPECT_NE(Cache().GetCRMCache(u"55"), nullptr);
  Cache().PutMemberWorkplace(u"7\tA\tB", u"Vinnustaður");
  EXPECT_EQ(Cache().GetMemberWorkplace(u"7\tA\tB"), u"Vinnustaður");
  // The blank makes this a different workplace key. A miss is answered with an empty string, so it
  // looks the same as a stored empty workplace.
  EXPECT_EQ(Cache().GetMemberWorkplace(u" 7\tA\tB"), u"");
}

TEST_F(DatabaseCache_, ClearStoreValueEmptiesEverythingButTheCrmItemsAndFieldSwitches) {
  Cache().PutCRMCache(u"55", std::make_unique<TCrmItem>());
  Cache().PutMemberCache(u"1", std::make_unique<TMemberCacheItem>());
  Cache().SetFieldActiveStatus(u"MemberAge", true);
  Cache().PutMemberWorkplace(u"k", u"v");
  Cache().PutDecimalsMap(3, 4);
  Cache().PutVisibleMap(9, true);
  // Both variables start with values other than the stored 4 and true, so the checks below prove
  // that the lookups wrote them.
  int32_t decimals = -1;
  bool visible = false;
  ASSERT_TRUE(Cache().GetDecimalsMap(3, decimals));
  ASSERT_TRUE(Cache().GetVisibleMap(9, visible));
  EXPECT_EQ(decimals, 4);
  EXPECT_TRUE(visible);
  PutGroup(main, u"G", 0, u"");
  const auto group = Cache().GetEMResourceGroup(u"G", 0);

  main.ClearStoreValue();
  EXPECT_FALSE(Cache().GetDecimalsMap(3, decimals));
  // A miss overwrites the out parameter with 0, and below with false. Callers must test the
  // returned flag, since 0 and false can also be stored values.
  EXPECT_EQ(decimals, 0);
  EXPECT_FALSE(Cache().GetVisibleMap(9, visible));
  EXPECT_FALSE(visible);
  EXPECT_EQ(Cache().GetMemberCache(u"1"), nullptr);
  EXPECT_EQ(Cache().GetMemberWorkplace(u"k"), u"");
  EXPECT_NE(Cache().GetCRMCache(u"55"), nullptr);
  EXPECT_TRUE(Cache().MemberFieldActiveStatus(u"MemberAge"));
  // The row is still in the table, so the lookup succeeds and builds a new object. The old one is
  // still held here, so the new one cannot share its address.
  EXPECT_NE(Cache().GetEMResourceGroup(u"G", 0), group);
  // CRM items survive ClearStoreValue and need this call of their own to go away.
  Cache().ClearCRMCache();
  EXPECT_EQ(Cache().GetCRMCache(u"55"), nullptr);
}

TEST_F(DatabaseCache_, ResourceGroupsAreKeyedByUpperCasedCodeAndOwner) {
  // The two rows share a code and differ in the owner, so a key made from the code alone would mix
  // them up. The accented first letter shows that upper-casing covers letters outside ASCII.
  PutGroup(main, u"ÁLMA", 1, u"Fyrsti eigandi");
  PutGroup(main, u"ÁLMA", 2, u"Annar eigandi");
  const auto lower = Cache().GetEMResourceGroup(u"álma", 1);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->Description, u"Fyrsti eigandi");
  // Both spellings lead to the same object, so the cache holds one entry for them and not one for
  // each spelling.
  EXPECT_EQ(Cache().GetEMResourceGroup(u"ÁLMA", 1), lower);
  const auto otherOwner = Cache().GetEMResourceGroup(u"ÁLMA", 2);
  ASSERT_NE(otherOwner, nullptr);
  EXPECT_NE(otherOwner, lower);
  EXPECT_EQ(otherOwner->Description, u"Annar eigandi");

  // A miss is not remembered: a row added meanwhile (through another database, so this cache
  // is not marked dirty) is found by the next lookup.
  EXPECT_EQ(Cache().GetEMResourceGroup(u"NÝR", 1), nullptr);
  std::unique_ptr<TvqDefaultDatabase> other = main.Factory(u"ALFA", true);
  PutGroup(*other, u"NÝR", 1, u"Seinna");
  const auto added = Cache().GetEMResourceGroup(u"nýr", 1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Description, u"Seinna");
  // The entry found before the outside post is still the same object, which shows that the
  // successful lookup of the new row did not rebuild the map.
  EXPECT_EQ(Cache().GetEMResourceGroup(u"ÁLMA", 1), lower);
}

TEST_F(DatabaseCache_, APostOnTheTableRebuildsTheMapAndObjectsHandedOutStayValid) {
  PutGroup(main, u"A", 0, u"Áður");
  Put(tables::EMResourceTable(main),
      {{u"Number", Variant::Str(u"R1")}, {u"OwnerRecordId", Variant::Integer(0)},
       {u"Description", Variant::Str(u"Forði")}});
  // Both maps are filled before the edit, so the checks below can tell a rebuilt map from one that
  // was left alone.
  const auto group = Cache().GetEMResourceGroup(u"a", 0);
  const auto resource = Cache().GetEMResource(u"r1", 0);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->Description, u"Forði");

  TvqTable& groups = tables::EMResourceGroupTable(main);
  ASSERT_TRUE(groups.Findkey({Variant::Str(u"A"), Variant::Integer(0)}));
  groups.Edit();
  groups.vqFieldByName(u"Description")->SetAsString(u"Síðar");
  groups.Post();
  const auto rebuilt = Cache().GetEMResourceGroup(u"A", 0);
  ASSERT_NE(rebuilt, nullptr);
  // The first object is still held, so a different address means that the row was read again into
  // a new object, not changed in place.
  EXPECT_NE(rebuilt, group);
  EXPECT_EQ(rebuilt->Description, u"Síðar");
  EXPECT_EQ(group->Description, u"Áður");  // still the holder's
  // Only the posted table's map was marked.
  EXPECT_EQ(Cache().GetEMResource(u"R1", 0), resource);
  groups.Delete();
  // A delete marks the map just as a post does. Without that the cache would go on answering with
  // a group that is no longer in the table.
  EXPECT_EQ(Cache().GetEMResourceGroup(u"A", 0), nullptr);
  TvqTable& resources = tables::EMResourceTable(main);
  resources.First();
  ASSERT_FALSE(resources.Eof());
  resources.Delete();
  EXPECT_EQ(Cache().GetEMResource(u"R1", 0), nullptr) << "a delete marks the resources' map";
}

TEST_F(DatabaseCache_, LookupsReadTheTablesOfTheDatabaseThatOwnsTheCache) {
  PutGroup(main, u"G", 0, u"Alfa");
  // Both companies get a group with the same code and owner, so the description is what tells
  // which company's table was read.
  std::unique_ptr<TvqDefaultDatabase> beta = main.Factory(u"BETA", true);
  PutGroup(*beta, u"G", 0, u"Beta");
  // The thread's database is still ALFA. A lookup in beta's cache that went through the thread's
  // database would therefore return the wrong description.
  ASSERT_EQ(&ThreadDatabase(), &main);
  const auto fromBeta = beta->DatabaseCache().GetEMResourceGroup(u"G", 0);
  ASSERT_NE(fromBeta, nullptr);
  EXPECT_EQ(fromBeta->Description, u"Beta");
  EXPECT_EQ(Cache().GetEMResourceGroup(u"G", 0)->Description, u"Alfa");
  // The group exists but has no price rows: the result is a list object that is empty, not null.
  // Null is kept for a group that does not exist, as with owner 1 below.
  const auto prices = beta->DatabaseCache().GetEMResourceGroupPriceList(0, u"g");
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(prices->ResourceGroupDescription(), u"Beta");
  EXPECT_EQ(prices->GetKeyString(), u"0_G");
  EXPECT_TRUE(prices->PriceList().empty());
  // The list is remembered under the upper-cased code, so asking again in lower case gives the
  // same object.
  EXPECT_EQ(beta->DatabaseCache().GetEMResourceGroupPriceList(0, u"g"), prices);
  EXPECT_EQ(beta->DatabaseCache().GetEMResourceGroupPriceList(1, u"g"), nullptr);
}

TEST_F(DatabaseCache_, ABookingPeriodGroupIsBuiltFromItsPeriodRows) {
  TvqTable& groups = tables::GeGroupsTable(main);
  // Two group rows share the code and differ in type. The lookup must take the one of type 25,
  // which has the description and whose record id the period rows refer to.
  Put(groups, {{u"GroupType", Variant::Integer(24)}, {u"Group", Variant::Str(u"TÍMAR")}});
  Put(groups, {{u"GroupType", Variant::Integer(25)}, {u"Group", Variant::Str(u"TÍMAR")},
               {u"Description", Variant::Str(u"Tímabil")}});
  // Read while the table still stands on the row just posted; another Put to this table would move
  // it to a different record.
  const int32_t groupId = groups.RecordId()->GetAsInteger();
  TvqTable& rows = tables::EMResourceBookingPeriodsTable(main);
  auto putRow = [&](int32_t group, double validFrom, double from, double to, double ratio) {
    Put(rows, {{u"PeriodGroupID", Variant::Integer(group)},
               {u"ValidDateFrom", Variant::Double(validFrom)},
               {u"ValidDateTo", Variant::Double(kDay + 30)},
               {u"TimeFrom", Variant::Double(from)}, {u"TimeTo", Variant::Double(to)},
               {u"PeriodRatio", Variant::Double(ratio)}});
  };
  putRow(groupId, kDay, 8 * kHour, 12 * kHour, 0.25);
  putRow(groupId, kDay, 8 * kHour, 12 * kHour, 0.9);  // the same slot again adds nothing
  putRow(groupId, kDay + 0.5, 8 * kHour, 12 * kHour, 0.75);  // the same day, added later
  // This row carries another group id and must be left out. Taken in, it would add a third period
  // or another slot.
  putRow(groupId + 100, kDay, 0, 23 * kHour, 5);             // another group's

  const auto group = Cache().GetEMResourceBookingPeriod(u"tímar");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GroupID(), u"TÍMAR");
  EXPECT_EQ(group->Description(), u"Tímabil");
  // Three rows of the group make two periods: the first two agree in both dates and fall together,
  // while the third starts half a day later and stays a period of its own.
  ASSERT_EQ(group->BookingPeriods().size(), 2u);
  EXPECT_EQ(group->BookingPeriods()[0]->ValidDateFrom(), kDay);
  ASSERT_EQ(group->BookingPeriods()[0]->TimeSlots().size(), 1u);
  // For a repeated slot the first row's ratio, 0.25, stays and the later 0.9 is dropped.
  EXPECT_EQ(group->BookingPeriods()[0]->TimeSlots()[0]->PeriodRatio(), 0.25);
  EXPECT_DOUBLE_EQ(group->GetNumberOfDays(kDay + 1 + 8 * kHour, kDay + 1 + 12 * kHour), 0.75);
  EXPECT_EQ(Cache().GetEMResourceBookingPeriod(u"TÍMAR"), group);
  EXPECT_EQ(Cache().GetEMResourceBookingPeriod(u"ANNAÐ"), nullptr);
  // A period row posted marks the map: the next lookup builds the group again.
  putRow(groupId, kDay + 5, 13 * kHour, 14 * kHour, 1);
  const auto rebuilt = Cache().GetEMResourceBookingPeriod(u"TÍMAR");
  ASSERT_NE(rebuilt, group);
  // The new row starts at kDay + 5, a start no earlier row has, so it adds a third period to the
  // two before.
  EXPECT_EQ(rebuilt->BookingPeriods().size(), 3u);
}

}  // namespace
}  // namespace brennic
