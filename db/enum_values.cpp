#include "db/enum_values.h"

#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Before the vocabulary is installed no list is known.
class NoValueLists : public EnumValueSource {
 public:
  String Text(int32_t, int32_t, bool) const override { return String(); }
  int32_t Count(int32_t) const override { return -1; }
};

const EnumValueSource* gSource = nullptr;

const EnumValueSource& Source() {
  static const NoValueLists none;
  return gSource ? *gSource : none;
}

}  // namespace

void SetEnumValueSource(const EnumValueSource* source) { gSource = source; }
const EnumValueSource* CurrentEnumValueSource() { return gSource; }

void EnumValueText(int32_t listType, int32_t value, bool shortText, String& result,
                   bool translate) {
  result = Source().Text(listType, value, shortText);
  if (translate && !result.empty()) {
    result = EnumValueTextHook(String(), result, listType, value, shortText);
  }
}

int32_t EnumValueCount(int32_t listType) { return Source().Count(listType); }

int32_t EnumValueOfText(int32_t listType, const String& text, bool shortText) {
  if (text.empty()) return 0;
  int32_t number = 0;
  if (TryStrToInt(text, number)) return number;
  const int32_t highest = EnumValueCount(listType);
  for (int32_t value = 0; value <= highest; ++value) {
    String valueText;
    EnumValueText(listType, value, shortText, valueText, true);
    if (CompareTextIcelandic(valueText, text) == 0) return value;
  }
  return 0;
}

}  // namespace brennic
