#include "upgrade/shared_keys.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/key_codec.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "upgrade/plain_sync_table.h"

namespace brennic {

bool IsUniqueKey(const TIndexSpec& spec) {
  return !spec.segments.empty() && (spec.segments[0].flags & engine::kKeyDuplicates) == 0;
}

std::optional<TSharedKey> FirstSharedKey(TPlainSyncTable& file, const TIndexSpec& spec,
                                         uint32_t recordLength) {
  // The key's own definition, read as the record manager reads it: equal encodings are equal keys.
  const std::vector<uint8_t> bytes = IndexSpecBytes(spec);
  engine::KeySchema schema;
  size_t consumed = 0;
  if (engine::ParseKeySchema(bytes.data(), bytes.size(), 1, recordLength, schema, consumed) != 0) {
    throw Exception(u"The key definition of table \"" + file.Directory() + file.TableName() +
                    u"\" cannot be read.");
  }
  std::unordered_map<std::string, uint32_t> seen;
  std::vector<uint8_t> buffer, record(recordLength, 0);
  std::string key;
  uint32_t length = 0, position = 0;
  for (bool first = true; file.StepRecord(first, buffer, length, position); first = false) {
    const uint32_t kept = std::min(length, recordLength);
    std::memcpy(record.data(), buffer.data(), kept);
    std::fill(record.begin() + kept, record.end(), uint8_t{0});
    key.clear();
    engine::EncodeRecordKey(schema, 0, record.data(), key);
    const auto [at, added] = seen.emplace(key, position);
    if (!added) return TSharedKey{at->second, position};
  }
  return std::nullopt;
}

String SharedKeyText(int32_t index, const String& table, const TSharedKey& shared) {
  return Format(u"Index %d of table \"%s\" is unique, but the records at positions %d and %d have "
                u"the same value of its key",
                {index, table, static_cast<int64_t>(shared.first),
                 static_cast<int64_t>(shared.second)});
}

}  // namespace brennic
