// Scopes the stock services read under: each gives the table back as it found it on every way
// out, also after an error.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

// Reads the table in small blocks while it lives; then lifts its range and gives the block size
// back.
class StockReadScope {
 public:
  static constexpr int32_t kStockBlockSize = 5;
  explicit StockReadScope(TvqTable& table) : fTable(table), fBlockSize(table.MaxReadRecordCount) {
    table.MaxReadRecordCount = kStockBlockSize;
  }
  ~StockReadScope() {
    fTable.CancelRange();
    fTable.MaxReadRecordCount = fBlockSize;
  }
  StockReadScope(const StockReadScope&) = delete;
  StockReadScope& operator=(const StockReadScope&) = delete;

 private:
  TvqTable& fTable;
  int32_t fBlockSize;
};

// Only the named fields are fetched while it lives; then every field is on again.
class OnlyFieldsScope {
 public:
  OnlyFieldsScope(TvqTable& table, std::initializer_list<const char16_t*> names) : fTable(table) {
    table.SetAllFields(false);
    for (const char16_t* name : names) table.vqFieldByName(name)->SetActive(true);
  }
  ~OnlyFieldsScope() { fTable.SetAllFields(true); }
  OnlyFieldsScope(const OnlyFieldsScope&) = delete;
  OnlyFieldsScope& operator=(const OnlyFieldsScope&) = delete;

 private:
  TvqTable& fTable;
};

// The table's range is lifted when it ends.
class RangeScope {
 public:
  explicit RangeScope(TvqTable& table) : fTable(table) {}
  ~RangeScope() { fTable.CancelRange(); }
  RangeScope(const RangeScope&) = delete;
  RangeScope& operator=(const RangeScope&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace brennic
