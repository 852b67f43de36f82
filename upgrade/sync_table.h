// The plain table of the table synchronisation and the single-table rebuild: one file in an
// explicit folder, calculated fields off, its table id from the registry by file name and its
// definition from the registry's shared-definition name of that id.
//
// Until the kernel's own index operations and extended-insert buffer arrive, the index changes
// and the raw inserts that the record transfer needs are made here with the record manager's
// calls on the table's own position block (least forms: CreateIndexLike, DropIndexAt,
// InsertRawRecord, InsertRawBatch). Each index change reopens the table so that its index list
// follows the file.
#pragma once

#include <cstdint>
#include <vector>

#include "db/table/table.h"
#include "platform/text.h"

namespace brennic {

// One index of a file as the record manager states it: its 16-byte segment specifications and,
// when a segment uses it, the collating sequence behind them.
struct TRawIndexSpec {
  std::vector<uint8_t> segments;
  std::vector<uint8_t> collatingSequence;
  uint16_t Flags() const;  // the key flags of the first segment
};

class TSyncTable : public TvqTable {
 public:
  // folder: with or without a closing delimiter. tableDefName: empty = the registry's shared
  // definition of the id of fileName.
  TSyncTable(TvqDatabase* database, const String& folder, const String& fileName,
             const String& tableDefName = String());

  // The indexes of the open file, from a fresh stat.
  std::vector<TRawIndexSpec> RawIndexes();
  // Appends an index with these segments as the file's last one; reopens the table.
  void CreateIndexLike(const TRawIndexSpec& index);
  // Drops index number, the higher ones move down; reopens the table.
  void DropIndexAt(int32_t number);
  // Inserts one record image (the fixed part, then the variable tail).
  void InsertRawRecord(const uint8_t* bytes, uint32_t length);
  // Inserts a batch of fixed-length images in one call (all or none).
  void InsertRawBatch(const std::vector<std::vector<uint8_t>>& records);
  // The current record as the record manager holds it: the fixed part and the variable tail.
  std::vector<uint8_t> CurrentRecordImage() const;
  // The byte offset of the memo field in the record image, -1 without one.
  int32_t MemoOffset() const;

 protected:
  String ClassName() const override { return u"TSyncTable"; }

 private:
  void Reopen();
  [[noreturn]] void RaiseStatus(const char16_t* format, int16_t status) const;
};

}  // namespace brennic
