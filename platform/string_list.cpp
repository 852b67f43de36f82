/*
 * Keeps lines and their objects in two parallel vectors, where fObjects may be shorter than fLines
 * and a missing entry reads as 0. Insert and Delete shift both, so an object stays with its line.
 * Loading and saving pass through SetText and Text, and so use the same line-break rules.
 */
#include "platform/string_list.h"

#include <stdexcept>

#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"

namespace brennic {

void StringList::AddObject(const String& line, intptr_t object) {
  fLines.push_back(line);
  if (object == 0 && fObjects.empty()) return;  // a list without objects keeps none
  // Fills the gap left by earlier lines without objects: object 7 on the fourth line of a plain
  // list gives 0, 0, 0, 7.
  fObjects.resize(fLines.size() - 1);
  fObjects.push_back(object);
}

intptr_t StringList::Objects(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("StringList::Objects");
  return static_cast<size_t>(index) < fObjects.size() ? fObjects[index] : 0;
}

void StringList::Insert(int index, const String& line) {
  if (index < 0 || index > Count()) throw std::out_of_range("StringList::Insert");
  fLines.insert(fLines.begin() + index, line);
  // Past the end of fObjects there is nothing to shift.
  if (static_cast<size_t>(index) < fObjects.size()) fObjects.insert(fObjects.begin() + index, 0);
}

void StringList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("StringList::Delete");
  fLines.erase(fLines.begin() + index);
  if (static_cast<size_t>(index) < fObjects.size()) fObjects.erase(fObjects.begin() + index);
}

int StringList::IndexOf(const String& line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextLatin1(fLines[i], line)) return i;
  return -1;
}

String StringList::Text() const {
  String text;
  for (const String& line : fLines) text.append(line).push_back(u'\n');
  return text;
}

void StringList::SetText(const String& text) {
  Clear();
  size_t start = 0;
  // A break at the very end adds no empty line: "a\n" gives one line, "a\n\n" gives two.
  while (start < text.size()) {
    const size_t end = text.find_first_of(u"\r\n", start);
    if (end == String::npos) {
      fLines.push_back(text.substr(start));
      break;
    }
    fLines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
  }
}

void StringList::LoadFromFile(const String& fileName) {
  std::string bytes;
  if (const int error = ReadFileBytes(NativePath(fileName), bytes))
    throw EInOutError(FileErrorMessage(u"Cannot open file", fileName, error));
  // Reached only after a successful read, so a failed load leaves the old lines in place.
  SetText(DecodeText(bytes).text);
}

void StringList::SaveToFile(const String& fileName) const {
  if (const int error = WriteFileBytes(NativePath(fileName), ToUtf8(Text())))
    throw EInOutError(FileErrorMessage(u"Cannot create file", fileName, error));
}

}  // namespace brennic
