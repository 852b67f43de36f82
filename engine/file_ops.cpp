// Open, Close, Create, Stat, Version and Stop.
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/engine_paths.h"
#include "engine/file_create.h"
#include "engine/file_schema.h"
#include "engine/lock_file.h"
#include "engine/operations.h"
#include "engine/redo_log.h"
#include "engine/redo_log_refusal.h"

namespace brennic::engine {
namespace {

bool KnownOpenMode(int8_t mode) {
  return mode == kOpenNormal || mode == kOpenAccelerated || mode == kOpenReadOnly ||
         mode == kOpenExclusive;
}

void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

int16_t OpOpen(Engine& engine, Call& c) {
  ForgetRedoLogRefusal();
  ForgetForeignSchema();
  if (!c.block) return kStatusInvalidFunction;
  if (!KnownOpenMode(c.keyNumber)) return kStatusInvalidFunction;
  std::string native;
  if (int16_t st = PathFromKeyBuffer(c.key, c.keyLength, native)) return st;
  if (int16_t st = CheckExistingFile(native)) return st;
  // A transaction that crashed after its commit point is finished before the file is used.
  if (int16_t st = RecoverFolderOf(native)) return st;
  engine.conflict() = {};
  Handle* opened = nullptr;
  try {
    opened = &engine.OpenHandle(c.session, native, c.keyNumber);
  } catch (const EngineError& e) {
    // A lock probe asks Stat Extended 6 about the holder on this very block.
    if (e.status == kStatusFileInUse) WriteConflictBlock(c.block, engine.conflict());
    throw;
  }
  Handle& h = *opened;
  int16_t owner = kStatusSuccess;
  try {
    engine.BeforeAccess(*h.file);
    owner = CheckOwnerAtOpen(*h.file, c.data, *c.dataLength, h.readOnly);
  } catch (...) {
    engine.CloseHandle(h);
    throw;
  }
  if (owner != kStatusSuccess) {
    engine.CloseHandle(h);
    return owner;
  }
  WriteHandleToken(c.block, h.token);
  return kStatusSuccess;
}

// The last handle of the session takes the connection with it: its bundled writes commit first,
// and a failure to commit them is the close's status.
int16_t OpClose(Engine& engine, Handle& h, Call& c) {
  int16_t status = kStatusSuccess;
  if (h.file->handles == 1 && !h.file->InUserTransaction()) status = h.file->FinalCommit();
  engine.CloseHandle(h);
  ClearHandleToken(c.block);
  return status;
}

int16_t OpCreate(Engine& engine, Call& c) {
  ForgetRedoLogRefusal();
  ForgetForeignSchema();
  FileSpec spec;
  if (int16_t st = ParseFileSpec(c.data, *c.dataLength, spec)) return st;
  std::string native;
  if (int16_t st = PathFromKeyBuffer(c.key, c.keyLength, native)) return st;
  const int16_t exists = CheckExistingFile(native);
  if (exists == kStatusDirectoryError || exists == kStatusNotAnEngineFile) return exists;
  // A crashed commit's log for this path belongs to the file there now (or to none): settled
  // first, it is never replayed into the new file.
  if (int16_t st = RecoverFolderOf(native)) return st;
  engine.CloseKeptConnections(native);
  // Replacing a file that any process has open would pull it from under that process.
  std::optional<LockFile> release;
  if (exists == kStatusSuccess || ::access(native.c_str(), F_OK) == 0) {
    if (c.keyNumber == -1) return kStatusFileExists;
    if (engine.IsOpen(native)) return kStatusFileInUse;
    release.emplace(native);
    if (!release->TryOpenExclusive()) return kStatusFileInUse;
    if (::unlink(native.c_str()) != 0) return kStatusCreateIo;
  }
  ::unlink((native + "-journal").c_str());  // a journal of an older file must not be replayed
  WriteNewFile(native, spec);
  return kStatusSuccess;
}

int16_t OpStat(Handle& h, Call& c) {
  const std::string image = StatImage(h.file->meta(), h.file->RecordCount());
  if (!c.data || *c.dataLength < image.size()) return kStatusDataBufferLength;
  std::memcpy(c.data, image.data(), image.size());
  *c.dataLength = static_cast<uint32_t>(image.size());
  return kStatusSuccess;
}

// Three entries (requester, local engine, server engine) of u16 major, u16 minor, u8 platform.
int16_t OpVersion(Call& c) {
  if (!c.data || *c.dataLength < kVersionReplySize) return kStatusDataBufferLength;
  std::memset(c.data, 0, kVersionReplySize);
  for (int i = 0; i < 2; ++i) {
    uint8_t* e = c.data + 5 * i;
    Put16(e, kEngineMajorVersion);
    Put16(e + 2, kEngineMinorVersion);
    e[4] = static_cast<uint8_t>(kEnginePlatformLetter);
  }
  *c.dataLength = kVersionReplySize;
  return kStatusSuccess;
}

int16_t OpStop(Engine& engine, Call& c) { return engine.StopSession(c.session); }

}  // namespace brennic::engine
