#include "upgrade/documents_left_unread.h"

#include "upgrade/run_notices.h"

namespace brennic {
namespace {

int32_t gLeftUnread = 0;

}  // namespace

void NoteDocumentLeftUnread(const String& text) {
  ++gLeftUnread;
  AddRunNotice(text);
}

int32_t TakeDocumentsLeftUnread() {
  const int32_t count = gLeftUnread;
  gLeftUnread = 0;
  return count;
}

}  // namespace brennic
