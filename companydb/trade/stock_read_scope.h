// Scopes the stock and membership services read under: each gives the table back as it found it
// on every way out, also after an error.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

// Reads the table in blocks of 5 records while it lives; then the block size as it was.
class BlockSizeScope {
 public:
  static constexpr int32_t kSmallBlockSize = 5;
  explicit BlockSizeScope(TvqTable& table) : fTable(table), fBlockSize(table.MaxReadRecordCount) {
    table.MaxReadRecordCount = kSmallBlockSize;
  }
  ~BlockSizeScope() { fTable.MaxReadRecordCount = fBlockSize; }
  BlockSizeScope(const BlockSizeScope&) = delete;
  BlockSizeScope& operator=(const BlockSizeScope&) = delete;

 private:
  TvqTable& fTable;
  int32_t fBlockSize;
};

// Reads the table in small blocks while it lives; then lifts its range and gives the block size
// back.
class StockReadScope {
 public:
  static constexpr int32_t kStockBlockSize = BlockSizeScope::kSmallBlockSize;
  explicit StockReadScope(TvqTable& table) : fTable(table), fBlocks(table) {}
  ~StockReadScope() { fTable.CancelRange(); }
  StockReadScope(const StockReadScope&) = delete;
  StockReadScope& operator=(const StockReadScope&) = delete;

 private:
  TvqTable& fTable;
  BlockSizeScope fBlocks;
};

// One flag of the table's set (after-scroll handling, calculated fields) as given while it
// lives; then as it was.
class TableFlagScope {
 public:
  TableFlagScope(TvqTable& table, TvqTableBoolProp flag, bool value)
      : fTable(table), fFlag(flag), fWas(table.BoolProp(flag)) {
    table.SetBoolProp(flag, value);
  }
  ~TableFlagScope() { fTable.SetBoolProp(fFlag, fWas); }
  TableFlagScope(const TableFlagScope&) = delete;
  TableFlagScope& operator=(const TableFlagScope&) = delete;

 private:
  TvqTable& fTable;
  TvqTableBoolProp fFlag;
  bool fWas;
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
