// Session pool invariants: every access holds KernelLock(); "AA" is registered from start-up on;
// an agent id is in the pool exactly while one connection holds it. Transitions: AcquireClientId
// (take), ReleaseClientId (give back), EnsureDefaultSession (register "AA").
#include "db/record_manager_calls.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "db/database_error.h"
#include "db/kernel_lock.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/critical_section.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/trace.h"

namespace brennic {
namespace {

using namespace engine;

std::atomic<RecordManagerEntry> gEntry{&BTRCALLID};

uint16_t CallingThreadNumber() { return static_cast<uint16_t>(::gettid()); }

// Agent id -> agent id followed by the decimal ClientIdentifier. Leaked on purpose, like the lock.
std::map<std::string, String>& Pool() {
  static auto* pool = new std::map<std::string, String>();
  return *pool;
}

TTableClientID& GlobalId() {
  static TTableClientID id;
  return id;
}

void SetAgent(TTableClientID& id, char first, char second, uint16_t identifier) {
  id = TTableClientID{};
  id.ServiceAgentID[0] = first;
  id.ServiceAgentID[1] = second;
  id.ClientIdentifier = identifier;
}

// The kernel's start-up: the default session and the global client id.
const bool gStarted = [] {
  InitDefaultClientId(GlobalId());
  return true;
}();

// Opens fileName in mode with no owner name under clientId; the status.
int16_t OpenFile(TPositionBlock& block, const String& fileName, int8_t mode,
                 TTableClientID& clientId) {
  KeyBufferType key;
  if (!PutFileName(key, fileName)) return kStatusInvalidFileName;
  uint8_t data[255] = {};
  uint32_t length = 0;
  return CallBtrieve(kOpOpen, block.bytes, data, length, key.bytes, mode, clientId);
}

void CloseFile(TPositionBlock& block, TTableClientID& clientId) {
  KeyBufferType key;
  uint8_t data[255] = {};
  uint32_t length = 0;
  CallBtrieve(kOpClose, block.bytes, data, length, key.bytes, 0, clientId);
}

// A one-shot access reports a missing file or record by its result, but a device that failed
// to read or write is no answer: taken for "no such record", a company's owner record that could
// not be read would open the company as if it had none.
void RaiseWhenTheDeviceFailed(int16_t status, const String& fileName) {
  if (const String refusal = RefusedRedoLogMessage(status); !refusal.empty()) {
    RaiseDatabaseError(u"%s", {refusal}, status);
  }
  if (status == kStatusIoError || status == kStatusDiskFull) {
    RaiseDatabaseError(u"Error reading or writing \"%s\" (%d).", {fileName, status}, status);
  }
}

// The default session of the calling thread, as the one-shot record access uses it.
TTableClientID OneShotClientId() {
  TTableClientID id;
  SetAgent(id, 'A', 'A', CallingThreadNumber());
  return id;
}

}  // namespace

bool PutFileName(KeyBufferType& key, const String& fileName) {
  std::memset(key.bytes, 0, sizeof key.bytes);
  const AnsiStr name = ToAnsi(fileName);
  if (name.size() >= sizeof key.bytes || FromAnsi(name) != fileName) return false;
  std::memcpy(key.bytes, name.data(), name.size());
  return true;
}

String RefusedRedoLogMessage(int16_t status) {
  if (status == kStatusNotAnEngineFile) return FromUtf8(LastForeignFileRefusal());
  if (status != kStatusIoError) return String();
  return FromUtf8(LastRedoLogRefusal());
}

String WithRefusal(const String& message, int16_t status) {
  const String refusal = RefusedRedoLogMessage(status);
  return refusal.empty() ? message : message + u": " + refusal;
}

RecordManagerEntry SetRecordManagerEntry(RecordManagerEntry entry) {
  return gEntry.exchange(entry ? entry : &BTRCALLID);
}

int16_t CallBtrieve(uint16_t operation, void* positionBlock, void* dataBuffer, uint32_t& dataLength,
                    void* keyBuffer, int8_t keyNumber, TTableClientID& clientId) {
  return gEntry.load()(operation, positionBlock, dataBuffer, &dataLength, keyBuffer,
                       kKeyBufferLength, keyNumber, &clientId);
}

int16_t CallBtrieveGlobal(uint16_t operation, void* positionBlock, void* dataBuffer,
                          uint16_t& dataLength, void* keyBuffer, int8_t keyNumber) {
  uint32_t length = dataLength;
  const int16_t status =
      CallBtrieve(operation, positionBlock, dataBuffer, length, keyBuffer, keyNumber, GlobalId());
  dataLength = static_cast<uint16_t>(length);
  return status;
}

const TTableClientID& GlobalClientId() { return GlobalId(); }

void AcquireClientId(TTableClientID& clientId) {
  TvqLockGuard guard(KernelLock());
  clientId = TTableClientID{};
  auto& pool = Pool();
  for (char first = 'A'; first <= 'Y'; ++first) {
    for (char second = 'A'; second <= 'Y'; ++second) {
      const std::string agent{first, second};
      if (pool.count(agent)) continue;
      SetAgent(clientId, first, second, CallingThreadNumber());
      pool[agent] = FromAnsi(agent) + IntToStr(clientId.ClientIdentifier);
      TraceText(TraceLevel::Message,
                u"New vqdb session. Count: " + IntToStr(static_cast<int64_t>(pool.size())));
      return;
    }
  }
  throw Exception(u"All vqdb Sessions are out!");
}

void ReleaseClientId(TTableClientID& clientId) {
  if (clientId.ServiceAgentID[0] == 0) return;
  TvqLockGuard guard(KernelLock());
  auto& pool = Pool();
  auto it = pool.find(std::string{clientId.ServiceAgentID[0], clientId.ServiceAgentID[1]});
  if (it == pool.end()) return;
  pool.erase(it);
  clientId = TTableClientID{};
  TraceText(TraceLevel::Message,
            u"Remove vqdb session. Count: " + IntToStr(static_cast<int64_t>(pool.size())));
}

void EnsureDefaultSession() {
  TvqLockGuard guard(KernelLock());
  Pool().emplace("AA", u"AA" + IntToStr(CallingThreadNumber()));
}

void InitDefaultClientId(TTableClientID& clientId) {
  clientId = TTableClientID{};
  EnsureDefaultSession();
  String text;
  {
    TvqLockGuard guard(KernelLock());
    auto it = Pool().find("AA");
    text = it == Pool().end() ? String(u"AA0") : it->second;
  }
  uint32_t number = 0;
  for (size_t i = 2; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    number = number * 10 + (text[i] - u'0');
  }
  SetAgent(clientId, 'A', 'A', static_cast<uint16_t>(number));
}

void InitProbeClientId(TTableClientID& clientId) {
  SetAgent(clientId, 'Z', 'Z', CallingThreadNumber());
}

bool IsDefaultClientId(const TTableClientID& clientId) {
  return clientId.ServiceAgentID[0] == 'A' && clientId.ServiceAgentID[1] == 'A';
}

bool SameClientId(const TTableClientID& a, const TTableClientID& b) {
  return a.ServiceAgentID[0] == b.ServiceAgentID[0] && a.ServiceAgentID[1] == b.ServiceAgentID[1] &&
         a.ClientIdentifier == b.ClientIdentifier;
}

int SessionPoolSize() {
  TvqLockGuard guard(KernelLock());
  return static_cast<int>(Pool().size());
}

void MakePendingWritesDurable() {
  const int16_t status = engine::CommitPendingWrites();
  if (status != 0) {
    RaiseDatabaseError(u"Error making the pending writes durable (%d).", {status}, status);
  }
}

void StopEngine(TTableClientID& clientId) {
  TPositionBlock block;
  uint8_t data[4] = {};
  uint32_t length = 0;
  KeyBufferType key;
  const int16_t status = CallBtrieve(kOpStop, block.bytes, data, length, key.bytes, 0, clientId);
  if (status != 0) RaiseDatabaseError(u"Error stopping db-engine (%d).", {status}, status);
}

int GetEngineMajorVersion() {
  int result = 9;
  try {
    TPositionBlock block;
    uint8_t data[15] = {};
    uint16_t length = sizeof data;
    KeyBufferType key;
    if (CallBtrieveGlobal(kOpVersion, block.bytes, data, length, key.bytes, 0) != 0) return 9;
    for (int entry = 0; entry < 3; ++entry) {
      const uint8_t* e = data + 5 * entry;
      const int major = e[0] | (e[1] << 8);
      if (e[4] != 0 && major > result) result = major;
    }
  } catch (...) {
    return 9;
  }
  return result;
}

namespace {

void SleepFor(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::atomic<FileReleasePause> gFileReleasePause{&SleepFor};

}  // namespace

FileReleasePause SetFileReleasePause(FileReleasePause pause) {
  return gFileReleasePause.exchange(pause != nullptr ? pause : &SleepFor);
}

bool FileReleasedNow(const String& fileName) {
  if (!FileExists(fileName)) return true;
  TTableClientID probe;
  InitProbeClientId(probe);
  TPositionBlock block;
  const int16_t status = OpenFile(block, fileName, kOpenExclusive, probe);
  if (status == kStatusSuccess) {
    CloseFile(block, probe);
    return true;
  }
  // The engine checks the owner name only after it got the file for itself: a refused owner
  // (the probe has none) means nobody else has the file open.
  if (status == kStatusFileNotFound || status == kStatusInvalidOwner) return true;
  if (status != kStatusFileInUse) {
    RaiseDatabaseError(u"Error opening \"%s\" exclusively (%d).", {fileName, status}, status);
  }
  return false;
}

bool WaitForFileRelease(const String& fileName) {
  if (GetEngineMajorVersion() < 15) return true;
  for (int attempt = 0; attempt < 5; ++attempt) {
    gFileReleasePause.load()(250);
    if (FileReleasedNow(fileName)) return true;
  }
  return false;
}

bool ReadFileRecord(uint16_t operation, const String& fileName, int8_t keyNumber, void* dataBuffer,
                    uint32_t dataLength, KeyBufferType keyBuffer) {
  TTableClientID clientId = OneShotClientId();
  TPositionBlock block;
  const int16_t opened = OpenFile(block, fileName, kOpenReadOnly, clientId);
  RaiseWhenTheDeviceFailed(opened, fileName);
  if (opened != 0) return false;
  const int16_t status = CallBtrieve(operation, block.bytes, dataBuffer, dataLength,
                                     keyBuffer.bytes, keyNumber, clientId);
  CloseFile(block, clientId);
  RaiseWhenTheDeviceFailed(status, fileName);
  return status == 0;
}

bool UpdateFileRecord(const String& fileName, int8_t keyNumber, KeyBufferType keyBuffer,
                      const void* data, uint32_t dataLength) {
  TTableClientID clientId = OneShotClientId();
  TPositionBlock block;
  const int16_t opened = OpenFile(block, fileName, kOpenNormal, clientId);
  RaiseWhenTheDeviceFailed(opened, fileName);
  if (opened != 0) return false;
  static constexpr uint32_t kReadBufferSize = 8192;
  auto record = std::make_unique<uint8_t[]>(kReadBufferSize);
  uint32_t length = kReadBufferSize;
  int16_t status = CallBtrieve(kOpGetEqual, block.bytes, record.get(), length, keyBuffer.bytes,
                               keyNumber, clientId);
  if (status == 0) {
    // Never past the caller's data, whatever length the read returned.
    length = std::min(length, dataLength);
    status = CallBtrieve(kOpUpdate, block.bytes, const_cast<void*>(data), length, keyBuffer.bytes,
                         keyNumber, clientId);
  }
  CloseFile(block, clientId);
  RaiseWhenTheDeviceFailed(status, fileName);
  return status == 0;
}

bool FileInTransaction(const String&) { return false; }

}  // namespace brennic
