#include "records/values/base_value_collection.h"

namespace brennic {

TBaseValueObject& TBaseValueCollection::Add() {
  fItems.push_back(fItemClass->create());
  return *fItems.back();
}

void TBaseValueCollection::Delete(int index) {
  Items(index);  // refuses an index outside the items
  fItems.erase(fItems.begin() + index);
}

}  // namespace brennic
