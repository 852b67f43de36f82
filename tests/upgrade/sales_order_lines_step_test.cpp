// Orphan sales-order lines: lines of a missing head go, lines of an existing head stay.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

std::vector<std::pair<int32_t, String>> Lines(TvqTable& lines) {
  std::vector<std::pair<int32_t, String>> rows;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    rows.emplace_back(lines.vqFieldByName(u"HeadId")->GetAsInteger(),
                      lines.vqFieldByName(u"ItemCode")->GetAsString());
  }
  return rows;
}

TEST(OrphanSalesOrderLineStep, DeletesEveryLineOfAMissingHead) {
  StepInstallation alfa(AlfaAt(409), {u"SOHEAD", u"SOLINE", u"ARCUST", u"GESPERSN", u"SOHMISC",
                                      u"GETASKS", u"USERS", u"INITEMS", u"INITMWH"});
  const auto heads = alfa.database.Factory(IDTABLESOHEAD, u"COMPANY");
  const auto lines = alfa.database.Factory(IDTABLESOLINE, u"COMPANY");
  std::vector<int32_t> headIds;
  for (int i = 0; i < 2; ++i) {
    heads->Append();
    heads->Post();
    headIds.push_back(heads->RecordId()->GetAsInteger());
  }
  const int32_t missing = headIds.back() + 10;
  const std::vector<std::pair<int32_t, String>> added = {
      {headIds[0], u"A1"}, {headIds[0], u"A2"}, {missing, u"X1"},
      {missing, u"X2"},    {missing, u"X3"},    {headIds[1], u"B1"}};
  for (const auto& [headId, item] : added) {
    alfa.AddRow(*lines, {{u"HeadId", IntToStr(headId)}, {u"ItemCode", item}});
  }
  alfa.Run(410);
  EXPECT_EQ(Lines(*lines), (std::vector<std::pair<int32_t, String>>{
                               {headIds[0], u"A1"}, {headIds[0], u"A2"}, {headIds[1], u"B1"}}));
}

}  // namespace
}  // namespace brennic::test
