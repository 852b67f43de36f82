// Reservations: the head's customer check, the lines' codes under the head's owner (0 without a
// head), and the lines following one head through its after-scroll chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/ar/customer_table.h"
#include "tables/em/reservation_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Tests reservation heads and their resource lines over a small planned company, first the head's
// check alone, then the lines with and without a head. LinkMaster joins the two tables: from then
// on the lines take owner and record id from the head's current row, and scrolling the head
// changes which lines are in view. The fixture puts codes under owner 0 and under owner 7, so the
// owner a line uses decides whether its codes are found. Message lists are compared whole, so an
// extra message fails a case too.
constexpr int32_t kReservationOwner = 7;

// Group ALM and resource 12 of owner 0, group HERB and room 101 of owner 7, customer K1; heads
// R1 (owner 7) with lines HERB and HERB/101, and R2 (owner 7) with one line HERB.
class Reservations : public PlannedCompanyTest {
 protected:
  Reservations()
      : PlannedCompanyTest({u"EMRESV", u"EMRRESV", u"EMRGROUP", u"EMRES", u"ARCUST", u"GECTRLU"}) {
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"ALM")}, {u"Description", S(u"Almennt")}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"12")}, {u"Description", S(u"Salur 12")}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"HERB")}, {u"OwnerRecordId", I(kReservationOwner)},
                                 {u"Description", S(u"Herbergi")}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"101")}, {u"OwnerRecordId", I(kReservationOwner)},
                            {u"Description", S(u"Stofa 101")}});
    InsertRow<TTableARCustomer>(*database, {{u"Number", S(u"K1")}, {u"Name", S(u"Anna")}});
    for (const char16_t* number : {u"R1", u"R2"}) {
      // The returned record ids are kept in order, heads[0] for R1 and heads[1] for R2, because
      // lines refer to their head by id and not by number.
      heads.push_back(Add(IDTABLEEMRERVATION, {{u"ReservationNumber", S(number)},
                                                {u"ResourceGroupOwnerId", I(kReservationOwner)},
                                                {u"ArCustNumber", S(u"K1")}}));
    }
    Line(heads[0], u"HERB", u"");
    Line(heads[0], u"HERB", u"101");
    Line(heads[1], u"HERB", u"");
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Line(int32_t head, const char16_t* group, const char16_t* resource) {
    Add(IDTABLEEMRESOURCERERVATION,
        {{u"ReservationRecId", I(head)}, {u"GroupId", S(group)}, {u"ResourceCode", S(resource)}});
  }
  // The ReservationRecId of every line in the lines' current view.
  static std::vector<int32_t> Heads(TvqTable& lines) {
    // No index or range is set here: the walk takes the view as the link left it, which is what
    // the tests want to see.
    std::vector<int32_t> found;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      found.push_back(lines.vqFieldByName(u"ReservationRecId")->GetAsInteger());
    }
    return found;
  }
  std::vector<int32_t> heads;
};

TEST_F(Reservations, AHeadNeedsAnExistingCustomer) {
  const struct Case {
    const char16_t* customer;
    std::vector<String> messages;
  } cases[] = {
      {u"K1", {}},
      {u"", {u"Nauðsynlegt að fylla út skuldunaut"}},
      {u"K9", {u"Skuldunauturinn \"K9\" er ekki til"}},
  };
  auto reservations = database->Factory<TTableEMReservation>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.customer));
    reservations->Insert();
    reservations->Obj()->ArCustNumber()->SetAsString(c.customer);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *reservations).text), c.messages);
    reservations->Cancel();
  }
}

// ALM exists for owner 0 and is still refused under a head of owner 7, so there is no falling back
// to the codes of owner 0.
TEST_F(Reservations, LinesAreCheckedAndDescribedUnderTheLinkedHeadsOwnerOrOwnerZero) {
  const struct Case {
    bool linked;
    const char16_t *group, *resource;
    std::vector<String> messages;
    const char16_t *groupName, *resourceName;
  } cases[] = {
      {false, u"ALM", u"12", {}, u"Almennt", u"Salur 12"},
      {false, u"HERB", u"101",
       {u"Forðaflokkurinn HERB er ekki til.", u"Forðinn 101 er ekki til."}, u"", u""},
      {true, u"HERB", u"101", {}, u"Herbergi", u"Stofa 101"},
      {true, u"ALM", u"", {u"Forðaflokkurinn ALM er ekki til."}, u"", u""},
      {true, u"   ", u"", {u"Skrá þarf forðaflokk."}, u"", u""},
  };
  auto reservations = database->Factory<TTableEMReservation>();
  // The head stands on R1 before any linking, since new lines take their ReservationRecId from its
  // current row.
  ASSERT_TRUE(reservations->Findkey({I(heads[0])}));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.linked << " " << ToUtf8(c.group));
    auto lines = database->Factory<TTableEMResourceReservation>();
    lines->ResourceGroupDescription()->SetActive(true);
    lines->ResourceDescription()->SetActive(true);
    if (c.linked) lines->LinkMaster(reservations.get());
    EXPECT_EQ(lines->Owner(), c.linked ? kReservationOwner : 0);
    lines->Insert();
    EXPECT_EQ(lines->Obj()->ReservationRecId()->GetAsInteger(), c.linked ? heads[0] : 0);
    lines->Obj()->GroupId()->SetAsString(c.group);
    lines->Obj()->ResourceCode()->SetAsString(c.resource);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *lines).text), c.messages);
    // The post goes through even for codes the check complained of, because the check was run
    // apart from it; such a row then reads back with empty descriptions.
    lines->Post();
    ASSERT_TRUE(lines->Findkey({I(lines->RecordId()->GetAsInteger())}));
    EXPECT_EQ(lines->ResourceGroupDescription()->GetAsString(), c.groupName);
    EXPECT_EQ(lines->ResourceDescription()->GetAsString(), c.resourceName);
    // The lines end with this round while the head lives on, so the link is taken off first.
    lines->LinkMaster(nullptr);
  }
}

// Unlinking gives the head back the handler it had, so that its other followers go on.
TEST_F(Reservations, UnlinkedLinesStopFollowingTheHeadWhileItsEarlierHandlerGoesOn) {
  auto reservations = database->Factory<TTableEMReservation>();
  std::string trail;
  // This handler is set before LinkMaster, so linking has an earlier one to carry along.
  reservations->InternalAfterScroll = [&](TvqTable&) { trail += "H"; };
  auto lines = database->Factory<TTableEMResourceReservation>();
  lines->LinkMaster(reservations.get());
  EXPECT_EQ(reservations->LineDetail(), lines.get());
  ASSERT_TRUE(reservations->Findkey({I(heads[0])}));
  EXPECT_EQ(Heads(*lines), (std::vector<int32_t>{heads[0], heads[0]}));
  ASSERT_TRUE(reservations->Findkey({I(heads[1])}));
  EXPECT_EQ(Heads(*lines), (std::vector<int32_t>{heads[1]}));
  // Two moves of the head gave two letters, so the handler ran beside the lines' own following.
  EXPECT_EQ(trail, "HH");

  lines->LinkMaster(nullptr);
  EXPECT_EQ(reservations->LineDetail(), nullptr);
  ASSERT_TRUE(reservations->Findkey({I(heads[0])}));
  // The head is back on R1, but the lines keep the view of R2 they had when unlinked: one row, not
  // two.
  EXPECT_EQ(Heads(*lines), (std::vector<int32_t>{heads[1]}));
  EXPECT_EQ(trail, "HHH");
}

}  // namespace
}  // namespace brennic::test
