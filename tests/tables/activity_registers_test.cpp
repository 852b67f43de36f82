// The two activity registers of payroll, over files of their own: a number is required and held
// by one row only (the row that holds it may be saved again), a ledger account given must exist,
// and the refusals of one save go to the field of the first failed rule. Neither register's file
// is in the sample's definitions (one has no table id, the other's registry row names another
// file): the test makes each from the record layout, under the name its class opens.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/plain_table.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/qov_dim3_table.h"
#include "tables/pr/ski_dim3_table.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

sample::SampleTableDef ActivityRegisterFile(const String& fileBase, const String& definition) {
  sample::SampleTableDef file;
  file.tableName = fileBase;
  file.definitionClass = definition;
  int32_t offset = 0;
  for (const auto& [name, type, size] :
       {std::tuple{u"RecordId", 1004, 4}, std::tuple{u"FixedFiller", 1006, 40},
        std::tuple{u"RecordCreator", 1018, 21}, std::tuple{u"RecordCreated", 1026, 8},
        std::tuple{u"RecordModifier", 1018, 21}, std::tuple{u"RecordModified", 1026, 8},
        std::tuple{u"Number", 1018, 21}, std::tuple{u"Name", 1018, 41},
        std::tuple{u"Closed", 1023, 1}, std::tuple{u"GLPayrollAccount", 1018, 21}}) {
    file.fields.push_back({name, type, size, offset});
    offset += size;
  }
  file.indexes = {{0, {u"RecordId"}, sample::IndexKind::kAutoIncrement},
                  {1, {u"Number"}, sample::IndexKind::kDuplicates}};
  return file;
}

class ActivityRegisters : public PlannedTablesTest {
 protected:
  ActivityRegisters() : PlannedTablesTest({u"GLACCNTS", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    InsertRowInto(*database->Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY"),
                  {{u"Number", Variant::Str(u"5000")}});
    for (const auto& [fileBase, definition] :
         {std::pair{u"IDSKIDIM", u"SkiDim3Object"}, std::pair{u"IDQOVDIM", u"QovDim3Object"}}) {
      const sample::SampleTableDef file = ActivityRegisterFile(fileBase, definition);
      sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + fileBase + u".DAT", file);
      sample::WriteTableTab(installation.TableDefinitionFolder(), file);
      auto plain = OpenPlainTable(database.get(), fileBase);
      for (const char16_t* number : {u"100", u"200"}) {
        plain->Insert();
        plain->vqFieldByName(u"Number")->SetAsString(number);
        plain->Post();
      }
    }
  }
  ~ActivityRegisters() override { MessageFormatHook = nullptr; }

  template <class Register>
  void RunRules() {
    const String held = u"Þegar er til færsla með tilteknu númeri viðfangsefnis #3045798";
    const String required = u"Slá verður inn númer viðfangsefnis. #3024113";
    const String noAccount = u"Bókhaldslykill er ekki til #3045760";
    const struct {
      const char* name;
      const char16_t* editedNumber;  // null: a new row
      const char16_t* number;
      const char16_t* account;
      std::vector<String> messages;
      const char16_t* focus;
    } cases[] = {
        {"a new row with a held number", nullptr, u"100", u"", {held}, u"Number"},
        {"a new row with blanks round a held number", nullptr, u" 1 00", u"", {held}, u"Number"},
        {"a new row with a free number and an account", nullptr, u"300", u"5000", {}, u""},
        {"the holder saved again", u"100", u"100", u"", {}, u""},
        {"another row moved onto the number", u"200", u"100", u"", {held}, u"Number"},
        {"no number", nullptr, u"  ", u"", {required}, u"Number"},
        {"an unknown account", nullptr, u"300", u"5999", {noAccount}, u"GLPayrollAccount"},
        {"no number and an unknown account",
         nullptr,
         u"",
         u"5999",
         {required, noAccount},
         u"Number"},
        {"a held number and an unknown account",
         nullptr,
         u"200",
         u"5999",
         {held, noAccount},
         u"Number"},
    };
    auto rows = Open<Register>();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      if (c.editedNumber == nullptr) {
        rows->Insert();
      } else {
        rows->SetIndexNumber(1);
        ASSERT_TRUE(rows->Findkey({Variant::Str(c.editedNumber)}));
        rows->Edit();
      }
      rows->Obj()->Number()->SetAsString(c.number);
      rows->Obj()->GLPayrollAccount()->SetAsString(c.account);
      ExpectCollected(*database, *rows, c.messages, c.focus);
      rows->Cancel();
    }
  }
};

TEST_F(ActivityRegisters, TheQovRegisterOpensItsOwnFileAndHoldsItsRowsToTheRules) {
  EXPECT_EQ(Open<TTableQOVDim3>()->TableName(), u"IDQOVDIM.DAT");
  RunRules<TTableQOVDim3>();
  // A row that passes is stored in that file.
  auto rows = Open<TTableQOVDim3>();
  rows->Insert();
  rows->Obj()->Number()->SetAsString(u"300");
  rows->Post();
  EXPECT_EQ(OpenPlainTable(database.get(), u"IDQOVDIM")->GetRecordCount(), 3);
}

TEST_F(ActivityRegisters, TheSkiRegisterHoldsItsRowsToTheSameRules) { RunRules<TTableSKIDim3>(); }

}  // namespace
}  // namespace brennic::test
