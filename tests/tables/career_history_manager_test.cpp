// The career-history manager over real table files with the clock pinned to 5 March 2024: a new
// period filled and ended from its neighbours and the posted dues remittances, periods merged,
// the current one reopened on save, and every write of a load or save taken back on failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "support/refused_write.h"
#include "tables/member_history_managers_fixture.h"
#include "tables/or/career_history_manager.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// One career row, either stored directly or handed to the manager. A to of 0 is an open period,
// shown as "open" by Stored.
struct Career {
  const char16_t* company;
  const char16_t* workplace;
  uint32_t from, to;
  double percentage = 100;
  const char16_t* salaryGroup = u"";
};

// One posted dues line with the employer its head names. The manager uses these to find where an
// open period of the member ends.
struct Remittance {
  const char16_t* employer;
  uint32_t from, to;
};

// Writes career rows and posted journal rows by plain inserts, so stored periods can overlap,
// adjoin or even end before they begin by the time the manager sees them.
class CareerHistories : public MemberHistoryManagersTest {
 protected:
  TvqTable& Table() { return tables::ORMemCareerTable(*database); }
  int32_t Store(const Career& career, const char16_t* member = u"M1") {
    return InsertRowInto(Table(), {{u"Member", S(member)},
                                   {u"Company", S(career.company)},
                                   {u"Workplace", S(career.workplace)},
                                   {u"DateFrom", Variant::UInt32(career.from)},
                                   {u"DateTo", Variant::UInt32(career.to)},
                                   {u"WorkPercentage", Variant::Double(career.percentage)},
                                   {u"SalaryGroup", S(career.salaryGroup)}});
  }
  // A posted line of the member under a head of the employer; a head id of its own when given.
  // Posting stores both numbers right-aligned.
  void Remit(const Remittance& remittance, int32_t headId = 0) {
    // Without a head id a head is created for the employer. A given id is used as it is and no
    // head is written, which is how a line can point at the missing head 999.
    if (headId == 0) {
      headId = InsertRowInto(tables::ORPostedJournalHeadTable(*database),
                             {{u"Customer", S((u"          " + String(remittance.employer)).c_str())}});
    }
    InsertRowInto(tables::ORPostedJournalLineTable(*database),
                  {{u"HeadId", I(headId)},
                   {u"SequenceNumber", I(++fSequence)},
                   {u"Supporter", S(u"          M1")},
                   {u"DateFrom", Variant::UInt32(remittance.from)},
                   {u"DateTo", Variant::UInt32(remittance.to)}});
  }
  // The rows by member and start: "M1 C1 W1 100 2022-01-01 2022-06-30".
  std::vector<std::string> Stored() {
    return RowsByMemberAndStart(Table(), {u"Member", u"Company", u"Workplace", u"WorkPercentage"});
  }
  void ClearAll() {
    for (TvqTable* table : {&Table(), &tables::ORPostedJournalLineTable(*database),
                            &tables::ORPostedJournalHeadTable(*database)}) {
      table->Refresh();
      // No Next is needed: a delete leaves the table on the following row, so the loop ends when
      // the last one is gone.
      for (table->First(); !table->Eof();) table->Delete();
    }
  }

 private:
  int32_t fSequence = 0;
};

TEST_F(CareerHistories, ANewPeriodIsFilledEndedMergedAndSaved) {
  // Each case runs the same path: stored rows are loaded, new items added, DoExecute merges them
  // and SaveData writes the difference. Periods that touch or overlap merge unless workplace or
  // salary group differ. A differing percentage does not keep them apart, and the row that starts
  // first keeps its own: 50 percent from January to March and 100 from April to June give one row
  // at 50 from January to June.
  const struct Case {
    const char* what;
    std::vector<Career> stored;
    // Used when an added period is open. With C2 paid from 1 March 2023 and nothing from C1, a C1
    // period ends on 28 February 2023. With a C1 line up to 31 March 2023 between two C2 lines, it
    // ends on that day instead.
    std::vector<Remittance> remitted;
    // An end of 0 is worked out by the manager. Without remittances a start on 10 January 2022
    // gives 31 January 2022, the end of the first month. From 10 January 2024 the same rule gives
    // 31 January 2024, under six months before the pinned 5 March 2024, so the saved row is open.
    std::vector<Career> added;
    // Counts row writes, deletes included. Two stored rows merged into one cost a delete and a
    // rewrite, 2; three cost two deletes and a rewrite, 3. A stored row that lies inside a longer
    // stored one costs just its delete, 1, and a new item swallowed by a stored row costs nothing.
    int32_t written;
    std::vector<std::string> expected;
  } cases[] = {
      {"a work percentage below 1 is stored as 100",
       {},
       {},
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31), 0.5}},
       1,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"an open period ends the day before the earliest remittance of other employers",
       {},
       {{u"C2", HistoryDay(2023, 3, 1), HistoryDay(2023, 3, 31)}, {u"C2", HistoryDay(2023, 5, 1), HistoryDay(2023, 5, 31)}},
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), 0}},
       1,
       {"M1 C1 W1 100 2022-01-01 2023-02-28"}},
      {"an open period ends with the employer's own latest remittance",
       {},
       {{u"C2", HistoryDay(2023, 1, 1), HistoryDay(2023, 1, 31)}, {u"C1", HistoryDay(2023, 3, 1), HistoryDay(2023, 3, 31)},
        {u"C2", HistoryDay(2023, 5, 1), HistoryDay(2023, 5, 31)}},
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), 0}},
       1,
       {"M1 C1 W1 100 2022-01-01 2023-03-31"}},
      {"without remittances an open period ends with its first month",
       {},
       {},
       {{u"C1", u"W1", HistoryDay(2022, 1, 10), 0}},
       1,
       {"M1 C1 W1 100 2022-01-10 2022-01-31"}},
      {"a last period ending less than six months ago is opened again",
       {},
       {},
       {{u"C1", u"W1", HistoryDay(2024, 1, 10), 0}},
       1,
       {"M1 C1 W1 100 2024-01-10 open"}},
      {"an open period ending the day before the next one at its workplace merges with it",
       {{u"C1", u"W1", HistoryDay(2022, 6, 1), HistoryDay(2022, 12, 31)}},
       {},
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), 0}},
       2,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"adjoining periods merge: the second row is deleted and the first rewritten",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31)}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30)}},
       {},
       {},
       2,
       {"M1 C1 W1 100 2022-01-01 2022-06-30"}},
      {"a period inside another is deleted and the outer one stays",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31)}, {u"C1", u"W1", HistoryDay(2022, 2, 1), HistoryDay(2022, 2, 28)}},
       {},
       {},
       1,
       {"M1 C1 W1 100 2022-01-01 2022-03-31"}},
      {"periods that differ in work percentage alone still merge",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31), 50}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30)}},
       {},
       {},
       2,
       {"M1 C1 W1 50 2022-01-01 2022-06-30"}},
      {"a later period at a lower percentage, sorted first, still merges into the earlier one",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31)}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30), 50}},
       {},
       {},
       2,
       {"M1 C1 W1 100 2022-01-01 2022-06-30"}},
      // Which of two periods sorts first depends on their percentages: each pair below is
      // tried both ways round, and the period that starts first keeps every month.
      {"a period inside a longer one at a higher percentage is deleted",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31)}, {u"C1", u"W1", HistoryDay(2022, 3, 1), HistoryDay(2022, 6, 30), 50}},
       {},
       {},
       1,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"a period inside a longer one at a lower percentage is deleted",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31), 50}, {u"C1", u"W1", HistoryDay(2022, 3, 1), HistoryDay(2022, 6, 30)}},
       {},
       {},
       1,
       {"M1 C1 W1 50 2022-01-01 2022-12-31"}},
      {"an earlier period sorted after the one it overlaps takes that one's end",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 6, 30)}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 12, 31), 50}},
       {},
       {},
       2,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"an earlier period sorted before the one it overlaps takes that one's end",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 6, 30), 50}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 12, 31)}},
       {},
       {},
       2,
       {"M1 C1 W1 50 2022-01-01 2022-12-31"}},
      {"a new shorter period at a lower percentage goes inside the stored one",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31)}},
       {},
       {{u"C1", u"W1", HistoryDay(2022, 3, 1), HistoryDay(2022, 6, 30), 50}},
       0,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"a new longer period replaces the stored one inside it",
       {{u"C1", u"W1", HistoryDay(2022, 3, 1), HistoryDay(2022, 6, 30), 50}},
       {},
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31)}},
       2,
       {"M1 C1 W1 100 2022-01-01 2022-12-31"}},
      {"a gap closed by a period at another percentage joins all three",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31), 50}, {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30)},
        {u"C1", u"W1", HistoryDay(2022, 7, 1), HistoryDay(2022, 9, 30), 50}},
       {},
       {},
       3,
       {"M1 C1 W1 50 2022-01-01 2022-09-30"}},
      {"periods at other workplaces stay apart",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31)}, {u"C1", u"W2", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30)}},
       {},
       {},
       0,
       {"M1 C1 W1 100 2022-01-01 2022-03-31", "M1 C1 W2 100 2022-04-01 2022-06-30"}},
      {"adjoining periods in other salary groups stay apart",
       {{u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31), 100, u"G1"},
        {u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30), 100, u"G2"}},
       {},
       {},
       0,
       {"M1 C1 W1 100 2022-01-01 2022-03-31", "M1 C1 W1 100 2022-04-01 2022-06-30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Career& career : c.stored) Store(career);
    for (const Remittance& remittance : c.remitted) Remit(remittance);
    TORMemberCareerHistoryTableManager manager(*database);
    manager.LoadData(u"M1", false, false);
    for (const Career& career : c.added) {
      manager.AddItem(u"M1", career.company, career.workplace, u"", static_cast<int32_t>(career.from),
                      static_cast<int32_t>(career.to), career.percentage, u"", u"");
    }
    manager.DoExecute();
    EXPECT_EQ(manager.SaveData(), c.written);
    EXPECT_EQ(Stored(), c.expected);
    // The cases share member M1, so rows or remittances left here would merge with or end the
    // periods of the next case.
    ClearAll();
  }
}

TEST_F(CareerHistories, TheCurrentRowAnswersWhetherARemittanceNeedsAnyWork) {
  Store({u"C1", u"W1", HistoryDay(2022, 1, 1), 0});
  // The job title is not part of Career. The edit relies on Store having left the shared table on
  // the row it inserted.
  Table().Edit();
  Table().vqFieldByName(u"JobTitleCode")->SetAsString(u"J1");
  Table().Post();
  // The manager is asked without a LoadData before it, so the answer has to come from the stored
  // current row.
  TORMemberCareerHistoryTableManager manager(*database);
  const uint32_t from = HistoryDay(2023, 1, 1), to = HistoryDay(2023, 1, 31);
  // Empty texts and a percentage of 0 mean not given and are not compared, so the second case
  // needs no work. A given value that differs does, and so does a January 2021 start, since the
  // row begins on 1 January 2022.
  const struct Case {
    const char* what;
    const char16_t* company;
    const char16_t* workplace;
    const char16_t* jobTitle;
    uint32_t from;
    double percentage;
    bool needed;
  } cases[] = {
      {"the open current row's values", u"C1", u"W1", u"J1", from, 100, false},
      {"no percentage, workplace or job title given", u"C1", u"", u"", from, 0, false},
      {"another job title", u"C1", u"W1", u"J2", from, 100, true},
      {"another workplace", u"C1", u"W2", u"J1", from, 100, true},
      {"another employer", u"C2", u"W1", u"J1", from, 100, true},
      {"another percentage", u"C1", u"W1", u"J1", from, 50, true},
      {"before the current row began", u"C1", u"W1", u"J1", HistoryDay(2021, 1, 1), 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(manager.NeedLoadingAndSaving(u"M1", c.company, c.workplace, c.jobTitle,
                                           static_cast<int32_t>(c.from), static_cast<int32_t>(to),
                                           c.percentage, u"", u""),
              c.needed);
  }
}

TEST_F(CareerHistories, ARemittanceWithoutItsHeadOrAnotherMembersItemAddsNothing) {
  Store({u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 12, 31)});
  // The line belongs to M1 but its head 999 does not exist, so the employer behind the remittance
  // cannot be found.
  Remit({u"C2", HistoryDay(2023, 3, 1), HistoryDay(2023, 3, 31)}, 999);
  TORMemberCareerHistoryTableManager manager(*database);
  manager.LoadData(u"M1", false, false);
  const auto message = [](auto&& call) {
    try {
      call();
    } catch (const Exception& error) {
      return error.Message();
    }
    return String(u"no exception");
  };
  // An open item makes the manager look through the remittances, where it meets the line without a
  // head.
  EXPECT_EQ(message([&] {
              manager.AddItem(u"M1", u"C1", u"W1", u"", static_cast<int32_t>(HistoryDay(2023, 1, 1)), 0,
                              100, u"", u"");
            }),
            u"Finn ekki hausfærslu með auðkenni 999");
  // This item has an end, so what stops it is its member: the manager has M1 loaded and takes no
  // item of M2.
  EXPECT_EQ(message([&] {
              manager.AddItem(u"M2", u"C1", u"W1", u"", static_cast<int32_t>(HistoryDay(2023, 1, 1)),
                              static_cast<int32_t>(HistoryDay(2023, 1, 31)), 100, u"", u"");
            }),
            u"TORMemberCareerHistoryManager.AddItem");
  // Just the loaded row is held, so neither refused call left a half-added item; the table is not
  // left in edit or insert state either.
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_EQ(Table().State(), dsBrowse);

  // An open stored row gives FixWorkPlace an end to work out, which leads to the same headless
  // remittance.
  Store({u"C1", u"W2", HistoryDay(2023, 6, 1), 0});
  EXPECT_EQ(message([&] { manager.FixWorkPlace(u"M1"); }), u"Finn ekki hausfærslu með auðkenni 999");
}

TEST_F(CareerHistories, FixingTheStoredRowsFillsTheirWorkplaceAndEndsOpenOnes) {
  const int32_t earlier = Store({u"C1", u"W1", HistoryDay(2021, 1, 1), HistoryDay(2021, 12, 31)});
  TvqTable& careers = Table();
  careers.SetIndexNumber(0);
  ASSERT_TRUE(careers.Findkey({I(earlier)}));
  careers.Edit();
  careers.vqFieldByName(u"JobTitleCode")->SetAsString(u"J1");
  careers.Post();
  Store({u"C1", u"", HistoryDay(2022, 1, 1), 0});
  Store({u"C1", u"W2", HistoryDay(2023, 1, 1), 0});
  Store({u"C1", u"W2", HistoryDay(2023, 6, 1), HistoryDay(2023, 12, 31)});
  TORMemberCareerHistoryTableManager manager(*database);
  manager.FixWorkPlace(u"M1");
  // The row of 2022 takes W1 from the row before it and stays open, although a W2 row starts in
  // 2023. The open W2 row ends on 31 May 2023, the day before the next W2 row starts. Rows that
  // adjoin, such as the first two, are not merged by this call.
  EXPECT_EQ(Stored(), (std::vector<std::string>{
                          "M1 C1 W1 100 2021-01-01 2021-12-31", "M1 C1 W1 100 2022-01-01 open",
                          "M1 C1 W2 100 2023-01-01 2023-05-31", "M1 C1 W2 100 2023-06-01 2023-12-31"}));
  careers.SetIndexNumber(1);
  careers.Refresh();
  careers.First();
  careers.Next();
  EXPECT_EQ(careers.vqFieldByName(u"JobTitleCode")->GetAsString(), u"J1");
}

TEST_F(CareerHistories, AFailedSaveOrLoadTakesBackAllItsWrites) {
  Store({u"C1", u"W1", HistoryDay(2022, 1, 1), HistoryDay(2022, 3, 31)});
  Store({u"C1", u"W1", HistoryDay(2022, 4, 1), HistoryDay(2022, 6, 30)});
  // Ends on 31 August, the day before it starts. This row and the next stay in the file when
  // LoadData is called with false and are deleted when it is called with true.
  Store({u"C1", u"W2", HistoryDay(2022, 9, 1), HistoryDay(2022, 8, 31)});
  Store({u"C1", u"W2", HistoryDay(2022, 12, 1), HistoryDay(2022, 11, 30)});
  const std::vector<std::string> before = Stored();
  TORMemberCareerHistoryTableManager manager(*database);
  manager.LoadData(u"M1", false, false);
  manager.DoExecute();
  {
    // Lets the first write through and refuses the second. The merge of the two W1 rows needs a
    // rewrite and a delete, so the failure falls between them and one write has to be taken back.
    RefusedWrite refused(1);
    EXPECT_THROW(manager.SaveData(), Exception);
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  EXPECT_EQ(Stored(), before);
  {
    // The two rows that end before they begin are deleted together or not at all.
    RefusedWrite refused(1);
    EXPECT_THROW(manager.LoadData(u"M1", true, false), Exception);
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  EXPECT_EQ(Stored(), before);
  manager.LoadData(u"M1", true, false);
  // The W1 rows are left. They adjoin, yet loading alone does not merge them.
  EXPECT_EQ(manager.Count(), 2);
  EXPECT_EQ(Stored().size(), 2u);
}

}  // namespace
}  // namespace brennic::test
