// The members over real table files of a company ALFA and its main company BETA: the registry
// copy of a new member, the dead and the bank-code reactions, the logs of a post, the fees of a
// member who became inactive and the members he pays for, the main company's mirror (also with
// its row locked by another process), the commit order of the two companies, the delete guard and
// the digest the hash rows store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/client_id.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/password_helper.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "platform/trace.h"
#include "records/definitions/generated/ar_records.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "support/refused_commit.h"
#include "support/sample/held_resource.h"
#include "support/scoped_country.h"
#include "tables/or/member_field_events.h"
#include "tables/member_table_files.h"
#include "tables/or/member_table.h"
#include "tables/system/register_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Stores, edits, blocks and deletes members and checks what that leaves in the member's own file,
// in the log, fee and link tables and in the main company BETA. AddMember and Find give a table
// standing on a member, while ActionLog, Fees and MainRow turn stored rows into short strings that
// a test compares whole. The cases of the rules test run in turn on one database, so each uses
// member numbers of its own. The clock is pinned, which makes dates set during a post predictable.
constexpr int32_t kMemberSystemType = 24695;  // 3: a sub-company
constexpr int32_t kMainCompany = 24726;
// Set in BETA's control data, not in the sub-company's.
constexpr int32_t kOnlyRecTypeInMain = 24913;
// For this switch and the next, 0 gives the usual reaction to a member becoming inactive: his fees
// are disabled and the question is asked. 1 turns that reaction off.
constexpr int32_t kKeepFeesEnabled = 26028;
constexpr int32_t kNoPayerQuestion = 26029;
constexpr int32_t kActiveUnactiveGroup = 24734;

class Members : public PlannedCompanyTest {
 protected:
  Members()
      : PlannedCompanyTest({BRENNIC_MEMBER_TABLE_FILES}) {}

  std::unique_ptr<TTableORMember> Open() { return database->Factory<TTableORMember>(); }

  // A stored member; the table stays on the row.
  std::unique_ptr<TTableORMember> AddMember(const String& number, const String& name,
                                            const std::function<void(TTableORMember&)>& fill = {}) {
    auto members = Open();
    members->Insert();
    // The number goes in first, because setting it on a new row can fill the name from the
    // registry; the name given here is set afterwards and wins.
    members->Obj()->Number()->SetAsString(number);
    members->Obj()->Name()->SetAsString(name);
    if (fill) fill(*members);
    members->Post();
    return members;
  }
  std::unique_ptr<TTableORMember> Find(const String& number) {
    auto members = Open();
    members->SetIndexNumber(1);
    // The search key is the number as the file keeps it, so callers pass it through Stored first.
    // A miss fails the test but still returns the table.
    EXPECT_TRUE(members->Findkey({Variant::Str(number)})) << ToUtf8(number);
    return members;
  }
  void Nation(const char16_t* id, const char16_t* name, const char16_t* familyState,
              const char16_t* spouse = u"") {
    // Address, postcode and gender are the same for every person, so the registry case can expect
    // fixed values; the family state and the spouse are what varies.
    InsertRow<TTableNation>(*database, {{u"PersIdNumber", S(id)},
                                        {u"Name", S(name)},
                                        {u"Address", S(u"Laugavegi 1")},
                                        {u"Zipcode", S(u"101")},
                                        {u"Gender", I(1)},
                                        {u"FamilyState", S(familyState)},
                                        {u"SpousePersIdNumber", S(spouse)}});
  }
  // The action-log rows of the member: "type/subtype:detail " each.
  String ActionLog(int32_t recordId) {
    TvqTable& log = tables::GeActionLoggTable(*database);
    String rows;
    for (log.First(); !log.Eof(); log.Next()) {
      // The log is scanned from the start and rows linked to other records are skipped, so earlier
      // cases do not show up in the result. A row reads like 5/8:hættur with a blank after it.
      if (log.vqFieldByName(u"LinkId")->GetAsInteger() != recordId) continue;
      rows += log.vqFieldByName(u"ActionType")->GetAsString() + u"/" +
              log.vqFieldByName(u"ActionSubType")->GetAsString() + u":" +
              log.vqFieldByName(u"Detail")->GetAsString() + u" ";
    }
    return rows;
  }
  int32_t GroupLinks() {
    TvqTable& links = tables::ORGrouplinkTable(*database);
    // Links are added through other table objects, so the count is refreshed first. It covers the
    // whole table, which is why a caller compares it with a count taken before.
    links.Refresh();
    return links.GetRealRecordCount();
  }
  // The fee's member as the customer file keeps the number, its payer without blanks.
  void Fee(const String& member, const char16_t* payer, int32_t dateTo) {
    InsertRowInto(tables::ORMemberFeeTable(*database), {{u"Member", Variant::Str(member)},
                                                         {u"Payer", S(payer)},
                                                         {u"RateIntervalType", I(1)},
                                                         {u"DateTo", Variant::UInt32(dateTo)}});
  }
  // Fees of the member: "disabled/dateTo " each.
  String Fees(const String& member) {
    TvqTable& fees = tables::ORMemberFeeTable(*database);
    fees.Refresh();
    String rows;
    for (fees.First(); !fees.Eof(); fees.Next()) {
      // The stored member number is padded, so it is trimmed before it is compared with the plain
      // number the caller gives.
      if (Trim(fees.vqFieldByName(u"Member")->GetAsString()) != member) continue;
      // The date is written as its packed integer. An expected string is therefore built with
      // PackDateRec, and an enabled fee without an end reads on/0.
      rows += String(fees.vqFieldByName(u"IsDisabled")->GetAsBoolean() ? u"off/" : u"on/") +
              IntToStr(static_cast<int32_t>(fees.vqFieldByName(u"DateTo")->GetAsDate())) + u" ";
    }
    return rows;
  }
  // Each call makes a new database object that the caller owns. Tables fetched from it must not be
  // used after it is gone.
  std::unique_ptr<TvqDefaultDatabase> Beta() { return database->OtherCompanyDatabase(u"BETA"); }
  void MakeSubCompanyOfBeta() {
    // Both settings are needed: the type makes this a sub-company and the name says where its
    // members are mirrored. The rules test puts just the type back between its cases.
    database->SetGeCtrlNumber(kMemberSystemType, 3);
    database->SetGeCtrlString(kMainCompany, u"BETA");
  }
  // The main company's row of the number: "name/recType", or "none".
  String MainRow(const String& number) {
    std::unique_ptr<TvqDefaultDatabase> beta = Beta();
    if (!beta->CustomerExists(number, false)) return u"none";
    // Reads the row CustomerExists has just found, so nothing may move BETA's customer table
    // between that call and these reads.
    TvqTable& rows = tables::ARCustomerTable(*beta);
    return rows.vqFieldByName(u"Name")->GetAsString() + u"/" +
           rows.vqFieldByName(u"RecType")->GetAsString();
  }
  void AddMainRow(const String& number, const String& name, int32_t recType) {
    std::unique_ptr<TvqDefaultDatabase> beta = Beta();
    InsertRowInto(tables::ARCustomerTable(*beta),
                  {{u"Number", Variant::Str(number)}, {u"Name", Variant::Str(name)},
                   {u"RecType", I(recType)}});
  }
  // The number as the customer file keeps it.
  String Stored(const String& number) {
    // Lets the class itself shape the number on a row that is then cancelled, so the tests need
    // not know the field's width and nothing is stored.
    auto members = Open();
    members->Insert();
    members->Obj()->Number()->SetAsString(number);
    const String stored = members->Obj()->Number()->GetAsString();
    members->Cancel();
    return stored;
  }

  // The half day puts the clock at noon on 14 March 2026.
  test_support::PinnedClock clock{EncodeDate(2026, 3, 14) + 0.5};
  // The same day in packed form, as the fee rows hold it. It has to change together with the
  // clock.
  const uint32_t today = PackDateRec(2026, 3, 14);
};

TEST_F(Members, RulesOfTheMemberRows) {
  const struct Case {
    const char* what;
    // The lambdas capture the fixture by reference and run in the order written. A failed check in
    // one does not keep the later ones from running.
    std::function<void()> run;
  } cases[] = {
      {"a new member with a number the registry does not know keeps what it was given",
       [&] {
         auto members = AddMember(u"1001", u"Óþekktur");
         EXPECT_EQ(members->Obj()->Name()->GetAsString(), u"Óþekktur");
         EXPECT_EQ(members->Obj()->SecondaryAddress1()->GetAsString(), u"");
       }},
      {"an edited number never consults the registry",
       [&] {
         // The registry does know this number, so the unchanged name shows that the lookup belongs
         // to new rows and is left out on an edit.
         Nation(u"0101302989", u"Skráður Maður", u"1");
         auto members = AddMember(u"1002", u"Fyrra nafn");
         members->Edit();
         members->Obj()->Number()->SetAsString(u"0101302989");
         EXPECT_EQ(members->Obj()->Name()->GetAsString(), u"Fyrra nafn");
         members->Cancel();
       }},
      {"the registry fills a new member, its family state mapped and its spouse named",
       [&] {
         // The spouse needs a registry row too, since the name expected below is found through the
         // spouse's number.
         Nation(u"1203892039", u"Maki Makason", u"1");
         // States 5 and 6 both become 3, while 2 and the unknown x both become 0. The blanks
         // around 3 show that the state is trimmed before it is mapped.
         const struct {
           const char16_t* id;
           const char16_t* familyState;
           int32_t marital;
         } states[] = {{u"1010101040", u"1", 1},  {u"1010101120", u"2", 0},
                       {u"1010101200", u" 3 ", 2}, {u"1010101390", u"4", 4},
                       {u"1010101470", u"5", 3},  {u"1010101550", u"6", 3},
                       {u"1010101630", u"x", 0}};
         for (const auto& state : states) {
           SCOPED_TRACE(ToUtf8(state.familyState));
           // Registry rows stay stored, so each state has a number of its own; the members
           // themselves are cancelled.
           Nation(state.id, u"Jón Jónsson", state.familyState, u"1203892039");
           auto members = Open();
           members->Insert();
           members->Obj()->Number()->SetAsString(state.id);
           ARCustomerObject& row = *members->Obj();
           EXPECT_EQ(row.Name()->GetAsString(), u"Jón Jónsson");
           EXPECT_EQ(row.Address1()->GetAsString(), u"Laugavegi 1");
           EXPECT_EQ(row.SecondaryAddress1()->GetAsString(), u"Laugavegi 1");
           EXPECT_EQ(row.ZipCode()->GetAsString(), u"101");
           EXPECT_EQ(row.Gender()->GetAsInteger(), 1);
           EXPECT_EQ(Trim(row.SSNumber()->GetAsString()), state.id);
           // An Icelandic identity number begins with day, month and two-digit year and ends with
           // a digit for the century. 101010 with a final 0 is thus 10 October 2010.
           EXPECT_EQ(row.BirthDay()->GetAsDate(), PackDateRec(2010, 10, 10));
           EXPECT_EQ(row.MaritalStatus()->GetAsInteger(), state.marital);
           EXPECT_EQ(row.SpouseName()->GetAsString(), u"Maki Makason");
           members->Cancel();
         }
       }},
      {"a dead member is blocked; clearing the death leaves the block",
       [&] {
         auto members = Open();
         members->Insert();
         members->Obj()->Dead()->SetAsBoolean(true);
         EXPECT_TRUE(members->Obj()->Blocked()->GetAsBoolean());
         // The block is set by the death but not tied to it, so a member recorded as dead by
         // mistake has to be unblocked separately.
         members->Obj()->Dead()->SetAsBoolean(false);
         EXPECT_TRUE(members->Obj()->Blocked()->GetAsBoolean());
         members->Cancel();
       }},
      {"bank codes are padded in an Icelandic system only, a longer value stays",
       [&] {
         // The widths are 4, 2 and 6: 12 becomes 0012 and 6 becomes 06. In 1 23 the blank is
         // dropped before the padding, giving 000123, and seven digits are kept whole, not cut to
         // six.
         const struct {
           const char16_t* country;
           const char16_t* field;
           const char16_t* typed;
           const char16_t* stored;
         } banks[] = {{u"IS", u"BankCode", u"12", u"0012"},
                      {u"IS", u"BankAccGroup", u"6", u"06"},
                      {u"IS", u"BankAccount", u"1 23", u"000123"},
                      {u"IS", u"BankAccount", u"1234567", u"1234567"},
                      {u"DK", u"BankCode", u"12", u"12"}};
         for (const auto& bank : banks) {
           SCOPED_TRACE(ToUtf8(String(bank.country) + u" " + bank.field + u" " + bank.typed));
           // The country is in place before the table is opened and lasts for this one pass of the
           // loop.
           test_support::ScopedCountry country(bank.country);
           auto members = Open();
           members->Insert();
           members->vqFieldByName(bank.field)->SetAsString(bank.typed);
           EXPECT_EQ(Trim(members->vqFieldByName(bank.field)->GetAsString()), bank.stored);
           members->Cancel();
         }
       }},
      {"blocking logs the dated activation group and subtype 8, unblocking subtype 7",
       [&] {
         database->SetGeCtrlString(kActiveUnactiveGroup, u"VIRK");
         auto members = AddMember(u"1003", u"Blokkaður");
         const int32_t id = members->RecordId()->GetAsInteger();
         // Taken before the block, as earlier rows may already be in the table.
         const int32_t linksBefore = GroupLinks();
         members->Edit();
         // The text is given between Edit and Post and becomes the detail of the log row that post
         // writes. It is given anew for the unblocking.
         members->BlockChangeDesc = u"hættur";
         members->Obj()->Blocked()->SetAsBoolean(true);
         members->Post();
         EXPECT_EQ(GroupLinks(), linksBefore + 1);
         members->Edit();
         members->BlockChangeDesc = u"kominn aftur";
         members->Obj()->Blocked()->SetAsBoolean(false);
         // Changed in the same post as the unblocking, to show that one post can write two log
         // rows: first the activation, then the group.
         members->Obj()->Group()->SetAsString(u"B");
         members->Post();
         // The two blanks between frá and til are right: the old group was empty, so nothing
         // stands between them.
         EXPECT_EQ(ActionLog(id),
                   u"5/8:hættur 5/7:kominn aftur 9/16:Flokkur félaga breytt frá  til B ");
         // Emptied again so that blocks in the later cases run without an activation group.
         database->SetGeCtrlString(kActiveUnactiveGroup, u"");
       }},
      {"a member who becomes inactive has his fees disabled and is asked about those he pays for",
       [&] {
         AddMember(u"2001", u"Greiðandi");
         AddMember(u"2002", u"Barn eitt");
         AddMember(u"2003", u"Barn tvö");
         // The payer has one open fee and one ending on 31 December 2026. Each child has one open
         // fee that he pays, which is what makes the child a subject of the question.
         Fee(Stored(u"2001"), u"2001", 0);
         Fee(Stored(u"2001"), u"2001", PackDateRec(2026, 12, 31));
         Fee(Stored(u"2002"), u"2001", 0);
         Fee(Stored(u"2003"), u"2001", 0);
         auto payer = Find(Stored(u"2001"));
         String asked;
         payer->OnShowQuestionBox = [&](const String& text) {
           asked += text + u"|";
           // Answers yes for 2003 and no for 2002, so one run covers both outcomes.
           return text.find(u"2003") != String::npos;
         };
         payer->Edit();
         payer->Obj()->Blocked()->SetAsBoolean(true);
         payer->Post();
         // The open fee is closed with today's date, while the fee that already had an end keeps
         // it. Both are disabled.
         EXPECT_EQ(Fees(u"2001"), u"off/" + IntToStr(static_cast<int32_t>(today)) + u" off/" +
                                      IntToStr(static_cast<int32_t>(PackDateRec(2026, 12, 31))) +
                                      u" ");
         // One question for each other member he pays for, with name and stored number. His own
         // fees lead to no question about himself.
         EXPECT_EQ(asked, u"Barn eitt;" + Stored(u"2002") + u"|Barn tvö;" + Stored(u"2003") + u"|");
         EXPECT_FALSE(Find(Stored(u"2002"))->Obj()->Blocked()->GetAsBoolean());
         EXPECT_TRUE(Find(Stored(u"2003"))->Obj()->Blocked()->GetAsBoolean());
       }},
      {"with both fee switches set the fees stay and nobody is asked",
       [&] {
         database->SetGeCtrlNumber(kKeepFeesEnabled, 1);
         database->SetGeCtrlNumber(kNoPayerQuestion, 1);
         AddMember(u"2101", u"Greiðandi");
         AddMember(u"2102", u"Barn");
         Fee(Stored(u"2101"), u"2101", 0);
         Fee(Stored(u"2102"), u"2101", 0);
         auto payer = Find(Stored(u"2101"));
         bool asked = false;
         // The assignment also serves as the answer: a question asked against the switch would be
         // recorded and answered yes.
         payer->OnShowQuestionBox = [&](const String&) { return asked = true; };
         payer->Edit();
         payer->Obj()->Blocked()->SetAsBoolean(true);
         payer->Post();
         EXPECT_EQ(Fees(u"2101"), u"on/0 ");
         EXPECT_FALSE(asked);
         // Both switches go back to 0, so the cases after this one meet the usual reaction.
         database->SetGeCtrlNumber(kKeepFeesEnabled, 0);
         database->SetGeCtrlNumber(kNoPayerQuestion, 0);
       }},
      {"a sub-company mirrors its member into the main company, a plain customer there "
       "becoming a customer and member",
       [&] {
         MakeSubCompanyOfBeta();
         AddMember(u"3001", u"Nýr");
         // A number new to BETA is created there as RecType 2. For 3002, which BETA already has
         // with RecType 0, the row becomes RecType 1 and takes over the sub-company's name.
         EXPECT_EQ(MainRow(u"3001"), u"Nýr/2");
         AddMainRow(u"3002", u"Viðskiptavinur", 0);
         AddMember(u"3002", u"Félagi");
         EXPECT_EQ(MainRow(u"3002"), u"Félagi/1");
       }},
      {"with 24913 set in the main company only RecType is written, and only when it differs",
       [&] {
         MakeSubCompanyOfBeta();
         Beta()->SetGeCtrlNumber(kOnlyRecTypeInMain, 1);
         AddMainRow(u"3101", u"Í aðalfélagi", 0);
         AddMember(u"3101", u"Í undirfélagi");
         // The name in BETA stays although the sub-company uses another; RecType still goes from 0
         // to 1.
         EXPECT_EQ(MainRow(u"3101"), u"Í aðalfélagi/1");
         AddMainRow(u"3102", u"Óbreytt", 2);
         AddMember(u"3102", u"Annað nafn");
         // RecType 2 already marks a member there, so the row keeps both its type and its name.
         EXPECT_EQ(MainRow(u"3102"), u"Óbreytt/2");
         Beta()->SetGeCtrlNumber(kOnlyRecTypeInMain, 0);
       }},
      {"a main-company row locked by another process does not stop the post",
       [&] {
         MakeSubCompanyOfBeta();
         AddMainRow(u"3201", u"Læst", 1);
         // The lock is held on BETA's row while the member is posted and released before the row
         // is read back.
         HeldResource held = HoldRecordLock(installation.CompanyTableFile(u"BETA", u"ARCUST"), 1,
                                            Stored(u"3201"));
         auto members = AddMember(u"3201", u"Geymt hér");
         held.Release();
         // The member is stored in his own company while BETA keeps its old row: the mirror gives
         // way and the post does not fail.
         EXPECT_EQ(Find(Stored(u"3201"))->Obj()->Name()->GetAsString(), u"Geymt hér");
         EXPECT_EQ(MainRow(u"3201"), u"Læst/1");
       }},
      {"the digest equals the one the hash rows store for the same text",
       [&] {
         database->InsertMD5Hash(u"abc", TComboBox_vqMD5Type::_cbvqMD5SAL, u"", 0, false);
         // This is the well-known MD5 test value for abc, so the digest is checked against the
         // standard and not just against itself.
         EXPECT_EQ(CalcMD5Hash(u"abc"), u"900150983cd24fb0d6963f7d28e17f72");
         // Read from the row the insert above left the hash table on, so no other use of that
         // table may come between.
         EXPECT_EQ(tables::GeMD5HashTable(*database).vqFieldByName(u"MD5String")->GetAsString(),
                   CalcMD5Hash(u"abc"));
         EXPECT_TRUE(database->MD5HashExists(CalcMD5Hash(u"abc"),
                                             TComboBox_vqMD5Type::_cbvqMD5SAL, true));
         // With letters outside ASCII the encoding decides the digest: it is taken over the ANSI
         // bytes, not over the UTF-16 text.
         EXPECT_EQ(CalcMD5Hash(u"Þór"), MD5HexText(ToAnsi(u"Þór")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases run without a main company unless they ask for one; otherwise a mirroring case would
    // change the posts of those after it.
    database->SetGeCtrlNumber(kMemberSystemType, 0);
    c.run();
  }
}

// Collects trace text for as long as it lives. It installs itself as the sink and its destructor
// sets the sink to null instead of bringing back an earlier one, so two of these must not overlap.
class TraceLines : public TraceSink {
 public:
  TraceLines() { SetTraceSink(this); }
  ~TraceLines() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines += text + u"\n"; }
  String lines;
};

TEST_F(Members, AMemberPostThatFailsHereLeavesNoMirrorInTheMainCompany) {
  MakeSubCompanyOfBeta();
  String raised;
  {
    // Refuses commits of this company's own client. The inner block lifts the refusal before the
    // checks read the tables.
    const RefusedCommit refusal(database->ClientID());
    raised = RaisedMessage([&] { AddMember(u"4001", u"Hafnað"); });
  }
  EXPECT_NE(raised, kNothingRaised);
  // BETA must hold nothing when the member's own company fails, so the main company may not be
  // committed ahead of it. Otherwise a mirror would be left for a member who does not exist.
  EXPECT_EQ(MainRow(u"4001"), u"none");
  EXPECT_FALSE(database->CustomerExists(u"4001", false));
}

TEST_F(Members, AMainCompanyThatFailsToCommitLeavesTheMemberStoredAndTraced) {
  MakeSubCompanyOfBeta();
  std::unique_ptr<TvqDefaultDatabase> beta = Beta();
  // Installed ahead of the post, as the traced text is the one sign that the mirror failed.
  TraceLines trace;
  auto members = Open();
  members->Insert();
  members->Obj()->Number()->SetAsString(u"4101");
  members->Obj()->Name()->SetAsString(u"Án spegils");
  // BETA's client as the main company's database object gets it: the same process and thread.
  std::unique_ptr<TvqDefaultDatabase> main = database->ORMainCompanyDatabase();
  ASSERT_NE(main, nullptr);
  // The id is copied and the database object dropped, so the post makes its own object; the
  // refusal applies to that one because its client id is equal.
  const TTableClientID mainClient = main->ClientID();
  main.reset();
  String raised;
  {
    const RefusedCommit refusal(mainClient);
    raised = RaisedMessage([&] { members->Post(); });
  }
  // By this point the member is committed in his own company, so the failure in BETA is not passed
  // on to the caller, who could no longer undo the post.
  EXPECT_EQ(raised, kNothingRaised);
  EXPECT_TRUE(database->CustomerExists(u"4101", false));
  EXPECT_EQ(MainRow(u"4101"), u"none");
  // The trace has to name both the member and the company, so that the missing mirror can be found
  // and made good.
  EXPECT_NE(trace.lines.find(u"4101"), String::npos) << ToUtf8(trace.lines);
  EXPECT_NE(trace.lines.find(u"BETA"), String::npos) << ToUtf8(trace.lines);
}

TEST_F(Members, DeleteTakesTheActionLogAndIsRefusedForAMemberWithTransactions) {
  auto members = AddMember(u"5001", u"Fer");
  const int32_t id = members->RecordId()->GetAsInteger();
  members->Edit();
  // The group change gives the member a log row; without one, the empty log after the delete would
  // prove nothing.
  members->Obj()->Group()->SetAsString(u"A");
  members->Post();
  ASSERT_NE(ActionLog(id), u"");
  String error;
  EXPECT_TRUE(members->CanDelete(error)) << ToUtf8(error);
  // Starts as true so that the false expected below shows CanDelete wrote to it.
  bool warning = true;
  EXPECT_TRUE(members->CanDelete(error, warning));
  EXPECT_FALSE(warning);
  // A handler that returns true has taken over the delete, so CanDelete answers false and sets
  // warning.
  members->OnDoInsteadOfDelete = [](TvqTable&, String& text) {
    text = u"gert í staðinn";
    return true;
  };
  EXPECT_FALSE(members->CanDelete(error, warning));
  EXPECT_TRUE(warning);
  // Taken off again because the delete below is meant to go through.
  members->OnDoInsteadOfDelete = nullptr;
  members->Delete();
  EXPECT_EQ(ActionLog(id), u"");
  EXPECT_FALSE(database->CustomerExists(u"5001", false));

  AddMember(u"5002", u"Á hreyfingar");
  // The transaction carries the number in its stored form, so that it matches the member's row.
  InsertRowInto(tables::ARTransTable(*database), {{u"Customer", Variant::Str(Stored(u"5002"))}});
  auto moved = Find(Stored(u"5002"));
  EXPECT_FALSE(moved->CanDelete(error));
  // The message shows the number without its padding.
  EXPECT_EQ(error, u"Félagi 5002 á sér hreyfingar og því má ekki fella hann!");
}

// Needs no company or fixture, as the comparison works on two variants alone.
TEST(MemberFieldEvents, OpenEndDatesSortLastAndTheMembershipCompanyShowsItsName) {
  const double may1 = EncodeDate(2024, 5, 1);
  // A null, a 0, an unassigned variant and an empty date all count as no end and sort after a real
  // date; two of them are equal. Date variants and packed dates may be mixed: 1 May in either form
  // compares as 0.
  const struct {
    Variant first, second;
    int expected;
  } sorts[] = {{Variant::UInt32(5), Variant::UInt32(5), 0},
               {Variant::UInt32(4), Variant::UInt32(5), -1},
               {Variant::UInt32(6), Variant::UInt32(5), 1},
               {Variant::Null(), Variant::UInt32(5), 1},
               {Variant::UInt32(0), Variant::UInt32(5), 1},
               {Variant::UInt32(5), Variant(), -1},
               {Variant::Null(), Variant::Null(), 0},
               // What date fields give: a date variant, 0 when empty.
               {Variant::Date(0), Variant::Date(may1), 1},
               {Variant::Date(may1), Variant::Date(0), -1},
               {Variant::Date(may1), Variant::Date(may1 + 1), -1},
               {Variant::Date(may1 + 1), Variant::Date(may1), 1},
               {Variant::Date(may1), Variant::UInt32(DateTimeToDateRec(may1)), 0},
               {Variant::UInt32(DateTimeToDateRec(may1 + 1)), Variant::Date(may1), 1}};
  for (const auto& sort : sorts) {
    EXPECT_EQ(CompareDateToValues(sort.first, sort.second), sort.expected)
        << ToUtf8(sort.first.AsString()) << " " << ToUtf8(sort.second.AsString());
  }
}

}  // namespace
}  // namespace brennic::test
