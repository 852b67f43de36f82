// The delivered backorder lines show their head's columns, read from the head of each line.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/definitions/generated/so_records.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

class SoPostedBQLines : public PlannedTablesTest {
 protected:
  SoPostedBQLines()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"SOPHBQ", u"SOPLBQ", u"SOPLBQEX", u"USERS",
                           u"GEEMPL", u"USERCOMP", u"CURHEADS", u"GECURHE", u"INCPWH",
                           u"GEMEMO", u"INITEMS", u"INITMWH"}) {}
};

TEST_F(SoPostedBQLines, EveryLineShowsItsOwnHeadsMarkingAndOrderNumber) {
  auto heads = database->Factory(IDTABLESOPOSTEDHEADBQ, u"COMPANY");
  auto plainLines = database->Factory(IDTABLESOPOSTEDLINEBQ, u"COMPANY");
  // The two heads differ in both columns, so a value carried over from the wrong head shows up in
  // the result.
  const std::pair<const char16_t*, const char16_t*> marks[] = {{u"Merki A", u"P-1"},
                                                               {u"Merki B", u"P-2"}};
  for (const auto& [marking, order] : marks) {
    // The value returned by the insert is stored as HeadId in the lines below, which ties them to
    // this head.
    const int32_t head = InsertRowInto(*heads, {{u"Goodsmarking", Variant::Str(marking)},
                                                {u"CustomerOrderNo", Variant::Str(order)}});
    // Two lines per head cover both steps of the later scan: moving on within one head, and moving
    // from the second line of one head to the first of the next.
    for (int32_t sequence : {1, 2}) {
      InsertRowInto(*plainLines, {{u"HeadId", Variant::Integer(head)},
                                  {u"SequenceNumber", Variant::Integer(sequence)}});
    }
  }
  auto lines = Open<TTableSOPostedLineBQ>();
  // The lines are stored without values for these two columns; they are switched on before the
  // scan and must come from the head.
  for (const char16_t* name : {u"Goodsmarking", u"CustomerOrderNo"}) {
    lines->vqFieldByName(name, true)->SetActive(true);
  }
  std::vector<std::pair<String, String>> shown;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    shown.emplace_back(lines->vqFieldByName(u"Goodsmarking", true)->GetAsString(),
                       lines->vqFieldByName(u"CustomerOrderNo", true)->GetAsString());
  }
  // The comparison covers order too: lines in head order, then sequence, give A, A, B, B.
  const std::vector<std::pair<String, String>> expected = {
      {u"Merki A", u"P-1"}, {u"Merki A", u"P-1"}, {u"Merki B", u"P-2"}, {u"Merki B", u"P-2"}};
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace brennic::test
