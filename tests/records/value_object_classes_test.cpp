// The value-object classes as transcribed: their number, leading groups and property types, and
// that each lists the fields of the record-definition class it mirrors.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/icelandic_collation.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

constexpr int kBaseProperties = 2;  // _ReadFromDB, _Deleted

// The leading group of a class, told by the properties it starts with.
std::string GroupOf(const ValueClass& c) {
  // Both lambdas count from the first property after the base ones, so index 0 is the class's
  // first field. A class needs at least four such properties, because the last test below looks at
  // index 3.
  const auto name = [&](int i) { return c.properties[kBaseProperties + i].name; };
  const auto kind = [&](int i) { return c.properties[kBaseProperties + i].kind; };
  // The order matters: a line is told by its first name and a head by its second, and only what is
  // left is judged by the kind of its fourth property.
  if (name(0) == u"HeadId") return "line";
  if (name(1) == u"LineCounter") return "head";
  return kind(3) == PropertyKind::kTimeStamp ? "standard" : "spelled out";
}

int GroupSize(const std::string& group) {
  // The size is how many leading properties are left out of a class's own count. It is 0 for a
  // spelled-out class, whose leading fields are therefore counted as its own.
  return group == "standard" ? 6 : group == "head" ? 9 : group == "line" ? 10 : 0;
}

// The words are the keys of the type counts below. A kind without a case would be counted under
// the question mark and fail the comparison with the expected map.
const char* KindWord(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::kInteger: return "int32";
    case PropertyKind::kByte: return "uint8";
    case PropertyKind::kBoolean: return "Boolean";
    case PropertyKind::kFloat: return "double";
    case PropertyKind::kText: return "string";
    case PropertyKind::kDateTime: return "date-time";
    case PropertyKind::kTimeStamp: return "time stamp";
    case PropertyKind::kSingle: return "Single";
    case PropertyKind::kChar: return "AnsiChar";
    case PropertyKind::kInt64: return "int64";
  }
  return "?";
}

TEST(ValueObjectClasses, CountsMatchTheListing) {
  std::map<std::string, int> groups, types, own;
  int expanded = 0, afterGroups = 0;
  for (const ValueClass* c : AllValueClasses()) {
    // Everything after this counts from a fixed offset, so the test stops if the two base
    // properties are not in front.
    ASSERT_EQ(c->properties[0].name, u"_ReadFromDB");
    ASSERT_EQ(c->properties[1].name, u"_Deleted");
    const std::string group = GroupOf(*c);
    ++groups[group];
    const int declared = static_cast<int>(c->properties.size()) - kBaseProperties;
    expanded += declared;
    afterGroups += declared - GroupSize(group);
    own[ToUtf8(String(c->name))] = declared - GroupSize(group);
    // Starts behind the leading group, so the type counts add up to afterGroups and not to
    // expanded.
    for (int i = kBaseProperties + GroupSize(group); i < static_cast<int>(c->properties.size()); ++i) {
      ++types[KindWord(c->properties[i].kind)];
    }
  }
  EXPECT_EQ(AllValueClasses().size(), 28u);
  // The whole map is compared, so an unexpected group fails as well as a wrong count. The four
  // counts add up to the 28 classes.
  EXPECT_EQ(groups, (std::map<std::string, int>{
                        {"standard", 20}, {"head", 1}, {"line", 5}, {"spelled out", 2}}));
  EXPECT_EQ(afterGroups, 1062);
  // The totals check each other: the groups hold 20 x 6 + 1 x 9 + 5 x 10 + 2 x 0 = 179 properties,
  // and 1062 + 179 = 1241.
  EXPECT_EQ(expanded, 1241);
  EXPECT_EQ(types, (std::map<std::string, int>{{"string", 408},
                                               {"int32", 276},
                                               {"Boolean", 192},
                                               {"double", 145},
                                               {"uint8", 11},
                                               {"time stamp", 10},
                                               {"Single", 10},
                                               {"date-time", 8},
                                               {"AnsiChar", 2}}));
  // Looking up a name that is not in the map gives 0, so a renamed class fails here too.
  EXPECT_EQ(own["InItemValueObject"], 202);
  EXPECT_EQ(own["GeEmployeeValueObject"], 132);
  EXPECT_EQ(own["SOHeadValueObject"], 128);
  EXPECT_EQ(own["SOLineValueObject"], 105);
}

TEST(ValueObjectClasses, EachListsTheFieldsOfItsRecordClass) {
  for (const ValueClass* c : AllValueClasses()) {
    SCOPED_TRACE(ToUtf8(String(c->name)));
    const RecordDefinition* record = FindRecordDefinition(c->recordClass);
    ASSERT_NE(record, nullptr);
    // A copy, so the filler can be taken off without changing the shared definition.
    std::vector<std::u16string_view> fields(record->fields.begin(), record->fields.end());
    // The web-site value class leaves out the record's trailing filler.
    if (c->name == u"WebSiteValueObject") {
      ASSERT_EQ(fields.back(), u"Filler");
      fields.pop_back();
    }
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(c->properties.size() - kBaseProperties, fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      // Names are compared in order, property i against field i, by the collation and not
      // character by character.
      EXPECT_EQ(CompareTextIcelandic(String(c->properties[i + kBaseProperties].name),
                                     String(fields[i])),
                0)
          << "property " << i;
    }
    // A value class may have no table name. Only a name that is given has to match the record's.
    if (!c->tableName.empty()) {
      EXPECT_EQ(c->tableName, record->tableNameProperty);
    }
  }
}

TEST(ValueObjectClasses, TheFundClassKeepsItsOwnSpelling) {
  DoFundValueObject fund;
  EXPECT_NE(fund.PropertyIndex(u"MERVIKFund"), -1);
  // The lookup accepts another letter case, but the name given back is the one the class declares.
  EXPECT_EQ(fund.PropertyName(fund.PropertyIndex(u"MervikFund")), u"MERVIKFund");
}

TEST(ValueObjectClasses, TheTwoCharactersHoldOneWindows1252Byte) {
  GeEmployeeValueObject employee;
  const int column = employee.PropertyIndex(u"TaxColumn");
  ASSERT_EQ(employee.PropertyKindOf(column), PropertyKind::kChar);
  employee.SetProperty(column, Variant::Str(u"Þ"));
  // The character type may be signed, and 0xDE would then read as -34. The cast makes the
  // comparison one of byte values.
  EXPECT_EQ(static_cast<uint8_t>(employee.TaxColumn), 0xDE);
  EXPECT_EQ(employee.GetProperty(column).AsString(), u"Þ");
}

}  // namespace
}  // namespace brennic
