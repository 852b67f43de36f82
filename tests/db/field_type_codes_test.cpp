/*
 * Checks the mapping between numeric field type codes and framework types in both directions, the
 * errors for values without a counterpart, and the clean-up of control characters in a text.
 * Several codes share one framework type, so going to the type and back need not return the code
 * it began with.
 */
#include "db/field_type_codes.h"

#include <gtest/gtest.h>

#include "db/database_error.h"

namespace brennic {
namespace {

// The marker text returned when nothing is raised contains no error message, so the caller's
// search fails and the test with it.
String MessageOfCode(int32_t code) {
  try {
    FieldTypeCodeToDataType(code);
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 10030);
    return e.Message();
  }
  return u"(nothing raised)";
}

TEST(FieldTypeCodes, CodesMapToFrameworkTypes) {
  struct Case {
    int32_t code;
    TFieldType type;
  } cases[] = {{1000, ftInteger},  {1002, ftSmallint},  {1005, ftLargeint}, {1007, ftWord},
               {1010, ftFloat},    {1015, ftCurrency},  {1021, ftMemo},     {1022, ftDate},
               {1023, ftBoolean},  {1026, ftTimeStamp}, {1029, ftInteger},  {1036, ftTime},
               {1040, ftDateTime}, {1046, ftDate},      {1051, ftString},   {1016, ftString}};
  for (const Case& c : cases) EXPECT_EQ(FieldTypeCodeToDataType(c.code), c.type) << c.code;
}

// 999 and 1052 are the direct neighbours of 1000 and 1051, which both map.
TEST(FieldTypeCodes, CodesOutsideTheRangeFail) {
  EXPECT_NE(MessageOfCode(999).find(u"\nField type error [999]"), String::npos);
  EXPECT_NE(MessageOfCode(1052).find(u"\nField type error [1052]"), String::npos);
}

TEST(FieldTypeCodes, FrameworkTypesMapToCodes) {
  EXPECT_EQ(DataTypeToFieldTypeCode(ftAutoInc), 1000);
  EXPECT_EQ(FieldTypeCodeToDataType(DataTypeToFieldTypeCode(ftAutoInc)), ftInteger);
  EXPECT_EQ(DataTypeToFieldTypeCode(FieldTypeCodeToDataType(1004)), 1000);
  // 1010 becomes ftFloat, and ftFloat maps to 1011.
  EXPECT_EQ(DataTypeToFieldTypeCode(FieldTypeCodeToDataType(1010)), 1011);
  EXPECT_EQ(DataTypeToFieldTypeCode(ftBytes), 1021);
  EXPECT_EQ(DataTypeToFieldTypeCode(ftFmtMemo), 1025);
  try {
    DataTypeToFieldTypeCode(ftWideString);
    ADD_FAILURE();
  } catch (const EvqDatabaseError& e) {
    EXPECT_NE(e.Message().find(u"\nMap field type error [24]"), String::npos);
  }
}

TEST(FieldTypeCodes, RemoveControlChars) {
  // Blanks go too, inside the text as well as at its ends.
  EXPECT_EQ(RemoveControlChars(u" 12 .\t03. 2024\t"), u"12.03.2024");
  // The length 6 keeps the NUL in the text. The literal is split after \x1f because the c would
  // otherwise be read as another hex digit.
  EXPECT_EQ(RemoveControlChars(String(u"a\0b\x1f"
                                      u"c!",
                                      6)),
            u"abc!");
}

}  // namespace
}  // namespace brennic
