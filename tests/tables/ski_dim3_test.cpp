// The activity register's duplicate check: a number another row holds is refused, the row that
// holds it may be saved again. The register has no table id (the registry's row for it names
// another file), so the sample's definitions do not carry it: the test makes its file from the
// record layout.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "support/collected_validation.h"
#include "support/plain_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/ski_dim3_table.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

// Builds a register file by hand and checks how the table class validates a number against the
// rows already stored. The definition made here feeds the fixture's constructor, which creates the
// data file, writes the table's definition and stores the numbers 100 and 200 through a plain
// table. The test then opens the same file through TTableSKIDim3, validates one inserted or edited
// row at a time and cancels it, so each case meets the same two stored rows.
sample::SampleTableDef ActivityRegisterFile() {
  sample::SampleTableDef file;
  file.tableName = u"IDSKIDIM";
  file.definitionClass = u"SkiDim3Object";
  int32_t offset = 0;
  for (const auto& [name, type, size] :
       {std::tuple{u"RecordId", 1004, 4}, std::tuple{u"FixedFiller", 1006, 40},
        std::tuple{u"RecordCreator", 1018, 21}, std::tuple{u"RecordCreated", 1026, 8},
        std::tuple{u"RecordModifier", 1018, 21}, std::tuple{u"RecordModified", 1026, 8},
        std::tuple{u"Number", 1018, 21}, std::tuple{u"Name", 1018, 41},
        std::tuple{u"Closed", 1023, 1}, std::tuple{u"GLPayrollAccount", 1018, 21}}) {
    file.fields.push_back({name, type, size, offset});
    // Fields are packed without gaps, each starting where the previous one ended: RecordId at 0,
    // FixedFiller at 4, RecordCreator at 44, and so on to Number at 102 and a total of 186 bytes.
    // Changing a size or the order moves everything behind it.
    offset += size;
  }
  // Number's index is of the duplicates kind, so the refusal tested below has to come from the
  // table's validation and not from a unique key.
  file.indexes = {{0, {u"RecordId"}, sample::IndexKind::kAutoIncrement},
                  {1, {u"Number"}, sample::IndexKind::kDuplicates}};
  return file;
}

class ActivityRegister : public PlannedTablesTest {
 protected:
  ActivityRegister() : PlannedTablesTest({u"GLACCNTS", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // The message id is appended to the text, so the expected strings pin which message was raised
    // as well as its wording.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    const sample::SampleTableDef file = ActivityRegisterFile();
    sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"IDSKIDIM.DAT", file);
    sample::WriteTableTab(installation.TableDefinitionFolder(), file);
    auto plain = OpenPlainTable(database.get(), u"IDSKIDIM");
    for (const char16_t* number : {u"100", u"200"}) {
      plain->Insert();
      plain->vqFieldByName(u"Number")->SetAsString(number);
      plain->Post();
    }
  }
  // The hook is set outside the fixture's own state, so it is taken down here before another test
  // formats a message.
  ~ActivityRegister() override { MessageFormatHook = nullptr; }
};

TEST_F(ActivityRegister, ANumberAnotherRowHoldsIsRefusedAndItsOwnRowMaySaveAgain) {
  const struct {
    const char* name;
    const char16_t* editedNumber;  // null: a new row
    const char16_t* number;
    std::vector<String> messages;
  } cases[] = {
      {"a new row with a held number", nullptr, u"100",
       {u"Þegar er til færsla með tilteknu númeri viðfangsefnis #3045798"}},
      {"a new row with blanks round a held number", nullptr, u" 1 00",
       {u"Þegar er til færsla með tilteknu númeri viðfangsefnis #3045798"}},
      {"a new row with a free number", nullptr, u"300", {}},
      {"the holder saved again", u"100", u"100", {}},
      {"another row moved onto the number", u"200", u"100",
       {u"Þegar er til færsla með tilteknu númeri viðfangsefnis #3045798"}},
  };
  auto register_ = Open<TTableSKIDim3>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.editedNumber == nullptr) {
      register_->Insert();
    } else {
      // Findkey searches the current index, so index 1, the one on Number, has to be chosen first.
      register_->SetIndexNumber(1);
      ASSERT_TRUE(register_->Findkey({Variant::Str(c.editedNumber)}));
      register_->Edit();
    }
    register_->Obj()->Number()->SetAsString(c.number);
    ExpectCollected(*database, *register_, c.messages, u"Number");
    register_->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
