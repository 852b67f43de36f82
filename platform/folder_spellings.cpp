// A folder that has not changed for a while is read once: its entries are kept by folded name
// under the folder's stamp, which sees every entry added, removed or renamed in it (by any
// process), and a lookup then costs one stat instead of a pass over every entry. A folder that is
// changing now is scanned each time, as the cache could miss a change in the same clock tick.
#include "platform/folder_spellings.h"

#include <dirent.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/file_stamp.h"
#include "platform/stamped_cache.h"

namespace brennic {
namespace {

// Folders with many entries are few; past this many the cache starts again.
constexpr size_t kMostFolders = 256;

// Folded name -> the smallest spelling that folds to it.
using FoldedEntries = std::unordered_map<std::string, std::string>;

StampedCache<std::string, FoldedEntries>& Folders() {
  static StampedCache<std::string, FoldedEntries> folders(kMostFolders);
  return folders;
}

// FoldCaseLatin1 on UTF-8 bytes: ASCII letters, and the second byte of "à"-"þ" (C3 A0-BE but not
// "÷" C3 B7). Folding keeps the UTF-8 length, and an entry that folds to valid UTF-8 is valid
// itself, so entries are compared as bytes without converting them.
void FoldUtf8(std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 0x20);
    } else if (c == '\xC3' && i + 1 < text.size()) {
      const auto next = static_cast<uint8_t>(text[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
        text[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
}

void KeepSmaller(std::string& kept, bool& any, const char* spelling) {
  if (!any || kept > spelling) kept = spelling, any = true;
}

// One pass over the folder for one name: only entries of its length are folded.
bool ScanFolder(const char* folder, const std::string& folded, std::string& found) {
  DIR* d = ::opendir(folder);
  if (d == nullptr) return false;
  std::string entry;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    if (std::strlen(e->d_name) != folded.size()) continue;
    entry = e->d_name;
    FoldUtf8(entry);
    if (entry == folded) KeepSmaller(found, any, e->d_name);
  }
  ::closedir(d);
  return any;
}

std::shared_ptr<const FoldedEntries> ReadFolder(const char* folder) {
  DIR* d = ::opendir(folder);
  if (d == nullptr) return nullptr;
  auto entries = std::make_shared<FoldedEntries>();
  std::string folded;
  while (const dirent* e = ::readdir(d)) {
    folded = e->d_name;
    FoldUtf8(folded);
    const auto [at, added] = entries->try_emplace(folded, e->d_name);
    if (!added && at->second > e->d_name) at->second = e->d_name;
  }
  ::closedir(d);
  return entries;
}

}  // namespace

bool FindFoldedSpelling(const std::string& folder, std::string_view name, std::string& found) {
  const std::string native = folder.empty() ? std::string(".") : folder;
  std::string folded(name);
  FoldUtf8(folded);
  std::shared_ptr<const FoldedEntries> entries = Folders().Find(native);
  if (entries == nullptr) {
    // The stamp comes before the read: a change during the read shows as a stamp that fails.
    FileStamp stamp = FileStamp::Of(native);
    if (!stamp.settled) return ScanFolder(native.c_str(), folded, found);
    entries = ReadFolder(native.c_str());
    if (entries == nullptr) return false;
    Folders().Keep(native, {std::move(stamp)}, entries);
  }
  const auto at = entries->find(folded);
  if (at == entries->end()) return false;
  found = at->second;
  return true;
}

}  // namespace brennic
