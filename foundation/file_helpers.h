// Whole files as bytes, digests, copies and unique names. Names of existing files are found
// case-insensitively through the platform's file-system layer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

using TBytes = std::vector<uint8_t>;

// The last-write time in local time. Throws EConvertError when the file does not exist.
TDateTime FileModifiedTime(const String& path);
// True when a file (not a folder) matches the name or the mask ("*" and "?") in its folder.
bool FileMaskExists(const String& nameOrMask);

// This program carries no embedded resources: always throws Exception "Tókst ekki að lesa frá
// auðlind: %s".
TBytes LoadResourceBytes(const String& resourceName, const String& resourceType);
// The whole file; throws EInOutError when it cannot be opened or read.
TBytes LoadFileBytes(const String& fileName);
TBytes ReadFileBytes(const String& fileName);
// Creates (replaces) the file with the bytes; throws EInOutError.
void WriteBytesToFile(const TBytes& bytes, const String& fileName);
void SaveBytesToFile(const TBytes& bytes, const String& fileName);
// MD5 of the content as 32 lower-case hex digits; empty when the file does not exist. Throws
// EInOutError when it exists but cannot be read.
String FileMD5Text(const String& fileName);

// Copies, replacing the target, then makes the target writable by its owner (the "normal"
// attributes; the archive attribute has no meaning here). Throws Exception with the catalogue
// messages 4107 (copy) or 4108 (attributes) and the error number.
void CopyFileReplacing(const String& sourceFile, const String& targetFile);
// One copy; the outcome is ignored and the answer is always true.
bool CopyFileUnchecked(const String& sourceFile, const String& targetFile, bool failIfExists);
// The name itself when folder holds no such file, else the first free "base-NNN.ext" for
// NNN = 001..999. Throws Exception when all 999 are taken.
String MakeUniqueFileName(const String& fileName, const String& folder);

}  // namespace brennic
