// TBaseValueCollection: value objects of one class, owned by the collection, with a free Tag for
// its user.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "records/values/base_value_object.h"

namespace brennic {

class TBaseValueCollection {
 public:
  explicit TBaseValueCollection(const ValueClass& itemClass) : fItemClass(&itemClass) {}

  const ValueClass& ItemClass() const { return *fItemClass; }
  int32_t Tag() const { return fTag; }
  void SetTag(int32_t value) { fTag = value; }

  // A new item of the item class at the end.
  TBaseValueObject& Add();
  int Count() const { return static_cast<int>(fItems.size()); }
  // index must lie in 0..Count()-1.
  TBaseValueObject& Items(int index) const { return *fItems.at(static_cast<size_t>(index)); }
  void Delete(int index);
  void Clear() { fItems.clear(); }

 private:
  const ValueClass* fItemClass;
  std::vector<std::unique_ptr<TBaseValueObject>> fItems;
  int32_t fTag = 0;
};

}  // namespace brennic
