// The serial numbers of a document line. Items are never merged; a blank serial number is no item.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct TSerialNumberItem {
  String SerialNumber;
  String Description;
  String ItemCode;
  int32_t WarrantyEnd = 0;
};

class TSerialNumberCollection {
 public:
  int Count() const { return static_cast<int>(fItems.size()); }
  void Clear() { fItems.clear(); }
  // Throws EListError outside 0..Count()-1.
  TSerialNumberItem& GetSerialNumberItem(int index) const;

  // Null, adding nothing, when the serial number holds nothing but blanks; otherwise the new
  // item, the serial number kept as given.
  TSerialNumberItem* AddSerialNumberItem(const String& itemCode, const String& serialNumber,
                                         const String& description, int32_t warrantyEnd);
  // Adds the collection's items in order (blank ones dropped); nothing for null. The owning
  // form frees the collection afterwards.
  void AddSerialNumberCollection(const TSerialNumberCollection* collection);
  void AddSerialNumberCollection(std::unique_ptr<TSerialNumberCollection> collection) {
    AddSerialNumberCollection(collection.get());
  }
  void AssignSerialNumberCollection(const TSerialNumberCollection* value);

  // Same count, and every item here has an equal item (codes, texts and warranty) there; items
  // are not paired one to one.
  bool IsIdentical(const TSerialNumberCollection& compareWith) const;

 private:
  std::vector<std::unique_ptr<TSerialNumberItem>> fItems;
};

}  // namespace brennic
