// The workplaces over a small sample installation: member counts from the open careers (keyed by
// display texts, counted afresh on each activation), the member-count sums, the required
// employer and workplace, and the workplace delete that takes its divisions and memos with it or
// leaves everything on a failure.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ar/workplace_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Runs the workplace tables against rows that each test stores itself. The base fixture opens the
// planned tables and offers helpers that add workplaces, divisions and careers; the tests then
// open a table, choose its index, find a row by key and read the result. The delete fixture builds
// on it with a fixed set of two workplaces, three divisions and one memo, so that what is left
// after a delete can be counted. Counting through the fields needs them activated first, and the
// career counts also need a separate activation call.
constexpr int32_t kWorkplaceMemoKind = 100;

class Workplaces : public PlannedTablesTest {
 protected:
  Workplaces()
      : PlannedTablesTest({u"ARWORKPL", u"ARWORKPD", u"ARWORKGR", u"ARCMCOUNT", u"ORMEMCAH",
                           u"ARCUST", u"ARGROUPS", u"GEMEMO", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC"}) {}

  // Returns what AddClassRow gives for the new row; the delete tests use it as the record id that
  // ties a memo to its workplace.
  int32_t AddWorkplace(const String& customer, const String& number) {
    return AddClassRow(IDTABLEARWORKPLACE,
                       {{u"Customer", Variant::Str(customer)}, {u"Number", Variant::Str(number)}});
  }
  void AddDivision(const String& customer, const String& workplace, const String& number) {
    AddClassRow(IDTABLEARWORKPLACEDIVISION, {{u"Customer", Variant::Str(customer)},
                                             {u"Workplace", Variant::Str(workplace)},
                                             {u"Number", Variant::Str(number)}});
  }
  // A career row as the member services store it (the workplace as typed).
  void AddCareer(const String& company, const String& workplace, int32_t dateTo) {
    TvqTable& careers = tables::ORMemCareerTable(*database);
    careers.Insert();
    // The running number gives every career its own member, M1, M2 and so on, so two careers at
    // one workplace count as two members.
    careers.vqFieldByName(u"Member")->SetAsString(u"M" + IntToStr(++careerCount));
    careers.vqFieldByName(u"Company")->SetAsString(company);
    careers.vqFieldByName(u"Workplace")->SetAsString(workplace);
    // 0 marks a career that is still open; a value such as 45000 ends it and takes it out of the
    // count.
    careers.vqFieldByName(u"DateTo")->SetAsInteger(dateTo);
    careers.Post();
  }
  // Refreshes before counting, so that the number reflects the stored rows after a delete or a
  // failed one.
  int32_t Rows(TvqTable& table) {
    table.Refresh();
    return table.GetRealRecordCount();
  }
  // Makes the count field active but counts nothing yet: without a later ActivateMemberCount the
  // field reads 0.
  std::unique_ptr<TTableARWorkPlace> OpenCounting() {
    auto workplaces = Open<TTableARWorkPlace>();
    workplaces->MemberCount()->SetActive(true);
    return workplaces;
  }

  int careerCount = 0;
};

TEST_F(Workplaces, MemberCountsComeFromTheOpenCareersByDisplayedEmployerAndWorkplace) {
  AddWorkplace(u"C1", u"5");
  AddWorkplace(u"C1", u"6");
  AddWorkplace(u"C2", u"5");
  AddCareer(u"C1", u"5", 0);
  AddCareer(u"C1", u"5", 0);
  AddCareer(u"C2", u"5", 45000);  // ended: not counted
  struct Case {
    const char16_t* customer;
    const char16_t* number;
    int activations;
    // Two open careers at C1/5 give 2, also after a second activation, where adding to the earlier
    // result would give 4.
    int32_t count;  // 0: none stored, the field stays empty
  };
  const Case kCases[] = {
      {u"C1", u"5", 0, 0},  // not activated
      {u"C1", u"5", 1, 2},  // stored right-justified, the career as typed
      {u"C1", u"5", 2, 2},  // a second activation counts afresh
      {u"C1", u"6", 1, 0},  // no career at the workplace
      {u"C2", u"5", 1, 0},  // the career has ended
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(ToUtf8(String(c.customer) + u"/" + c.number + u" x" + IntToStr(c.activations)));
    auto workplaces = OpenCounting();
    for (int i = 0; i < c.activations; ++i) workplaces->ActivateMemberCount();
    // The key below is customer and number, which is the order index 1 is searched by here.
    workplaces->SetIndexNumber(1);
    ASSERT_TRUE(workplaces->Findkey({Variant::Str(c.customer), Variant::Str(c.number)}));
    EXPECT_EQ(workplaces->MemberCount()->GetAsInteger(), c.count);
  }
}

TEST_F(Workplaces, MemberCountSumsLeaveTheYoungAndTheEstimateOut) {
  struct Case {
    int32_t paying[3], young[3], nonPaying[3];
    // For the first case 1+2+3 = 6 paying and 4+5+6 = 15 not paying make 21 in total; the 60 young
    // and the estimate of 100 appear in none of them. The second case has only young members, so
    // all three sums are 0.
    int32_t payingSum, nonPayingSum, total;
  };
  const Case kCases[] = {
      {{1, 2, 3}, {10, 20, 30}, {4, 5, 6}, 6, 15, 21},
      {{0, 0, 0}, {7, 8, 9}, {0, 0, 0}, 0, 0, 0},
  };
  const char16_t* kPaying[] = {u"PayingMaleCount", u"PayingFemaleCount", u"PayingOtherCount"};
  const char16_t* kYoung[] = {u"PayingYoungMaleCount", u"PayingYoungFemaleCount",
                              u"PayingYoungOtherCount"};
  const char16_t* kNonPaying[] = {u"NonPayingMaleCount", u"NonPayingFemaleCount",
                                  u"NonPayingOtherCount"};
  auto counts = Open<TTableARCustMemCount>();
  // The sums are switched on before any row is inserted, as they are read back from this same
  // table object.
  for (const char16_t* sum : {u"PayingMemberCount", u"NonPayingMemberCount", u"TotalMemberCount"}) {
    counts->vqFieldByName(sum, true)->SetActive(true);
  }
  int32_t year = 2020;
  for (const Case& c : kCases) {
    counts->Insert();
    counts->vqFieldByName(u"ARCustomer")->SetAsString(u"C1");
    // Raised before use, so the rows get 2021 and 2022 and each has its own key under customer C1.
    counts->vqFieldByName(u"Year")->SetAsInteger(++year);
    counts->vqFieldByName(u"EstimatedCount")->SetAsInteger(100);
    for (int i = 0; i < 3; ++i) {
      counts->vqFieldByName(kPaying[i])->SetAsInteger(c.paying[i]);
      counts->vqFieldByName(kYoung[i])->SetAsInteger(c.young[i]);
      counts->vqFieldByName(kNonPaying[i])->SetAsInteger(c.nonPaying[i]);
    }
    counts->Post();
    // Refreshing and finding the row again makes the sums come from the stored row, not from the
    // values just typed in.
    counts->Refresh();
    counts->SetIndexNumber(1);
    ASSERT_TRUE(counts->Findkey({Variant::Str(u"C1"), Variant::Integer(year)}));
    EXPECT_EQ(counts->vqFieldByName(u"PayingMemberCount", true)->GetAsInteger(), c.payingSum);
    EXPECT_EQ(counts->vqFieldByName(u"NonPayingMemberCount", true)->GetAsInteger(), c.nonPayingSum);
    EXPECT_EQ(counts->vqFieldByName(u"TotalMemberCount", true)->GetAsInteger(), c.total);
  }
}

TEST_F(Workplaces, AnEmployerAndADivisionsWorkplaceMustBeFilled) {
  auto workplaces = Open<TTableARWorkPlace>();
  workplaces->Insert();
  // Three spaces count as an empty employer.
  Fill(*workplaces, {{u"Customer", u"   "}, {u"Number", u"1"}});
  const String label = workplaces->Obj()->Customer()->DisplayLabel();
  EXPECT_NE(Refusal(*workplaces).find(u"\"" + label + u"\" þarf að fylla út."), String::npos);
  // The same inserted row is corrected and asked again, which shows that a refusal leaves it open
  // for editing.
  Fill(*workplaces, {{u"Customer", u"C1"}});
  EXPECT_EQ(Refusal(*workplaces), u"");
  workplaces->Cancel();

  auto divisions = Open<TTableARWorkPlaceDivision>();
  struct Case {
    const char16_t* customer;
    const char16_t* workplace;
    // Never null here: an empty text, tested by its first character, means that no refusal is
    // expected.
    const char16_t* missing;  // the field named, empty: let through
  };
  for (const Case& c : {Case{u"", u"5", u"Customer"}, Case{u"C1", u" ", u"Workplace"},
                        Case{u"C1", u"5", u""}}) {
    divisions->Insert();
    Fill(*divisions, {{u"Customer", c.customer}, {u"Workplace", c.workplace}});
    const String refusal = Refusal(*divisions);
    if (*c.missing == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      // Only the first blank field is named, and it is the reported one.
      const String label = divisions->vqFieldByName(c.missing)->DisplayLabel();
      EXPECT_NE(refusal.find(u"\"" + label + u"\" þarf að fylla út."), String::npos);
      EXPECT_NE(refusal.find(String(u"\"Field value invalid\" ") + c.missing), String::npos);
    }
    // Drops the unsaved row, so that the next case starts from a new one and nothing is stored.
    divisions->Cancel();
  }
}

// Seeds workplace 5 with two divisions and a memo, and workplace 6 with one division that must
// survive the delete of its neighbour.
class WorkplaceDelete : public Workplaces {
 protected:
  WorkplaceDelete() {
    workplaceId = AddWorkplace(u"C1", u"5");
    AddWorkplace(u"C1", u"6");
    AddDivision(u"C1", u"5", u"1");
    AddDivision(u"C1", u"5", u"2");
    AddDivision(u"C1", u"6", u"1");
    database->InsertUpdateGeMemo(IDTABLEARWORKPLACE, workplaceId, kWorkplaceMemoKind, 0,
                                 u"Minnispunktur", 0, nullptr);
  }
  std::unique_ptr<TTableARWorkPlace> OnWorkplace5() {
    auto workplaces = Open<TTableARWorkPlace>();
    workplaces->SetIndexNumber(1);
    // An EXPECT, because googletest's fatal ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(workplaces->Findkey({Variant::Str(u"C1"), Variant::Str(u"5")}));
    return workplaces;
  }

  int32_t workplaceId = 0;
};

TEST_F(WorkplaceDelete, TakesItsDivisionsAndMemosAndLeavesTheOtherWorkplaces) {
  auto workplaces = OnWorkplace5();
  workplaces->Delete();
  EXPECT_EQ(Rows(*workplaces), 1);
  auto divisions = Open<TTableARWorkPlaceDivision>();
  // Of the three divisions the two under workplace 5 are gone; the check below makes sure the one
  // left belongs to 6.
  EXPECT_EQ(Rows(*divisions), 1);
  EXPECT_EQ(divisions->Obj()->Workplace()->GetText(true), u"6");
  EXPECT_EQ(database->GeMemoCount(IDTABLEARWORKPLACE, workplaceId, kWorkplaceMemoKind), 0);
}

TEST_F(WorkplaceDelete, AFailureAfterTheRowIsGoneLeavesTheWorkplaceItsDivisionsAndMemos) {
  auto workplaces = OnWorkplace5();
  // Throws from the hook that runs after the row's delete, so everything done up to then has to be
  // undone.
  workplaces->AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
  EXPECT_EQ(RaisedMessage([&] { workplaces->Delete(); }), u"injected");
  workplaces->AfterPostDelete = nullptr;
  // The counts are those of the seeding again: two workplaces, three divisions and one memo.
  EXPECT_EQ(Rows(*workplaces), 2);
  auto divisions = Open<TTableARWorkPlaceDivision>();
  EXPECT_EQ(Rows(*divisions), 3);
  EXPECT_EQ(database->GeMemoCount(IDTABLEARWORKPLACE, workplaceId, kWorkplaceMemoKind), 1);
}

}  // namespace
}  // namespace brennic::test
