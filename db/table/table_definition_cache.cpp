#include "db/table/table_definition_cache.h"

#include <sys/stat.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/table_tab_filer.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// What a file or folder was when its layout was read: any write, rename or replacement changes
// one of these, and an entry added to or removed from a folder changes the folder's.
struct Stamp {
  std::string native;
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};

  static Stamp Of(std::string native) {
    Stamp stamp;
    stamp.native = std::move(native);
    struct stat st {};
    if (!stamp.native.empty() && ::stat(stamp.native.c_str(), &st) == 0) {
      stamp.exists = true;
      stamp.device = st.st_dev;
      stamp.inode = st.st_ino;
      stamp.size = st.st_size;
      stamp.modified = st.st_mtim;
      stamp.changed = st.st_ctim;
    }
    return stamp;
  }
  bool Holds() const {
    const Stamp now = Of(native);
    return now.exists == exists && now.device == device && now.inode == inode &&
           now.size == size && Same(now.modified, modified) && Same(now.changed, changed);
  }
  static bool Same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }
};

struct Entry {
  std::vector<Stamp> stamps;  // the ".TAB" file, the folder it is in, and the ".VIE" file
  std::unique_ptr<TTableTabFiler> layout;
  bool Holds() const {
    for (const Stamp& stamp : stamps) {
      if (!stamp.Holds()) return false;
    }
    return true;
  }
};

// A process that opens the tables of many installations would otherwise keep every one's
// layouts: past this many the cache starts again.
constexpr size_t kMostEntries = 4096;

std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unordered_map<String, Entry>& Cache() {
  static std::unordered_map<String, Entry> cache;
  return cache;
}

// Taken before the files are read, so that a change while they are read is seen on the next
// open.
std::vector<Stamp> StampsOf(const String& fileName, bool skipDisplayLabel) {
  std::vector<Stamp> stamps;
  const std::string tab = NativePath(fileName);
  const size_t slash = tab.rfind('/');
  stamps.push_back(Stamp::Of(tab));
  stamps.push_back(Stamp::Of(slash == std::string::npos ? "." : tab.substr(0, slash + 1)));
  if (!skipDisplayLabel) stamps.push_back(Stamp::Of(NativePath(ChangeFileExt(fileName, u".VIE"))));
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
  {
    const std::lock_guard<std::mutex> lock(CacheMutex());
    const auto found = Cache().find(key);
    if (found != Cache().end() && found->second.Holds()) return found->second.layout->Copy();
  }
  Entry entry;
  entry.stamps = StampsOf(fileName, skipDisplayLabel);
  entry.layout = std::make_unique<TTableTabFiler>(fileName, skipDisplayLabel, tableDefRangeValue,
                                                  nullptr);
  std::unique_ptr<TTableTabFiler> copy = entry.layout->Copy();
  const std::lock_guard<std::mutex> lock(CacheMutex());
  if (Cache().size() >= kMostEntries) Cache().clear();
  Cache().insert_or_assign(key, std::move(entry));
  return copy;
}

}  // namespace brennic
