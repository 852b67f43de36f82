// The record manager's one entry point. Every outcome is a status code (engine_codes.h); the call
// never throws. Work is serialised process-wide; sessions are told apart by bytes 12-15 of the
// client id. The process-wide lock is held for the whole call, also while the call waits for
// another process (a record lock with a wait bias, up to about two seconds; SQLite's busy timeout
// on a file another process writes, about a second per statement): every other session of the
// process, on every thread, stalls until that wait ends. The caller owns every buffer; the engine
// keeps no pointer to any of them after the call returns, and identifies an open file by the
// content of the position block, not its address.
// How the engine reads, bundles, commits, locks and what survives a crash: engine/README.md.
#pragma once

#include <cstdint>
#include <string>

extern "C" int16_t BTRCALLID(uint16_t operation, void* positionBlock, void* dataBuffer,
                             uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                             int8_t keyNumber, void* clientId);

namespace brennic::engine {

// Makes every write this process has made outside a transaction durable before it returns: the
// open bundle of every session on every file commits now (engine/README.md, "Durability"). Open
// transactions are left as they are; it waits for nothing but those commits (each up to SQLite's
// busy timeout while another process reads the file). Serialised with BTRCALLID; never throws.
// 0 when all of it is durable, else the first failure, after trying every file: 18 on a full
// disk, 2 on an I/O error, 85 while another process's read outlasts the busy timeout, or the
// status a file answers for a failed bundle whose writes still cannot be committed. Whatever did
// not commit stays pending, and a later call (or Close) tries again.
int16_t CommitPendingWrites();

// Closes every storage connection this process keeps for the next open of a closed file
// (engine/README.md, "Kept connections"): afterwards no file that is closed here has a descriptor
// open in this process. Serialised with BTRCALLID; never throws.
void CloseKeptConnections();

// Why the calling thread's last Open or Create answered a failure for a redo log of the file's
// folder that recovery left in place (engine/README.md, "What recovery reads"): one sentence that
// names the log as it is on the disk, the file it was for, why, and what the administrator can
// do. Empty when that call met no such log.
std::string LastRedoLogRefusal();

// Why the calling thread's last Open answered 30 for a file that is not one of the record
// manager's as it stands: its schema holds an object the record manager does not make (a trigger,
// a view, an index, another table), or it is no regular file (a FIFO, a device, a socket). One
// sentence that names the file, what is wrong and what mends it; empty when that open met none.
std::string LastForeignFileRefusal();

}  // namespace brennic::engine
