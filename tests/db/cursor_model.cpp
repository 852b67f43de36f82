/*
 * Computes by plain scans and sorts what a table walk should show. A row passes the range, the
 * amount condition and the client filter to be visible; visible rows are then ordered by the
 * current index, and the ends, neighbours and refresh landings are read from that list. Nothing is
 * cached, so a change to the rows or the view counts from the next call.
 */
#include "db/cursor_model.h"

#include <algorithm>

namespace brennic::test {

std::string RightJustifiedNum(const std::string& typed) {
  // Cutting to the width first keeps the subtraction below from wrapping: "7" becomes "  7", and
  // "1234" becomes "123".
  const std::string head = typed.substr(0, kNumWidth);
  return std::string(kNumWidth - head.size(), ' ') + head;
}

ModelKey CursorModel::KeyOf(const ModelRow& row, int onIndex) const {
  ModelKey key;
  key.pos = row.pos;
  if (onIndex == 0) key.numbers = {row.tableId, row.headId, row.seq};
  if (onIndex == kNameKey) key.text = row.name;
  if (onIndex == 2) key.numbers = {row.id};
  if (onIndex == kNumKey) {
    key.text = row.num;
    key.numbers = {row.seq};
  }
  return key;
}

int CursorModel::Compare(const ModelKey& a, const ModelKey& b, int onIndex) const {
  if (onIndex == kNameKey || onIndex == kNumKey) {
    if (a.text != b.text) return a.text < b.text ? -1 : 1;
  }
  // Stops at the shorter key, so a key with fewer numbers compares by its leading fields, then by
  // position.
  for (size_t i = 0; i < a.numbers.size() && i < b.numbers.size(); ++i) {
    if (a.numbers[i] != b.numbers[i]) return a.numbers[i] < b.numbers[i] ? -1 : 1;
  }
  if (a.pos != b.pos) return a.pos < b.pos ? -1 : 1;
  return 0;
}

bool CursorModel::InRange(const ModelRow& row) const {
  if (!rangeOn) return true;
  const ModelKey key = KeyOf(row, index);
  // Text indexes are bounded by their text alone; the Seq part of the Num key is not tested.
  if (index == kNameKey || index == kNumKey) return key.text >= nameLow && key.text <= nameHigh;
  // Each field is tested on its own. With low {1, 5} and high {2, 6}, the key {1, 9} fails on its
  // second field, though it sorts between the two bounds. A field without a bound is open.
  for (size_t i = 0; i < key.numbers.size(); ++i) {
    if (i < rangeLow.size() && key.numbers[i] < rangeLow[i]) return false;
    if (i < rangeHigh.size() && key.numbers[i] > rangeHigh[i]) return false;
  }
  return true;
}

bool CursorModel::PassesConditions(const ModelRow& row) const {
  return !amountAtLeast || row.amount >= *amountAtLeast;
}

bool CursorModel::PassesClientFilter(const ModelRow& row) const {
  return !rejectNameC || row.name != "C";
}

// The pointers lead into rows, so adding or removing rows can leave them dangling.
std::vector<const ModelRow*> CursorModel::VisibleInOrder() const {
  std::vector<const ModelRow*> out;
  for (const ModelRow& row : rows) {
    if (Visible(row)) out.push_back(&row);
  }
  std::sort(out.begin(), out.end(), [this](const ModelRow* a, const ModelRow* b) {
    return Compare(KeyOf(*a, index), KeyOf(*b, index), index) < 0;
  });
  return out;
}

const ModelRow* CursorModel::FirstVisible() const {
  const auto all = VisibleInOrder();
  return all.empty() ? nullptr : all.front();
}

const ModelRow* CursorModel::LastVisible() const {
  const auto all = VisibleInOrder();
  return all.empty() ? nullptr : all.back();
}

const ModelRow* CursorModel::VisibleAfter(const ModelKey& key) const {
  for (const ModelRow* row : VisibleInOrder()) {
    if (Compare(KeyOf(*row, index), key, index) > 0) return row;
  }
  return nullptr;
}

const ModelRow* CursorModel::VisibleBefore(const ModelKey& key) const {
  const ModelRow* before = nullptr;
  for (const ModelRow* row : VisibleInOrder()) {
    // The list ascends, so the last match is the nearest row before the key.
    if (Compare(KeyOf(*row, index), key, index) < 0) before = row;
  }
  return before;
}

const ModelRow* CursorModel::RefreshLanding(const ModelKey& key) const {
  if (const ModelRow* on = VisibleAfter(key)) return on;
  return VisibleBefore(key);
}

const ModelRow* CursorModel::ByPos(uint32_t pos) const {
  for (const ModelRow& row : rows) {
    if (row.pos == pos) return &row;
  }
  return nullptr;
}

ModelRow* CursorModel::ByPos(uint32_t pos) {
  for (ModelRow& row : rows) {
    if (row.pos == pos) return &row;
  }
  return nullptr;
}

const ModelRow* CursorModel::ById(int32_t id) const {
  for (const ModelRow& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

void CursorModel::RemovePos(uint32_t pos) {
  rows.erase(std::remove_if(rows.begin(), rows.end(), [pos](const ModelRow& r) { return r.pos == pos; }),
             rows.end());
}

}  // namespace brennic::test
