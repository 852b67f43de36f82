// A change assessment's own due-date rows are made as every assessment's are before they become
// changes: in key order, with the due-date sums of this assessment and the count of the asset
// names cut to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/packed_dates.h"
#include "tables/property_tax_allocations_fixture.h"

namespace brennic::test {
namespace {

TEST_F(PropertyTaxAllocations, AChangeAssessmentsRowsAreSortedSummedAndTheirCutNamesCounted) {
  AddInitialAssessment();
  Store({{u"F100", u"1111111119", 3, 502}, {u"F100", u"1111111119", 4, 500}});
  PropertyTaxFiles files = SmallAssessment(u"2024003");
  // Out of key order in the file; the second asset's name is cut by 3 to fit.
  files.f.Lines[2] = u"2024003;F200;Ægisgata 12 íbúð 301 ABCDE;;;;;;";
  files.d.Lines = {files.d.Lines[0], u"2024003;F200;01;2002002009;20;R1;1;1;01.03.2024;;20",
                   u"2024003;F100;01;1111111119;20;R1;2;2;01.04.2024;;10",
                   u"2024003;F100;01;1111111119;20;R1;2;1;01.03.2024;;12"};
  files.g.Lines.resize(1);
  files.gbr.Lines.push_back(u"2024003;F700;01;7777777779;0;1;0;;");  // a change assessment
  PropertyTaxMessages sink;
  TFastegjController controller(sink);
  Process(controller, files);
  controller.AnnotateRawGbr(u"2024001");
  ASSERT_TRUE(controller.MakeAllocChangesListFromRawData());

  std::vector<String> items;
  for (const TAllocItem& item : *controller.AllocList) {
    items.push_back(Row(item.AssetId, item.CustomerNumber, item.DueDate, item.Amount));
  }
  // The stored rows changed by this assessment's amounts; the other asset's row added.
  EXPECT_EQ(items, (std::vector<String>{u"F100/1111111119/3=514", u"F100/1111111119/4=510",
                                        u"F200/2002002009/3=20"}));
  std::vector<std::pair<uint32_t, double>> sums;
  const auto madeSums = controller.DueDatesSumList.value_or(std::vector<TDueDateSumItem>{});
  for (const TDueDateSumItem& sum : madeSums) {
    sums.emplace_back(sum.DueDate, sum.AmountSum);
  }
  EXPECT_EQ(sums, (std::vector<std::pair<uint32_t, double>>{{PackDateRec(2024, 3, 1), 32},
                                                            {PackDateRec(2024, 4, 1), 10}}));
  const String cutNames =
      u"Þurfti að klippa aftan af heiti eignar í 1 línum.\nHægt að sjá nánar með því að vista í "
      u"Excel.";
  EXPECT_TRUE(std::find(sink.information.begin(), sink.information.end(), cutNames) !=
              sink.information.end());
  EXPECT_TRUE(sink.errors.empty()) << ToUtf8(sink.errors.front());
}

}  // namespace
}  // namespace brennic::test
