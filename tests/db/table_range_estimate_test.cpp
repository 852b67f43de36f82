// Estimating a range's size reads the range's ends; a walk begun before the estimate goes on from
// the record it stood on, also past the records its first read brought, as the loops that show
// their progress while they work rely on.
#include <gtest/gtest.h>

#include <numeric>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"

namespace brennic {
namespace table_range_estimate_test {
namespace {

class TableRangeEstimate : public test::TableTest {
 protected:
  TableRangeEstimate() {
    // More records than one read brings of the 40-byte sample (its buffer holds about 170).
    CreateSample(400);
    table = NewTable();
    table->Open();
    table->SetIndexNumber(0);
  }
  std::vector<int32_t> RestOfTheWalk() {
    std::vector<int32_t> ids;
    for (; !table->Eof(); table->Next()) {
      ids.push_back(table->vqFieldByName(u"RecordId")->GetAsInteger());
    }
    return ids;
  }
  std::unique_ptr<TvqTable> table;
};

TEST_F(TableRangeEstimate, AWalkAfterTheEstimateMeetsEveryRecordOfTheRange) {
  std::vector<int32_t> expected(291);
  std::iota(expected.begin(), expected.end(), 10);
  const struct {
    const char* what;
    int steps;  // records read before the estimate
  } cases[] = {{"from the first", 0}, {"from the middle", 6}};
  for (const auto& c : cases) {
    table->SetRange({Variant::Integer(10)}, {Variant::Integer(300)});
    table->First();
    for (int i = 0; i < c.steps; ++i) table->Next();
    const int32_t estimate = table->EstimatedRecordCount();
    EXPECT_GT(estimate, 0) << c.what;
    EXPECT_LE(estimate, 400) << c.what;
    EXPECT_EQ(RestOfTheWalk(),
              std::vector<int32_t>(expected.begin() + c.steps, expected.end()))
        << c.what;
    table->CancelRange();
  }
}

}  // namespace
}  // namespace table_range_estimate_test
}  // namespace brennic
