// The number series' members: each is the record's field of its name, so that a value written
// through one is the value stored under that field.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "support/plain_table.h"
#include "tables/ge/number_series_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class NumberSeriesTable : public PlannedTablesTest {
 protected:
  NumberSeriesTable() : PlannedTablesTest({u"GENUMBER"}) {}
};

TEST_F(NumberSeriesTable, EachMemberIsTheFieldOfItsName) {
  auto series = Open<TTableGeNumbers>();
  const struct {
    const char16_t* name;
    TvqField* member;
  } members[] = {
      {u"Key", series->Key()}, {u"Number", series->Number()}, {u"Comment", series->Comment()}};
  for (const auto& m : members) {
    SCOPED_TRACE(ToUtf8(m.name));
    ASSERT_NE(m.member, nullptr);
    EXPECT_EQ(m.member, series->vqFieldByName(m.name));
  }
  series->Insert();
  series->Key()->SetAsString(u"SO-Invoice");
  series->Number()->SetAsInteger(41);
  series->Comment()->SetAsString(u"Reikningar");
  series->Post();

  auto stored = OpenPlainTable(database.get(), u"GENUMBER");
  stored->First();
  ASSERT_FALSE(stored->Eof());
  EXPECT_EQ(stored->vqFieldByName(u"Key")->GetAsString(), u"SO-Invoice");
  EXPECT_EQ(stored->vqFieldByName(u"Number")->GetAsInteger(), 41);
  EXPECT_EQ(stored->vqFieldByName(u"Comment")->GetAsString(), u"Reikningar");
}

}  // namespace
}  // namespace brennic::test
