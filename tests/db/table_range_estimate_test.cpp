// Estimating a range's size reads the range's ends; a walk begun before the estimate goes on from
// the record it stood on, as the loops that show progress while they work rely on.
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
    CreateSample(40);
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
  std::vector<int32_t> expected(21);
  std::iota(expected.begin(), expected.end(), 10);
  const struct {
    const char* what;
    int steps;  // records read before the estimate
  } cases[] = {{"from the first", 0}, {"from the middle", 6}};
  for (const auto& c : cases) {
    table->SetRange({Variant::Integer(10)}, {Variant::Integer(30)});
    table->First();
    for (int i = 0; i < c.steps; ++i) table->Next();
    const int32_t estimate = table->EstimatedRecordCount();
    EXPECT_GT(estimate, 0) << c.what;
    EXPECT_LE(estimate, 40) << c.what;
    EXPECT_EQ(RestOfTheWalk(),
              std::vector<int32_t>(expected.begin() + c.steps, expected.end()))
        << c.what;
    table->CancelRange();
  }
}

}  // namespace
}  // namespace table_range_estimate_test
}  // namespace brennic
