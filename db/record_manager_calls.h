// Every engine call of the system passes through CallBtrieve; this file also keeps the engine
// sessions: the pool of two-letter session ids, the default session "AA" and probe sessions.
// CallBtrieve never raises: callers test the status and raise with it as the error number.
#pragma once

#include <cstdint>

#include "db/client_id.h"
#include "engine/engine_codes.h"
#include "platform/text.h"

namespace brennic {

// 128 bytes for the engine plus one; zeroed before an open, untouched while the file is open.
struct TPositionBlock {
  uint8_t bytes[129] = {};
};

// The key buffer of every call; at open it holds the file name, zero-terminated 8-bit text.
constexpr int kKeyBufferLength = 255;
struct KeyBufferType {
  uint8_t bytes[kKeyBufferLength] = {};
};

// Puts the zero-terminated 8-bit file name of an open into key. False when the name does not fit
// the key buffer or has characters that 8-bit text cannot hold: a cut or altered name would name
// another file.
bool PutFileName(KeyBufferType& key, const String& fileName);

// Why a call of this thread just answered status, when the record manager left a redo log of the
// file's folder unfinished (2) or refused a file whose schema is not its own (30): its message,
// which names the log or the object, the file and what mends it. Empty for any other failure.
String RefusedRedoLogMessage(int16_t status);
// message, then that refusal when status stands for one: a create or a write that met a pending
// redo log says so, and what mends it.
String WithRefusal(const String& message, int16_t status);

// Calls the record manager with exactly these values and key length 255.
int16_t CallBtrieve(uint16_t operation, void* positionBlock, void* dataBuffer, uint32_t& dataLength,
                    void* keyBuffer, int8_t keyNumber, TTableClientID& clientId);
// The same under the global client id, with a 16-bit length.
int16_t CallBtrieveGlobal(uint16_t operation, void* positionBlock, void* dataBuffer,
                          uint16_t& dataLength, void* keyBuffer, int8_t keyNumber);

// The status of a call that found the record or the file locked by another session.
inline bool IsLockStatus(int16_t status) {
  return status == engine::kStatusRecordInUse || status == engine::kStatusFileInUse;
}

// The process-wide default session id, filled at start-up.
const TTableClientID& GlobalClientId();

// Takes the first free id "AB".."YY" ("AA" is the default session's); throws Exception "All vqdb
// Sessions are out!" when all 625 are taken, leaving the pool unchanged.
void AcquireClientId(TTableClientID& clientId);
// Gives the id back and zeroes all 16 bytes; nothing when the agent id is empty or not pooled.
void ReleaseClientId(TTableClientID& clientId);
// Registers "AA" for the calling thread unless it is registered.
void EnsureDefaultSession();
void InitDefaultClientId(TTableClientID& clientId);
// Agent id "ZZ", never pooled, for the record-lock probe.
void InitProbeClientId(TTableClientID& clientId);
bool IsDefaultClientId(const TTableClientID& clientId);
// Agent ids and ClientIdentifier equal; the filler is not compared.
bool SameClientId(const TTableClientID& a, const TTableClientID& b);
// The number of ids in the pool, the default one included.
int SessionPoolSize();

// Makes every write of this process that waits outside a transaction durable (the record
// manager's bundles; transactions are durable at their commit already). A write that cannot be
// kept raises EvqDatabaseError "Error making the pending writes durable (%d)." with its status.
void MakePendingWritesDurable();

// Ends the client's session at the engine; a non-zero status raises EvqDatabaseError
// "Error stopping db-engine (%d).".
void StopEngine(TTableClientID& clientId);
// The highest major version the engine reports, at least 9; 9 on any failure.
int GetEngineMajorVersion();

// Waits (up to 5 tries of 250 ms) until no engine session has the file open. True when the file
// is free or does not exist; false when it is still in use after the last try, so that the caller
// never copies or replaces a file that is open elsewhere. Other engine failures raise.
bool WaitForFileRelease(const String& fileName);
// One try of WaitForFileRelease without its pause: true when the file can be had exclusively now
// or does not exist, false while it is in use; other engine failures raise.
bool FileReleasedNow(const String& fileName);
// The pause before each try of WaitForFileRelease (a real sleep unless a test installs its own).
// Returns the previous one; nullptr restores the sleep.
using FileReleasePause = void (*)(int milliseconds);
FileReleasePause SetFileReleasePause(FileReleasePause pause);

// One get on a file that no table has open, under the default session of the calling thread.
// The file is opened read-only and closed whatever happens; true when the get returned 0. A device
// that failed (an I/O error, a full disk) raises EvqDatabaseError, here and in UpdateFileRecord.
bool ReadFileRecord(uint16_t operation, const String& fileName, int8_t keyNumber, void* dataBuffer,
                    uint32_t dataLength, KeyBufferType keyBuffer);
// Reads the record with Get Equal on the key and writes data over it. The length written is the
// length the read returned, but never more than dataLength (the caller's data). True when the
// update returned 0.
bool UpdateFileRecord(const String& fileName, int8_t keyNumber, KeyBufferType keyBuffer,
                      const void* data, uint32_t dataLength);
// Always false.
bool FileInTransaction(const String& fileName);

// The entry the calls go to: the engine's BTRCALLID unless a test installed another. Returns the
// previous entry; nullptr restores the engine.
using RecordManagerEntry = int16_t (*)(uint16_t operation, void* positionBlock, void* dataBuffer,
                                       uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                                       int8_t keyNumber, void* clientId);
RecordManagerEntry SetRecordManagerEntry(RecordManagerEntry entry);

}  // namespace brennic
