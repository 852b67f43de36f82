// The courses, institutions and point rules of the member module over real table files: the
// checks of a course's report and of a rule's dates, fund and sub-group, the institution's memo
// pages written and deleted with the row in one transaction, a course's miscellaneous rows and a
// sub-group rule's points that go with their row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/refused_write.h"
#include "support/row_insert.h"
#include "tables/or/course_table.h"
#include "tables/or/course_tables.h"
#include "tables/packed_day.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// An institution's two texts are memos under the same table and record id, told apart by these
// page numbers.
constexpr int32_t kCommentMemo = 300, kInfoMemo = 500;

// Reports 5 (an education history, form type 38) and 6 (form type 12), fund F, sub-group line
// 31 with members M1 and M3 and line 32 with M2, each member holding 10 points.
class MemberCourseTables : public PlannedCompanyTest {
 protected:
  MemberCourseTables()
      : PlannedCompanyTest({u"ORCOURSE", u"GEREPORT", u"GEREBLOB", u"GEMISC", u"ORINSTIT", u"GEMEMO",
                            u"POSTCODE", u"ORPORULE", u"DOFUNDS", u"ORGRHEAD", u"ORGRLINE",
                            u"ORGRLINK", u"ARCUST", u"CURHEADS", u"GEDEFREC", u"GEDEFHEA"}) {
    TvqDefaultDatabase& db = *database;
    InsertRowInto(tables::GeReportsTable(db), {{u"Number", I(5)}, {u"FormType", I(38)}});
    InsertRowInto(tables::GeReportsTable(db), {{u"Number", I(6)}, {u"FormType", I(12)}});
    InsertRowInto(*db.Factory(IDTABLEDOFUNDS, u"COMPANY"), {{u"FundCode", S(u"F")}});
    // InsertRowInto returns the new row's record id, which the lines and links below store as
    // their HeadId.
    const int32_t head =
        InsertRowInto(tables::ORGroupheadTable(db), {{u"GroupType", I(11)}, {u"Group", S(u"G1")}});
    // One counter runs through both loops: the two lines get 1 and 2, the three member links 3 to
    // 5.
    int32_t sequence = 0;
    // The line id and the sub-group code differ on purpose. A rule's SubGroupID is a line id, so
    // 31 is known to the checks below, while 7 is just the code of that line.
    for (const auto& [lineId, subGroup] : {std::pair{31, u"7"}, {32, u"8"}}) {
      InsertRowInto(tables::ORGrouplineTable(db), {{u"HeadId", I(head)},
                                                   {u"SequenceNumber", I(++sequence)},
                                                   {u"LineId", I(lineId)},
                                                   {u"SubGroup", S(subGroup)}});
    }
    for (const auto& [member, lineId] : {std::pair{u"M1", 31}, {u"M2", 32}, {u"M3", 31}}) {
      InsertRowInto(tables::ORGrouplinkTable(db), {{u"HeadId", I(head)},
                                                   {u"SequenceNumber", I(++sequence)},
                                                   {u"LineId", I(lineId)},
                                                   {u"Member", S(member)}});
      // The customer's Number is the member's name in the links, which is how Points finds the row
      // again.
      InsertRowInto(tables::ARCustomerTable(db),
                    {{u"Number", S(member)}, {u"Points", Variant::Double(10)}});
    }
  }
  double Points(const char16_t* member) {
    TvqTable& customers = tables::ARCustomerTable(*database);
    // The key search goes by the current index, so the index is chosen first. A missing customer
    // fails the test with the member's name.
    customers.SetIndexNumber(1);
    EXPECT_TRUE(customers.Findkey({S(member)})) << ToUtf8(member);
    return customers.vqFieldByName(u"Points")->GetAsFloat();
  }
  int32_t Rows(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRealRecordCount();
  }
  String Memo(int32_t tableId, int32_t recordId, int32_t miscId) {
    return database->GetGeMemo(tableId, recordId, miscId, 0);
  }
  // A stored institution 1 with both memo pages; its RecordId.
  int32_t Institution(std::unique_ptr<TTableORInstitution>& institutions) {
    // The table is handed back through the parameter and still stands on the stored row, so a
    // caller can delete or edit it without searching.
    institutions = database->Factory<TTableORInstitution>();
    institutions->Insert();
    institutions->Obj()->Number()->SetAsString(u"1");
    institutions->CommentText()->SetAsString(u"Athugasemd");
    institutions->InfoText()->SetAsString(u"Kennsla");
    institutions->Post();
    return institutions->Obj()->RecordId()->GetAsInteger();
  }
  // Each write of action refused in turn, from the first on, until action goes through: every
  // refused attempt must leave unchanged() true.
  static void RefuseEachWriteOf(const std::function<void()>& action,
                                const std::function<void()>& afterRefusal,
                                const std::function<void()>& unchanged) {
    // The counter is the number of writes let through before one is refused: 0 refuses the first
    // write, 1 the second, and so on. Each step of the transaction thus fails once.
    for (int writes = 0;; ++writes) {
      SCOPED_TRACE(writes);
      {
        // The refusal lasts until the end of this block. What follows, the clean-up and the
        // checks, runs with writes allowed again.
        const RefusedWrite refused(writes);
        try {
          action();
        } catch (...) {
        }
        // When no write was refused, the action has gone through with all its writes and the work
        // is done. Exceptions are swallowed above whatever their cause, so callers check the final
        // state themselves after this returns.
        if (!RefusedWrite::Refused()) return;
      }
      afterRefusal();
      unchanged();
      // The bound keeps an action that never gets through from looping for ever. The assertion
      // leaves this helper only, and the calling test carries on after it.
      ASSERT_LT(writes, 20) << "the action never went through";
    }
  }
};

TEST_F(MemberCourseTables, ACoursesReportAndARulesDatesFundAndSubGroupAreChecked) {
  struct Case {
    const char* what;
    bool course;  // a course; else a point rule
    FieldValues values;
    std::vector<const char16_t*> messages;  // none: the row passes
    const char16_t* focus;
  };
  // Report 0 counts as no report and is not looked up. A rule with a start and no end is refused
  // like one that ends too early, while an end on the same day is accepted. With three faults the
  // messages come in the order dates, fund, sub-group, and the focus stays on the field of the
  // first.
  const Case cases[] = {
      {"a course without a report", true, {{u"ReportNumber", S(u"0")}}, {}, nullptr},
      {"a course with an education-history report", true, {{u"ReportNumber", S(u"5")}}, {},
       nullptr},
      {"a course with a report of form type 12", true, {{u"ReportNumber", S(u"6")}},
       {u"Skýrsla er ekki menntunarferills skýrsla"}, u"ReportNumber"},
      {"a course with a missing report", true, {{u"ReportNumber", S(u"9")}},
       {u"Skýrsla ekki til"}, u"ReportNumber"},
      {"a rule from 1 March with no end", false, {{u"DateFrom", I(Day(2024, 3, 1))}},
       {u"Dags. til má ekki vera lægri en dags. frá"}, u"DateFrom"},
      {"a rule from 1 March to 1 March", false,
       {{u"DateFrom", I(Day(2024, 3, 1))}, {u"DateTo", I(Day(2024, 3, 1))}}, {}, nullptr},
      {"a rule without dates, with fund F and sub-group 31", false,
       {{u"FundCode", S(u"F")}, {u"SubGroupID", I(31)}}, {}, nullptr},
      {"a rule ending before it starts, an unknown fund and sub-group", false,
       {{u"DateFrom", I(Day(2024, 3, 2))},
        {u"DateTo", I(Day(2024, 3, 1))},
        {u"FundCode", S(u"Q")},
        {u"SubGroupID", I(99)}},
       {u"Dags. til má ekki vera lægri en dags. frá", u"Sjóður er ekki til",
        u"Undirhópur er ekki til"},
       u"DateFrom"},
      {"a rule with an unknown sub-group only", false, {{u"SubGroupID", I(99)}},
       {u"Undirhópur er ekki til"}, u"SubGroupID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TvqTable> table;
    if (c.course) {
      table = database->Factory<TTableORCourse>();
    } else {
      table = database->Factory<TTableORMemberPointCalcRules>();
    }
    table->Insert();
    // The values are set by field name through the base class, so one loop serves both tables.
    for (const auto& [field, value] : c.values) table->vqFieldByName(field)->SetAsVariant(value);
    const CollectedValidation refusal = CollectValidation(*database, *table);
    // The row is dropped before the results are compared, so nothing is stored and the cases do
    // not affect each other.
    table->Cancel();
    const std::vector<String> messages = CollectedMessages(refusal.text);
    // The count is asserted first, as the loop below indexes both lists by it. A row without
    // faults must give an empty list.
    ASSERT_EQ(messages.size(), c.messages.size()) << ToUtf8(refusal.text);
    for (size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i], c.messages[i]);
    // A row that passes has no focus to compare.
    if (c.focus != nullptr) {
      EXPECT_EQ(refusal.focus, c.focus);
    }
  }
}

TEST_F(MemberCourseTables, DeletingASubGroupRuleTakesItsPointsBackOnlyWhenTheAnswerIsYes) {
  struct Case {
    const char* what;
    int32_t ruleType;
    std::function<bool(const String&)> answer;  // empty: nothing to ask (a console run)
    double m1, m2;                              // points after the delete
    const char16_t* asked;                      // the question's text; null: not asked
  };
  const Case cases[] = {
      {"no one to ask", 3, nullptr, 10, 10, nullptr},
      {"answered no", 3, [](const String&) { return false; }, 10, 10, u"31"},
      {"answered yes", 3, [](const String&) { return true; }, 7.5, 10, u"31"},
      {"another rule type is not asked about", 2, [](const String&) { return true; }, 7.5, 10,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rules = database->Factory<TTableORMemberPointCalcRules>();
    const int32_t id = InsertRowInto(*rules, {{u"RuleType", I(c.ruleType)},
                                              {u"RuleValue", Variant::Double(2.5)},
                                              {u"SubGroupID", I(31)}});
    // The rule gets a memo so that the delete has one to remove. Rule and memo must be gone after
    // each case, whatever the answer about the points was.
    database->InsertUpdateGeMemo(IDTABLEORMEMBERPOINTCALRULES, id, 1, 0, u"Regla", 0,
                                 database.get());
    // This start value tells a question that was never asked from one with an empty text.
    String asked = u"(not asked)";
    // An empty function tests as false, so the first case leaves the event unset. The delete then
    // goes ahead and the points stay as they are.
    if (c.answer) {
      rules->OnShowQuestionBox = [&](const String& question) {
        // The text handed to the event is the sub-group id alone, 31.
        asked = question;
        return c.answer(question);
      };
    }
    rules->Delete();
    EXPECT_EQ(asked, c.asked != nullptr ? String(c.asked) : String(u"(not asked)"));
    EXPECT_EQ(Rows(IDTABLEORMEMBERPOINTCALRULES), 0);
    EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
    EXPECT_DOUBLE_EQ(Points(u"M1"), c.m1);
    EXPECT_DOUBLE_EQ(Points(u"M3"), c.m1);
    EXPECT_DOUBLE_EQ(Points(u"M2"), c.m2);
  }
}

TEST_F(MemberCourseTables, AnInstitutionsMemoPagesAreReadWrittenAndDeletedWithIt) {
  // The post code table lies under COMMON and not with the company's tables. The row is needed for
  // the city looked up further down.
  InsertRowInto(*database->Factory(IDTABLEPOSTCODES, u"COMMON"),
                {{u"PostCode", S(u"101")}, {u"City", S(u"Reykjavík")}});
  std::unique_ptr<TTableORInstitution> institutions;
  const int32_t id = Institution(institutions);
  // The memo is searched for the text and not compared as a whole, so the test does not depend on
  // what else the page may hold.
  EXPECT_NE(Memo(IDTABLEORINSTIT, id, kCommentMemo).find(u"Athugasemd"), String::npos);
  EXPECT_NE(Memo(IDTABLEORINSTIT, id, kInfoMemo).find(u"Kennsla"), String::npos);

  // A new table object has to load the pages from the file. Loading must not mark the field as
  // modified.
  auto shown = database->Factory<TTableORInstitution>();
  shown->SetIndexNumber(1);
  ASSERT_TRUE(shown->Findkey({S(u"1")}));
  EXPECT_NE(shown->InfoText()->GetAsString().find(u"Kennsla"), String::npos);
  EXPECT_FALSE(shown->InfoText()->Modified());
  shown->Edit();
  shown->Obj()->ZipCode()->SetAsString(u"101");
  // Just the comment is cleared. The info text is not touched in this edit, so its page has to
  // survive the same Post.
  shown->CommentText()->SetAsString(u"");
  shown->Post();
  EXPECT_EQ(Memo(IDTABLEORINSTIT, id, kCommentMemo), u"") << "a cleared text deletes its page";
  EXPECT_NE(Memo(IDTABLEORINSTIT, id, kInfoMemo).find(u"Kennsla"), String::npos);
  shown->City()->SetActive(true);
  // City is switched on after the row was read, so the row is read again to fill it. The name then
  // comes from the post code 101 set above.
  shown->Refresh();
  EXPECT_EQ(shown->City()->GetAsString(), u"Reykjavík");
  shown->Delete();
  EXPECT_EQ(Rows(IDTABLEORINSTIT), 0);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
}

TEST_F(MemberCourseTables, AFailingInstitutionDeleteOrPostLeavesTheRowWithItsMemoPages) {
  std::unique_ptr<TTableORInstitution> institutions;
  const int32_t id = Institution(institutions);
  // Nothing needs tidying after a refused delete: the table still stands on the row, and the next
  // attempt deletes the same one. The row and both pages must be there after each refusal,
  // whichever write failed.
  RefuseEachWriteOf([&] { institutions->Delete(); }, [] {},
                    [&] {
                      EXPECT_EQ(Rows(IDTABLEORINSTIT), 1);
                      EXPECT_NE(Memo(IDTABLEORINSTIT, id, kCommentMemo), u"");
                      EXPECT_NE(Memo(IDTABLEORINSTIT, id, kInfoMemo), u"");
                    });
  EXPECT_EQ(Rows(IDTABLEORINSTIT), 0);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);

  auto fresh = database->Factory<TTableORInstitution>();
  RefuseEachWriteOf(
      [&] {
        // Each refused Post is followed by a Cancel, which ends the insert, so the next attempt
        // starts a new row and fills in all its values again.
        if (fresh->State() != dsInsert) {
          fresh->Insert();
          fresh->Obj()->Number()->SetAsString(u"2");
          fresh->CommentText()->SetAsString(u"Athugasemd");
          fresh->InfoText()->SetAsString(u"Kennsla");
        }
        fresh->Post();
      },
      [&] { fresh->Cancel(); },
      [&] {
        // Neither the row nor a memo page may remain, so a page written before the refused step
        // has to be rolled back too.
        EXPECT_EQ(Rows(IDTABLEORINSTIT), 0);
        EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
      });
  // Two pages, one for each text, show that the successful Post wrote them once and that the
  // refused attempts left none behind.
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 2);
}

TEST_F(MemberCourseTables, ACoursesMiscellaneousRowsGoWithIt) {
  const int32_t course = InsertRowInto(tables::ORCourseTable(*database), {{u"Course", S(u"RAF")}});
  const int32_t other = InsertRowInto(tables::ORCourseTable(*database), {{u"Course", S(u"SKOLI")}});
  const auto misc = database->Factory(IDTABLEGEMISC, u"COMPANY");
  int32_t sequence = 0;
  // Two rows belong to the course RAF and one to the other course. The fourth has the record id of
  // RAF under the institutions' table id, so a delete that went by HeadRecordId alone would take
  // it as well.
  for (const auto& [tableId, recordId] : {std::pair{IDTABLEORCOURSE, course},
                                          {IDTABLEORCOURSE, course},
                                          {IDTABLEORCOURSE, other},
                                          {IDTABLEORINSTIT, course}}) {
    InsertRowInto(*misc, {{u"TableId", I(tableId)},
                         {u"HeadRecordId", I(recordId)},
                         {u"SequenceNumber", I(++sequence)}});
  }
  // The delete goes through a table object of its own, which has to find the course by its code
  // first.
  auto courses = database->Factory<TTableORCourse>();
  courses->SetIndexNumber(1);
  ASSERT_TRUE(courses->Findkey({S(u"RAF")}));
  courses->Delete();
  EXPECT_EQ(Rows(IDTABLEORCOURSE), 1);
  // Of the four rows the two with both the course's table id and its record id go, which leaves 4
  // - 2 = 2.
  EXPECT_EQ(Rows(IDTABLEGEMISC), 2) << "the other course's row and the institution's stay";
}

}  // namespace
}  // namespace brennic::test
