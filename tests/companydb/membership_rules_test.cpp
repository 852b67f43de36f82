// The member-organisation services that compute: the lottery's legal draws and renewal amounts,
// the dates a fund's membership rules are checked between (through a recording stand-in for the
// journal utilities), suggested grant amounts, membership sub-groups and numbers, the module's
// two writers and whether dues journals become general-ledger journals.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "companydb/answers.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/or_journal_utils.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/paths_manager.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/values/generated/value_objects.h"
#include "support/field_values.h"
#include "support/packed_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/or/fund_info_list.h"

namespace brennic::test {
namespace {

// Company setting that stops ledger booking: at 1 both answers of the last test turn to no,
// whatever else is set.
constexpr int32_t kSkipGLBooking = 24690;

using test_support::At;
using test_support::S;
using test_support::I;
Variant Double(double value) { return Variant::Double(value); }

// Kept outside the utilities object, which the database gets as an owned object and may drop after
// use. The dates start at -1 so that a recorded 0, which the test on F12 expects, differs from
// never having been asked.
struct RecordedCheck {
  int calls = 0;
  bool initialised = false;
  String ssNumber, fundCodes;
  int32_t dateFrom = -1, dateTo = -1;
};

// Records what the membership-rules check is asked and answers true.
class RecordingJournalUtils : public TOrJournalUtils {
 public:
  // Holds only a reference, so the record has to outlive the utilities object.
  explicit RecordingJournalUtils(RecordedCheck& record) : fRecord(record) {}
  void Init(TvqDefaultDatabase&) override { fRecord.initialised = true; }
  bool CheckORMembershipRules(const String& ssNumber, const String& fundCodes, int32_t dateFrom,
                              int32_t dateTo) override {
    ++fRecord.calls;
    fRecord.ssNumber = ssNumber;
    fRecord.fundCodes = fundCodes;
    fRecord.dateFrom = dateFrom;
    fRecord.dateTo = dateTo;
    return true;
  }
  // Needed to make the class complete; an empty history is enough, since the tests here look only
  // at the rules check.
  std::unique_ptr<TFundInfoList> GetORPostedPaymentHistory(const String&, const String&, int32_t,
                                                           int32_t, const String&) override {
    return std::make_unique<TFundInfoList>();
  }

 private:
  RecordedCheck& fRecord;
};

// Fixture whose helpers each write one kind of row: lottery draws, funds, grants and a member
// group with its sub-groups. A test stores only what it needs, so some lookups can first be tried
// on empty tables.
class MembershipRules : public PlannedCompanyTest {
 protected:
  MembershipRules()
      : PlannedCompanyTest({u"ORLTDRAW", u"DOFUNDS", u"ORGRANT", u"ORGRHEAD", u"ORGRLINE",
                            u"ORGRLINK", u"ORMEMSHP", u"ARCUST", u"ORAPHEAD", u"STETTARF",
                            u"MEMBCOMP", u"CURHEADS", u"GEDEFREC", u"GEDEFHEA",
                            u"GENUMBER"}) {}

  // The id has to begin with year and month, such as 202403, because the lookups read the month of
  // a draw from it. It also serves as the description.
  void Draw(const char16_t* id, TDateTime date, double amount, double curAmount = 0) {
    InsertRowInto(tables::ORLotteryDrawTable(*database),
                  {{u"LotteryDrawId", S(id)},
                   {u"Description", S(id)},
                   {u"DrawDate", Double(date)},
                   {u"RenewalAmount", Double(amount)},
                   {u"RenewalCurAmount", Double(curAmount)}});
  }
  // The three numbers decide the period in which membership is checked, and aliases is a
  // comma-separated list of further fund codes checked along with this one.
  void Fund(const char16_t* code, int32_t inSequence, int32_t total, int32_t variation,
            const char16_t* aliases = u"") {
    InsertRowInto(tables::DoFundTable(*database),
                  {{u"FundCode", S(code)},
                   {u"MembershipMonthPayedInSequence", I(inSequence)},
                   {u"MembershipMonthPayedTotal", I(total)},
                   {u"MembershipVariation", I(variation)},
                   {u"AliasFundCodes", S(aliases)}});
  }
  // The rule number selects how ratio and minimum are applied. A maximum of 0 sets no upper limit.
  // The fund is F1 for every grant, so lookups have to ask for F1.
  void Grant(const char16_t* grant, int32_t rule, double ratio, double minimum, double maximum) {
    InsertRowInto(tables::ORGrantTable(*database), {{u"FundCode", S(u"F1")},
                                                    {u"Grant", S(grant)},
                                                    {u"GrantAmountRestrictions", I(rule)},
                                                    {u"GrantAmountRestrictionRatio", Double(ratio)},
                                                    {u"GrantAmountRestrictionMin", Double(minimum)},
                                                    {u"GrantMaxAmount", Double(maximum)}});
  }
  // Group G1 of type 11 with sub-groups 7 (a labour-union number) and 8 (none); members M1 in 7,
  // M2 in 8 and M3 in both.
  void MembershipGroup() {
    TvqDefaultDatabase& db = *database;
    const int32_t head =
        InsertRowInto(tables::ORGroupheadTable(db), {{u"GroupType", I(11)}, {u"Group", S(u"G1")}});
    // One counter runs through both loops: the lines take 1 and 2 and the links go on from 3 to 6.
    int32_t sequence = 0;
    // The line ids 31 and 32 are what members are linked by, while 7 and 8 are the sub-group codes
    // the lookups answer with.
    for (const auto& [lineId, subGroup] : {std::pair{31, u"7"}, {32, u"8"}}) {
      InsertRowInto(tables::ORGrouplineTable(db), {{u"HeadId", I(head)},
                                                   {u"SequenceNumber", I(++sequence)},
                                                   {u"LineId", I(lineId)},
                                                   {u"SubGroup", S(subGroup)},
                                                   {u"Description", S(u"Hópur")}});
    }
    for (const auto& [member, lineId] :
         {std::pair{u"M1", 31}, {u"M2", 32}, {u"M3", 31}, {u"M3", 32}}) {
      InsertRowInto(tables::ORGrouplinkTable(db), {{u"HeadId", I(head)},
                                                   {u"SequenceNumber", I(++sequence)},
                                                   {u"LineId", I(lineId)},
                                                   {u"Member", S(member)}});
    }
    // The labour union number 7 equals the code of the first sub-group, which is how a member of
    // it is led to MC7. Nothing is registered for 8.
    InsertRowInto(tables::MembershipCompanyTable(db),
                  {{u"Number", S(u"MC7")}, {u"LaborUnionNumber", I(7)}});
    // Names the group used when a lookup is given an empty one. Until this is set, such lookups
    // find nothing.
    db.SetGeCtrlString(kMembershipCompanyGroup, u"G1");
  }
};

// A month's first draw is the legal one as long as it lies ahead; otherwise the search moves to
// the next month. Asked on 10 March, the draw of 5 March has passed and 20 March is not a first
// draw, so the answer is 202404A. Equality counts as passed: asked at the very moment of the draw
// of 5 March, the answer is the same.
TEST_F(MembershipRules, TheLegalDrawIsTheNextFirstDrawOfAMonth) {
  TvqDefaultDatabase& db = *database;
  Draw(u"202403A", At(2024, 3, 5), 1000, 10);
  Draw(u"202403B", At(2024, 3, 20), 2000, 20);
  Draw(u"202404A", At(2024, 4, 4), 3000, 30);
  Draw(u"202405A", At(2024, 5, 5), 4000);
  Draw(u"202406A", At(2024, 6, 1), 5000);
  Draw(u"202406B", At(2024, 6, 2), 6000);
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // Amounts are turned into text so that draw ids, messages and amounts fit one table. For 202403B
  // the amount is that of 202403A, the first draw of its month. The id 202402X is not stored, yet
  // its month can be read, and 0 shows that the search does not slide on into March.
  const Case cases[] = {
      {"after the month's first draw: the next month's first",
       [&] { return db.ORLotteryNextLegalDraw(At(2024, 3, 10), false); }, u"202404A"},
      {"before the month's first draw: that draw",
       [&] { return db.ORLotteryNextLegalDraw(At(2024, 3, 1), false); }, u"202403A"},
      {"on the date of the month's first draw",
       [&] { return db.ORLotteryNextLegalDraw(At(2024, 3, 5), false); }, u"202404A"},
      {"a draw at the very start of the next month is passed over for a later one of it",
       [&] { return db.ORLotteryNextLegalDraw(At(2024, 5, 10), false); }, u"202406B"},
      {"no draws in the month or the next",
       [&] { return db.ORLotteryNextLegalDraw(At(2024, 9, 10), false); }, u""},
      {"no draws raises with the date and time when asked",
       [&] { return RaisedMessage([&] { db.ORLotteryNextLegalDraw(At(2024, 9, 10, 8), true); }); },
       u"Enginn færsla fannst í útdráttarskrá \"" +
           FromAnsi(DateTimeToLocaleStr(false, At(2024, 9, 10, 8))) + u"\" er ekki til."},
      {"a draw's text", [&] { return db.ORLotteryLegalDrawText(u"202403B"); }, u"202403B"},
      {"a missing draw's amount", [&] { return FloatToStr(db.ORLotteryLegalDrawAmount(u"X")); },
       u"0"},
      {"the first draw's amount of the draw's month",
       [&] { return FloatToStr(db.ORLotteryFirstDrawAmount(u"202403B", false)); }, u"1000"},
      {"the first draw's amount in currency",
       [&] { return FloatToStr(db.ORLotteryFirstDrawAmount(u"202403B", true)); }, u"10"},
      {"a month without draws has none though later months do",
       [&] { return FloatToStr(db.ORLotteryFirstDrawAmount(u"202402X", false)); }, u"0"},
      {"by a packed date of the month",
       [&] { return FloatToStr(db.ORLotteryFirstDrawAmount(PackDateRec(2024, 4, 17), false)); },
       u"3000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// From 10 March the search leaves the March draw behind and meets an id whose month is XX. That
// cannot become a number, so the error reaches the caller instead of the draw being skipped.
TEST_F(MembershipRules, ADrawIdWithoutAMonthEndsTheWalkWithAConversionError) {
  Draw(u"202403", At(2024, 3, 5), 1000);
  Draw(u"2024XX", At(2024, 4, 2), 1000);
  Draw(u"202404", At(2024, 4, 4), 1000);
  EXPECT_THROW(database->ORLotteryNextLegalDraw(At(2024, 3, 10), false), EConvertError);
  // The range is given up even when the search ends in an error, so the shared draw table is not
  // left showing only some of its rows.
  EXPECT_FALSE(tables::ORLotteryDrawTable(*database).RangeStartActive());
}

// Four questions are asked and only the two on stored funds reach the journal utilities. The
// recording class stands in for them, so the test sees the dates and codes worked out before the
// check and not the check itself.
TEST_F(MembershipRules, TheRulesAreCheckedBetweenTheFundsDates) {
  TvqDefaultDatabase& db = *database;
  // The period is counted back from the current month, so the expected dates hold only while the
  // clock stands in May 2024.
  const test_support::PinnedClock clock(At(2024, 5, 15, 12));
  // Six months plus a variation of one go back seven months from 1 May 2024, which gives 1 October
  // 2023. The end is the first day of the current month and not the pinned day.
  Fund(u"F6", 6, 6, 1, u"F7,F8");
  // Six months in sequence but twelve in total: for such a fund the check starts from date 0, so
  // the whole history counts.
  Fund(u"F12", 6, 12, 1);
  // The union's code 7 matches the labour union number of MC7 below. Together the two rows make
  // this SSNumber that of a registered membership company.
  InsertRowInto(tables::StettarfelogTable(db),
                {{u"SSNumber", S(u"5501012020")}, {u"Code", S(u"7")}});
  InsertRowInto(tables::MembershipCompanyTable(db),
                {{u"Number", S(u"MC7")}, {u"LaborUnionNumber", I(7)}});
  RecordedCheck record;
  // Replaces the real utilities. A new object is made whenever the factory runs, and all of them
  // write to the one record, so calls adds up over the whole test.
  db.SetOrJournalUtilsFactory([&] { return std::make_unique<RecordingJournalUtils>(record); });
  EXPECT_TRUE(db.ORCheckMembershipRules(u"0101302989", u"F6"));
  EXPECT_TRUE(record.initialised);
  // The fund's own code comes first, followed by its aliases; a fund without aliases passes just
  // its own code.
  EXPECT_EQ(record.fundCodes, u"F6,F7,F8");
  EXPECT_EQ(record.dateFrom, static_cast<int32_t>(PackDateRec(2023, 10, 1)));
  EXPECT_EQ(record.dateTo, static_cast<int32_t>(PackDateRec(2024, 5, 1)));
  EXPECT_TRUE(db.ORCheckMembershipRules(u"0101302989", u"F12"));
  EXPECT_EQ(record.fundCodes, u"F12");
  EXPECT_EQ(record.dateFrom, 0);
  // A missing fund and a union registered as a membership company are answered without it.
  EXPECT_FALSE(db.ORCheckMembershipRules(u"0101302989", u"F99"));
  // The same missing fund was refused just above for a person, so the union itself is what makes
  // this answer yes.
  EXPECT_TRUE(db.ORCheckMembershipRules(u"5501012020", u"F99"));
  EXPECT_EQ(record.calls, 2);
}

// Rule 2 takes the ratio of what exceeds the minimum: (30000 - 10000) * 50% = 10000, which G2MAX
// cuts to its maximum of 8000. An application of 9000 lies below the minimum and gives 0. Rule 1
// takes the ratio of the whole amount, 15000, and rule 0 suggests the amount itself. An unknown
// rule or grant gives 0.
TEST_F(MembershipRules, AGrantSuggestsItsShareOfTheApplication) {
  TvqDefaultDatabase& db = *database;
  // Suggested amounts come out in whole units here: under G0 the 1234.5 applied for becomes 1235.
  AddCurrency(db.LocalCurrency(), 0);
  Grant(u"G2", 2, 50, 10000, 0);
  Grant(u"G2MAX", 2, 50, 10000, 8000);
  Grant(u"G1", 1, 50, 10000, 0);
  Grant(u"G0", 0, 0, 0, 0);
  Grant(u"G9", 9, 50, 0, 0);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G2", 30000), 10000);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G2MAX", 30000), 8000);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G2", 9000), 0);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G1", 30000), 15000);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G0", 1234.5), 1235);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"G9", 30000), 0);
  EXPECT_EQ(db.GetORGrantSuggestedAmount(u"F1", u"NONE", 30000), 0);
}

// Begins with empty tables and fills them step by step, so the answers for nothing stored come
// first and the order of the lines matters.
TEST_F(MembershipRules, MembershipSubGroupsAndNumbers) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.OrMembershipNextMemberShipNumber(), u"1");
  InsertRowInto(tables::ORMemberShipTable(db), {{u"MembershipNumber", S(u"A-0099")}});
  // Stored after A-0099 but lower. The next number, A-0100, therefore follows the highest number
  // and not the latest row, and it keeps the prefix and the four digits.
  InsertRowInto(tables::ORMemberShipTable(db), {{u"MembershipNumber", S(u"A-0050")}});
  EXPECT_EQ(db.OrMembershipNextMemberShipNumber(), u"A-0100");
  EXPECT_EQ(db.OrMembershipSubGroupFromSetup(u"M1", u"", false), u"");
  MembershipGroup();
  // An empty group stands for the one named in the setting. With false the answer is the bare
  // code, with true the code in brackets followed by the description.
  EXPECT_EQ(db.OrMembershipSubGroupFromSetup(u"M1", u"", false), u"7");
  EXPECT_EQ(db.OrMembershipSubGroupFromSetup(u"M2", u"G1", true), u"[8] Hópur");
  EXPECT_EQ(db.OrMembershipSubGroupFromSetup(u"M9", u"", false), u"");
  EXPECT_EQ(db.OrMembershipFromMembershipCompanyGroupHeadSetup(u"M1"), u"MC7");
  // Sub-group 8 has no membership company, so its own code is the answer instead of an empty one.
  EXPECT_EQ(db.OrMembershipFromMembershipCompanyGroupHeadSetup(u"M2"), u"8");
  std::unique_ptr<StringList> list;
  db.OrMembershipSubGroupsFromSetup(u"M3", list, u"NOGROUP", false);
  // With an unknown group no list is made, so a caller who passed an empty pointer has to check it
  // before use.
  EXPECT_EQ(list, nullptr);
  db.OrMembershipSubGroupsFromSetup(u"M3", list, u"", false);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Text(), u"7\n8\n");
  // The list of the earlier call is passed in again and holds only the new answer afterwards, so
  // it is emptied before being filled. Here true gives the description alone, without the code in
  // brackets.
  db.OrMembershipSubGroupsFromSetup(u"M1", list, u"", true);
  EXPECT_EQ(list->Text(), u"Hópur\n");
  EXPECT_FALSE(tables::ORGrouplinkTable(db).RangeStartActive());
}

// Points are lowered for the members linked to the rule's sub-group: M1 goes from 10 to 7.5 and
// M2, in the other sub-group, keeps 10. The status writer changes one application, found by its
// record id.
TEST_F(MembershipRules, TheWritersLowerPointsAndChangeAStatus) {
  TvqDefaultDatabase& db = *database;
  MembershipGroup();
  InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"M1")}, {u"Points", Double(10)}});
  InsertRowInto(tables::ARCustomerTable(db), {{u"Number", S(u"M2")}, {u"Points", Double(10)}});
  ORMemberPointCalcRulesValueObject rule;
  // This is the line id of the sub-group in the group, not its code 7.
  rule.SubGroupID = 31;
  rule.RuleValue = 2.5;
  db.ClearInitialPointsFromMemberInGroup(&rule);
  // A null rule is accepted and changes nothing; had the value been taken off again, M1 would
  // stand at 5.
  db.ClearInitialPointsFromMemberInGroup(nullptr);
  // Searches the customer again for each reading, so the points come from the stored row. The
  // lambda returns a value, which rules out ASSERT and leaves EXPECT for the search.
  const auto points = [&](const char16_t* member) {
    TvqTable& customers = tables::ARCustomerTable(db);
    customers.SetIndexNumber(1);
    EXPECT_TRUE(customers.Findkey({S(member)}));
    return customers.vqFieldByName(u"Points")->GetAsFloat();
  };
  EXPECT_EQ(points(u"M1"), 7.5);  // M3 of the same sub-group has no customer row
  EXPECT_EQ(points(u"M2"), 10);
  const int32_t head = InsertRowInto(tables::ORApplicationHeadTable(db),
                                     {{u"ApplicationNumber", I(1)}, {u"Status", I(0)}});
  db.ORApplicationChangeStatus(head, 3);
  // No application has this id. The call must neither raise nor touch the stored row, which still
  // has status 3 below.
  db.ORApplicationChangeStatus(head + 1, 4);
  TvqTable& applications = tables::ORApplicationHeadTable(db);
  applications.SetIndexNumber(0);
  ASSERT_TRUE(applications.Findkey({I(head)}));
  EXPECT_EQ(applications.vqFieldByName(u"Status")->GetAsInteger(), 3);
}

// The settings and the ini file build up from step to step. The first answer tells whether member
// journals are booked to the ledger, the second whether a booking center makes ledger journals.
TEST_F(MembershipRules, OnlyListedBookingCentersMakeLedgerJournals) {
  TvqDefaultDatabase& db = *database;
  // The paths manager is shared by the whole program, so the ini file name is kept here and put
  // back at the end. The checks between use EXPECT, which lets a failing test still reach that
  // line.
  const String savedIni = ThePathsManager().IniFileName;
  ThePathsManager().IniFileName = installation.Root() + u"journals.ini";
  const auto answers = [&] {
    return Yes(db.OrJournalBookToGLJounral()) + u"/" + Yes(db.OrMakeGLJournalForBookingCenter());
  };
  EXPECT_EQ(answers(), u"yes/no");
  // Kind 4 is a booking center. It is not listed in any ini file yet, so it loses the yes an
  // ordinary company gets by default.
  db.SetGeCtrlNumber(kMemberSystemType, 4);
  EXPECT_EQ(answers(), u"no/no");
  // The stream is a temporary that is closed at the end of the statement, so the text is on disk
  // before the next answers read it.
  std::ofstream(ToUtf8(ThePathsManager().IniFileName))
      << "[MEMBERJOURNALS]\nBookingCenterGLCompanies=BETA, alfa\n";
  EXPECT_EQ(answers(), u"yes/yes");
  // The setting outranks the listing: the ini file still names the companies, yet both answers are
  // no.
  db.SetGeCtrlNumber(kSkipGLBooking, 1);
  EXPECT_EQ(answers(), u"no/no");
  // Back to the ordinary kind, which answered yes at the start; with the skip setting still on it
  // answers no.
  db.SetGeCtrlNumber(kMemberSystemType, 0);
  EXPECT_EQ(answers(), u"no/no");
  ThePathsManager().IniFileName = savedIni;
}

}  // namespace
}  // namespace brennic::test
