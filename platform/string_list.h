// An ordered list of text lines: the run log, file lists, loaded text files. Each line can carry
// an object, a number or handle that the list stores but never owns (0 when none was given).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

class StringList {
 public:
  int Count() const { return static_cast<int>(fLines.size()); }
  const String& operator[](int index) const { return fLines.at(index); }
  String& operator[](int index) { return fLines.at(index); }
  void Add(const String& line) { AddObject(line, 0); }
  void AddObject(const String& line, intptr_t object);
  // The object of the line at index; throws std::out_of_range outside the lines.
  intptr_t Objects(int index) const;
  void Insert(int index, const String& line);
  void Delete(int index);
  void Clear() {
    fLines.clear();
    fObjects.clear();
  }
  // Case-insensitive (ASCII and Latin-1 letters), -1 when absent.
  int IndexOf(const String& line) const;

  // Lines joined with "\n" after each line.
  String Text() const;
  // Splits on "\r\n", "\n" or "\r"; the new lines carry no objects.
  void SetText(const String& text);

  // Reads UTF-8 (BOM skipped) when the file is valid UTF-8, else cp1252. Throws EInOutError.
  void LoadFromFile(const String& fileName);
  // Writes UTF-8 with "\n" line ends. Throws EInOutError.
  void SaveToFile(const String& fileName) const;

  // The lines alone: a line added or removed here carries no object and leaves the objects of
  // the others unreliable, so lists with objects change only through the calls above.
  std::vector<String>& Lines() { return fLines; }
  const std::vector<String>& Lines() const { return fLines; }

 private:
  std::vector<String> fLines;
  std::vector<intptr_t> fObjects;  // by line; shorter when the last lines carry none
};

}  // namespace brennic
