// Ini files with the Windows semantics the paths manager relies on: sections and keys compare
// case-insensitively, the first match wins, values are trimmed, and every write goes to disk at
// once. Files are read as UTF-8 when they are valid UTF-8 (a BOM is skipped), else as cp1252;
// a file is written back in the encoding it was read in (new files: UTF-8).
#pragma once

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
  void Load();
  void Save() const;

  String fFileName;
  std::vector<String> fLines;
  bool fUtf8 = true;
};

}  // namespace brennic
