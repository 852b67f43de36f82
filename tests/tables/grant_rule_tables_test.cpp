// The grant rules on their own files: a head's post keeps its period length and fixed-period start
// in line with its rule, its interval arithmetic keeps month ends, its range checks, the lines
// that follow a linked head, and a head's delete that takes its lines and accumulated rights with
// it, all or nothing, whether or not a line table is linked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/or/grant_rule_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Runs the grant rule head, line and accumulated-right tables together and checks the rows and
// field values they end up with. One test opens a single head table and runs a list of named cases
// on it in order, so rules stored by one case are still there in the next, and the cases work with
// the ids they got from AddRule. AddRule leaves that head on the new rule, AddDetails puts rows
// under it, and DeleteRule and RowsOf show what a delete took. StoredRule reads through a second
// table, so that the stored row is checked and not the one being edited.
class GrantRuleTables : public PlannedTablesTest {
 protected:
  GrantRuleTables() : PlannedTablesTest({u"ORGRRUHE", u"ORGRRULI", u"ORGRRUAR", u"DOFUNDS", u"ORGRANT",
                                              u"GECTRLN"}) {}

  // The cases fill this by position, so the order of the members matters: {2, 1, 1, 15, 6} is rule
  // type 2, interval type 1, interval 1, day 15, month 6. Members left out keep their defaults.
  struct RuleValues {
    int32_t ruleType = 0, intervalType = 0, interval = 1, dayFrom = 0, monthFrom = 0;
  };
  // A stored rule; heads stays on it.
  int32_t AddRule(TTableORGrantRuleHead& heads, const RuleValues& values) {
    heads.Insert();
    ORGrantRuleHeadObject& rule = *heads.Obj();
    rule.RuleType()->SetAsInteger(values.ruleType);
    rule.IntervalType()->SetAsInteger(values.intervalType);
    rule.Interval()->SetAsInteger(values.interval);
    rule.DayFrom()->SetAsInteger(values.dayFrom);
    rule.MonthFrom()->SetAsInteger(values.monthFrom);
    heads.Post();
    return rule.RecordId()->GetAsInteger();
  }
  // The stored row of the rule, read on a table of its own.
  std::unique_ptr<TTableORGrantRuleHead> StoredRule(int32_t headId) {
    auto heads = Open<TTableORGrantRuleHead>();
    // Findkey below gets a bare record id, so the index must be the one that starts with it.
    heads->SetIndexNumber(0);
    // An ASSERT_ cannot be used in a function that returns a value. A missing rule is reported
    // here, and the table is still handed back.
    EXPECT_TRUE(heads->Findkey({Variant::Integer(headId)}));
    return heads;
  }
  // Two lines and three accumulated rights of the rule, stored plainly.
  void AddDetails(int32_t headId) {
    for (int32_t sequence : {1, 2}) {
      AddPlainRow(IDTABLEORGRANTRULELINE, {{u"HeadId", Variant::Integer(headId)},
                                           {u"SequenceNumber", Variant::Integer(sequence)},
                                           {u"FundCode", Variant::Str(u"SJ")},
                                           {u"Grant", Variant::Str(u"G" + IntToStr(sequence))}});
    }
    // Three rights against two lines make the counts differ by table, so a whole rule is {1, 2, 3}
    // in RowsOf and a mixed-up table would show.
    for (int32_t sequence : {1, 2, 3}) {
      AddPlainRow(IDTABLEORGRANTRULEACCUMULATEDRIGHT,
                  {{u"HeadId", Variant::Integer(headId)},
                   {u"SequenceNumber", Variant::Integer(sequence)},
                   {u"IncreasePerMonth", Variant::Double(1000.0 * sequence)}});
    }
  }
  // The rule's six rows: the head, its lines, its accumulated rights.
  std::vector<int> RowsOf(int32_t headId) {
    return {RowsWith(IDTABLEORGRANTRULEHEAD, u"RecordId", headId),
            RowsWith(IDTABLEORGRANTRULELINE, u"HeadId", headId),
            RowsWith(IDTABLEORGRANTRULEACCUMULATEDRIGHT, u"HeadId", headId)};
  }
  // Deletes the head's rule with or without a linked line table; failAt > 0 makes that delete of
  // the details (counted over lines, then accumulated rights) fail.
  void DeleteRule(TTableORGrantRuleHead& heads, bool linked, int failAt,
                  const std::function<void()>& deleteHead) {
    // Declared outside the if, because lines refers to this table and it has to live until the
    // head has been deleted.
    std::unique_ptr<TTableORGrantRuleLine> linkedLines;
    if (linked) {
      linkedLines = database->Factory<TTableORGrantRuleLine>();
      linkedLines->LinkMaster(&heads);
    }
    // The hook has to sit on the table the lines are deleted through: the linked one if there is
    // one, otherwise the head's own.
    TvqTable& lines = linked ? static_cast<TvqTable&>(*linkedLines) : heads.OwnLines();
    int deletes = 0;
    // Both hooks count in the same variable. With two lines, failAt 3 lets both line deletes start
    // and raises at the first accumulated right; failAt 0 never matches, as the count is already 1
    // at the first comparison.
    auto failing = [&deletes, failAt](DataSetCore&) {
      if (++deletes == failAt) throw Exception(u"injected");
    };
    lines.BeforeDelete = failing;
    heads.AccumulatedRights().BeforeDelete = failing;
    deleteHead();
    // The hooks refer to the local counter and the head outlives this call, so they must be
    // cleared before returning. An exception that left deleteHead would skip this, which is why
    // the failing case catches it inside its own callback.
    lines.BeforeDelete = nullptr;
    heads.AccumulatedRights().BeforeDelete = nullptr;
  }
};

TEST_F(GrantRuleTables, TheRulesOfTheHeadAndItsDetails) {
  auto heads = Open<TTableORGrantRuleHead>();
  const struct {
    const char* name;
    std::function<void()> check;
  } cases[] = {
      {"the period in days follows the interval and its unit",
       [&] {
         // Interval type 1 counts 30 days and type 2 counts 365, while 0 and 7 take the interval
         // as days: type 1 with interval 3 gives 90, type 7 with interval 4 gives 4.
         const struct {
           int32_t intervalType, interval, days;
         } periods[] = {{1, 3, 90}, {2, 1, 365}, {0, 10, 10}, {7, 4, 4}};
         for (const auto& p : periods) {
           SCOPED_TRACE(p.days);
           const int32_t id = AddRule(*heads, {0, p.intervalType, p.interval});
           EXPECT_EQ(StoredRule(id)->Obj()->PeriodInDays()->GetAsInteger(), p.days);
         }
       }},
      {"only a fixed-period rule keeps the day and month it starts on",
       [&] {
         for (int32_t ruleType : {0, 1, 2, 3}) {
           SCOPED_TRACE(ruleType);
           // All four rule types are given day 15 and month 6; types 0 and 1 must have lost them,
           // as zeros, once posted.
           const int32_t id = AddRule(*heads, {ruleType, 1, 1, 15, 6});
           const bool fixed = ruleType >= 2;
           auto stored = StoredRule(id);
           EXPECT_EQ(stored->Obj()->DayFrom()->GetAsInteger(), fixed ? 15 : 0);
           EXPECT_EQ(stored->Obj()->MonthFrom()->GetAsInteger(), fixed ? 6 : 0);
         }
       }},
      {"a month back or on keeps the month end, in leap and common years",
       [&] {
         // DecByInterval and IncByInterval are called without a rule, so they depend on the row
         // the head stands on, here one of a single month.
         AddRule(*heads, {0, 1, 1});
         for (const int year : {2024, 2025}) {
           SCOPED_TRACE(year);
           // Day 31 does not exist in February, so both 31 March less a month and 31 January plus
           // a month must stop at its last day, 29 in 2024 and 28 in 2025.
           const uint32_t february = EncodeDateRec(year == 2024 ? 29 : 28, 2, year);
           EXPECT_EQ(heads->DecByInterval(EncodeDateRec(31, 3, year)), february);
           EXPECT_EQ(heads->IncByInterval(EncodeDateRec(31, 1, year)), february);
         }
         // Counted in days there is no month end to keep: four days reach 29 February 2024 and the
         // other six end on 6 March.
         AddRule(*heads, {0, 0, 10});
         EXPECT_EQ(heads->IncByInterval(EncodeDateRec(25, 2, 2024)), EncodeDateRec(6, 3, 2024));
       }},
      {"each range whose to value is below its from value fails, once",
       [&] {
         const String members = u"Tímabil aðildar frá og til eru ekki rétt valin";
         const String dues = u"Sjóðagjöld frá og til eru ekki rétt valin";
         // Equal bounds pass, and 500.5 against 500 fails, so the fraction of an amount counts.
         // When both ranges are wrong, the messages come in this order and the focus goes to the
         // first field.
         const struct {
           int32_t monthsFrom, monthsTo;
           double amountFrom, amountTo;
           std::vector<String> messages;
           const char16_t* focus;
         } ranges[] = {
             {6, 6, 500, 500, {}, u""},
             {7, 6, 500, 500, {members}, u"MemberAgeMonthsFrom"},
             {6, 6, 500.5, 500, {dues}, u"ConditionFundAmountFrom"},
             {7, 6, 501, 500, {members, dues}, u"MemberAgeMonthsFrom"},
         };
         for (const auto& r : ranges) {
           SCOPED_TRACE(r.messages.size());
           heads->Insert();
           heads->Obj()->MemberAgeMonthsFrom()->SetAsInteger(r.monthsFrom);
           heads->Obj()->MemberAgeMonthsTo()->SetAsInteger(r.monthsTo);
           heads->Obj()->ConditionFundAmountFrom()->SetAsFloat(r.amountFrom);
           heads->Obj()->ConditionFundAmountTo()->SetAsFloat(r.amountTo);
           ExpectCollected(*database, *heads, r.messages, r.focus);
           // The row is dropped unposted, so the next range starts from a new one.
           heads->Cancel();
         }
       }},
      {"the database hands out its accumulated-right table, open",
       [&] {
         TvqTable& rights = tables::ORGrantRuleAccumulatedRightTable(*database);
         // The function returns the base type, so the cast shows which table class really stands
         // behind it.
         EXPECT_NE(dynamic_cast<TTableORGrantRuleAccumulatedRight*>(&rights), nullptr);
         EXPECT_TRUE(rights.Active());
       }},
      {"a new accumulated right belongs to the head the user names",
       [&] {
         const int32_t other = AddRule(*heads, {});
         const int32_t named = AddRule(*heads, {});
         auto rights = Open<TTableORGrantRuleAccumulatedRight>();
         // Set before the insert, because the new row gets its HeadId during it.
         rights->LinkToHeadID = named;
         rights->Insert();
         EXPECT_EQ(rights->Obj()->HeadId()->GetAsInteger(), named);
         EXPECT_EQ(rights->Head()->Obj()->RecordId()->GetAsInteger(), named);
         rights->Cancel();
         rights->LinkToHeadID = other + named;  // no such head
         rights->Insert();
         // The id is taken as given, even when there is no head to find for it.
         EXPECT_EQ(rights->Obj()->HeadId()->GetAsInteger(), other + named);
         rights->Cancel();
       }},
      {"a line describes its fund and its grant",
       [&] {
         AddPlainRow(IDTABLEGEDIMENSION3, {{u"FundCode", Variant::Str(u"SJ")},
                                          {u"Name", Variant::Str(u"Sjúkrasjóður")}});
         // Only G2 gets a description row, so the line with G1 must show an empty text rather than
         // fail or borrow another grant's.
         AddPlainRow(IDTABLEORGRANT, {{u"FundCode", Variant::Str(u"SJ")},
                                      {u"Grant", Variant::Str(u"G2")},
                                      {u"Description", Variant::Str(u"Gleraugu")}});
         const int32_t id = AddRule(*heads, {});
         AddDetails(id);
         auto lines = Open<TTableORGrantRuleLine>();
         lines->GrantDescription()->SetActive(true);
         lines->FundDescription()->SetActive(true);
         // The loop below starts without a call to First, so the range has to leave the table on
         // the first line.
         RangeOnHeadRecord(*lines, 0, id);
         const struct {
           const char16_t *grant, *description;
         } described[] = {{u"G1", u""}, {u"G2", u"Gleraugu"}};
         for (const auto& d : described) {
           SCOPED_TRACE(ToUtf8(d.grant));
           // Fatal, since comparing descriptions means nothing on the wrong line.
           ASSERT_EQ(lines->Obj()->Grant()->GetAsString(), d.grant);
           EXPECT_EQ(lines->GrantDescription()->GetAsString(), d.description);
           EXPECT_EQ(lines->FundDescription()->GetAsString(), u"Sjúkrasjóður");
           lines->Next();
         }
       }},
      {"a new line takes the linked head's id, and stays as it is without one",
       [&] {
         const int32_t id = AddRule(*heads, {});
         auto lines = Open<TTableORGrantRuleLine>();
         lines->Insert();
         EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), 0);
         lines->Cancel();
         lines->LinkMaster(heads.get());
         EXPECT_EQ(heads->LinkedLines(), lines.get());
         lines->Insert();
         EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), id);
         lines->Cancel();
         lines->LinkMaster(nullptr);
         EXPECT_EQ(heads->LinkedLines(), nullptr);
       }},
      {"a linked line table follows the head's scrolls",
       [&] {
         const int32_t first = AddRule(*heads, {});
         const int32_t second = AddRule(*heads, {});
         // Only the first rule gets lines, so scrolling to the second must leave the linked table
         // empty.
         AddDetails(first);
         auto lines = Open<TTableORGrantRuleLine>();
         lines->LinkMaster(heads.get());
         heads->SetIndexNumber(0);
         for (const auto& [id, count] : {std::pair{first, 2}, std::pair{second, 0}}) {
           ASSERT_TRUE(heads->Findkey({Variant::Integer(id)}));
           int seen = 0;
           // No range is set here; the rows seen are those the link alone lets through.
           for (lines->First(); !lines->Eof(); lines->Next()) {
             EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), id);
             ++seen;
           }
           EXPECT_EQ(seen, count) << id;
         }
       }},
      {"a delete takes the head's lines and accumulated rights, all or nothing",
       [&] {
         for (const bool linked : {false, true}) {
           SCOPED_TRACE(linked ? "a linked line table" : "no linked line table");
           // This rule has details of its own, so a delete that reaches beyond its head shows up
           // in the counts.
           const int32_t kept = AddRule(*heads, {});
           AddDetails(kept);
           // Added last, so the head stands on it, and Delete acts on the current row.
           const int32_t deleted = AddRule(*heads, {});
           AddDetails(deleted);
           const std::vector<int> all{1, 2, 3};
           // Both line deletes have passed when the third one raises, so the full counts
           // afterwards show that they were undone. The error must also come out of Delete and not
           // be swallowed.
           DeleteRule(*heads, linked, 3, [&] {
             EXPECT_NE(RaisedMessage([&] { heads->Delete(); }).find(u"injected"), String::npos);
           });
           EXPECT_EQ(RowsOf(deleted), all) << "a failure at the third delete";
           // The head may still be in the state the failed delete left it in, so it is brought
           // back to browsing and placed on the rule by key before the second try.
           if (heads->State() != dsBrowse) heads->Cancel();
           heads->SetIndexNumber(0);
           ASSERT_TRUE(heads->Findkey({Variant::Integer(deleted)}));
           DeleteRule(*heads, linked, 0, [&] { heads->Delete(); });
           EXPECT_EQ(RowsOf(deleted), (std::vector<int>{0, 0, 0}));
           EXPECT_EQ(RowsOf(kept), all);
         }
       }},
  };
  // A failed ASSERT_ returns from its own lambda only, so the later cases still run, on the head
  // as that case left it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

}  // namespace
}  // namespace brennic::test
