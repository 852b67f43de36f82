// How far a bundle outside user transactions may grow before it commits (file_connection.h).
// Tests set small limits to reach every transition without waiting on the clock; the program
// keeps the defaults.
#pragma once

#include <chrono>
#include <cstdint>

namespace brennic::engine {

struct BundleLimits {
  int maxOps = 50000;
  std::chrono::milliseconds maxAge{400};
  // Of a streaming bundle: its writer is the file's only user.
  int streamingMaxOps = 1000000;
  std::chrono::milliseconds streamingMaxAge{2000};
  // The largest reserve of room on a file system that bundles commit into when the disk fills
  // (disk_reserve.h); a larger one held already shrinks to it at the next bundle.
  int64_t reserveMax = int64_t{64} << 20;
  // What an open bundle, streaming or not, keeps in memory to write again should its commit fail
  // (redo entries, held inserts): it commits once it holds this much, so that a long copy's
  // memory stays the same whatever the size of the table.
  int64_t maxPendingBytes = int64_t{16} << 20;
  // What a connection inside a user transaction keeps of its redo entries in memory: past it they
  // go to its spill file (redo_spill.h), whatever the size of the transaction. Each spill writes
  // the held inserts first, and the larger their batch the more of a key's sorted entries share a
  // page: at a quarter of this, inserts of a million records in one transaction were a sixth slower.
  int64_t maxTransactionRedoBytes = int64_t{16} << 20;
  // The records of one file a user transaction holds locked one by one because it changed them:
  // past it the transaction holds every record of the file until it ends (record_locks.cpp), so
  // that its locks, too, stay the same whatever the size of the transaction. Each lock call walks
  // every lock the kernel keeps on the lock file, so the changes up to the bound cost its square:
  // at 10 000 the walks were a tenth of an upgrade of a million records.
  int64_t maxTransactionRecordLocks = 1000;
  // How long a statement waits for another connection's SQLite lock before the call answers 85
  // (a test that holds a file from outside on purpose waits no longer than it must to see it).
  std::chrono::milliseconds busyWait{1000};
};

const BundleLimits& CurrentBundleLimits();
void SetBundleLimits(const BundleLimits& limits);
// The busy wait of the limits in force, in milliseconds, for sqlite3_busy_timeout.
int BusyTimeoutMs();

}  // namespace brennic::engine
