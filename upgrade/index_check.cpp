#include "upgrade/index_check.h"

#include <memory>
#include <optional>
#include <vector>

#include "db/table/table.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/shared_keys.h"

namespace brennic {
namespace {

// Key k lacks a record: when the key is unique, most likely because another record has its value.
String WhyAnEntryIsMissing(TPlainSyncTable& file, int32_t k) {
  const std::vector<TIndexSpec> keys = file.IndexSpecs();
  if (!IsUniqueKey(keys[static_cast<size_t>(k)])) return String();
  const std::optional<TSharedKey> shared = FirstSharedKey(
      file, keys[static_cast<size_t>(k)], static_cast<uint32_t>(file.RecFixedSize()));
  if (!shared) return String();
  return u" " + SharedKeyText(k, file.Directory() + file.TableName(), *shared) + u".";
}

String DifferenceOf(TPlainSyncTable& file, const String& name) {
  const int32_t recordCount = file.AllRecordCount();
  const TKeyCheck check = file.CheckKeys();
  if (static_cast<int32_t>(check.records) != recordCount) {
    return Format(u"Read test failed: %s holds %d records, its record count says %d.",
                  {name, static_cast<int64_t>(check.records), recordCount});
  }
  for (int32_t k = 0; k < static_cast<int32_t>(check.entries.size()); ++k) {
    const uint32_t entries = check.entries[static_cast<size_t>(k)];
    if (entries != check.records) {
      return Format(u"Read test failed: index %d of %s has %d entries for the file's %d records.",
                    {k, name, static_cast<int64_t>(entries), recordCount}) +
             (entries < check.records ? WhyAnEntryIsMissing(file, k) : String());
    }
  }
  if (check.missingFromFirstKey != 0) {
    return Format(u"Read test failed: index 0 of %s does not name the file's records "
                  u"(position %d).",
                  {name, static_cast<int64_t>(check.firstMissing)});
  }
  return String();
}

}  // namespace

String IndexDifference(TvqDatabase& database, TvqTable& table) {
  const String path = table.FileName();
  const String name = ExtractFileName(path);
  // The raw file, read with the class's table id so that it opens under the same owner name.
  std::unique_ptr<TPlainSyncTable> file = NewPlainSyncTable(
      database, ExtractFilePath(path), name, table.TableDefFileName());
  file->SetTableID(table.TableID());
  file->SetOpenMode(omREADONLY);
  file->Open();
  return DifferenceOf(*file, name);
}

String FileIndexDifference(TvqDatabase& database, const String& folder, const String& fileName) {
  std::unique_ptr<TPlainSyncTable> file = NewPlainSyncTable(database, folder, fileName);
  file->SetOpenMode(omREADONLY);
  file->Open();
  return DifferenceOf(*file, ExtractFileName(file->FileName()));
}

}  // namespace brennic
