// Whole-file reads and writes for the text files of the platform layer (ini files, string lists):
// the two encodings they come in, and a replacement that never leaves a half-written file.
// Paths here are native (already resolved); failures return the errno value, 0 = success.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace brennic {

struct DecodedText {
  String text;
  bool utf8 = true;  // else cp1252, or UTF-16 with utf16
  bool bom = false;
  bool utf16 = false;  // little-endian after its BOM, as Windows writes "Unicode" text
};

// UTF-16 after a little-endian BOM; else UTF-8 when the bytes after an optional BOM are valid
// UTF-8, else cp1252 (every byte kept).
DecodedText DecodeText(std::string_view bytes);
// utf16: little-endian with its BOM, whatever utf8 and bom say.
std::string EncodeText(std::u16string_view text, bool utf8, bool bom, bool utf16 = false);

// Writes all of bytes to fd, retrying short writes and interruptions.
int WriteAll(int fd, std::string_view bytes);

// The error of a file that is no regular file (a FIFO, a device, a socket): such a file is never
// read or written, since it could keep the program waiting for ever, or take what no file keeps.
constexpr int kErrorNotARegularFile = ENOSTR;
// Opens native with flags (and mode for a file it creates) without waiting, and keeps it only
// when it is a regular file: the descriptor, or -1 with errno (kErrorNotARegularFile).
int OpenRegularFile(const std::string& native, int flags, mode_t mode = 0);

int ReadFileBytes(const std::string& native, std::string& bytes);
// Creates or truncates the file.
int WriteFileBytes(const std::string& native, std::string_view bytes);
// Writes a temporary file beside the target, syncs it and renames it over the target, so a crash
// leaves either the old or the new content. An existing file keeps its permission bits; a
// symbolic link is replaced by the file, never written through.
int ReplaceFileBytes(const std::string& native, std::string_view bytes);

// 'Cannot open file "<file>". <reason>' and the like, for EInOutError messages.
String FileErrorMessage(const String& text, const String& fileName, int error);

}  // namespace brennic
