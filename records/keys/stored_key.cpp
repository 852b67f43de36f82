#include "platform/numbers.h"
#include "records/keys/control_keys.h"
#include "records/keys/key_tables.h"

namespace brennic {

String StoredKeyOf(std::span<const IdText> keys, int32_t id) {
  const IdText* row = FindById(keys, id);
  const String key = row ? String(row->text) : IntToStr(id);
  return key.substr(0, kSettingKeyLength);
}

}  // namespace brennic
