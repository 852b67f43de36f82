#include "records/base/detail_link.h"

#include <algorithm>

#include "db/table/table.h"

namespace brennic {

TDetailLinks::~TDetailLinks() {
  for (TDetailLink* detail : fDetails) detail->fHead = nullptr;
  fDetails.clear();
  if (fInstalled) fHead.InternalAfterScroll = std::move(fHeadOwnHandler);
}

void TDetailLinks::Add(TDetailLink& detail) {
  // Installed once and kept: a detail's reaction may unlink the last detail while the head's
  // handler runs, and that handler must not be replaced under its own feet.
  if (!fInstalled) {
    fHeadOwnHandler = std::move(fHead.InternalAfterScroll);
    fHead.InternalAfterScroll = [this](TvqTable& dataSet) { AfterHeadScroll(dataSet); };
    fInstalled = true;
  }
  fDetails.push_back(&detail);
}

void TDetailLinks::Remove(TDetailLink& detail) {
  const auto it = std::find(fDetails.begin(), fDetails.end(), &detail);
  if (it == fDetails.end()) return;
  fDetails.erase(it);
}

void TDetailLinks::AfterHeadScroll(TvqTable& dataSet) {
  // A detail's reaction may unlink details (itself or another): each one still linked when its
  // turn comes runs, in link order.
  const std::vector<TDetailLink*> linked = fDetails;
  for (TDetailLink* detail : linked) {
    if (std::find(fDetails.begin(), fDetails.end(), detail) == fDetails.end()) continue;
    if (detail->fAfterMasterScroll) detail->fAfterMasterScroll(dataSet);
  }
  if (fHeadOwnHandler) fHeadOwnHandler(dataSet);
}

bool TDetailLink::Link(TDetailLinks& head) {
  if (fHead == &head) return false;
  Unlink();
  head.Add(*this);
  fHead = &head;
  return true;
}

void TDetailLink::Unlink() {
  if (fHead == nullptr) return;
  TDetailLinks* head = fHead;
  fHead = nullptr;
  head->Remove(*this);
}

}  // namespace brennic
