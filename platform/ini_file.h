// Ini files with the Windows semantics the paths manager relies on: sections and keys compare
// case-insensitively, the first match wins, values are trimmed, and every write goes to disk at
// once. Files are read as UTF-8 when they are valid UTF-8 (a BOM is skipped), else as cp1252;
// a file is written back in the encoding, BOM and line-end style it was read in (new files: UTF-8
// without BOM, "\n"). A missing file reads as empty; the first write creates it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

class IniFile {
 public:
  explicit IniFile(String fileName);

  const String& FileName() const { return fFileName; }

  String ReadString(const String& section, const String& ident, const String& fallback) const;
  int ReadInteger(const String& section, const String& ident, int fallback) const;
  bool ReadBool(const String& section, const String& ident, bool fallback) const;
  // Throws EInOutError when the file cannot be written.
  void WriteString(const String& section, const String& ident, const String& value);
  void WriteInteger(const String& section, const String& ident, int value);
  void WriteBool(const String& section, const String& ident, bool value);

  bool SectionExists(const String& section) const;
  bool ValueExists(const String& section, const String& ident) const;
  std::vector<String> ReadSections() const;
  std::vector<String> ReadSection(const String& section) const;  // the idents
  void EraseSection(const String& section);
  void DeleteKey(const String& section, const String& ident);

 private:
  // What tells a changed file from the one last read or written: a write of any IniFile renames
  // a new file into place, so the inode changes with every write.
  struct Stamp {
    bool valid = false;
    bool exists = false;
    uint64_t device = 0, inode = 0;
    int64_t size = 0, mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };

  // Every read and write first re-reads a file that changed on disk, so that writes of other
  // IniFile objects (and programs) are seen and never overwritten, as with the Windows profile
  // functions.
  void Refresh() const;
  Stamp StampOnDisk() const;
  void Load() const;
  void Save() const;
  int FindSection(const String& section) const;  // the header line, -1 when absent
  int SectionEnd(int header) const;              // the next header line or the line count
  int FindKey(const String& section, const String& ident, String* value) const;

  String fFileName;
  mutable std::vector<String> fLines;
  mutable bool fUtf8 = true;
  mutable bool fBom = false;
  mutable bool fUtf16 = false;  // written back as it came
  mutable bool fCrLf = false;
  mutable int fReadError = 0;  // other than "missing": a write must not replace what it cannot read
  mutable Stamp fStamp;
};

}  // namespace brennic
