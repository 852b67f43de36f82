// Grant application heads over real table files: the reactions to fund, grant, date, status
// and purpose changes, the status kept in its list, the unfinished-application check, and the
// memos and misc row written with the row in one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "foundation/packed_dates.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/grant_applications_fixture.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
// Ids handed to SetGeCtrlNumber, with 1 to turn a control on. The cases of one table share a
// database, so a case that turns one on has to set it back to 0 for those that follow.
constexpr int32_t kNumbersPerFund = 24768, kWorkPointShown = 26019;
// Memo kinds. A memo is addressed by table id, record id, kind and a last number that is 0
// throughout these tests, so the two kinds of one head do not overwrite each other.
constexpr int32_t kWebMessageMemo = 202, kWorkPointMemo = 203;
uint32_t HeadDay(int month, int day) { return PackDateRec(2024, month, day); }

// Public: the cases of a table arrange and check through it.
class GrantApplicationHeads : public GrantApplicationTables {
 public:
  // Asks the table for its row object on each call. Some tests replace `heads` with a newly made
  // table, and a reference kept from before that would point into the old one. It shows the row
  // that ToHead last moved to.
  ORApplicationHeadObject& Head() { return *heads->Obj(); }
  // Edits the stored head: change, then post.
  void Edit(int32_t recordId, const std::function<void(ORApplicationHeadObject&)>& change) {
    // The table has to stand on the row before Edit. The change then runs between Edit and Post,
    // so one call covers both the reactions of the fields and the rules applied by the post.
    ToHead(recordId);
    heads->Edit();
    change(Head());
    heads->Post();
  }
  String Memo(int32_t recordId, int32_t kind) {
    // Reads the memo from the database and not through the head's calculated field, so a test sees
    // what was really stored.
    return database->GetGeMemo(IDTABLEORAPPLICATIONHEAD, recordId, kind, 0);
  }
};

// Every case gets a head of its own, but all run on one database: grants, heads and lines written
// by an earlier case are still there for the later ones, so the order of the cases matters.
TEST_F(GrantApplicationHeads, FieldChangesAndThePostFollowTheRules) {
  using T = GrantApplicationHeads;
  struct Case {
    const char* what;
    // The lambdas capture nothing from the test and reach the fixture through the reference.
    // TEST_F derives a class from the fixture, and a derived class may not use protected members
    // through a reference to its base, so the helpers have to be public.
    std::function<void(T&, int32_t)> run;  // on a stored head of F1/G1, status 1
  };
  const Case cases[] = {
      {"numbers per fund: a fund change clears the number and draws the new fund's",
       [](T& t, int32_t id) {
         t.database->SetGeCtrlNumber(kNumbersPerFund, 1);
         // Gives F2 a G1 too, so the head's grant still exists after the fund change and only the
         // number is at stake. The row stays for the later cases.
         t.Plain(IDTABLEORGRANT, {{u"FundCode", S(u"F2")}, {u"Grant", S(u"G1")}});
         // A known number to lose: after the fund change the stored number must be F2's current
         // one and no longer 41.
         t.Edit(id, [](auto& h) { h.ApplicationNumber()->SetAsInteger(41); });
         t.Edit(id, [](auto& h) { h.FundCode()->SetAsString(u"F2"); });
         EXPECT_EQ(t.Stored(id)->Obj()->ApplicationNumber()->GetAsInteger(),
                   t.database->GetCurrentApplicationNumber(u"F2"));
         EXPECT_NE(t.Stored(id)->Obj()->ApplicationNumber()->GetAsInteger(), 41);
         t.database->SetGeCtrlNumber(kNumbersPerFund, 0);
       }},
      {"a grant change goes to the lines and the member to the sub-group lines, total kept",
       [](T& t, int32_t id) {
         t.Plain(IDTABLEORAPPLICATIONLINE, {{u"HeadId", I(id)},
                                            {u"SequenceNumber", I(1)},
                                            {u"Grant", S(u"G1")},
                                            {u"PaymentAmount", Variant::Double(70)}});
         t.Plain(IDTABLEORAPPLICATIONSUBGROUPLINE, {{u"HeadId", I(id)}, {u"SequenceNumber", I(1)}});
         t.Edit(id, [](auto& h) { h.Grant()->SetAsString(u"GP"); });
         auto lines = t.database->Factory(IDTABLEORAPPLICATIONLINE, u"COMPANY");
         lines->SetIndexNumber(0);
         // An ASSERT that fails returns from this lambda only; the loop below still runs the
         // remaining cases.
         ASSERT_TRUE(lines->Findkey({I(id), I(1)}));
         EXPECT_EQ(lines->vqFieldByName(u"Grant")->GetAsString(), u"GP");
         // The line was arranged without a fund code, so F1 here shows that the fund is passed to
         // the lines together with the grant.
         EXPECT_EQ(lines->vqFieldByName(u"FundCode")->GetAsString(), u"F1");
         auto subGroups = t.database->Factory(IDTABLEORAPPLICATIONSUBGROUPLINE, u"COMPANY");
         subGroups->SetIndexNumber(0);
         ASSERT_TRUE(subGroups->Findkey({I(id), I(1)}));
         // Compared with the member as the head stores it, which keeps the check independent of
         // how the text is padded.
         EXPECT_EQ(subGroups->vqFieldByName(u"Member")->GetAsString(),
                   t.Stored(id)->Obj()->Member()->GetAsString());
         // The line holds 70, yet the head's total is still 0: passing the grant on rewrites the
         // line without adding its amount to the head.
         EXPECT_DOUBLE_EQ(t.Stored(id)->Obj()->TotalAmount()->GetAsFloat(), 0);
       }},
      {"a fund without the grant: grant and period cleared",
       [](T& t, int32_t id) {
         // G1 would not do here, since the first case gave F2 a grant of that code. GP is one that
         // F2 lacks, so the fund change finds no match and clears it.
         t.Edit(id, [](auto& h) { h.Grant()->SetAsString(u"GP"); });
         t.Edit(id, [](auto& h) {
           // Both dates are set before the fund, so there is a period to clear when the fund
           // changes.
           h.PeriodFrom()->SetAsDate(HeadDay(3, 1));
           h.PeriodTo()->SetAsDate(HeadDay(3, 31));
           h.FundCode()->SetAsString(u"F2");
         });
         const auto s = t.Stored(id);
         EXPECT_EQ(s->Obj()->Grant()->GetAsString(), u"");
         EXPECT_EQ(s->Obj()->PeriodFrom()->GetAsDate(), 0u);
         EXPECT_EQ(s->Obj()->PeriodTo()->GetAsDate(), 0u);
       }},
      {"only the grant changed to a missing one: kept, period cleared",
       [](T& t, int32_t id) {
         t.Edit(id, [](auto& h) { h.Grant()->SetAsString(u"GP"); });
         t.Edit(id, [](auto& h) {
           h.PeriodFrom()->SetAsDate(HeadDay(3, 1));
           // G9 does not exist under F1. Unlike the fund change above, a grant code entered
           // directly is left standing, and only the period that depended on the old grant goes.
           h.Grant()->SetAsString(u"G9");
         });
         const auto s = t.Stored(id);
         EXPECT_EQ(s->Obj()->Grant()->GetAsString(), u"G9");
         EXPECT_EQ(s->Obj()->PeriodFrom()->GetAsDate(), 0u);
       }},
      {"15 March under a period grant: 1 to 31 March",
       [](T& t, int32_t id) {
         t.Edit(id, [](auto& h) { h.Grant()->SetAsString(u"GP"); });
         // Done in a second edit, so the date change meets a head that already has the period
         // grant. The day within the month is dropped: 15 March widens to the whole of March.
         t.Edit(id, [](auto& h) { h.ApplicationDate()->SetAsDate(HeadDay(3, 15)); });
         const auto s = t.Stored(id);
         EXPECT_EQ(s->Obj()->PeriodFrom()->GetAsDate(), HeadDay(3, 1));
         EXPECT_EQ(s->Obj()->PeriodTo()->GetAsDate(), HeadDay(3, 31));
       }},
      {"the denial code: cleared by status 1, kept by 2 and 10",
       [](T& t, int32_t id) {
         // Status 1 comes last, and D1 is entered again in each pass, so the empty code at the end
         // is the work of status 1 and not something left from an earlier pass.
         for (int32_t status : {2, 10, 1}) {
           t.Edit(id, [&](auto& h) {
             h.DenialCode()->SetAsString(u"D1");
             h.Status()->SetAsInteger(status);
           });
           EXPECT_EQ(t.Stored(id)->Obj()->DenialCode()->GetAsString(),
                     status == 1 ? u"" : u"D1")
               << status;
         }
       }},
      {"a status outside its list is stored as 0",
       [](T& t, int32_t id) {
         // 11 and -1 fall outside the list and are stored as 0. The closing 9 is inside it and
         // shows that a head reset to 0 still accepts a valid status.
         for (int32_t status : {11, -1, 9}) {
           t.Edit(id, [&](auto& h) { h.Status()->SetAsInteger(status); });
           EXPECT_EQ(t.Stored(id)->Obj()->Status()->GetAsInteger(), status == 9 ? 9 : 0)
               << status;
         }
       }},
      {"purposes: a substring of the grant's stays, another is cleared",
       [](T& t, int32_t id) {
         // The match is on any part of the grant's purpose text: "Námsk" is no entry of its own
         // but occurs within "Námskeið", so it stays, while "Annað" occurs nowhere and is cleared.
         for (const char16_t* purpose : {u"Nám", u"Námsk", u"-", u"Annað"}) {
           t.ToHead(id);
           t.heads->Edit();
           t.Head().Purpose()->SetAsString(purpose);
           // Called directly on the open edit, so the effect on the purpose is seen without a
           // post.
           t.heads->RefreshFromGrant();
           // Wrapped in String to compare the text; two plain pointers would be compared by
           // address.
           EXPECT_EQ(t.Head().Purpose()->GetAsString(),
                     String(purpose) == u"Annað" ? u"" : purpose)
               << ToUtf8(purpose);
           // Drops the edit, so nothing of this purpose is stored and the next pass starts from
           // the same row.
           t.heads->Cancel();
         }
         EXPECT_EQ(t.heads->Purposes(), u"-;Nám;Námskeið;");
       }},
      {"a second unfinished application of the member, fund and contact is refused",
       [](T& t, int32_t id) {
         // Status 10 counts as unfinished and status 1 does not: each case begins by adding one
         // more head of status 1 without being refused.
         t.Edit(id, [](auto& h) { h.Status()->SetAsInteger(10); });
         // The refusal comes from creating the second head. Its text is searched for the sentence
         // and not compared whole, so anything raised around it does no harm.
         const String raised = RaisedMessage([&] { t.NewHead(10); });
         EXPECT_NE(raised.find(u"Félagi á núþegar óklaraða umsókn fyrir þennan sjóð"),
                   String::npos)
             << ToUtf8(raised);
       }},
      {"a changed web message makes the misc row 300, then clears its flag",
       [](T& t, int32_t id) {
         t.heads->Calc(u"MemoForCommunication")->SetActive(true);
         // The edit touches no field of the head itself. The changed text of the calculated field
         // alone must make the post write the memo and the misc row.
         t.Edit(id, [&](auto&) { t.heads->Calc(u"MemoForCommunication")->SetAsString(u"Halló"); });
         EXPECT_EQ(t.Memo(id, kWebMessageMemo), u"Halló\r\n");  // the store ends every memo so
         TvqDefaultDatabase& company = *t.database;
         // The look-up also moves the company's misc table to the row it finds, and the fields
         // below are read from that position. It must therefore come first, and is repeated after
         // the next post.
         ASSERT_TRUE(company.GeMiscRecordExists(IDTABLEORAPPLICATIONHEAD, id, 300, false));
         TvqTable& misc = tables::GeMiscTable(company);
         EXPECT_FALSE(misc.vqFieldByName(u"TheBoolean")->GetAsBoolean());
         EXPECT_EQ(misc.vqFieldByName(u"TheDate")->GetAsDate(), HeadDay(3, 15));
         EXPECT_EQ(misc.vqFieldByName(u"TheString2")->GetAsString(), u"F1");
         misc.Edit();
         // Raises the flag by hand. It was already false after the first message, so without this
         // the last check could not tell whether the second message cleared it.
         misc.vqFieldByName(u"TheBoolean")->SetAsBoolean(true);
         misc.Post();
         t.Edit(id, [&](auto&) { t.heads->Calc(u"MemoForCommunication")->SetAsString(u"Aftur"); });
         ASSERT_TRUE(company.GeMiscRecordExists(IDTABLEORAPPLICATIONHEAD, id, 300, false));
         EXPECT_FALSE(tables::GeMiscTable(company).vqFieldByName(u"TheBoolean")->GetAsBoolean());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this, NewHead(1));
  }
}

TEST_F(GrantApplicationHeads, AFailingMiscRowLeavesTheHeadItsMemosAndLinesAsTheyWere) {
  const int32_t id = NewHead(1);
  auto lines = database->Factory<TTableORApplicationLine>();
  // The line table follows the head, so the inserted line belongs to it and its 100 is added to
  // the head's total, which is the state the failed post must leave alone.
  lines->LinkMaster(heads.get());
  ToHead(id);
  InsertRowInto(*lines, {{u"PaymentDate", I(static_cast<int32_t>(HeadDay(4, 1)))},
                         {u"PaymentAmount", Variant::Double(100)}});
  TvqField* message = heads->Calc(u"MemoForCommunication");
  message->SetActive(true);
  // Moves to the head again, so the edit starts from the row as the line insert left it, with the
  // total of 100.
  ToHead(id);
  heads->Edit();
  Head().Description()->SetAsString(u"Breytt");
  message->SetAsString(u"Halló");
  {
    // One insert is let through and the next is refused, so the failure comes when part of the
    // work is already written. The block ends the refusal before the checks read the tables.
    RefusedWrite refused(1, RefusedWrite::Of::kInserts);  // the memo goes in, the misc row not
    EXPECT_ANY_THROW(heads->Post());
    // Confirms that the post threw with the refusal actually used, and not for some other reason
    // before it got that far.
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  const auto stored = Stored(id);
  // The description was never filled before the edit, so empty means that the head's own change
  // was undone as well. The memo, although its insert succeeded, must be gone too.
  EXPECT_EQ(stored->Obj()->Description()->GetAsString(), u"");
  EXPECT_DOUBLE_EQ(stored->Obj()->TotalAmount()->GetAsFloat(), 100);
  EXPECT_EQ(Memo(id, kWebMessageMemo), u"");
  EXPECT_FALSE(database->GeMiscRecordExists(IDTABLEORAPPLICATIONHEAD, id, 300, false));
  // A table linked to no head, so it counts all lines in the file: the one arranged above.
  auto own = database->Factory<TTableORApplicationLine>();
  EXPECT_EQ(own->GetRealRecordCount(), 1);
}

TEST_F(GrantApplicationHeads, AWorkPointIdIsStoredAsJsonAndReadBackWhole) {
  database->SetGeCtrlNumber(kWorkPointShown, 1);
  // Made anew after the control is set, since the fixture's table was built while it was still
  // off. The field below is fetched after this, because it belongs to the new table.
  heads = database->Factory<TTableORApplicationHead>();
  const int32_t id = NewHead(1);
  TvqField* workPoint = heads->Calc(u"WorkPointId");
  workPoint->SetActive(true);
  struct Case {
    const char16_t* value;
    const char16_t* stored;  // the memo as written, with the memo store's line break
  };
  // In the second value the quote and the backslash each get a backslash in front, so the five
  // characters A"B\C take seven in the JSON text. Reading back must undo exactly that.
  const Case cases[] = {
      {u"WP-7", u"{\"WorkPointId\":\"WP-7\"}\r\n"},
      {u"A\"B\\C", u"{\"WorkPointId\":\"A\\\"B\\\\C\"}\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.value));
    Edit(id, [&](auto&) { workPoint->SetAsString(c.value); });
    EXPECT_EQ(Memo(id, kWorkPointMemo), c.stored);
    // Moving to the row again makes the field load from the memo, so the comparison is not with
    // the value just typed.
    ToHead(id);
    EXPECT_EQ(workPoint->GetAsString(), c.value);
  }
  // A memo of the older form that is no JSON is read by its cut rule.
  database->InsertUpdateGeMemo(IDTABLEORAPPLICATIONHEAD, id, kWorkPointMemo, 0,
                               u"{WorkPointId:\"W12\" x", 0, nullptr);
  ToHead(id);
  // The key has no quotes and the closing brace is missing. Just the text between the quotes, W12,
  // is taken, and the x after it is dropped.
  EXPECT_EQ(workPoint->GetAsString(), u"W12");
}

TEST_F(GrantApplicationHeads, ADeleteTakesTheMemosFileLinksLinesAndSubGroupLinesOfItsRowOnly) {
  // Two heads with the same dependent rows: the second is deleted, and the first shows that
  // nothing of a neighbour is taken along.
  const int32_t kept = NewHead(1), deleted = NewHead(1);
  for (int32_t id : {kept, deleted}) {
    database->InsertUpdateGeMemo(IDTABLEORAPPLICATIONHEAD, id, kWebMessageMemo, 0, u"Boð", 0,
                                 nullptr);
    Plain(IDTABLEGEFILELINKS,
          {{u"TableId", I(IDTABLEORAPPLICATIONHEAD)}, {u"TableRecordId", I(id)}});
    Plain(IDTABLEORAPPLICATIONLINE, {{u"HeadId", I(id)}, {u"SequenceNumber", I(1)}});
    Plain(IDTABLEORAPPLICATIONSUBGROUPLINE, {{u"HeadId", I(id)}, {u"SequenceNumber", I(1)}});
  }
  ToHead(deleted);
  heads->Delete();
  // Walks the whole table from a fresh opening and counts matches, so the result depends neither
  // on an index nor on a link to the head.
  const auto rowsOf = [&](int32_t tableId, const char16_t* field, int32_t id) {
    auto table = database->Factory(tableId, u"COMPANY");
    int32_t count = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      if (table->vqFieldByName(field)->GetAsInteger() == id) ++count;
    }
    return count;
  };
  for (int32_t id : {kept, deleted}) {
    SCOPED_TRACE(id == kept ? "kept" : "deleted");
    const int32_t expected = id == kept ? 1 : 0;
    EXPECT_EQ(Memo(id, kWebMessageMemo).empty(), expected == 0);
    EXPECT_EQ(rowsOf(IDTABLEGEFILELINKS, u"TableRecordId", id), expected);
    EXPECT_EQ(rowsOf(IDTABLEORAPPLICATIONLINE, u"HeadId", id), expected);
    EXPECT_EQ(rowsOf(IDTABLEORAPPLICATIONSUBGROUPLINE, u"HeadId", id), expected);
  }
}

// The posted payment file searched as it is laid out for this look-up: index 2 on the
// application number, which the sample's file has as a placeholder of index 0's fields.
TEST_F(GrantApplicationHeads, TheHeadSumsThePostedPaymentsOfItsApplicationNumberOnly) {
  sample::SampleTableDef posted = sample::SampleTable(u"ORGRPPAL");
  // Changes a copy of the sample definition. The data file and the definition are then both
  // written from that copy, so the two agree on index 2 before the first payment is stored.
  posted.indexes[2].fields = {u"ApplicationNumber"};
  sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"ORGRPPAL.DAT", posted);
  sample::WriteTableTab(installation.TableDefinitionFolder(), posted);
  const int32_t id = NewHead(1);
  Edit(id, [](ORApplicationHeadObject& head) { head.TotalAmount()->SetAsFloat(100); });
  ToHead(id);
  const int32_t number = Head().ApplicationNumber()->GetAsInteger();
  struct Paid {
    int32_t application;
    double grant, tax, allowance, fee;
  };
  // All payments share HeadId 1, so the running number keeps their keys apart, and the application
  // number alone ties a payment to its application.
  int32_t sequence = 0;
  // The third payment belongs to the next application number; its large amounts would show at once
  // in any sum that took it in.
  for (const Paid& paid : {Paid{number, 60, 10, 5, 2}, Paid{number, 30, 4, 0, 1},
                           Paid{number + 1, 1000, 100, 50, 20}}) {
    Plain(IDTABLEORGRANTPOSTEDPAYMENTLINE, {{u"HeadId", I(1)},
                                            {u"SequenceNumber", I(++sequence)},
                                            {u"ApplicationNumber", I(paid.application)},
                                            {u"GrantAmount", Variant::Double(paid.grant)},
                                            {u"TaxAmount", Variant::Double(paid.tax)},
                                            {u"PersonalAllowanceAmount", Variant::Double(paid.allowance)},
                                            {u"MembershipFee", Variant::Double(paid.fee)}});
  }
  heads = database->Factory<TTableORApplicationHead>();
  // PaymentAmount adds grant, tax and allowance but not the fee: 75 from the first payment and 34
  // from the second give 109. DiffAmount is the head's total plus tax, allowance and fee, less
  // that sum: 122 - 109 = 13.
  const std::pair<const char16_t*, double> expected[] = {
      {u"PaymentAmount", 60 + 10 + 5 + 30 + 4},
      {u"TaxAmount", 14},
      {u"PersonalAllowanceAmount", 5},
      {u"MembershipFee", 3},
      {u"DiffAmount", 100 + 14 + 5 + 3 - 109}};
  // All fields are switched on before the move to the head, so they are worked out when the row is
  // reached.
  for (const auto& [name, value] : expected) heads->Calc(name)->SetActive(true);
  ToHead(id);
  for (const auto& [name, value] : expected) {
    EXPECT_DOUBLE_EQ(heads->Calc(name)->GetAsFloat(), value) << ToUtf8(name);
  }
}

// The cost lines (payment type 1) of the head's own lines add to its total; the first payment
// date is the first line's, in line order, that has one.
TEST_F(GrantApplicationHeads, TheHeadAddsItsCostLinesAndShowsItsFirstPaymentDate) {
  const int32_t id = NewHead(1), other = NewHead(1);
  Edit(id, [](ORApplicationHeadObject& head) { head.TotalAmount()->SetAsFloat(100); });
  const uint32_t march = HeadDay(3, 1);
  const uint32_t april = HeadDay(4, 1);
  const struct {
    int32_t head, typeOfPayment;
    double amount;
    uint32_t paid;
  } lines[] = {{id, 0, 50, 0}, {id, 1, 20, march}, {id, 1, 5, april}, {other, 1, 1000, 1}};
  int32_t sequence = 0;
  for (const auto& l : lines) {
    Plain(IDTABLEORAPPLICATIONLINE, {{u"HeadId", I(l.head)},
                                     {u"SequenceNumber", I(++sequence)},
                                     {u"TypeOfPayment", I(l.typeOfPayment)},
                                     {u"PaymentAmount", Variant::Double(l.amount)},
                                     {u"ActualPaymentDate", Variant::UInt32(l.paid)}});
  }
  heads = database->Factory<TTableORApplicationHead>();
  for (const char16_t* name : {u"CostAmount", u"TotalAmountWithCost", u"FirstPaymentDate"}) {
    heads->Calc(name)->SetActive(true);
  }
  ToHead(id);
  EXPECT_DOUBLE_EQ(heads->Calc(u"CostAmount")->GetAsFloat(), 25);
  // The head's own 100 plus the costs of 25. The grant line's 50 is not in it, since these lines
  // were written without touching the head's total.
  EXPECT_DOUBLE_EQ(heads->Calc(u"TotalAmountWithCost")->GetAsFloat(), 125);
  EXPECT_EQ(heads->Calc(u"FirstPaymentDate")->GetAsDate(), march);
}

TEST_F(GrantApplicationHeads, OpenedWithTheLinkFieldAHeadShowsWhetherFilesAreLinkedToIt) {
  const int32_t linked = NewHead(1), bare = NewHead(1);
  Plain(IDTABLEGEFILELINKS,
        {{u"TableId", I(IDTABLEORAPPLICATIONHEAD)}, {u"TableRecordId", I(linked)}});
  // This link carries the bare head's record id but the table id of the lines, so a look-up by
  // record id alone would wrongly report files for it.
  Plain(IDTABLEGEFILELINKS, {{u"TableId", I(IDTABLEORAPPLICATIONLINE)}, {u"TableRecordId", I(bare)}});
  // The field does not exist until the table is opened with it, so its pointer can be fetched only
  // after the call below.
  EXPECT_EQ(heads->Calc(u"_HasLinkFiles"), nullptr);
  heads->OpenWithLinkFieldsField();
  TvqField* hasLinks = heads->Calc(u"_HasLinkFiles");
  ASSERT_NE(hasLinks, nullptr);
  EXPECT_TRUE(hasLinks->Active());
  EXPECT_EQ(hasLinks->FieldOptions, foFileLink);
  for (const auto& [id, expected] : {std::pair{linked, 1}, std::pair{bare, 0}}) {
    ToHead(id);
    EXPECT_EQ(hasLinks->GetAsInteger(), expected) << id;
  }
}

TEST_F(GrantApplicationHeads, AHeadShowsTheEndOfItsMembersLastDuesLine) {
  const int32_t id = NewHead(1);
  // Head() reads the current row, so the table must stand on the head before its member is copied
  // into the journal line.
  ToHead(id);
  // The line names the member as the head stores it.
  InsertRowInto(tables::ORJournalLineTable(*database),
                {{u"HeadId", I(1)}, {u"SequenceNumber", I(1)},
                 {u"Supporter", Variant::Str(Head().Member()->GetAsString())},
                 {u"DateFrom", Variant::UInt32(HeadDay(1, 1))},
                 {u"DateTo", Variant::UInt32(HeadDay(1, 31))}});
  TvqField* lastDateTo = heads->Calc(u"LastORDateTo");
  lastDateTo->SetActive(true);
  // The move comes after the line is stored and the field switched on, so the value is worked out
  // with both in place.
  ToHead(id);
  EXPECT_EQ(lastDateTo->GetAsDate(), HeadDay(1, 31));
}

TEST_F(GrantApplicationHeads, UnreadCommunicationIsAnyMessageOfTheRowNotReadByStaff) {
  // Set before the table is made anew, as in the work point test, so the new table is built with
  // the control on.
  database->SetGeCtrlNumber(25046, 1);
  heads = database->Factory<TTableORApplicationHead>();
  const int32_t id = NewHead(1), other = NewHead(1);
  const auto message = [&](int32_t recordId, bool read) {
    Plain(IDTABLEGEMESSAGEHEAD, {{u"TableId", I(IDTABLEORAPPLICATIONHEAD)},
                                 {u"TableRecordId", I(recordId)},
                                 {u"ReadByStaff", Variant::Boolean(read)}});
  };
  // The head's own message is read and the unread one belongs to the other head, so false proves
  // that messages are told apart by record.
  message(id, true);
  message(other, false);
  TvqField* unread = heads->Calc(u"UnreadCommunication");
  ToHead(id);
  EXPECT_FALSE(unread->GetAsBoolean());
  message(id, false);
  // Goes to the other head and back, so the row is loaded again after its new message. One unread
  // message is enough, although the first one is read.
  ToHead(other);
  ToHead(id);
  EXPECT_TRUE(unread->GetAsBoolean());
}

}  // namespace
}  // namespace brennic::test
