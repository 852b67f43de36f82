// Details linked by hand to a head table: the head keeps them in the order they were linked, and
// every scroll of the head runs each detail's reaction and then the head's own after-scroll
// handler (the one the head had when its first detail came). Unlinking a detail, or freeing it,
// removes that detail alone; the others and the head's own handler keep running.
//
// Ownership: neither side owns the other. A detail link must not outlive its head's list unless
// it is unlinked first; the head's list lets every linked detail go when it is freed, so the
// detail then finds itself unlinked. While a detail is linked the head's after-scroll slot
// belongs to the list from the first link on: the head's own handler is kept by the list (and
// runs after the details, also when none is left) and is given back when the list is freed.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace brennic {

class TvqTable;
class TDetailLink;

class TDetailLinks {
 public:
  explicit TDetailLinks(TvqTable& head) : fHead(head) {}
  ~TDetailLinks();
  TDetailLinks(const TDetailLinks&) = delete;
  TDetailLinks& operator=(const TDetailLinks&) = delete;

  TvqTable& Head() const { return fHead; }
  size_t Count() const { return fDetails.size(); }

 private:
  friend class TDetailLink;
  void Add(TDetailLink& detail);
  void Remove(TDetailLink& detail);
  void AfterHeadScroll(TvqTable& dataSet);

  TvqTable& fHead;
  std::vector<TDetailLink*> fDetails;
  std::function<void(TvqTable&)> fHeadOwnHandler;
  bool fInstalled = false;
};

class TDetailLink {
 public:
  // afterMasterScroll: the detail's reaction to a scroll of its head, given the head.
  explicit TDetailLink(std::function<void(TvqTable&)> afterMasterScroll)
      : fAfterMasterScroll(std::move(afterMasterScroll)) {}
  ~TDetailLink() { Unlink(); }
  TDetailLink(const TDetailLink&) = delete;
  TDetailLink& operator=(const TDetailLink&) = delete;

  // Links to head's list (leaving a former one first); false when head is already the linked
  // one, and nothing changes then.
  bool Link(TDetailLinks& head);
  void Unlink();
  // The linked head table; null when none.
  TvqTable* Master() const { return fHead != nullptr ? &fHead->Head() : nullptr; }

 private:
  friend class TDetailLinks;
  TDetailLinks* fHead = nullptr;
  std::function<void(TvqTable&)> fAfterMasterScroll;
};

}  // namespace brennic
