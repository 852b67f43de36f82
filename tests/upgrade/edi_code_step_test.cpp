// The EDI error codes: the retired code field moves into Code, whose key then allows the
// duplicates the moved codes may bring.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"
#include "tables/system/code_list_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Fills EDIVILL in a company at 468, runs 469 over it and compares what each key then yields.
// Codes reads the rows through one chosen index, so an expected list fixes both the field contents
// and the order of that key. The tests write their rows through a table object in an inner block
// and take a new one for reading after the last run.
struct EdiCode {
  String retired, code, description;
};

bool operator==(const EdiCode& a, const EdiCode& b) {
  return a.retired == b.retired && a.code == b.code && a.description == b.description;
}

// gtest finds this by argument-dependent lookup and prints a mismatching row as
// retired|code|description, so a moved E1 reads |E1|Bbb.
void PrintTo(const EdiCode& c, std::ostream* os) {
  *os << ToUtf8(c.retired) << "|" << ToUtf8(c.code) << "|" << ToUtf8(c.description);
}

std::vector<EdiCode> Codes(TvqTable& codes, int32_t index) {
  std::vector<EdiCode> rows;
  codes.SetIndexNumber(index);
  auto text = [&](const char16_t* name) { return codes.vqFieldByName(name)->GetAsString(); };
  for (codes.First(); !codes.Eof(); codes.Next()) {
    rows.push_back({text(u"NOT_USED_Code"), text(u"Code"), text(u"Description")});
  }
  return rows;
}

TEST(EdiCodeStep, RetiredCodesMoveAndTheKeysAreRebuilt) {
  StepInstallation alfa(AlfaAt(468), {u"EDIVILL"});
  {
    const auto codes = alfa.database.Factory<TTableEDIVillukodar>();
    alfa.AddRow(*codes, {{u"NOT_USED_Code", u"E1"}, {u"Description", u"Bbb"}});
    alfa.AddRow(*codes, {{u"Code", u"K2"}, {u"Description", u"Aaa"}});
    // With both fields filled the retired code wins: E3 is expected to replace K3, while K2, which
    // has no retired code, stays.
    alfa.AddRow(*codes, {{u"NOT_USED_Code", u"E3"}, {u"Code", u"K3"}, {u"Description", u"Ccc"}});
  }
  alfa.Run(469);
  const auto codes = alfa.database.Factory<TTableEDIVillukodar>();
  EXPECT_EQ(Codes(*codes, 0), (std::vector<EdiCode>{{u"", u"E1", u"Bbb"},
                                                    {u"", u"K2", u"Aaa"},
                                                    {u"", u"E3", u"Ccc"}}));
  // Index 2 runs by description, so Aaa comes before Bbb, although Bbb was added first.
  EXPECT_EQ(Codes(*codes, 2), (std::vector<EdiCode>{{u"", u"K2", u"Aaa"},
                                                    {u"", u"E1", u"Bbb"},
                                                    {u"", u"E3", u"Ccc"}}));
  alfa.AddRow(*codes, {{u"Code", u"E1"}, {u"Description", u"Ddd"}});
  EXPECT_EQ(Codes(*codes, 1).size(), 4u);
}

// A run stopped after a key was dropped, or after the step but before its version was stored:
// the step runs again to the same keys and rows.
TEST(EdiCodeStep, RunsAgainAfterAStoppedRun) {
  for (const bool droppedKey2 : {true, false}) {
    SCOPED_TRACE(droppedKey2 ? "key 2 dropped" : "step done");
    StepInstallation alfa(AlfaAt(468), {u"EDIVILL"});
    {
      const auto codes = alfa.database.Factory<TTableEDIVillukodar>();
      alfa.AddRow(*codes, {{u"NOT_USED_Code", u"E1"}, {u"Description", u"Bbb"}});
      alfa.AddRow(*codes, {{u"Code", u"K2"}, {u"Description", u"Aaa"}});
      if (droppedKey2) {
        codes->DropIndex(2);
      } else {
        // The second run below then meets rows whose retired field is already blank, and must not
        // blank E1 with it.
        alfa.Run(469);
      }
    }
    alfa.Run(469);
    const auto codes = alfa.database.Factory<TTableEDIVillukodar>();
    EXPECT_EQ(Codes(*codes, 2),
              (std::vector<EdiCode>{{u"", u"K2", u"Aaa"}, {u"", u"E1", u"Bbb"}}));
    EXPECT_EQ(codes->IndexCount(), 3);
  }
}

}  // namespace
}  // namespace brennic::test
