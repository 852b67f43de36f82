// A field's own change handler: a data field's runs after the table's field-change hook for
// every value stored while the record is edited, and never while the record is only read.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"

namespace brennic {
namespace field_change_handler_test {

class LoggingTable : public TvqTable {
 public:
  using TvqTable::TvqTable;
  std::vector<String> log;

 protected:
  void DoFieldChange(TvqField& field) override { log.push_back(u"hook " + field.FieldName()); }
};

class FieldChangeHandler : public test::TableTest {};

TEST_F(FieldChangeHandler, ADataFieldsHandlerFollowsTheTablesHookForEachStoredValue) {
  CreateSample(2);
  LoggingTable table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.Open();
  table.First();
  TvqField& code = *table.vqFieldByName(u"Code");
  code.OnChange = [&](TField& changed) {
    table.log.push_back(u"handler " + changed.FieldName() + u"=" + static_cast<TvqField&>(changed).GetAsString());
  };
  table.Next();
  table.First();
  EXPECT_EQ(table.log, std::vector<String>{}) << "reading the record changes nothing";
  table.Edit();
  code.SetAsString(u"X1");
  table.vqFieldByName(u"Grp")->SetAsInteger(3);
  code.SetAsString(u"X2");
  EXPECT_EQ(table.log, (std::vector<String>{u"hook Code", u"handler Code=X1", u"hook Grp", u"hook Code",
                                            u"handler Code=X2"}));
  table.Cancel();
}

}  // namespace field_change_handler_test
}  // namespace brennic
