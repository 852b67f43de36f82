#include "vocabulary/value_lists.h"

#include <algorithm>

#include "vocabulary/value_list_table.h"
#include "vocabulary/value_text_entry.h"

namespace brennic {
namespace {

const ValueListRow* FindList(int32_t listType) {
  const auto rows = ValueListRows();
  const auto it =
      std::lower_bound(rows.begin(), rows.end(), listType,
                       [](const ValueListRow& row, int32_t list) { return row.list < list; });
  return it != rows.end() && it->list == listType ? &*it : nullptr;
}

const ValueTextEntry* FindEntry(const ValueListRow& row, int32_t value) {
  const auto entries = ValueTextEntries().subspan(row.firstEntry, row.entryCount);
  if (row.select != ValueSelect::kByValue) return entries.empty() ? nullptr : &entries.front();
  const uint8_t byte = static_cast<uint8_t>(value & 0xFF);
  const auto it = std::lower_bound(entries.begin(), entries.end(), byte,
                                   [](const ValueTextEntry& e, uint8_t b) { return e.value < b; });
  return it != entries.end() && it->value == byte ? &*it : nullptr;
}

}  // namespace

String ValueListText(int32_t listType, int32_t value, bool shortText) {
  const ValueListRow* row = FindList(listType);
  const ValueTextEntry* entry = row ? FindEntry(*row, value) : nullptr;
  return entry ? ValueTextOfEntry(*entry, value, shortText) : String();
}

int32_t ValueListCount(int32_t listType) {
  const ValueListRow* row = FindList(listType);
  return row ? row->count : -1;
}

}  // namespace brennic
