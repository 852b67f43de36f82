#include "vocabulary/install_vocabulary.h"

#include "db/enum_values.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

class VocabularyValueLists final : public EnumValueSource {
 public:
  String Text(int32_t listType, int32_t value, bool shortText) const override {
    return ValueListText(listType, value, shortText);
  }
  int32_t Count(int32_t listType) const override { return ValueListCount(listType); }
};

}  // namespace

void InstallVocabulary() {
  static const VocabularyValueLists lists;
  SetEnumValueSource(&lists);
}

}  // namespace brennic
