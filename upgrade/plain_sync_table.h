// The plain table that the table synchronisation, the single-table operations and the recovery
// check work on: one file in an explicit folder, no business rules of a table class, calculated
// fields off, its table id from the registry by file name and its definition from the registry's
// shared-definition name of that id.
//
// It also reads and adds keys exactly as the record manager holds them. CreateIndex chooses the
// flags of a key from its fields' types (every text segment sorts by the collating sequence); a
// key copied from a template must keep the template's flags and collating sequence instead, or
// the order and the uniqueness of a customer's index would change with nobody deciding it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "db/table/table.h"
#include "platform/text.h"

namespace brennic {

// One segment of a key as the record manager describes it.
struct TKeySegmentSpec {
  uint16_t position = 0;  // 1-based
  uint16_t length = 0;
  uint16_t flags = 0;
  uint8_t extendedType = 0;
  uint8_t nullValue = 0;
  bool operator==(const TKeySegmentSpec&) const = default;
};

// One key: its segments and, when a segment sorts by it, the collating-sequence block.
struct TIndexSpec {
  std::vector<TKeySegmentSpec> segments;
  std::vector<uint8_t> collatingSequence;
  bool operator==(const TIndexSpec&) const = default;
};

// The key as the record manager's create-index call takes it: its 16-byte segments, then the
// collating-sequence block when a segment sorts by it.
std::vector<uint8_t> IndexSpecBytes(const TIndexSpec& spec);

// What the table synchronisation compares of a file with another, as the file's stat tells it.
struct TFileDescription {
  int32_t recordSize = 0;  // as TvqTable::RecRecordSize
  bool varRec = false;
  int32_t pageSize = 0;
  std::vector<TIndexSpec> keys;  // as IndexSpecs
};

// What a read test asks of one key: its entries, the records without their own entry (the
// record's key and position) and the lowest position of those, and the lowest position named by
// an entry that is no record's own; positions 0 when none.
struct TKeyEntries {
  uint32_t entries = 0;
  uint32_t missing = 0;
  uint32_t firstMissing = 0;
  uint32_t firstStray = 0;
  // The entries that are no record's own.
  int64_t Stray(uint32_t records) const {
    return int64_t{entries} - (int64_t{records} - int64_t{missing});
  }
  bool operator==(const TKeyEntries&) const = default;
};

// The records the file holds and each key against them.
struct TKeyCheck {
  uint32_t records = 0;
  std::vector<TKeyEntries> keys;
};

class TPlainSyncTable : public TvqTable {
 public:
  explicit TPlainSyncTable(TvqDatabase* database) : TvqTable(database) {}

  // The description, read with the file alone open (WithFileAlone): none of the table's fields
  // are made. Raises as the table's open, or its stat, does.
  TFileDescription ReadFileDescription();

  // The keys of the open file, in key-number order.
  std::vector<TIndexSpec> IndexSpecs();
  // Adds spec as the file's next key, with exactly its segments, flags and collating sequence.
  // As CreateIndex: the file to itself, no transaction; raises on a refusal (a unique key over
  // equal values: 5). The table's fields and keys are read again afterwards.
  void AddIndex(const TIndexSpec& spec);

  // The next record in the order of the records' positions, whatever the keys hold (the first
  // one with first): its length bytes into buffer (grown to hold any record of the file) and its
  // position. False at the end of the file; any other status raises. A copy reads its source
  // this way, so that a record that a damaged key lost still comes along.
  bool StepRecord(bool first, std::vector<uint8_t>& buffer, uint32_t& length,
                  uint32_t& position);
  // With true, the next open reads no record along key 0: a copy reads its source by position,
  // and a key whose first entry names another record would fail the open itself.
  void SetOpenWithoutReading(bool value) { fOpenWithoutReading = value; }
  // The record count the file keeps, read now (the table's own count is the one of its open).
  int32_t StoredRecordCount();
  // Each key of the file against its records, as the record manager compares them.
  TKeyCheck CheckKeys();
  // Creates an empty file at path with the open file's own layout: its record length, page size,
  // format byte, flags and keys (a table without a template is rebuilt into it). Raises on a
  // refusal, an existing file at path among them.
  void CreateEmptyCopy(const String& path);

 protected:
  TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) override;

 private:
  bool fOpenWithoutReading = false;
  std::vector<uint8_t> Stat(uint32_t& length);
  std::vector<uint8_t> StatOfOpenFile(uint32_t& length);
  uint32_t EnginePositionOrRaise();
  void RaiseStatus(const char16_t* what, int16_t status);
};

// folder: with or without a closing delimiter. tableDefName: empty = the registry's shared
// definition of the id of fileName. Not opened.
std::unique_ptr<TPlainSyncTable> NewPlainSyncTable(TvqDatabase& database, const String& folder,
                                                   const String& fileName,
                                                   const String& tableDefName = String());

}  // namespace brennic
