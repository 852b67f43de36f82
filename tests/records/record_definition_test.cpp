// What a record definition's descriptor yields: the table name and filler read from its
// published property names, field slots found by name, and the typed members of a class.
#include "records/definitions/record_definition.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/definitions/generated/gl_records.h"
#include "records/definitions/generated/so_records.h"
#include "records/definitions/record_definitions.h"

namespace brennic {
namespace {

struct PropertyCase {
  std::vector<std::u16string_view> properties;
  String tableName;
  int32_t filler;
};

TEST(RecordDefinition, TableNameAndFillerFromThePropertyNames) {
  const PropertyCase cases[] = {
      {{u"GLACCNTS", u"FILLER_SIZE_262"}, u"GLACCNTS", 262},
      {{}, u"", 0},
      {{u"FILLER_SIZE_50"}, u"", 50},
      // Not a number after the prefix: no filler, so no size check.
      {{u"GLACCNTS", u"FILLER_SIZE_x1"}, u"GLACCNTS", 0},
      {{u"FILLER_SIZE_"}, u"", 0},
      {{u"FILLER_SIZE_0"}, u"", 0},
      // The prefix is exact-case: any other spelling is a table name.
      {{u"Filler_Size_10"}, u"Filler_Size_10", 0},
      // The base class's own property never names the table.
      {{u"GLACCNTS", u"PhysicalTableName"}, u"GLACCNTS", 0},
      // The last of each kind wins.
      {{u"FIRST", u"FILLER_SIZE_8", u"SECOND", u"FILLER_SIZE_16"}, u"SECOND", 16},
      {{u"FILLER_SIZE_8", u"FILLER_SIZE_bad"}, u"", 0},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.properties.empty() ? std::string("(none)") : ToUtf8(c.properties.back()));
    EXPECT_EQ(PhysicalTableNameOf(c.properties), c.tableName);
    EXPECT_EQ(FillerSizeOf(c.properties), c.filler);
  }
}

TEST(RecordDefinition, FieldSlotsAreFoundWithoutRegardToCase) {
  const RecordDefinition* translate = FindRecordDefinition(u"GeTranslateObject");
  ASSERT_NE(translate, nullptr);
  ASSERT_EQ(translate->leadingGroup, LeadingGroup::kNone);
  EXPECT_EQ(translate->fields[0], u"RecordID");
  for (std::u16string_view spelling : {u"RecordId", u"Recordid", u"RECORDID"}) {
    EXPECT_EQ(FieldIndexOf(*translate, spelling), 0);
  }
  EXPECT_EQ(FieldIndexOf(*translate, u"DoNotUseEndField"), -1);
  EXPECT_EQ(FieldIndexOf(*translate, u""), -1);
}

TEST(RecordDefinition, BindingTableClassesKeepTheirDataFiles) {
  const RecordDefinition& head = SOHeadObject::ClassDefinition();
  ASSERT_EQ(head.boundBy.size(), 2u);
  EXPECT_EQ(head.boundBy[0].className, u"_TTableSoHeadLookup");
  EXPECT_TRUE(head.boundBy[0].files.empty());
  EXPECT_EQ(head.boundBy[1].className, u"_TTableSoHead");
  const std::vector<String> files(head.boundBy[1].files.begin(), head.boundBy[1].files.end());
  EXPECT_EQ(files, (std::vector<String>{u"SOHEADDB", u"SOPHBQ", u"SOPHEAD", u"SOPHPRS"}));
}

TEST(RecordDefinition, TypedMembersNameTheSlotsOfTheirFields) {
  GLAccountObject account;
  const RecordDefinition& definition = account.Definition();
  EXPECT_EQ(&definition, FindRecordDefinition(u"GLAccountObject"));
  EXPECT_EQ(account.SlotCount(), definition.fields.size());
  EXPECT_EQ(account.Number(), nullptr);  // nothing bound yet

  // Distinct stand-in addresses: the slots are compared, never dereferenced.
  std::vector<char> marks(definition.fields.size());
  for (size_t i = 0; i < marks.size(); ++i) {
    account.SetSlot(i, reinterpret_cast<TvqField*>(&marks[i]));
  }
  auto slotOf = [&](std::u16string_view name) {
    return reinterpret_cast<TvqField*>(&marks[FieldIndexOf(definition, name)]);
  };
  EXPECT_EQ(account.RecordId(), slotOf(u"RecordId"));
  EXPECT_EQ(account.Number(), slotOf(u"Number"));
  EXPECT_EQ(account.TaxCode(), slotOf(u"TaxCode"));
  EXPECT_EQ(account.ShowZeroLine(), slotOf(u"ShowZeroLine"));
  EXPECT_THROW(account.SetSlot(definition.fields.size(), nullptr), std::out_of_range);
}

}  // namespace
}  // namespace brennic
