// The dues-journal utilities over real journal files: which journal duplicates the one being
// entered and how the message says so, a member's posted payment history, and the membership
// rules of a fund that the company database checks through them.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "tables/dues_journal_fixture.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/journal_utils.h"
#include "tables/or/me_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// One member's line of a test journal. Amounts go by position: amounts[0] is written to slot 1,
// the slot of the journal's first fund, and a shorter vector leaves the later slots unset. The
// dates match the default period of a journal, so a test gives them only when the line must lie in
// another month.
struct UtilsLine {
  const char16_t* member;
  std::vector<double> amounts;  // by slot
  int32_t dateFrom = JournalDay(2024, 5, 1), dateTo = JournalDay(2024, 5, 31);
};

// The tests fill this by position, so a field put in the middle would shift the values of the
// brace lists below. For example, {true, u"3", 300, {u"F1"}, {}, 41} is a posted journal of
// workplace 3 with total 300, one fund, no lines and batch 41, which keeps the default types and
// membership company.
struct UtilsJournal {
  bool posted;
  const char16_t* workplace;
  double total;
  std::vector<const char16_t*> funds;  // by slot
  std::vector<UtilsLine> lines;
  int32_t batch = 0;
  int32_t headType = 0, createType = 0;
  const char16_t* membershipCompany = u"VR";
};

// The dues-journal files with what the company database's membership check reads besides; the
// clock stands at noon on 15 June 2024.
class DuesJournalUtils : public PlannedCompanyTest {
 protected:
  DuesJournalUtils()
      : PlannedCompanyTest({u"ORJHEAD",  u"ORPJHEAD", u"ORJLINE",  u"ORPJLINE", u"DOFUNDS",
                            u"ARCUST",   u"ARWORKPL", u"NATION",   u"GEMEMO",   u"MEMBCOMP",
                            u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"GELINKS",  u"ORMEMSHP",
                            u"CRATLNK",  u"ARCONTCT", u"GENUMBER", u"ORJKLOG",  u"STETTARF",
                            u"ORJCALC",  u"MEPHEAD",  u"MEPLINE",  u"MEPLEXT",  u"MEPPHEAD",
                            u"MEPPLINE", u"MEPPLEXT", u"MEFUNDS",  u"MEFUNDAU"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {}

  // Opens a journal table over either the unposted or the posted file. The same class serves both:
  // the posted set-up with postedId comes first, before the table gets its database and is opened.
  // For an unposted table postedId is not used, so a caller may pass 0.
  template <class T>
  std::unique_ptr<T> JournalTable(bool posted, int32_t postedId) {
    auto table = std::make_unique<T>();
    if (posted) SetUpPostedJournalTable(*table, postedId);
    table->DoSkipLookupAndCalcFields = true;
    table->SetDatabase(database.get());
    table->Open();
    return table;
  }
  // The journal's RecordId.
  int32_t Journal(const char16_t* employer, const UtilsJournal& journal,
                  int32_t period = JournalDay(2024, 5, 1)) {
    auto heads = JournalTable<TTableORJournalHead>(journal.posted, IDTABLEORPOSTEDJOURNALHEAD);
    // Lets the head keep the batch number given by the test, which the messages about posted
    // journals quote, as in number 41.
    heads->BatchIdPreset = true;
    heads->Insert();
    ORJournalHeadObject& head = *heads->Obj();
    head.Customer()->SetAsString(employer);
    head.WorkplaceId()->SetAsString(journal.workplace);
    head.MembershipCompany()->SetAsString(journal.membershipCompany);
    head.JournalDate()->SetAsDate(static_cast<uint32_t>(period));
    head.DateFrom()->SetAsDate(static_cast<uint32_t>(period));
    head.DateTo()->SetAsDate(static_cast<uint32_t>(period + 30));
    // The total is stored as given and is not summed from the lines, so a journal can have total
    // 300 with no lines or with a single line of 150.
    head.TotalAmount()->SetAsFloat(journal.total);
    head.BatchId()->SetAsInteger(journal.batch);
    head.JournalHeadType()->SetAsInteger(journal.headType);
    head.JournalCreateType()->SetAsInteger(journal.createType);
    for (size_t i = 0; i < journal.funds.size(); ++i) {
      // Fund slots count from 1 while the vector counts from 0, as with the line amounts below;
      // that shift keeps funds[i] and amounts[i] in the same slot.
      heads->GetFundId(static_cast<int32_t>(i + 1))->SetAsString(journal.funds[i]);
    }
    heads->Post();
    const int32_t id = head.RecordId()->GetAsInteger();
    auto lines = JournalTable<TTableORJournalLine>(journal.posted, IDTABLEORPOSTEDJOURNALLINE);
    for (const UtilsLine& line : journal.lines) {
      lines->Insert();
      lines->Obj()->HeadId()->SetAsInteger(id);
      lines->Obj()->Supporter()->SetAsString(line.member);
      lines->Obj()->DateFrom()->SetAsDate(static_cast<uint32_t>(line.dateFrom));
      lines->Obj()->DateTo()->SetAsDate(static_cast<uint32_t>(line.dateTo));
      for (size_t i = 0; i < line.amounts.size(); ++i) {
        lines->SetFundsAmount(static_cast<int32_t>(i + 1), line.amounts[i]);
      }
      lines->Post();
    }
    return id;
  }
  std::unique_ptr<TDuesJournalUtils> Utils() {
    auto utils = std::make_unique<TDuesJournalUtils>();
    utils->Init(*database);
    return utils;
  }

  // Holds today still for the checks that look back from it. IsMemberInMembershipCompany considers
  // the last six months, so with the real clock the payments of May 2024 would drop out of its
  // reach.
  test_support::PinnedClock clock;
};

TEST_F(DuesJournalUtils, FindsTheJournalThatDuplicatesTheOneBeingEntered) {
  const std::vector<UtilsLine> lines = {{u"M1", {100, 50}}, {u"M2", {150, 0}}};
  // The journal being entered: member M1 pays 100 to F1 and 50 to F2, and M2 pays 150 to F1, 300
  // in all. The cases vary the other journals against it.
  const UtilsJournal current{false, u"1", 300, {u"F1", u"F2"}, lines};
  struct Case {
    const char* name;
    std::vector<UtilsJournal> others;
    bool checkLines, checkUnposted;
    const char16_t* message;                   // empty: no duplicate
    std::vector<UtilsLine> currentLines = {};  // none: lines
  };
  // Amounts are matched by fund and not by slot: with the funds as F2, F1 the line {0, 150} still
  // means 150 to F1. The comparison starts from the lines of the other journal. One holding only
  // M2's 150 counts as the same although M1's line has no counterpart in it, while a line of M3,
  // whom the current journal lacks, rules it out. A fund missing on one side matters only when
  // something is paid to it.
  const Case cases[] = {
      {"an unposted journal of another workplace with the total",
       {{false, u"2", 300, {u"F9"}, {}}},
       false,
       true,
       u"Til er óuppfærð skilagrein fyrir sama launagreiðanda, aðildarfélag og tímabil með sömu "
       u"upphæð."},
      {"a total within 0.0001",
       {{false, u"2", 300.00005, {u"F9"}, {}}},
       false,
       true,
       u"Til er óuppfærð skilagrein fyrir sama launagreiðanda, aðildarfélag og tímabil með sömu "
       u"upphæð."},
      {"another total", {{false, u"2", 300.01, {u"F1"}, {}}}, false, true, u""},
      {"an unposted journal with the same lines, its funds in other slots",
       {{false, u"1", 300, {u"F2", u"F1"}, {{u"M2", {0, 150}}, {u"M1", {50, 100}}}}},
       true,
       true,
       u"Til er óuppfærð skilagrein sem er nákvæmlega eins og þessi."},
      {"unposted journals are not looked at", {{false, u"2", 300, {u"F1"}, {}}}, false, false, u""},
      {"a posted journal with the total",
       {{true, u"3", 300, {u"F1"}, {}, 41}},
       false,
       false,
       u"Uppfærð skilagrein númer 41 er með sömu upphæð, sama launagreiðanda, aðildarfélag og "
       u"tímabil."},
      {"a posted journal with the same lines, after an unposted one whose lines differ",
       {{false, u"2", 300, {u"F1", u"F2"}, {{u"M1", {100, 50}}, {u"M2", {140, 10}}}},
        {true, u"3", 300, {u"F1", u"F2"}, lines, 42}},
       true,
       true,
       u"Uppfærð skilagrein númer 42 er nákvæmlega eins og þessi."},
      {"a line of a member the journal does not have",
       {{false, u"2", 300, {u"F1", u"F2"}, {{u"M3", {100, 50}}}}},
       true,
       true,
       u""},
      {"a journal lacking a fund the current one pays",
       {{false, u"2", 300, {u"F1"}, {{u"M1", {150}}, {u"M2", {150}}}}},
       true,
       true,
       u""},
      {"a journal lacking a fund the current one pays nothing to",
       {{false, u"2", 300, {u"F1"}, {{u"M2", {150}}}}},
       true,
       true,
       u"Til er óuppfærð skilagrein sem er nákvæmlega eins og þessi."},
      {"a journal paying a fund the current one does not have",
       {{false, u"2", 300, {u"F1", u"F2", u"F3"}, {{u"M2", {150, 0, 5}}}}},
       true,
       true,
       u"",
       {{u"M2", {150, 0, 5}}}},
      {"a journal with a fund the current one does not have, paying nothing to it",
       {{false, u"2", 300, {u"F1", u"F2", u"F3"}, {{u"M2", {150, 0, 0}}}}},
       true,
       true,
       u"Til er óuppfærð skilagrein sem er nákvæmlega eins og þessi.",
       {{u"M2", {150, 0}}}},
      {"a head of type 1 and one made by the third kind",
       {{false, u"2", 300, {u"F1"}, {}, 0, 1}, {true, u"2", 300, {u"F1"}, {}, 43, 0, 3}},
       false,
       true,
       u""},
      {"another membership company",
       {{false, u"2", 300, {u"F1"}, {}, 0, 0, 0, u"EF"}},
       false,
       true,
       u""},
  };
  int employer = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets an employer of its own, from 101 up, because the journals of earlier cases
    // stay in the files and would otherwise be found as duplicates.
    const String number = IntToStr(++employer);
    UtilsJournal currentOfCase = current;
    if (!c.currentLines.empty()) currentOfCase.lines = c.currentLines;
    // The current journal is itself stored as an unposted one, and its id is passed on so that the
    // search can leave it out.
    const int32_t currentId = Journal(number.c_str(), currentOfCase);
    for (const UtilsJournal& other : c.others) Journal(number.c_str(), other);
    auto utils = Utils();
    // Starts with text in it to show that the call replaces the message, also when there is no
    // duplicate and the result must be empty.
    String error = u"earlier text";
    // A message whose first character is the terminating zero is empty, which stands for no
    // duplicate; the expected result is thus derived from the message, and the two can't disagree
    // within a case.
    EXPECT_EQ(utils->ORJournalExists(error, number, u"1", u"202405", u"VR", 300, currentId,
                                     c.checkLines, c.checkUnposted),
              *c.message != 0);
    EXPECT_EQ(error, c.message);
  }
}

TEST_F(DuesJournalUtils, NeverReportsTheJournalItselfNorOneWhenTheCurrentIsMissing) {
  const int32_t currentId = Journal(u"200", {false, u"1", 300, {u"F1"}, {}});
  auto utils = Utils();
  String error;
  // The only journal of employer 200 is the current one, which has the same total, membership
  // company and period as asked for, so just the exclusion by id keeps it from being reported.
  EXPECT_FALSE(
      utils->ORJournalExists(error, u"200", u"1", u"202405", u"VR", 300, currentId, false, true));
  // Now there is a real duplicate, in workplace 2 with the same total. The next call still finds
  // nothing, because no journal has the id 99999 given as the current one.
  Journal(u"200", {false, u"2", 300, {u"F1"}, {}});
  EXPECT_FALSE(
      utils->ORJournalExists(error, u"200", u"1", u"202405", u"VR", 300, 99999, false, true));
  EXPECT_EQ(error, u"");
  try {
    // A period must be a year and month in digits, like 202405. Anything else raises an exception
    // that quotes the text, and is not treated as a period without journals.
    utils->ORJournalExists(error, u"200", u"1", u"2024x1", u"VR", 300, currentId, false, true);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tímabilið \"2024x1\" er ekki á réttu formi");
  }
}

TEST_F(DuesJournalUtils, APostedPaymentHistoryHasOneEntryPerPeriodFundEmployerAndType) {
  InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                {{u"FundCode", S(u"F1")}, {u"XMLFundID", I(1)}});
  InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                {{u"FundCode", S(u"FAM")}, {u"XMLFundID", I(8)}});
  InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                {{u"FundCode", S(u"SUP")}, {u"XMLFundID", I(9)}});
  // The third amount belongs to a slot for which the journal below names no fund; being zero, it
  // adds no entry.
  const UtilsLine may{u"M1", {100, 30, 0}};
  Journal(u"500", {true, u"1", 130, {u"F1", u"fam"}, {may}, 1});
  Journal(u"500", {true, u"2", 20, {u"F1"}, {{u"M1", {20}}}, 2});
  // An excepted employer's line: once, under the first fund's type, with its first amount.
  Journal(u"600", {true, u"1", 70, {u"F2", u"F3"}, {{u"M1", {0, 40, 30}}}, 3, 0, 0, u"EF"});
  // This journal's head is in May like the others, but its line is for January, before the 1 March
  // from which the history is asked for. The 9 must not be added to F1, so it is the line's dates
  // that decide.
  Journal(
      u"500",
      {true, u"1", 9, {u"F1"}, {{u"M1", {9}, JournalDay(2024, 1, 1), JournalDay(2024, 1, 31)}}, 4});
  auto utils = Utils();
  const std::unique_ptr<TFundInfoList> history = utils->GetORPostedPaymentHistory(
      u"M1", u"F1,FAM", JournalDay(2024, 3, 1), JournalDay(2024, 6, 30), u"600");
  struct Entry {
    const char16_t* fund;
    int32_t type;
    const char16_t* customer;
    const char16_t* company;
    double amount;
  };
  // F1 adds up two journals of employer 500, 100 + 20 = 120. The 30 paid to fam, a fund of type 8,
  // is expected under SUP, the fund of type 9. Employer 600 paid 0 to F2 and 40 to F3, so its
  // entry is F3 with 40, carrying the type of F1, the first fund asked for.
  const Entry expected[] = {
      {u"F1", 1, u"500", u"VR", 120},
      {u"F3", 1, u"600", u"EF", 40},
      {u"SUP", 9, u"500", u"VR", 30},
  };
  ASSERT_EQ(history->Count(), 3);
  for (int32_t i = 0; i < history->Count(); ++i) {
    const TFundInfo& entry = history->GetFundInfo(i);
    SCOPED_TRACE(ToUtf8(entry.FundCode));
    EXPECT_EQ(entry.FundCode, expected[i].fund);
    EXPECT_EQ(entry.SALType, expected[i].type);
    // Looks for the number anywhere within the text, so the entry may hold more than the bare
    // number.
    EXPECT_NE(entry.Customer.find(expected[i].customer), String::npos);
    EXPECT_EQ(entry.MembershipCompany, expected[i].company);
    EXPECT_EQ(entry.MembCompFundCode, String(expected[i].company) + u"_" + expected[i].fund);
    EXPECT_DOUBLE_EQ(entry.Amount, expected[i].amount);
    EXPECT_EQ(entry.DateFrom, JournalDay(2024, 5, 1));
  }
  // Blanks around the employer are ignored, but the fund must be written as in the journal's slot:
  // fam is found and FAM, in the next check, is not.
  EXPECT_TRUE(utils->HasCustomerPaidForMember(u" 500 ", u"M1", u"fam", JournalDay(2024, 5, 1),
                                              JournalDay(2024, 5, 31)));
  EXPECT_FALSE(utils->HasCustomerPaidForMember(u"500", u"M1", u"FAM", JournalDay(2024, 5, 1),
                                               JournalDay(2024, 5, 31)));
  // F2 has a slot in the journal of employer 600, but the amount there is 0, which does not count
  // as having paid.
  EXPECT_FALSE(utils->HasCustomerPaidForMember(u"600", u"M1", u"F2", JournalDay(2024, 5, 1),
                                               JournalDay(2024, 5, 31)));
  // The latest entry of the last six months, by its end and then its fund type, is of VR.
  EXPECT_TRUE(utils->IsMemberInMembershipCompany(u"M1", u"vr"));
  EXPECT_FALSE(utils->IsMemberInMembershipCompany(u"M1", u"EF"));
  EXPECT_FALSE(utils->IsMemberInMembershipCompany(u"M9", u"VR"));
}

TEST_F(DuesJournalUtils, AFundsMembershipRulesAreCheckedOnThePostedPayments) {
  // Stores a fund with the number of months a member must have paid, in sequence and in total.
  // Zero for both means that no payment is required.
  auto fund = [&](const char16_t* code, int32_t inSequence, int32_t total) {
    InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                  {{u"FundCode", S(code)},
                   {u"XMLFundID", I(4)},
                   {u"MembershipMonthPayedInSequence", I(inSequence)},
                   {u"MembershipMonthPayedTotal", I(total)}});
  };
  fund(u"FREE", 0, 0);
  fund(u"TWO", 2, 2);
  fund(u"SIX", 6, 6);
  // M1 pays to both funds for April, May and June, which is enough for TWO and too little for SIX.
  // The heads all keep the default period of May and only the lines move from month to month. A
  // line ending on the 28th still counts for its month.
  for (int month = 4; month <= 6; ++month) {
    Journal(u"500", {true,
                     u"1",
                     10,
                     {u"TWO", u"SIX"},
                     {{u"M1", {10, 10}, JournalDay(2024, month, 1), JournalDay(2024, month, 28)}},
                     month});
  }
  // The company database's own check, through the utilities it makes.
  struct Case {
    const char16_t* member;
    const char16_t* fund;
    bool meets;
  };
  const Case cases[] = {
      {u"M9", u"FREE", true},
      {u"M1", u"TWO", true},
      {u"M9", u"TWO", false},
      {u"M1", u"SIX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.member) + u" " + c.fund));
    EXPECT_EQ(database->ORCheckMembershipRules(c.member, c.fund), c.meets);
  }
  auto utils = Utils();
  // A fund that is not on file raises an exception, even though M1 meets the rules of TWO, the
  // other fund in the list.
  EXPECT_THROW(utils->CheckORMembershipRules(u"M1", u" NONE ,TWO", 0, 0), Exception);
}

TEST_F(DuesJournalUtils, AFundsSlotEndsAtTheFirstEmptySlot) {
  auto heads = JournalTable<TTableORJournalHead>(false, 0);
  struct Case {
    std::vector<const char16_t*> funds;
    const char16_t* fund;
    int32_t slot, headSlot;
  };
  // Both lookups ignore case, so f2 is found in slot 2. They differ on a gap: with slot 1 empty
  // and F2 in slot 2, FundIndex stops at the gap and gives -1, while FundSlot goes on and gives 2.
  const Case cases[] = {
      {{u"F1", u"F2"}, u"f2", 2, 2},
      {{u"", u"F2"}, u"F2", -1, 2},
      {{u"F1"}, u"F3", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.fund));
    heads->Insert();
    for (size_t i = 0; i < c.funds.size(); ++i) {
      heads->GetFundId(static_cast<int32_t>(i + 1))->SetAsString(c.funds[i]);
    }
    EXPECT_EQ(TDuesJournalUtils::FundIndex(c.fund, *heads), c.slot);
    EXPECT_EQ(heads->FundSlot(c.fund, false), c.headSlot);
    // Drops the record without storing it, so the next case starts from a new one with no funds
    // left over from this case.
    heads->Cancel();
  }
}

TEST_F(DuesJournalUtils, TheMemberFileTablesOpenOnceOnTheDatabaseAndOutliveTheUtilities) {
  {
    auto utils = Utils();
    // The return type is spelled out because a lambda without it would return by value, and the
    // address comparison below needs the very table that the utilities hold.
    const std::vector<std::pair<const char*, std::function<TvqTable&()>>> accessors = {
        {"posted heads", [&]() -> TvqTable& { return utils->TableMePostedPaymentHeadLookup(); }},
        {"posted lines", [&]() -> TvqTable& { return utils->TableMePostedPaymentLineLookup(); }},
        {"posted extra lines",
         [&]() -> TvqTable& { return utils->TableMePostedPaymentExtraLineLookup(); }},
        {"heads", [&]() -> TvqTable& { return utils->TableMePaymentHeadLookup(); }},
        {"lines", [&]() -> TvqTable& { return utils->TableMePaymentLineLookup(); }},
        {"extra lines", [&]() -> TvqTable& { return utils->TableMePaymentExtraLineLookup(); }},
        {"automatic codes", [&]() -> TvqTable& { return utils->TableMEFundAutomaticCode(); }},
        {"funds", [&]() -> TvqTable& { return utils->TableMEFund(); }},
    };
    for (const auto& [name, accessor] : accessors) {
      SCOPED_TRACE(name);
      TvqTable& first = accessor();
      EXPECT_TRUE(first.Active());
      EXPECT_EQ(first.Database(), database.get());
      // A second call must give the same object, not a new table opened over the same file.
      EXPECT_EQ(&accessor(), &first);
    }
  }
  // The tables stay with the database, which frees them after the utilities are gone without
  // reaching back into them (the address sanitizer sees a write into the freed utilities).
  database.reset();
}

}  // namespace
}  // namespace brennic::test
