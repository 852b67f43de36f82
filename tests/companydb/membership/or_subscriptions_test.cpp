// Magazine subscriptions over real table files: whether a subscriber's subscription is active,
// billed by date or by issue, the dates of issues, and the invoice that billed a member fee.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/fee_head_tables.h"
#include "tables/or/generated/least_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
Variant SubscriptionBool(bool value) { return Variant::Boolean(value); }

// Company setting that decides how a subscription is judged: the tests store 0 for billing by date
// and 1 for billing by issue.
constexpr int32_t kBuildType = 20610;
constexpr int32_t kSubscriber = 10;
// The same day as the clock pinned in the fixture's constructor; the two must change together,
// since the case of a link that ends today is active only while they agree.
const int32_t kSubscriptionsToday = P(2024, 6, 15);

// Fixture with the tables a subscription check reads, a clock held at one moment and two fee
// heads, H1 and H2. Subscription() stores what makes up one subscription, and PositionFeeHead()
// moves the shared fee head table to a chosen row before a lookup.
class OrSubscriptions : public PlannedCompanyTest {
 protected:
  // The base class opens the tables before the clock is pinned and before the body inserts rows. A
  // date value counts days, so adding 0.5 pins the clock at noon of 15 June 2024.
  OrSubscriptions()
      : PlannedCompanyTest({u"ORFEEHEA", u"ORFEEHIS", u"ORMEMFEE", u"GEPERLNK", u"GEPERSON",
                            u"SOPHEAD", u"SOPLINE", u"SOPLINEX", u"GEDEFREC", u"ARCUST", u"GESPERSN",
                            u"SOHMISC", u"GETASKS", u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE",
                            u"ARDLVRER", u"INITEMS", u"INITMWH", u"GEGROUPS", u"GENUMBER",
                            u"NATION", u"ARGROUPS", u"CRATTRHE", u"CRATTRLI", u"CRATLNK",
                            u"CURHEADS"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {
    // H1's next issue, 202406, is the value the issue range of a link is compared with when
    // billing is by issue.
    InsertRowInto(tables::ORFeeHeadTable(*database),
                  {{u"Number", S(u"H1")}, {u"IssueNext", S(u"202406")}});
    // A fee head whose next issue would make every link of H1 inactive.
    InsertRowInto(tables::ORFeeHeadTable(*database),
                  {{u"Number", S(u"H2")}, {u"IssueNext", S(u"209912")}});
  }

  // The defaults make a fee that is in force on the pinned day: it began on 1 January 2024, and a
  // DateTo of 0 leaves its end open. A case names just the fields that differ.
  struct Fee {
    bool disabled = false, free = false;
    int32_t from = P(2024, 1, 1), to = 0;
  };
  // A link carries a date range and an issue range side by side, and the billing setting decides
  // which one counts. An empty IssueTo leaves the issues open at the end, as 0 does for the dates.
  struct Link {
    bool inactive = false;
    int32_t from = P(2024, 1, 1), to = 0;
    const char16_t* issueFrom = u"202401";
    const char16_t* issueTo = u"";
  };
  // Customer C<n> pays a fee of type H1 for subscriber S<n> (AliasNumber A<n>).
  void Subscription(const String& n, const Fee& fee, const Link& link) {
    TvqDefaultDatabase& db = *database;
    InsertRowInto(tables::GePersonTable(db), {{u"PersonType", I(kSubscriber)},
                                              {u"Number", Variant::Str(u"S" + n)},
                                              {u"AliasNumber", Variant::Str(u"A" + n)}});
    // The record id of the fee is kept because the link below names its fee by it.
    const int32_t feeId = InsertRowInto(tables::ORMemberFeeTable(db),
                                        {{u"FeeHeadNumber", S(u"H1")},
                                         {u"Member", Variant::Str(u"C" + n)},
                                         {u"IsDisabled", SubscriptionBool(fee.disabled)},
                                         {u"IsFreeOfCharge", SubscriptionBool(fee.free)},
                                         {u"DateFrom", I(fee.from)},
                                         {u"DateTo", I(fee.to)}});
    // The flag set below belongs to the concrete link table class, hence the cast. Being a cast to
    // a reference, it throws if the table object is of another class, so the test fails at once.
    auto& links = dynamic_cast<TTableGePersonLink&>(tables::GePersonLinkTable(db));
    // The fee keeps the IsDisabled the case gives it.
    links.UpdatingFromORMemberFee = true;
    // The link runs from the customer who pays, person type 1, to the subscriber, person type 10.
    // ExtraLinkNumber repeats the fee type and ORMemFeeRecordId ties the link to the fee stored
    // above.
    InsertRowInto(links, {{u"FromPersonType", I(1)},
                          {u"FromNumber", Variant::Str(u"C" + n)},
                          {u"ToPersonType", I(kSubscriber)},
                          {u"ToNumber", Variant::Str(u"S" + n)},
                          {u"ExtraLinkNumber", S(u"H1")},
                          {u"ORMemFeeRecordId", I(feeId)},
                          {u"Inactive", SubscriptionBool(link.inactive)},
                          {u"DateFrom", I(link.from)},
                          {u"DateTo", I(link.to)},
                          {u"IssueFrom", S(link.issueFrom)},
                          {u"IssueTo", S(link.issueTo)}});
    // The same table object serves the rest of the test, so the flag is put back and does not
    // affect later writes to it.
    links.UpdatingFromORMemberFee = false;
  }
  // Finds a fee head by number through index 1 and leaves the shared table standing on it. A
  // failed ASSERT leaves this helper but not its caller, which would go on with the table
  // elsewhere.
  void PositionFeeHead(const char16_t* number) {
    TvqTable& heads = tables::ORFeeHeadTable(*database);
    heads.SetIndexNumber(1);
    ASSERT_TRUE(heads.Findkey({S(number)}));
  }

  test_support::PinnedClock clock;
};

// Each case gets its own customer, subscriber and alias number, so one case's rows cannot answer
// for another. Both lookups are asked: by type and alias alone, and by type, customer and alias.
TEST_F(OrSubscriptions, ASubscriptionIsActiveWhenItsFeeAndLinkAre) {
  struct Case {
    const char* name;
    bool byIssue;
    Fee fee;
    Link link;
    bool active;
  };
  // By date, the fee and the link must both cover 15 June, unless the fee is free of charge, and
  // the last day still counts. By issue, the first issue is included and the last is not. With
  // 202406 next, a link from 202406 is active and one from 202407 is not; a link to 202406 has
  // ended and one to 202407 is active. Disabled fees and inactive links never count.
  const Case cases[] = {
      {"open fee and link", false, {}, {}, true},
      {"fee ended", false, {.to = P(2024, 5, 31)}, {}, false},
      {"fee not started", false, {.from = P(2024, 6, 16)}, {}, false},
      {"free of charge after its dates", false, {.free = true, .to = P(2024, 5, 31)}, {}, true},
      {"disabled though free", false, {.disabled = true, .free = true}, {}, false},
      {"link inactive", false, {}, {.inactive = true}, false},
      {"link starts tomorrow", false, {}, {.from = P(2024, 6, 16)}, false},
      {"link ends today", false, {}, {.to = kSubscriptionsToday}, true},
      {"by issue the fee dates do not count", true, {.to = P(2024, 5, 31)}, {}, true},
      {"by issue the link dates do not count", true, {}, {.to = P(2024, 5, 31)}, true},
      {"first issue is the next", true, {}, {.issueFrom = u"202406"}, true},
      {"first issue after the next", true, {}, {.issueFrom = u"202407"}, false},
      {"last issue is the next", true, {}, {.issueTo = u"202406"}, false},
      {"last issue after the next", true, {}, {.issueTo = u"202407"}, true},
      {"by issue still not when inactive", true, {}, {.inactive = true}, false},
  };
  int n = 0;
  // All fifteen subscriptions are stored before the first is checked, so each lookup has to pick
  // its own among many links of type H1.
  for (const Case& c : cases) Subscription(IntToStr(++n), c.fee, c.link);
  // Counting starts again so that case and stored number pair up as they did when the rows were
  // written.
  n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String id = IntToStr(++n);
    // The setting belongs to the company and not to a subscription, so it is set again for each
    // case before the lookups.
    database->SetGeCtrlNumber(kBuildType, c.byIssue ? 1 : 0);
    EXPECT_EQ(database->OrSubscriptionExists(u"H1", u"A" + id), c.active);
    // Whichever fee head the shared table stood on before, H1's next issue decides.
    for (const char16_t* current : {u"H1", u"H2"}) {
      // The lookup may read the next issue from the shared fee head table, so it is asked with
      // that table on the right row and on a wrong one.
      PositionFeeHead(current);
      EXPECT_EQ(database->OrSubscriptionExists(u"H1", u"C" + id, u"A" + id), c.active) << ToUtf8(current);
    }
  }
}

// One subscription exists, and each refused lookup changes one part of a matching one: the alias,
// the customer or the type. H2 has a fee head but no member fee, so it is refused as well.
TEST_F(OrSubscriptions, TheSubscriberCustomerAndTypeMustMatch) {
  database->SetGeCtrlNumber(kBuildType, 0);
  Subscription(u"1", {}, {});
  EXPECT_TRUE(database->OrSubscriptionExists(u"H1", u"C1", u"A1"));
  EXPECT_FALSE(database->OrSubscriptionExists(u"H1", u"C1", u"A2"));
  EXPECT_FALSE(database->OrSubscriptionExists(u"H1", u"C2", u"A1"));
  EXPECT_FALSE(database->OrSubscriptionExists(u"H2", u"C1", u"A1"));
  EXPECT_FALSE(database->OrSubscriptionExists(u"H2", u"A1"));
  // A type without a fee head has no subscriptions.
  EXPECT_FALSE(database->OrSubscriptionExists(u"H9", u"A1"));
  // The ranges and the person object are given back.
  auto& links = dynamic_cast<TTableGePersonLink&>(tables::GePersonLinkTable(*database));
  // Lookups work on table objects shared through the database. A range left active would hide rows
  // from the next user of the same table, so each one must be closed again.
  EXPECT_FALSE(links.GePersonObjActive);
  EXPECT_FALSE(links.RangeStartActive());
  EXPECT_FALSE(tables::ORMemberFeeTable(*database).RangeStartActive());
  EXPECT_FALSE(tables::GePersonTable(*database).RangeStartActive());
}

// The date can be asked for by the fee head's number or by its record id, and both must reach the
// same issue row. Zero is the answer when the issue, the head's issue rows or the head itself
// cannot be found.
TEST_F(OrSubscriptions, AnIssueDateComesFromItsRowOrIsZero) {
  TvqDefaultDatabase& db = *database;
  InsertRow<TTableORFeeHeadIssue>(db, {{u"FeeHeadNumber", S(u"H1")},
                                        {u"Issue", S(u"202406")},
                                        {u"IssueDate", I(P(2024, 6, 3))}});
  TvqTable& heads = tables::ORFeeHeadTable(db);
  heads.SetIndexNumber(1);
  ASSERT_TRUE(heads.Findkey({S(u"H1")}));
  // Read from the row Findkey has just placed the table on, before any lookup can move it.
  const int32_t h1 = heads.vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_EQ(db.OrSubscriptionDateFromIssue(u"H1", u"202406"), P(2024, 6, 3));
  EXPECT_EQ(db.OrSubscriptionDateFromIssue(h1, u"202406"), P(2024, 6, 3));
  EXPECT_EQ(db.OrSubscriptionDateFromIssue(h1, u"202407"), 0);
  EXPECT_EQ(db.OrSubscriptionDateFromIssue(u"H2", u"202406"), 0);
  // A record id that neither of the two stored fee heads has.
  EXPECT_EQ(db.OrSubscriptionDateFromIssue(h1 + 100, u"202406"), 0);
}

// Posted heads of C1 billing fees 7 and 0 and of C2 billing fee 8; a line of C1 for fee 7 leads
// to its head, a line of C2 for fee 8 names a head that is gone.
TEST_F(OrSubscriptions, TheInvoiceIsFoundThroughALineOrThePostedHeads) {
  TvqDefaultDatabase& db = *database;
  TvqTable& heads = tables::SoHeadPostedTable(db);
  for (const char16_t* customer : {u"C1", u"C2", u"C3"}) AddBareCustomer(db, customer);
  // Stores one posted head and returns its record id, which the lines use as HeadId. Heads hold
  // the customer number with leading blanks while lines and lookups use it bare, so the search has
  // to match both forms.
  const auto head = [&](const char16_t* customer, int32_t fee, int32_t invoice) {
    return InsertRowInto(heads, {{u"SalesType", I(0)},
                                 {u"Customer", S(customer)},
                                 {u"InvoiceNumber", I(invoice)},
                                 {u"ORMemberFeeRecordId", I(fee)}});
  };
  const int32_t billed7 = head(u"          C1", 7, 1);
  const int32_t billed0 = head(u"          C1", 0, 2);
  const int32_t billed8 = head(u"          C2", 8, 3);
  head(u"          C3", 9, 4);
  // Stored rows of earlier sales, not sales of this test: written past the line class's post.
  auto stored = db.Factory(IDTABLESOPOSTEDLINE, u"COMPANY");
  // Stores a posted line that ties a customer and a fee to a head. The head id is free to choose,
  // so a line can point to a head with another fee or to none.
  const auto line = [&](const char16_t* customer, int32_t fee, int32_t headId) {
    InsertRowInto(*stored, {{u"Customer", S(customer)},
                            {u"OrFeeRecordId", I(fee)},
                            {u"HeadId", I(headId)}});
  };
  line(u"C1", 7, billed7);
  // The line names fee 5 but its head bills fee 0. Finding that head for fee 5 shows that the line
  // leads there, since no head carries fee 5.
  line(u"C1", 5, billed0);
  // No head has this id, so the search for fee 8 has to fall back on the posted heads, where C2's
  // own head is found.
  line(u"C2", 8, billed8 + 100);

  struct Case {
    const char* name;
    int32_t fee;
    const char16_t* customer;
    int32_t expected;  // 0: none
  };
  // Fee 9 is billed on a head of C3, so asking for it as C1 finds nothing. C0 has neither heads
  // nor lines, so fee 7 finds nothing there although C1 has it.
  for (const Case& c : {Case{"through the line", 7, u"C1", billed7},
                        Case{"fee 0 through the heads", 0, u"C1", billed0},
                        Case{"line's head gone", 8, u"C2", billed8},
                        Case{"another customer's fee", 9, u"C1", 0},
                        Case{"the line's head, whatever fee it names", 5, u"C1", billed0},
                        Case{"no heads at all", 7, u"C0", 0}}) {
    SCOPED_TRACE(c.name);
    // The middle argument matches no stored row, and the expected heads are found all the same.
    SOHeadObject* found = db.OrSubscriptionInvoice(c.fee, u"ignored", c.customer);
    if (c.expected == 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      // The invoice is recognised by the row the shared posted head table stands on, so the lookup
      // must leave that table on the head it found.
      EXPECT_EQ(heads.vqFieldByName(u"RecordId")->GetAsInteger(), c.expected);
    }
  }
  EXPECT_FALSE(tables::SoLinePostedTable(db).RangeStartActive());
}

}  // namespace
}  // namespace brennic::test
