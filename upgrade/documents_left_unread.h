// The stored e-documents a step could not read and left as they are stored: each is named in the
// run's notes, and the company's result line says how many there were.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// One more document left as stored; text names it and the reader's reason (a run notice).
void NoteDocumentLeftUnread(const String& text);
// The documents noted since the last call.
int32_t TakeDocumentsLeftUnread();

}  // namespace brennic
