// A plain in-memory model of the rows of one table file and of what a table object walking it
// must show: the rows in the order of each index, a range, a filter condition and a client
// filter, and the record, the ends and the landing places that each call of the table leads to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brennic::test {

// MODEL.DAT: RecordId (0), TableId (4), HeadId (8), Seq (12), Amount (16), Name (20, 4-byte
// text), Num (24, 4-byte text, right-justified in 3); 28 bytes. Key 0: TableId, HeadId, Seq
// (duplicates); key 1: Name (duplicates); key 2: RecordId (unique); key 3: Num, Seq
// (duplicates). Duplicates are in the order of their record positions.
struct ModelRow {
  uint32_t pos = 0;
  int32_t id = 0, tableId = 0, headId = 0, seq = 0, amount = 0;
  std::string name;
  std::string num;  // as stored: right-justified in kNumWidth
  bool operator==(const ModelRow&) const = default;
};

constexpr int kModelKeyCount = 4;
constexpr int kNameKey = 1, kNumKey = 3;
constexpr size_t kNumWidth = 3;
// The stored form of a number: right-justified in kNumWidth.
std::string RightJustifiedNum(const std::string& typed);
constexpr int32_t kLowest = INT32_MIN, kHighest = INT32_MAX;

// A key of one index as comparable values; texts are compared by their bytes, before the
// numbers.
struct ModelKey {
  std::vector<int64_t> numbers;  // integer key fields
  std::string text;              // the Name or Num key field
  uint32_t pos = 0;              // duplicates: the record position orders them
};

class CursorModel {
 public:
  std::vector<ModelRow> rows;  // in no order

  // The view: the index, an optional range (inclusive bounds per key field, "box" form), an
  // Amount >= threshold condition and a client filter that rejects Name "C".
  int index = 0;
  bool rangeOn = false;
  std::vector<int64_t> rangeLow, rangeHigh;   // integer indexes
  std::string nameLow, nameHigh;             // the Name and Num indexes (their text field)
  std::optional<int32_t> amountAtLeast;
  bool rejectNameC = false;

  ModelKey KeyOf(const ModelRow& row, int onIndex) const;
  // <0, 0, >0 in the order of onIndex, positions included.
  int Compare(const ModelKey& a, const ModelKey& b, int onIndex) const;
  bool InRange(const ModelRow& row) const;
  bool PassesConditions(const ModelRow& row) const;
  bool PassesClientFilter(const ModelRow& row) const;
  bool Visible(const ModelRow& row) const {
    return InRange(row) && PassesConditions(row) && PassesClientFilter(row);
  }

  // The visible rows in the order of the current index.
  std::vector<const ModelRow*> VisibleInOrder() const;
  const ModelRow* FirstVisible() const;
  const ModelRow* LastVisible() const;
  // The first visible row after / the last before the key (positions counted).
  const ModelRow* VisibleAfter(const ModelKey& key) const;
  const ModelRow* VisibleBefore(const ModelKey& key) const;
  // Where a refresh lands when the record at key fails the view: on, else back, else nothing.
  const ModelRow* RefreshLanding(const ModelKey& key) const;

  const ModelRow* ByPos(uint32_t pos) const;
  ModelRow* ByPos(uint32_t pos);
  const ModelRow* ById(int32_t id) const;
  void RemovePos(uint32_t pos);
};

}  // namespace brennic::test
