// An ordered list of text lines: the run log, file lists, loaded text files.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

class StringList {
 public:
  int Count() const { return static_cast<int>(fLines.size()); }
  const String& operator[](int index) const { return fLines.at(index); }
  String& operator[](int index) { return fLines.at(index); }
  void Add(const String& line) { fLines.push_back(line); }
  void Insert(int index, const String& line);
  void Delete(int index);
  void Clear() { fLines.clear(); }
  // Case-insensitive (ASCII and Latin-1 letters), -1 when absent.
  int IndexOf(const String& line) const;

  // Lines joined with "\n" after each line.
  String Text() const;
  // Splits on "\r\n", "\n" or "\r".
  void SetText(const String& text);

  // Reads UTF-8 (BOM skipped) when the file is valid UTF-8, else cp1252. Throws EInOutError.
  void LoadFromFile(const String& fileName);
  // Writes UTF-8 with "\n" line ends. Throws EInOutError.
  void SaveToFile(const String& fileName) const;

  std::vector<String>& Lines() { return fLines; }
  const std::vector<String>& Lines() const { return fLines; }

 private:
  std::vector<String> fLines;
};

}  // namespace brennic
