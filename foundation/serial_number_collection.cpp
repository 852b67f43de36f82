/*
 * Keeps serial number items in separate allocations and adds, copies and compares them. New items,
 * single or taken from another collection, pass through AddSerialNumberItem, so its blank test
 * holds for copies too. Texts are compared by Icelandic collation, the warranty end exactly.
 */
#include "foundation/serial_number_collection.h"

#include "foundation/icelandic_collation.h"
#include "foundation/list_error.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

bool SameItem(const TSerialNumberItem& a, const TSerialNumberItem& b) {
  return SameText(a.ItemCode, b.ItemCode) && SameText(a.SerialNumber, b.SerialNumber) &&
         SameText(a.Description, b.Description) && a.WarrantyEnd == b.WarrantyEnd;
}

}  // namespace

TSerialNumberItem& TSerialNumberCollection::GetSerialNumberItem(int index) const {
  CheckListIndex(index, Count());
  return *fItems[static_cast<size_t>(index)];
}

TSerialNumberItem* TSerialNumberCollection::AddSerialNumberItem(const String& itemCode,
                                                                const String& serialNumber,
                                                                const String& description,
                                                                int32_t warrantyEnd) {
  if (RemoveChar(serialNumber, u' ').empty()) return nullptr;
  // The braces follow the member order of TSerialNumberItem, not the parameter order. Three
  // members are texts, so a swap would still compile.
  fItems.push_back(std::make_unique<TSerialNumberItem>(
      TSerialNumberItem{serialNumber, description, itemCode, warrantyEnd}));
  // The item has its own allocation, so this pointer stays valid while the list grows and until
  // the collection is cleared or destroyed.
  return fItems.back().get();
}

void TSerialNumberCollection::AddSerialNumberCollection(const TSerialNumberCollection* collection) {
  if (collection == nullptr) return;
  const int count = collection->Count();  // the collection may be this one
  // With the count fixed beforehand, a collection of three added to itself ends with six items
  // instead of growing without end.
  for (int i = 0; i < count; ++i) {
    const TSerialNumberItem item = collection->GetSerialNumberItem(i);
    AddSerialNumberItem(item.ItemCode, item.SerialNumber, item.Description, item.WarrantyEnd);
  }
}

void TSerialNumberCollection::AssignSerialNumberCollection(const TSerialNumberCollection* value) {
  // Clear would empty the source before it is copied. A null value passes this test and leaves the
  // collection empty.
  if (value == this) return;
  Clear();
  AddSerialNumberCollection(value);
}

bool TSerialNumberCollection::IsIdentical(const TSerialNumberCollection& compareWith) const {
  if (Count() != compareWith.Count()) return false;
  for (const auto& item : fItems) {
    bool found = false;
    for (const auto& other : compareWith.fItems) found = found || SameItem(*item, *other);
    if (!found) return false;
  }
  return true;
}

}  // namespace brennic
