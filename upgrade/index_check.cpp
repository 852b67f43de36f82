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
String WhyAnEntryIsMissing(TPlainSyncTable& file, int32_t k, bool& shared) {
  const std::vector<TIndexSpec> keys = file.IndexSpecs();
  if (!IsUniqueKey(keys[static_cast<size_t>(k)])) return String();
  const std::optional<TSharedKey> two = FirstSharedKey(
      file, keys[static_cast<size_t>(k)], static_cast<uint32_t>(file.RecFixedSize()));
  if (!two) return String();
  shared = true;
  return u" " + SharedKeyText(k, file.Directory() + file.TableName(), *two) + u".";
}

// What key k holds that the records do not say, or lacks; empty when it holds each record's own
// entry and nothing else.
String KeyDifference(int32_t k, const String& name, uint32_t records, const TKeyEntries& key) {
  const int64_t stray = key.Stray(records);
  if (key.missing == 0 && stray == 0) return String();
  String text = Format(u"Read test failed: index %d of %s has %d entries for the file's %d records",
                       {k, name, static_cast<int64_t>(key.entries), static_cast<int64_t>(records)});
  if (key.missing != 0) {
    text += Format(u"; it lacks the entry of %d of them (the first at position %d)",
                   {static_cast<int64_t>(key.missing), static_cast<int64_t>(key.firstMissing)});
  }
  if (stray != 0) {
    text += Format(u"; it holds %d entries that are no record's own (the first naming position %d)",
                   {stray, static_cast<int64_t>(key.firstStray)});
  }
  return text + u".";
}

TIndexDifference DifferenceOf(TPlainSyncTable& file, const String& name) {
  const int32_t recordCount = file.AllRecordCount();
  const TKeyCheck check = file.CheckKeys();
  if (static_cast<int32_t>(check.records) != recordCount) {
    return {Format(u"Read test failed: %s holds %d records, its record count says %d.",
                   {name, static_cast<int64_t>(check.records), recordCount}),
            false};
  }
  for (int32_t k = 0; k < static_cast<int32_t>(check.keys.size()); ++k) {
    const TKeyEntries& key = check.keys[static_cast<size_t>(k)];
    String text = KeyDifference(k, name, check.records, key);
    if (text.empty()) continue;
    bool shared = false;
    if (key.missing != 0) text += WhyAnEntryIsMissing(file, k, shared);
    return {text, shared};
  }
  return {};
}

}  // namespace

TIndexDifference IndexDifference(TvqDatabase& database, TvqTable& table) {
  const String path = table.FileName();
  const String name = ExtractFileName(path);
  // The raw file, read with the class's table id so that it opens under the same owner name.
  std::unique_ptr<TPlainSyncTable> file = NewPlainSyncTable(
      database, ExtractFilePath(path), name, table.TableDefFileName());
  file->SetTableID(table.TableID());
  file->SetOpenMode(omREADONLY);
  file->SetOpenWithoutReading(true);  // a key's first entry may be what is damaged
  file->Open();
  return DifferenceOf(*file, name);
}

TIndexDifference FileIndexDifference(TvqDatabase& database, const String& folder,
                                     const String& fileName) {
  std::unique_ptr<TPlainSyncTable> file = NewPlainSyncTable(database, folder, fileName);
  file->SetOpenMode(omREADONLY);
  file->SetOpenWithoutReading(true);  // a key's first entry may be what is damaged
  file->Open();
  return DifferenceOf(*file, ExtractFileName(file->FileName()));
}

}  // namespace brennic
