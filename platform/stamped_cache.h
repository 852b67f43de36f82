// Values read from files, each kept under the stamps (platform/file_stamp.h) of the files and
// folders it was read from, taken before the read, and handed out while every stamp holds. A
// value read under a stamp that is not settled is not kept. Thread-safe. A process that reads
// the files of many installations would otherwise keep every one's: past most entries the cache
// starts again.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/file_stamp.h"

namespace brennic {

template <class Key, class Value>
class StampedCache {
 public:
  explicit StampedCache(size_t most) : fMost(most) {}

  // Null when nothing is kept under key or a file it was read from has changed since.
  std::shared_ptr<const Value> Find(const Key& key) {
    const std::lock_guard<std::mutex> lock(fMutex);
    const auto found = fEntries.find(key);
    if (found == fEntries.end() || !AllHold(found->second.stamps)) return nullptr;
    return found->second.value;
  }

  void Keep(const Key& key, std::vector<FileStamp> stamps, std::shared_ptr<const Value> value) {
    if (!AllSettled(stamps)) return;  // a change in the same tick could go unseen
    const std::lock_guard<std::mutex> lock(fMutex);
    if (fEntries.size() >= fMost) fEntries.clear();
    fEntries.insert_or_assign(key, Entry{std::move(stamps), std::move(value)});
  }

 private:
  struct Entry {
    std::vector<FileStamp> stamps;
    std::shared_ptr<const Value> value;
  };

  const size_t fMost;
  std::mutex fMutex;
  std::unordered_map<Key, Entry> fEntries;
};

}  // namespace brennic
