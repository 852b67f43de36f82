/*
 * Cuts a text into memo chunks, either as it stands or after a throw-away TvqZipMaster has
 * compressed it. Joining the chunks in list order gives back what was cut, so a compressed list
 * joins to the compressed stream.
 */
#include "foundation/zip_memo_list.h"

#include "foundation/zip_master.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr uint16_t kZippedChunkLength = 2000;

}  // namespace

void TZipMemoList::Add(const String& text, uint16_t maxBufferSize) {
  if (maxBufferSize == 0) throw Exception(u"The memo chunk length must be at least 1.");
  fStringList.clear();
  // 4500 characters at a length of 2000 give pieces of 2000, 2000 and 500.
  for (size_t start = 0; start < text.size(); start += maxBufferSize) {
    fStringList.push_back(text.substr(start, maxBufferSize));
  }
}

void TZipMemoList::AddAndZip(const String& text) {
  fZipErrorMessage.clear();
  TvqZipMaster zip;
  zip.OnMessage = [this](void*, int errorCode, const String& message) {
    if (errorCode != 0) fZipErrorMessage = message;
  };
  zip.ShowZipMessageDialogs = false;
  String zipped;
  try {
    zipped = FromAnsi(zip.ZipString(ToAnsi(text)));
  } catch (const Exception& e) {
    fZipErrorMessage = e.Message();
  }
  // Thrown before Add, so a failed compression leaves the earlier chunks in place.
  if (!fZipErrorMessage.empty()) throw Exception(u"Villa við þjöppum:" + fZipErrorMessage);
  Add(zipped, kZippedChunkLength);
}

String TZipMemoList::AsString() const {
  String joined;
  for (const String& chunk : fStringList) joined += chunk;
  return joined;
}

}  // namespace brennic
