// An ordered view over a persisted array of model objects, holding the array's own elements.
// A live view copies its order back into the array after every insertion or removal made through
// it (a removed element is freed); a snapshot view never touches the array, and what it removes
// stays the array's. A view made from elements of its own owns them and is never live.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/list_error.h"

namespace brennic {

template <class T>
class TSIListView {
 public:
  using Array = std::vector<std::unique_ptr<T>>;

  static std::unique_ptr<TSIListView> Live(Array& array) {
    return std::unique_ptr<TSIListView>(new TSIListView(&array, true));
  }
  static std::unique_ptr<TSIListView> Snapshot(Array& array) {
    return std::unique_ptr<TSIListView>(new TSIListView(&array, false));
  }
  static std::unique_ptr<TSIListView> Owning(Array elements) {
    auto view = std::unique_ptr<TSIListView>(new TSIListView(nullptr, false));
    for (auto& element : elements) view->fItems.push_back(element.get());
    view->fOwned = std::move(elements);
    return view;
  }

  TSIListView(const TSIListView&) = delete;
  TSIListView& operator=(const TSIListView&) = delete;

  int Count() const { return static_cast<int>(fItems.size()); }
  T* operator[](int index) const {
    CheckListIndex(index, Count());
    return fItems[static_cast<size_t>(index)];
  }
  const std::vector<T*>& Items() const { return fItems; }
  bool IsLive() const { return fLive; }

  // The view takes the element over (through a live view, the array does).
  T* Add(std::unique_ptr<T> element) {
    T* added = element.get();
    fItems.push_back(added);
    fOwned.push_back(std::move(element));
    if (fLive) CopyIntoArray();
    return added;
  }

  void Delete(int index) {
    CheckListIndex(index, Count());
    T* removed = fItems[static_cast<size_t>(index)];
    fItems.erase(fItems.begin() + index);
    if (fLive) {
      CopyIntoArray();
      return;
    }
    auto own = std::find_if(fOwned.begin(), fOwned.end(),
                            [&](const std::unique_ptr<T>& held) { return held.get() == removed; });
    if (own != fOwned.end()) fOwned.erase(own);
  }

  // Orders the view only; the array follows at the view's next insertion or removal, or now
  // when asked.
  template <class Less>
  void Sort(Less less, bool copyIntoArray) {
    std::stable_sort(fItems.begin(), fItems.end(), less);
    if (copyIntoArray && fArray != nullptr) CopyIntoArray();
  }

 private:
  TSIListView(Array* array, bool live) : fArray(array), fLive(live) {
    if (array != nullptr) {
      for (auto& element : *array) fItems.push_back(element.get());
    }
  }

  // The array becomes the view's elements in the view's order; what the view no longer holds is
  // freed.
  void CopyIntoArray() {
    Array previous = std::move(*fArray);
    fArray->clear();
    for (T* item : fItems) {
      fArray->push_back(TakeFrom(previous, item));
      if (!fArray->back()) fArray->back() = TakeFrom(fOwned, item);
    }
    fOwned.clear();
  }

  static std::unique_ptr<T> TakeFrom(Array& holder, T* item) {
    for (auto& held : holder) {
      if (held.get() == item) return std::move(held);
    }
    return nullptr;
  }

  Array* fArray;
  bool fLive;
  std::vector<T*> fItems;
  Array fOwned;
};

}  // namespace brennic
