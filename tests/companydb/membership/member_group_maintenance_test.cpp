// Member group maintenance over real table files: imports into sub-groups, links copied and
// moved with their action-log rows, a company's customers added, and the deletes of a number's
// links and a member's action-log rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "records/companies/company_group_tables.h"
#include "records/companies/company_tables.h"
#include "support/field_values.h"
#include "support/row_count.h"
#include "support/raised_message.h"
#include "tables/or/group_link_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Starts each case from the same few customers, groups and links, runs the database's group
// methods on them, and compares the whole link table as sorted text, so that a link lost or added
// in the wrong place shows as clearly as the wanted one. The table accessors hand out the same
// objects the methods work on, which is why a hook set on one takes effect inside a call. Moves
// and copies are also read back from the action log. The second fixture adds another company whose
// customers are brought into the first one's groups.
constexpr int32_t kMembers = 11;

StringList ListOf(std::initializer_list<const char16_t*> lines) {
  StringList list;
  for (const char16_t* line : lines) list.Add(line);
  return list;
}

// Every link as "group/sub-group member: description", sorted.
std::vector<std::string> SortedLinks(TvqDefaultDatabase& db) {
  TvqTable& links = tables::ORGrouplinkTable(db);
  std::vector<std::string> out;
  // The index only sets the order of the walk; the sort below makes the result independent of it,
  // so expected lists are written in sorted order.
  links.SetIndexNumber(1);
  for (links.First(); !links.Eof(); links.Next()) {
    out.push_back(ToUtf8(db.ORGetGroup(links.vqFieldByName(u"HeadId")->GetAsInteger()) + u"/" +
                         db.ORGetSubGroup(links.vqFieldByName(u"LineId")->GetAsInteger()) + u" " +
                         links.vqFieldByName(u"Member")->GetAsString() + u": " +
                         links.vqFieldByName(u"Description")->GetAsString()));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Index 1 is searched by RecordId. The table is left on the row found, and the caller reads its
// fields from there.
bool FindById(TvqTable& table, int32_t id) {
  table.SetIndexNumber(1);
  return table.Findkey({Variant::Integer(id)});
}

// Customers M1, M2, M3 of ALFA; group G1 (type 11, no multiple selection) with sub-groups A and
// B, group G2 (allows multiple selection) with X. M1 is in G1/A, M2 in G1/B and G2/X.
class MemberGroupMaintenance : public PlannedCompanyTest {
 protected:
  // Heads come before lines and lines before links, since each step needs the ids the one before
  // it returned. The customers go in as M1, M2, M3, so customers[0] is the RecordId of M1; cases
  // rely on that position.
  MemberGroupMaintenance()
      : PlannedCompanyTest({u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"GEACTLOG", u"ARCUST",
                            u"COMPANY", u"COGRHEAD", u"COGRLINE", u"COGRLINK", u"USERS",
                            u"ORPORULE", u"GEMEMO", u"INITEMS", u"INGROUPS"}) {
    for (const char16_t* number : {u"M1", u"M2", u"M3"}) customers.push_back(Customer(*database, number, 1, false));
    g1 = Head(u"G1", false);
    g2 = Head(u"G2", true);
    a = Line(g1, u"A");
    b = Line(g1, u"B");
    x = Line(g2, u"X");
    m1InA = Link(g1, a, u"M1", u"gamalt");
    m2InB = Link(g1, b, u"M2", u"");
    m2InX = Link(g2, x, u"M2", u"");
  }

  static int32_t Customer(TvqDefaultDatabase& db, const char16_t* number, int32_t recType,
                          bool blocked) {
    return InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(number)},
                                                       {u"RecType", I(recType)},
                                                       {u"Blocked", Variant::Boolean(blocked)}});
  }
  int32_t Head(const char16_t* group, bool multi) {
    return InsertRowInto(tables::ORGroupheadTable(*database),
                         {{u"GroupType", I(kMembers)},
                          {u"Group", S(group)},
                          {u"IsActive", Variant::Boolean(true)},
                          {u"AllowMultiSelection", Variant::Boolean(multi)}});
  }
  // Answers the LineId, which is what links refer to, and not the value InsertRowInto returns. It
  // is read from the row the insert has left the table on.
  int32_t Line(int32_t head, const char16_t* code) {
    TvqTable& lines = tables::ORGrouplineTable(*database);
    InsertRowInto(lines, {{u"HeadId", I(head)}, {u"SubGroup", S(code)}});
    return lines.vqFieldByName(u"LineId")->GetAsInteger();
  }
  int32_t Link(int32_t head, int32_t line, const char16_t* member, const char16_t* description) {
    return InsertRowInto(tables::ORGrouplinkTable(*database), {{u"HeadId", I(head)},
                                                                {u"LineId", I(line)},
                                                                {u"Member", S(member)},
                                                                {u"Description", S(description)}});
  }

  std::vector<int32_t> customers;
  int32_t g1 = 0, g2 = 0, a = 0, b = 0, x = 0, m1InA = 0, m2InB = 0, m2InX = 0;
};

// The state the constructor leaves, in sorted order. An entry with no description still ends in ":
// ", so the trailing space counts in the comparison.
const std::vector<std::string> kStart = {"G1/A M1: gamalt", "G1/B M2: ", "G2/X M2: "};

TEST_F(MemberGroupMaintenance, ImportsLinkEachNumberOnceAndInOneSubGroupOfAHead) {
  // A list line reads "number;description" when subGroup is given and
  // "number;sub-group;description" when it is empty. inserted counts new links only, so a number
  // that is already in place gives 0 even if links elsewhere are removed.
  struct Case {
    const char* what;
    StringList list;
    bool checkExists;
    const char16_t *subGroup, *group;
    int32_t inserted;
    std::vector<std::string> added, removed;
    const char16_t* alsoInB = nullptr;  // a number linked into G1/B first
  };
  // In the first case "  M3  ; ;d" is trimmed to M3, and its blank sub-group becomes IMPORT. In
  // the second M1 is already in A, so its text stays "gamalt" and "nýtt" is dropped, but G1 allows
  // one sub-group per number and the link in B goes. In the fifth the list of four gives one link:
  // M1 counts once, the empty line is passed over and M9 is no customer.
  const Case cases[] = {
      {"padded number, empty sub-group, one-letter description", ListOf({u"  M3  ; ;d"}), true,
       u"", u"G1", 1, {"G1/IMPORT M3: d"}, {}},
      {"a number already in the sub-group leaves its other sub-groups of the head",
       ListOf({u"M1;nýtt"}), true, u"A", u"G1", 0, {}, {"G1/B M1: "}, u"M1"},
      {"moved to another sub-group of a head without multiple selection", ListOf({u"M1;B;b"}),
       true, u"", u"G1", 1, {"G1/B M1: b"}, {"G1/A M1: gamalt"}},
      {"a head with multiple selection keeps both", ListOf({u"M2;Y;y"}), true, u"", u"G2", 1,
       {"G2/Y M2: y"}, {}},
      {"a new group: nothing deleted elsewhere, a repeated number linked once",
       ListOf({u"M1;K;k", u"M1;K;k", u"", u"M9;K;k"}), true, u"", u"NY", 1, {"NY/K M1: k"}, {}},
      {"without the check every number counts", ListOf({u"M9;z"}), false, u"Z", u"NY", 1,
       {"NY/Z M9: z"}, {}},
  };
  for (const Case& c : cases) {
    if (c.alsoInB) Link(g1, b, c.alsoInB, u"");
    // Taken after the extra link is in, so that link is part of the start and can be listed under
    // removed.
    auto start = SortedLinks(*database);
    int32_t told = 0;
    const auto told1 = [&](TvqTable&, int32_t count) { told += count; };
    EXPECT_EQ(database->OrAddMembersToGroup(&c.list, kMembers, c.checkExists, told1, u"",
                                            u"Hópur", c.subGroup, c.group),
              c.inserted)
        << c.what;
    std::vector<std::string> expected = start;
    for (const std::string& row : c.removed) std::erase(expected, row);
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedLinks(*database), expected) << c.what;
    // The callback is told of progress even in the case that inserts nothing, so its count is not
    // the number of new links.
    EXPECT_GT(told, 0) << c.what;
    // Back to the starting links for the next case.
    TvqTable& links = tables::ORGrouplinkTable(*database);
    // Delete leaves the table on the following row, so it takes the place of Next; calling both
    // would skip every other link. Links alone are put back: groups and sub-groups made by earlier
    // cases stay, and the last case finds NY already there.
    for (links.SetIndexNumber(1), links.First(); !links.Eof(); links.Delete()) {}
    Link(g1, a, u"M1", u"gamalt");
    Link(g1, b, u"M2", u"");
    Link(g2, x, u"M2", u"");
  }
  EXPECT_EQ(database->OrAddMembersToGroup(nullptr, kMembers, true, {}, u"", u"", u"", u"G1"), 0);
}

TEST_F(MemberGroupMaintenance, AnUnknownGroupTypeRaisesAtTheFirstNumberAndWritesNothing) {
  // The empty first line is passed over without an error, so the type is first looked at for M1.
  const StringList list = ListOf({u"", u"M1;S;s"});
  EXPECT_EQ(RaisedMessage([&] {
              database->OrAddMembersToGroup(&list, 5, true, {}, u"", u"", u"", u"NY");
            }),
            u"Þekki ekki grouptegund 5. Sjá OrAddMembersToGroup");
  EXPECT_FALSE(database->ORGroupExists(5, u"NY", false));
  EXPECT_EQ(SortedLinks(*database), kStart);
  // With the existence check off the type is not looked up, and the same list gives one link under
  // type 5.
  EXPECT_EQ(database->OrAddMembersToGroup(&list, 5, false, {}, u"", u"", u"", u"NY"), 1);
}

TEST_F(MemberGroupMaintenance, AddingOneNumberNeedsItsGroupSubGroupAndNumber) {
  // Each case has one part wrong and the others right, so the message shows which check stopped
  // it. Unlike the import above, this call does not make a missing group or sub-group.
  struct Case {
    const char16_t *number, *subGroup, *group;
    int32_t type;
    const char16_t* text;
  } const cases[] = {
      {u"M3", u"A", u"G9", kMembers, u"Hópur G9 er ekki til"},
      {u"M3", u"Q", u"G1", kMembers, u"Undir hópur Q er ekki til"},
      {u"M9", u"A", u"G1", kMembers, u"Númerið M9 er ekki til í hópnum Félagi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RaisedMessage([&] {
                database->OrAddNumberToGroup(c.number, c.type, u"", c.subGroup, c.group);
              }),
              c.text);
  }
  database->OrAddNumberToGroup(u"M3", kMembers, u"einn", u"A", u"G1");
  // M2 leaves G1/B because G1 allows one sub-group per number; its link in G2 is another head's
  // and stays.
  EXPECT_EQ(database->OrAddMemberToGroup(kMembers, u"M2;tveir", u"", u"", u"A", u"G1"), 1);
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/A M1: gamalt", "G1/A M2: tveir",
                                                        "G1/A M3: einn", "G2/X M2: "}));
}

// Each action-log row as "type id action/sub-type detail", checking that it names the new link.
std::vector<std::string> LogRows(TvqDefaultDatabase& db, std::vector<int32_t>* newLinks) {
  TvqTable& log = tables::GeActionLoggTable(db);
  std::vector<std::string> rows;
  log.SetIndexNumber(0);
  for (log.First(); !log.Eof(); log.Next()) {
    rows.push_back(std::to_string(log.vqFieldByName(u"LinkType")->GetAsInteger()) + " " +
                   std::to_string(log.vqFieldByName(u"LinkId")->GetAsInteger()) + " " +
                   std::to_string(log.vqFieldByName(u"ActionType")->GetAsInteger()) + "/" +
                   std::to_string(log.vqFieldByName(u"ActionSubType")->GetAsInteger()) + " " +
                   ToUtf8(log.vqFieldByName(u"Detail")->GetAsString()));
    // A removal's row names no link.
    const int32_t linkId = log.vqFieldByName(u"LinkLineId")->GetAsInteger();
    if (newLinks && linkId != 0) newLinks->push_back(linkId);
  }
  return rows;
}

TEST_F(MemberGroupMaintenance, MovesAndCopiesAreLoggedWithTheOldAndNewSubGroup) {
  // The link of M1 moves from A to B. M2 is already in B, so its link in X is neither doubled nor
  // taken away, and id 99 belongs to no link and is passed over.
  database->OrGroupLinkMoveFromOneToAnother(kMembers, g1, true, {m1InA, m2InX, 99}, b);
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/B M1: gamalt", "G1/B M2: ",
                                                        "G2/X M2: "}));  // M2 was there
  std::vector<int32_t> newLinks;
  LogRows(*database, &newLinks);
  // The move wrote a row for the removal, which names no link, and one for the new link. The id is
  // used as an index-zero element next, so the case has to stop here if it is absent.
  ASSERT_EQ(newLinks.size(), 1u);
  // With false the link is copied: G1/B keeps M1, and G2/X gets a link with the same description.
  database->OrGroupLinkMoveFromOneToAnother(kMembers, g2, false, {newLinks[0]}, x);
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/B M1: gamalt", "G1/B M2: ",
                                                        "G2/X M1: gamalt", "G2/X M2: "}));
  newLinks.clear();
  const std::string m1 = "4 " + std::to_string(customers[0]);
  // Three rows for one move and one copy: 4/6 names the sub-group left, 4/5 the move from old to
  // new, and 4/4 the copy. Each carries the RecordId of customer M1 and not that of the link.
  EXPECT_EQ(LogRows(*database, &newLinks),
            (std::vector<std::string>{m1 + " 4/6 G1/A", m1 + " 4/5 G1/A -> G1/B",
                                      m1 + " 4/4 G1/B -> G2/X"}));
  TvqTable& links = tables::ORGrouplinkTable(*database);
  for (const int32_t id : newLinks) {
    ASSERT_TRUE(FindById(links, id));
    EXPECT_EQ(links.vqFieldByName(u"Member")->GetAsString(), u"M1");
  }
}

TEST_F(MemberGroupMaintenance, AMoveThatFailsAtTheThirdLinkWritesNothing) {
  const int32_t m3InA = Link(g1, a, u"M3", u"");
  const std::vector<std::string> before = SortedLinks(*database);
  TvqTable& log = tables::GeActionLoggTable(*database);
  int32_t posts = 0;
  // By the third post two log rows have already gone through, so unchanged links and an empty log
  // show that the whole call was taken back. The hook refers to the local posts, while the table
  // object outlives the case; that is why it is taken off again below.
  log.BeforePostProcess = [&posts](TvqTable&) {
    if (++posts == 3) throw Exception(u"diskur fullur");
  };
  const int32_t y = Line(g2, u"Y");
  // The exception comes back with the table's file name put in front of its text.
  EXPECT_EQ(RaisedMessage([&] {
              database->OrGroupLinkMoveFromOneToAnother(kMembers, g2, true,
                                                        {m1InA, m2InB, m3InA}, y);
            }),
            u"[GEACTLOG.DAT] diskur fullur");
  log.BeforePostProcess = nullptr;
  EXPECT_EQ(SortedLinks(*database), before);
  EXPECT_EQ(CountRows(log), 0);
}

// The links take the customer's Number as the customer table holds it (right-aligned).
TEST_F(MemberGroupMaintenance, CustomersAreLinkedByRecordIdOnceEach) {
  // A group that lets M2 be in a second of its sub-groups.
  const int32_t g3 = Head(u"G3", true);
  const int32_t q = Line(g3, u"Q");
  // Customers are named by RecordId: M2, then 999, which is no customer and is passed over, then
  // M1. The second call names M1 again and adds M3 alone.
  database->OrMemberMoveToGroupLink(kMembers, g3, {customers[1], 999, customers[0]}, q);
  database->OrMemberMoveToGroupLink(kMembers, g3, {customers[0], customers[2]}, q);
  // The customer file holds the numbers right-justified; the links hold them left-justified.
  EXPECT_EQ(SortedLinks(*database),
            (std::vector<std::string>{"G1/A M1: gamalt", "G1/B M2: ", "G2/X M2: ", "G3/Q M1: ",
                                      "G3/Q M2: ", "G3/Q M3: "}));
}

TEST_F(MemberGroupMaintenance, CopiesGiveTheSecondNumberTheFirstOnesLinks) {
  database->ORGroupLinkCopy(kMembers, u"M2", u"M3");
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/A M1: gamalt", "G1/B M2: ",
                                                        "G1/B M3: ", "G2/X M2: ", "G2/X M3: "}));
  database->ORGroupLinkCopy(kMembers, u"M1", u"M1");  // once each, not an endless walk
  // There were five links and M1 had one, so copying M1 to itself adds one: 5 + 1 = 6. The walk
  // does not go on to copy the link it has just put in.
  EXPECT_EQ(SortedLinks(*database).size(), 6u);
}

TEST_F(MemberGroupMaintenance, DeletesTakeTheNumbersLinksOfOneTypeOrOneGroupOrOneSubGroup) {
  // A group of type 12 holding the same number M2, to show that a delete for type 11 leaves it in
  // place.
  const int32_t items = InsertRowInto(tables::ORGroupheadTable(*database),
                                      {{u"GroupType", I(12)}, {u"Group", S(u"V")}});
  const int32_t v = Line(items, u"V1");
  Link(items, v, u"M2", u"");
  Link(4711, v, u"M2", u"");  // its group is gone
  database->DeleteORGroupLink(kMembers, u"M2", *database, true);
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/A M1: gamalt", "V/V1 M2: "}));
  // The flag on the shared table object has to be down again once the delete is over, or later
  // deletes through the same object would still find it set.
  EXPECT_FALSE(dynamic_cast<TTableORGrouplink&>(tables::ORGrouplinkTable(*database)).fDeletingItem);

  Link(g1, b, u"M2", u"");
  Link(g2, x, u"M2", u"");
  // Limited to one group by its code: M2 leaves G2 and stays in G1. The next call names a group
  // that does not exist, which changes nothing and raises nothing.
  database->DeleteORGroupLink(kMembers, u"G2", u"M2", nullptr);
  database->DeleteORGroupLink(kMembers, u"G9", u"M2", nullptr);
  EXPECT_EQ(SortedLinks(*database),
            (std::vector<std::string>{"G1/A M1: gamalt", "G1/B M2: ", "V/V1 M2: "}));

  Link(g1, a, u"M3", u"");
  // Empties G1/A whoever is in it, here M1 and M3. Q is no sub-group of G1, so the second call
  // deletes nothing.
  database->DeleteAllORGroupLink(kMembers, u"G1", u"A");
  database->DeleteAllORGroupLink(kMembers, u"G1", u"Q");
  EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/B M2: ", "V/V1 M2: "}));

  database->OrGroupDelete(items);
  EXPECT_FALSE(database->ORGroupExists(items));
}

// Links are stored left-justified, whatever form the number is given in; a link an earlier
// writer stored with the number right-justified (as the customer file holds it) is the number's
// link too, and the delete by type takes it with the others.
TEST_F(MemberGroupMaintenance, ANumbersLinksAreDeletedInEitherStoredForm) {
  const auto oldLink = [&](int32_t head, int32_t line) {
    // A table object of its own leaves the shared one where it is. The padded number is stored as
    // given, as the expected list below shows by its extra spaces.
    const std::unique_ptr<TvqTable> plain = database->Factory(IDTABLEORGROUPLINK, u"COMPANY");
    plain->Insert();
    plain->vqFieldByName(u"HeadId")->SetAsInteger(head);
    plain->vqFieldByName(u"LineId")->SetAsInteger(line);
    plain->vqFieldByName(u"Member")->SetAsString(u"          M2");
    plain->Post();
  };
  // Each round deletes all links of M2 in both stored forms, then links it again using the form
  // given. The next round's first check, and the one after the loop, find plain "M2" and so prove
  // that padding is removed on the way in.
  for (const char16_t* given : {u"M2", u"   M2", u"          M2"}) {
    SCOPED_TRACE(ToUtf8(given));
    oldLink(g2, x);
    EXPECT_EQ(SortedLinks(*database),
              (std::vector<std::string>{"G1/A M1: gamalt", "G1/B M2: ", "G2/X           M2: ",
                                        "G2/X M2: "}));
    database->DeleteORGroupLink(kMembers, given, *database, false);
    EXPECT_EQ(SortedLinks(*database), (std::vector<std::string>{"G1/A M1: gamalt"}));
    Link(g1, b, given, u"");
    Link(g2, x, given, u"");
  }
  EXPECT_EQ(SortedLinks(*database), kStart);
}

TEST_F(MemberGroupMaintenance, AnotherDatabaseGetsTableObjectsOfItsOwn) {
  // A second database object on the same company, so both work on the same rows. The two deletes
  // take the two links of M2 and the one of M1, and a count through either object then gives 0.
  const std::unique_ptr<TvqDefaultDatabase> other = database->Factory(u"ALFA", true);
  database->DeleteORGroupLink(kMembers, u"M2", *other, false);
  database->DeleteORGroupLink(kMembers, u"G1", u"M1", other.get());
  EXPECT_EQ(CountRows(tables::ORGrouplinkTable(*database)), 0);
  EXPECT_EQ(CountRows(tables::ORGrouplinkTable(*other)), 0);
}

TEST_F(MemberGroupMaintenance, OnlyTheMembersOwnActionLogRowsAreDeleted) {
  for (const auto& [id, line] : {std::pair{7, 0}, {7, 3}, {8, 0}, {7, 0}}) {
    database->CreateGeActionLogg(4, id, line, 4, 6, u"", database.get(), u"");
  }
  database->CreateGeActionLogg(1, 7, 0, 4, 6, u"", database.get(), u"");
  database->ORDeleteGeActionLoggs(7, *database);
  EXPECT_EQ(LogRows(*database, nullptr),
            (std::vector<std::string>{"4 7 4/6 ", "4 8 4/6 ", "1 7 4/6 "}));
}

// BETA's customers: record types 1, 2 and 3, blocked and not. ALFA knows every number (the
// existence check is the company's own).
class CompanyCustomersIntoAGroup : public MemberGroupMaintenance {
 protected:
  // The base class has already filled ALFA. The B numbers are added there with record type 0, so
  // they pass the existence check but are not picked when ALFA's own customers are brought in.
  // BETA is registered only if it is not yet known, which avoids a second row.
  CompanyCustomersIntoAGroup() {
    const std::unique_ptr<TvqDefaultDatabase> beta = database->OtherCompanyDatabase(u"BETA");
    Customer(*beta, u"B1", 1, false);
    Customer(*beta, u"B2", 2, true);
    Customer(*beta, u"B3", 3, false);
    Customer(*beta, u"M1", 1, true);
    for (const char16_t* number : {u"B1", u"B2", u"B3"}) Customer(*database, number, 0, false);
    if (!database->CompanyExists(u"BETA", false)) {
      InsertRowInto(tables::CompanyTable(*database), {{u"CompanyId", S(u"BETA")}});
    }
  }
  // The group is always G1. State 0 takes unblocked customers, 1 blocked ones and 2 both;
  // deleteFirst empties the sub-group before anything is added.
  void Add(const String& company, int32_t state, const String& subGroup, bool deleteFirst) {
    database->ORAddMembersToGroupFromCompany(company, u"G1", subGroup, u"", u"", state,
                                             deleteFirst, {});
  }
};

TEST_F(CompanyCustomersIntoAGroup, TheStateChoosesBlockedOrUnblockedCustomersOfTypesOneAndTwo) {
  // With no sub-group given, customers are split into Virkur and Óvirkur; with one given, those
  // words become the link's description. B3 has record type 3 and is in no list. In the first case
  // M1, blocked in BETA, goes to Óvirkur and so leaves G1/A. An empty company means ALFA itself,
  // where M2 moves from B to A. For GAMMA the links stay even though deleteFirst is set.
  struct Case {
    const char16_t *company, *subGroup;
    int32_t state;
    bool deleteFirst;
    std::vector<std::string> links;
  } const cases[] = {
      {u"BETA", u"", 2, false,
       {"G1/B M2: ", "G1/Virkur B1: ", "G1/Óvirkur B2: ", "G1/Óvirkur M1: ", "G2/X M2: "}},
      {u"BETA", u"A", 0, true, {"G1/A B1: Virkur", "G1/B M2: ", "G2/X M2: "}},
      {u"BETA", u"A", 1, false,  // M1 was in A already: its link stays as it was
       {"G1/A B2: Óvirkur", "G1/A M1: gamalt", "G1/B M2: ", "G2/X M2: "}},
      {u"", u"A", 0, true,
       {"G1/A M1: Virkur", "G1/A M2: Virkur", "G1/A M3: Virkur", "G2/X M2: "}},
      {u"GAMMA", u"A", 2, true, kStart},  // no such company: nothing happens
  };
  for (const Case& c : cases) {
    TvqTable& links = tables::ORGrouplinkTable(*database);
    for (links.SetIndexNumber(1), links.First(); !links.Eof(); links.Delete()) {}
    Link(g1, a, u"M1", u"gamalt");
    Link(g1, b, u"M2", u"");
    Link(g2, x, u"M2", u"");
    Add(c.company, c.state, c.subGroup, c.deleteFirst);
    EXPECT_EQ(SortedLinks(*database), c.links) << ToUtf8(c.company) << " " << c.state;
  }
}

TEST_F(CompanyCustomersIntoAGroup, ACompanyOutsideTheFolderOrOfAnotherUserIsRefused) {
  // The name is registered, so the refusal is for its form: a company that is merely unknown, like
  // GAMMA above, passes without an error. deleteFirst is set, so the kept links show that the
  // refusal comes before the delete.
  InsertRowInto(tables::CompanyTable(*database), {{u"CompanyId", S(u"../BETA")}});
  EXPECT_ANY_THROW(Add(u"../BETA", 2, u"A", true));
  EXPECT_EQ(SortedLinks(*database), kStart);

  // Once a company group exists and the user is jon, whom no row connects with BETA, the same call
  // is refused. The cases above reach BETA without a group row. Again G1/A is not emptied first.
  InsertRowInto(tables::CompanyGroupHeadTable(*database), {{u"CompanyGroupId", S(u"CG")}});
  database->UserId = u"jon";
  EXPECT_EQ(RaisedMessage([&] { Add(u"BETA", 2, u"A", true); }),
            u"Notandinn jon hefur ekki aðgang að fyrirtækinu BETA");
  EXPECT_EQ(SortedLinks(*database), kStart);
}

}  // namespace
}  // namespace brennic::test
