/*
 * Joins link names into one text and finds or takes out an item by its short name, the removal
 * going through the same search.
 */
#include "companydb/attachments/file_link_list.h"

#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"

namespace brennic {

String TGeFileLinkList::FileLinksAsString() const {
  String text;
  for (size_t i = 0; i < size(); ++i) {
    if (i > 0) text += TheLocaleManager.vqListSeparator();
    text += (*this)[i]->FileName;
  }
  return text;
}

int TGeFileLinkList::HasFileName(const String& name) const {
  for (size_t i = 0; i < size(); ++i) {
    if (CompareTextIcelandic((*this)[i]->FileNameShort, name) == 0) return static_cast<int>(i);
  }
  return -1;
}

std::unique_ptr<TGeFileLinkItem> TGeFileLinkList::RemoveFileName(const String& name) {
  const int index = HasFileName(name);
  if (index < 0) return nullptr;
  std::unique_ptr<TGeFileLinkItem> item = std::move((*this)[static_cast<size_t>(index)]);
  // The move left a null pointer in this slot, and the other methods dereference each item they
  // walk over.
  erase(begin() + index);
  return item;
}

}  // namespace brennic
