#include "tables/ge/file_from_layout.h"

#include <vector>

#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "platform/format.h"

namespace brennic {
namespace {

// The stat reply's largest size: file definition, every key segment and a collating sequence.
constexpr uint32_t kStatReplySize = 2186;
// The record count the stat reply carries where the create takes reserved bytes.
constexpr size_t kRecordCountOffset = 6;
constexpr size_t kRecordCountSize = 4;

}  // namespace

void CreateFileFromLayout(const StatCall& stat, const String& path, TTableClientID client) {
  if (FileExists(path)) return;
  std::vector<uint8_t> layout(kStatReplySize, 0);
  uint32_t length = kStatReplySize;
  int16_t status = stat(layout.data(), length);
  if (status != engine::kStatusSuccess) {
    RaiseDatabaseError(u"Status error %d reading the layout for \"%s\"", {int32_t{status}, path},
                       status);
  }
  std::fill_n(layout.begin() + kRecordCountOffset, kRecordCountSize, uint8_t{0});
  KeyBufferType key;
  if (!PutFileName(key, path)) {
    RaiseDatabaseError(u"The file name \"%s\" cannot be passed to the record manager.", {path},
                       engine::kStatusFileNotFound);
  }
  TPositionBlock block;
  // Key number -1: a file made meanwhile by another process is kept, never replaced.
  status =
      CallBtrieve(engine::kOpCreate, block.bytes, layout.data(), length, key.bytes, -1, client);
  if (status != engine::kStatusSuccess && status != engine::kStatusFileExists) {
    RaiseDatabaseError(
        u"%s",
        {WithRefusal(Format(u"Status error %d creating \"%s\"", {int32_t{status}, path}), status)},
        status);
  }
}

}  // namespace brennic
