// Kernel fields with the vocabulary installed: a Boolean field shows the texts of list 48 and a
// coded field stores the value of the text it is given.
#include <gtest/gtest.h>

#include "db/fake_field_table.h"
#include "db/field/field.h"
#include "support/enum_value_source_guard.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

TEST(CodedField, BooleanFieldShowsTheTextsOfList48) {
  test_support::EnumValueSourceGuard valueLists;
  InstallVocabulary();
  auto field = MakeBufferField(1023, 1);
  field->SetAsBoolean(false);
  EXPECT_EQ(field->GetAsString(), u"Nei");
  field->SetAsBoolean(true);
  EXPECT_EQ(field->GetAsString(), u"Já");
}

TEST(CodedField, StoresTheValueOfItsText) {
  test_support::EnumValueSourceGuard valueLists;
  InstallVocabulary();
  auto field = MakeBufferField(1029, 1);
  field->SetComboKey(3);
  const std::pair<String, int32_t> cases[] = {
      {u"rekstrargjöld", 1}, {u"Skammtímaskuldir", 11}, {u"5", 5}, {u"Ekkert slíkt", 0}};
  for (const auto& [text, value] : cases) {
    field->SetAsInteger(9);
    field->SetAsString(text);
    EXPECT_EQ(field->GetAsInteger(), value) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace brennic
