// Create (operation 14): a new engine file from the file-and-key definition of the stat
// layout. The file is written completely in one SQLite transaction, or not at all.
#pragma once

#include <cstdint>
#include <string>

#include "engine/file_connection.h"

namespace brennic::engine {

struct FileSpec {
  FileMeta meta;
};

// Parses and checks a definition buffer; 0 or the status of the first fault.
int16_t ParseFileSpec(const uint8_t* data, uint32_t length, FileSpec& out);

// Writes a new file at native (which must not exist); throws EngineError (25 when it cannot be
// written, 18 on a full disk). A half-written file is removed.
void WriteNewFile(const std::string& native, const FileSpec& spec);

// The stat layout of a file: file definition, segments, collating sequence.
std::string StatImage(const FileMeta& meta, uint32_t recordCount);

}  // namespace brennic::engine
