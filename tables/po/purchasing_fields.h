// What the purchasing tables do alike with their fields: captions, the look-up view a field
// shows, codes compared as the look-ups compare them, and copies that keep a value the source
// lacks.
#pragma once

#include <cstdint>

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/text.h"

namespace brennic::po {

// A field's caption: the catalogue text of the id.
inline String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

inline void View(TvqField* field, int32_t viewId, int32_t subView = 0) {
  field->Viewid = viewId;
  field->SubViewid = subView;
}

inline bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
inline bool SameCode(TvqField* a, TvqField* b) {
  return SameCode(a->GetAsString(), b->GetAsString());
}

// An empty source leaves the target as it is.
inline void CopyWhenNotEmpty(TvqField* to, TvqField* from) {
  if (!from->GetAsString().empty()) to->SetAsString(from->GetAsString());
}

}  // namespace brennic::po
