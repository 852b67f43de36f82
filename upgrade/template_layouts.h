// What the table synchronisation compares of a template file with a company's table: read once
// per process and reused for every later company while the template file and its folder are
// unchanged (platform/file_stamp.h), so that a company's sync opens only its own table. The
// template itself is still opened wherever its file or its fields are needed.
//
// Only what the file holds is kept. The template's fields come from the table definition, which
// a run may change between companies; the sync takes them from the company table's open, which
// reads the definition now.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "upgrade/plain_sync_table.h"

namespace brennic {

struct TTemplateLayout {
  int32_t recordSize = 0;  // as TvqTable::GetRecordSize
  bool varRec = false;
  int32_t tableId = 0;
  int32_t pageSize = 0;
  int32_t indexCount = 0;
  std::vector<TIndexSpec> keys;  // as TPlainSyncTable::IndexSpecs
};

// The layout of the template file path (as the folder and name the sync opens it by): read
// kept, or read now by read, which opens the file. What read raises passes on, and nothing is
// kept then.
std::shared_ptr<const TTemplateLayout> TemplateLayoutOf(
    const String& path, const std::function<TTemplateLayout()>& read);

}  // namespace brennic
