// The redo log of a transaction that wrote several files.
//
// Protocol (transaction.cpp runs it; recovery runs at every open):
//   1. Every write inside a user transaction appends its physical change to its connection's
//      entries (AppendRecord / AppendRecordDelete / AppendKey); past a bound the connection spills
//      them to a file of its own (redo_spill.h), so that a transaction of any size keeps little in
//      memory.
//   2. At End each file's meta gets last_transaction = the transaction id (still uncommitted),
//      and the log is written into ".brennic/" of every folder involved, one part per folder
//      naming that folder's files (path, meta before and after, entries, streamed from the
//      spills and the entries in memory, one checksum over the part). Each part names every
//      folder of the transaction, the first folder in byte order first. A transaction with one
//      folder writes one part, "redo-<id>.log": its rename and the folder's sync are the commit
//      point. Over several folders, every part but the first's is written, synced, renamed to
//      "redo-<id>.part" (prepared) and its folder synced; then the first's, renamed to
//      "redo-<id>.log" and its folder synced: that one rename is the commit point of all of
//      them. The writer holds a flock on every prepared part until then.
//   3. Each file commits through SQLite and its folder is synced (SyncFolderOf); then the parts
//      are removed, the ".log" last.
// A crash before 2 completes leaves no ".log" and every file rolls back through its SQLite
// journal; a prepared part then goes at the next open of its folder once no writer holds it. A
// crash after it: recovery in any folder replays that folder's part (a ".part" only when the
// ".log" of its first folder exists) into every file whose meta still shows the state before the
// transaction (change_count = the logged one, other last_transaction), skips files that already
// have it, syncs the folder and removes the part when every file is settled; the ".log" goes only
// once no other part is left, so that the commit point outlives every part it commits. Replay is
// idempotent (rows are written whole, deletes of missing rows do nothing). Recovery streams a log
// too: a first pass checks the checksum of the whole part, a second that every entry of a file
// fits it, and only the third applies them, entry by entry.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace brennic::engine {

void AppendRecord(std::string& log, uint32_t pos, int64_t version, const std::string& data);
void AppendRecordDelete(std::string& log, uint32_t pos);
void AppendKey(std::string& log, bool insert, int key, const std::string& encoded, uint32_t pos);

// Entries kept in a file: bytes [offset, offset + size) of the descriptor fd, which its owner
// keeps open while the extent is read (a connection's spill, a log being replayed).
struct RedoExtent {
  int fd = -1;
  int64_t offset = 0;
  int64_t size = 0;
};

struct RedoFile {
  std::string path;  // native
  int64_t changeCountBefore = 0;
  int64_t recordCount = 0;  // meta after the transaction
  int64_t nextPosition = 0;
  int64_t changeCount = 0;
  // The file's entries: those of spilled, then those of entries.
  RedoExtent spilled;
  std::string entries;
};

struct RedoLog {
  int64_t transactionId = 0;
  std::vector<RedoFile> files;
  // Read from a part: the engine folders of every part, the committing one first (none for a
  // transaction of one folder).
  std::vector<std::string> parts;
};

// Writes and syncs the parts of the log into ".brennic/" of every folder of its files (step 2
// above); returns the paths written, the committed ".log" last. Throws EngineError (2, or 18 on a
// full disk) when any write, sync, rename or folder sync fails; what was written is removed then,
// a ".log" already renamed in through WithdrawRedoLogs (2 unless it was withdrawn).
// The format holds at most 4 GiB of entries per file (2 beyond that).
std::vector<std::string> WriteRedoLog(const RedoLog& log);
// Removes the parts of a settled transaction, the committed ".log" last.
void RemoveRedoLogs(const std::vector<std::string>& paths);
// What taking a commit point back achieved.
enum class Withdrawal {
  kWithdrawn,  // the ".log" is gone and its folder synced: no open replays the transaction
  // The ".log" is gone, but its folder could not be synced: a power loss may still bring it back.
  // The prepared parts stay then, so that the transaction would come back whole; without the
  // ".log" they are garbage for the next open of their folders.
  kUnsynced,
  kStands,  // the ".log" could not be removed: the transaction stays committed
};
// Takes a commit point back before any file committed: removes the ".log" first (each removal
// passes the I/O fault point) and syncs its folder, then removes the prepared parts and syncs
// theirs (a prepared part left behind is never replayed).
Withdrawal WithdrawRedoLogs(const std::vector<std::string>& paths);

// Thrown, before anything is applied, for entries that do not fit the file's definition (record
// length, key number, position): such a log is never replayed.
struct RefusedRedo {};

// Applies one file's part of a log inside an open SQLite write transaction on db; throws
// RefusedRedo or EngineError.
void ApplyRedo(sqlite3* db, int64_t transactionId, const RedoFile& file);
// The same for entries alone (a failed bundle's writes); CountAfterRedo then sets the file's
// counters from what it holds.
void ApplyRedoEntries(sqlite3* db, const std::string& entries);
void CountAfterRedo(sqlite3* db);

// Finishes every log in the ".brennic/" folder of native's folder. A log whose files are held by
// another process stays for a later open, and so does a prepared part whose writer still holds
// it. Returns 0, the status of a file that could not be settled, or 2 for a log that cannot be
// read or that names a file outside its folder or a link (refused: it stays where it is).
int16_t RecoverFolderOf(const std::string& native);

// Inside a write transaction just begun on db (of the file native): applies what a log left by a
// crashed process still owes this file, so that no write of another process that had the file
// open already can come first and strand it. True when something was applied; throws EngineError
// (2) for every log an open of the folder refuses on its own evidence (one that cannot be read,
// is no file, names a file elsewhere or a link, or whose commit cannot be told) and for one whose
// entries do not fit this file, the refusal noted as an open's is (LastRedoLogRefusal).
bool SettlePendingRedo(sqlite3* db, const std::string& native);

// Whether the engine folder beside native may hold a log: false only while it is known without
// one (quiet_folders.h), at the cost of a stat.
bool RedoLogsMayBeBeside(const std::string& native);

// Whether the file open on db holds the transaction (false when its meta cannot be read).
bool HoldsTransaction(sqlite3* db, int64_t transactionId);

// Syncs the folder of a file. In rollback-journal mode SQLite's commit ends with the removal of
// the journal, which its FULL sync leaves unsynced: until the folder is synced, a power loss can
// bring the journal back and undo that commit. Answers 0, or 2 when the folder cannot be synced.
[[nodiscard]] int16_t SyncFolderOf(const std::string& native);

// The hidden folder of the engine beside a file ("<folder>/.brennic"), created on demand.
std::string EngineFolderOf(const std::string& native, bool create);

}  // namespace brennic::engine
