// Long texts cut into memo chunks for storage, plain or compressed. A compressed list holds the
// compressed stream with one cp1252 character per byte, in chunks of 2000 characters, so that
// storing the chunks in cp1252 gives back exactly the stream's bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TZipMemoList {
 public:
  void Clear() { fStringList.clear(); }
  // Replaces the content with text cut into pieces of maxBufferSize (at least 1) characters;
  // an empty text leaves the list empty.
  void Add(const String& text, uint16_t maxBufferSize);
  // Compresses text (taken in cp1252) and stores the stream in chunks of 2000. Throws Exception
  // "Villa við þjöppum:" + the compressor's message when it reported an error.
  void AddAndZip(const String& text);
  int Count() const { return static_cast<int>(fStringList.size()); }
  const String& GetItems(int index) const { return fStringList.at(static_cast<size_t>(index)); }
  String AsString() const;

 private:
  std::vector<String> fStringList;
  String fZipErrorMessage;
};

}  // namespace brennic
