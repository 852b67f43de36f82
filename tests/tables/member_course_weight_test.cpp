// The periods of a course's weights over a real table file: a period may neither start nor end
// inside another period of its course, an open end counting as the last day there is.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "platform/text.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_insert.h"
#include "tables/or/course_weight_table.h"
#include "tables/packed_day.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Both tests check a row that is still open in the table object: the fields are set,
// CollectValidation gathers what the checks would raise, and Cancel drops the row unposted. The
// stored periods that it is compared with must therefore be in the table before the row is opened.
class MemberCourseWeights : public PlannedCompanyTest {
 protected:
  MemberCourseWeights() : PlannedCompanyTest({u"ORCWEIGHT", u"ORCOURSE"}) {}
};

TEST_F(MemberCourseWeights, APeriodMayNotStartOrEndInsideAnotherOfItsCourse) {
  // The days are packed numbers as Day makes them, and a `to` of 0 stands for an open end.
  struct Period {
    const char16_t* course;
    uint32_t from, to;
  };
  struct Case {
    const char* what;
    std::vector<Period> stored;
    Period tested;
    const char16_t* message;  // null: accepted
    const char16_t* focus;
  };
  const Period q1{u"RAF", Day(2024, 1, 1), Day(2024, 3, 31)};
  // Each case expects one message at most, even where two rules are broken. 31 March to 10 April
  // has its start inside the first quarter and its end inside the second, yet just the start is
  // reported. The last case lacks a course and also starts after its end, and just the course is
  // reported. A period that encloses a stored one passes, since neither of its ends lies inside.
  const Case cases[] = {
      {"the quarter after the first", {q1}, {u"RAF", Day(2024, 4, 1), Day(2024, 6, 30)}, nullptr,
       nullptr},
      {"a start on the first quarter's last day",
       {q1, {u"RAF", Day(2024, 4, 1), Day(2024, 6, 30)}},
       {u"RAF", Day(2024, 3, 31), Day(2024, 4, 10)},
       u"Dagsetning frá fellur innan annarrar færslu.", u"DateFrom"},
      {"an end inside a later period", {{u"RAF", Day(2024, 4, 1), Day(2024, 6, 30)}},
       {u"RAF", Day(2024, 3, 1), Day(2024, 4, 1)},
       u"Dagsetning til fellur innan annarrar færslu.", u"DateTo"},
      {"a year around a stored month", {{u"RAF", Day(2024, 3, 1), Day(2024, 3, 31)}},
       {u"RAF", Day(2024, 1, 1), Day(2024, 12, 31)}, nullptr, nullptr},
      {"a later start under a stored open period", {{u"RAF", Day(2024, 1, 1), 0}},
       {u"RAF", Day(2031, 5, 1), Day(2031, 6, 1)},
       u"Dagsetning frá fellur innan annarrar færslu.", u"DateFrom"},
      {"an open period of its own before a stored one",
       {{u"RAF", Day(2024, 6, 1), Day(2024, 6, 30)}}, {u"RAF", Day(2024, 1, 1), 0}, nullptr,
       nullptr},
      {"the same period of another course", {q1}, {u"SKOLI", q1.from, q1.to}, nullptr, nullptr},
      {"a start on its end", {}, {u"RAF", Day(2024, 5, 1), Day(2024, 5, 1)},
       u"Dagsetning frá má ekki vera sama eða hærri en dagsetning til", u"DateFrom"},
      {"no course", {}, {u"", Day(2024, 5, 2), Day(2024, 5, 1)},
       u"Námskeið/nám má ekki vera tóm.", u"Course"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto weights = database->Factory<TTableORCourseWeight>();
    // The cases share one database, so rows left by the case before would collide with this one.
    // Going back to First after each delete empties the table without relying on where a delete
    // leaves the cursor.
    for (weights->First(); !weights->Eof(); weights->First()) weights->Delete();
    for (const Period& p : c.stored) {
      InsertRowInto(*weights, {{u"Course", S(p.course)},
                               {u"DateFrom", I(static_cast<int32_t>(p.from))},
                               {u"DateTo", I(static_cast<int32_t>(p.to))}});
    }
    weights->Insert();
    weights->Obj()->Course()->SetAsString(c.tested.course);
    weights->Obj()->DateFrom()->SetAsInteger(static_cast<int32_t>(c.tested.from));
    weights->Obj()->DateTo()->SetAsInteger(static_cast<int32_t>(c.tested.to));
    // The checks run while the insert is still open, because Cancel throws away the values they
    // read.
    const CollectedValidation refusal = CollectValidation(*database, *weights);
    weights->Cancel();
    const std::vector<String> messages = CollectedMessages(refusal.text);
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty()) << ToUtf8(refusal.text);
      continue;
    }
    // The assertion guards messages[0]; when it fails it ends the whole test, so the cases after
    // it do not run.
    ASSERT_EQ(messages.size(), 1u) << ToUtf8(refusal.text);
    EXPECT_EQ(messages[0], c.message);
    EXPECT_EQ(refusal.focus, c.focus);
  }
}

TEST_F(MemberCourseWeights, AStoredPeriodEditedInPlaceIsNotCheckedAgainstItself) {
  auto weights = database->Factory<TTableORCourseWeight>();
  InsertRowInto(*weights, {{u"Course", S(u"RAF")},
                           {u"DateFrom", I(static_cast<int32_t>(Day(2024, 1, 1)))},
                           {u"DateTo", I(static_cast<int32_t>(Day(2024, 3, 31)))}});
  // No key is sought here: the edit relies on InsertRowInto leaving the table on the row it has
  // just stored.
  weights->Edit();
  // The new end, 28 February, and the unchanged start both lie inside the stored 1 January to 31
  // March, so a check that did not skip the row's own record would refuse it.
  weights->Obj()->DateTo()->SetAsInteger(static_cast<int32_t>(Day(2024, 2, 28)));
  const CollectedValidation refusal = CollectValidation(*database, *weights);
  weights->Cancel();
  EXPECT_EQ(refusal.text, u"");
}

}  // namespace
}  // namespace brennic::test
