#include "db/table/table_definition_cache.h"

#include <memory>
#include <string>
#include <vector>

#include "db/table_tab_filer.h"
#include "platform/file_stamp.h"
#include "platform/filesystem.h"
#include "platform/stamped_cache.h"

namespace brennic {
namespace {

// A process that opens the tables of many installations would otherwise keep every one's
// layouts: past this many the cache starts again.
constexpr size_t kMostEntries = 4096;

// The stamps: the ".TAB" file, the folder it is in, and the ".VIE" file.
StampedCache<String, TTableTabFiler>& Cache() {
  static StampedCache<String, TTableTabFiler> cache(kMostEntries);
  return cache;
}

// Taken before the files are read, so that a change while they are read is seen on the next
// open.
std::vector<FileStamp> StampsOf(const String& fileName, bool skipDisplayLabel) {
  std::vector<FileStamp> stamps;
  const std::string tab = NativePath(fileName);
  stamps.push_back(FileStamp::Of(tab));
  stamps.push_back(FileStamp::Of(NativeFolderOf(tab)));
  if (!skipDisplayLabel) {
    stamps.push_back(FileStamp::Of(NativePath(ChangeFileExt(fileName, u".VIE"))));
  }
  return stamps;
}

}  // namespace

std::unique_ptr<TTableTabFiler> LoadTableDefinition(const String& fileName, bool skipDisplayLabel,
                                                    int32_t tableDefRangeValue,
                                                    TTableFieldManager* manager) {
  if (fileName.empty()) return std::make_unique<TTableTabFiler>();
  if (manager) {
    auto fromDictionary = TTableTabFiler::FromDictionary(fileName, tableDefRangeValue, *manager);
    if (fromDictionary) return fromDictionary;
  }
  const String key = String(skipDisplayLabel ? u"1" : u"0") + fileName;
  if (const std::shared_ptr<const TTableTabFiler> kept = Cache().Find(key)) return kept->Copy();
  std::vector<FileStamp> stamps = StampsOf(fileName, skipDisplayLabel);
  auto layout = std::make_shared<const TTableTabFiler>(fileName, skipDisplayLabel,
                                                       tableDefRangeValue, nullptr);
  Cache().Keep(key, std::move(stamps), layout);
  return layout->Copy();
}

}  // namespace brennic
