// The file procedures of the table synchronisation and the single-table rebuild. Each raises an
// Exception with its own English text, the path(s) and, after a line feed, the system's error text
// (strerror of errno). Names of existing files are found case-insensitively.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Nothing when the file does not exist; a read-only file is made writable before the delete.
void DeleteFileForced(const String& path);
// Nothing when oldPath does not exist. rename(2): an existing newPath is replaced in one step.
void RenameFileChecked(const String& oldPath, const String& newPath);
// DeleteFileForced(toPath), then a copy that refuses an existing target.
void CopyFileChecked(const String& fromPath, const String& toPath);
// The old attribute word of the suite: bit 0 read-only (becomes the owner's write bit); the
// hidden bit has no meaning here. Nothing when the file does not exist.
void SetFileAttrChecked(const String& path, uint32_t attributes);
// The size of the file, 0 when there is none.
int64_t GetFileSizeOf(const String& path);

// Attribute bits of SetFileAttrChecked.
constexpr uint32_t kFileAttrReadOnly = 0x01;
constexpr uint32_t kFileAttrHidden = 0x02;

}  // namespace brennic
