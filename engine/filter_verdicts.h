// What an extended get's filter makes of every record of a file, kept for the calls of a walk.
//
// A filtered walk along a key reads the records in the key's order: on a file many times the
// page cache, nearly every record it passes costs a page read, and a walk that matches few
// records is a series of calls of up to its reject count each. Once the calls of one walk (the
// same filter along the same key, the file unchanged) have passed an eighth of the file's
// records, one read of every record in position order gives each its verdict, and the rest of the
// walk reads the key alone and fetches only the records that match and the one it stops on.
//
// A verdict holds for one state of the file (State), read inside the read or write transaction
// the walk then runs in, so that no other connection can commit between the two: the file's
// change count as this connection reads it (every engine write that committed, and this
// connection's own once written), the storage library's data version of the file (any commit of
// another connection, the engine's or not, and this connection's own writes as they end) and
// this connection's SQLite change count (every row it wrote, kept or rolled back: a guard for a
// write of its own that moved neither of the others, which no write of the engine does today). A
// write between two calls moves one of them, and the verdicts are dropped.
//
// The record read keeps what a walk checks of each record it passes: a record that does not fit
// the file's definition and an index entry whose key is not its record's both still answer 2, at
// the place of the walk where they are met (the entry's key against a digest of the record's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brennic::engine {

class FileConnection;
class RecordFilter;
struct ExtendedRequest;

class FilterVerdicts {
 public:
  enum class Verdict : uint8_t { kRejected, kMatches, kDamaged };
  struct Entry {
    uint32_t position;
    Verdict verdict;
    uint64_t keyDigest;  // of the record's key encoding along the walk's key
  };

  // Before a call of a filtered walk along key k that no rejected record can end: true when the
  // verdicts are there for it (built now if the walk has come far enough).
  bool Prepare(FileConnection& f, const ExtendedRequest& request, int k, RecordFilter& filter);
  // After a call that went record by record: how many records it examined.
  void NoteExamined(uint32_t examined) { examined_ += examined; }
  // The entry of the record at position, or nullptr when no record is there.
  const Entry* Find(uint32_t position) const;
  // The digest Entry::keyDigest holds for a key encoding.
  static uint64_t DigestOf(const void* key, size_t size);
  void Clear();

 private:
  struct State {
    int64_t changeCount = 0;
    int64_t ownChanges = 0;
    unsigned dataVersion = 0;
    bool known = false;  // false when the data version could not be read: nothing is kept
    bool operator==(const State&) const = default;
  };
  static State StateOf(FileConnection& f, int64_t& records);
  void Build(FileConnection& f, int k, RecordFilter& filter, int64_t records);

  std::string walk_;  // the filter terms and the key of the walk being counted or served
  State state_;
  uint64_t examined_ = 0;
  bool built_ = false;
  std::vector<Entry> entries_;  // in position order
};

}  // namespace brennic::engine
