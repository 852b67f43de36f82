// SQLite's file layer wrapped so that its writes, syncs, truncates and deletes pass the I/O fault
// point, its reads the read fault point, and, on an armed disk of a given size, what they grow or
// free passes its space point. A database's full name is spelt as database_full_names.h says.
// Every other method goes straight to the default layer (files are never mapped: every read is
// an xRead).
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <mutex>

#include "engine/database_full_names.h"
#include "engine/failed_reads.h"
#include "engine/fault_points.h"

namespace brennic::engine {
namespace {

sqlite3_vfs* base = nullptr;
sqlite3_vfs faultVfs;

struct FaultFile {
  sqlite3_file file;
  sqlite3_file* real;  // allocated right after this struct
  // The bytes written (or there at open) that the armed disk counts: SQLite extends a mapped file
  // by truncating it upwards first, which takes no room until the pages are written.
  sqlite3_int64 written;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int Injected(int ioErrorCode) {
  const int e = IoFaultPoint();
  if (e == 0) return SQLITE_OK;
  return e == ENOSPC ? SQLITE_FULL : ioErrorCode;
}

// Whether the armed disk has room for a write that ends at end (and counts it).
bool Room(sqlite3_file* f, sqlite3_int64 end) {
  auto* ff = reinterpret_cast<FaultFile*>(f);
  if (end <= ff->written) return true;
  if (IoSpacePoint(end - ff->written) != 0) return false;
  ff->written = end;
  return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  int rc = ReadFaultPoint() != 0 ? SQLITE_IOERR_READ : Real(f)->pMethods->xRead(Real(f), p, n, at);
  // A short read is how the default layer answers a read past the end, not a failure.
  if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) NoteFailedDeviceRead();
  return rc;
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  if (int rc = Injected(SQLITE_IOERR_WRITE)) return rc;
  if (!Room(f, at + n)) return SQLITE_FULL;
  const int rc = Real(f)->pMethods->xWrite(Real(f), p, n, at);
  // A write past the process's file-size limit has no room to grow the file, as on a full disk
  // (the default layer answers it as a failed write; errno is still the write's own).
  if (rc == SQLITE_IOERR_WRITE && errno == EFBIG) return SQLITE_FULL;
  return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = Injected(SQLITE_IOERR_TRUNCATE)) return rc;
  auto* ff = reinterpret_cast<FaultFile*>(f);
  if (size < ff->written) {
    IoSpacePoint(size - ff->written);
    ff->written = size;
  }
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (int rc = Injected(SQLITE_IOERR_FSYNC)) return rc;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// The wrapper offers what the real file offers: version 1 of the methods, or version 3 with
// shared memory and memory mapping.
const sqlite3_io_methods kMethods1 = {
    1,         Close, Read,        Write,       Truncate,          Sync,       FileSize, Lock,
    Unlock, CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const sqlite3_io_methods kMethods3 = {
    3,      Close,  Read,       Write,    Truncate,          Sync,        FileSize,
    Lock,   Unlock, CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
    ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (int rc = Injected(SQLITE_IOERR_DELETE)) return rc;
  struct stat st;
  if (DiskSpaceArmed() && ::stat(name, &st) == 0) IoSpacePoint(-static_cast<int64_t>(st.st_size));
  return base->xDelete(base, name, syncDir);
}

std::atomic<int> gDatabaseOpens{0};
std::atomic<int> gTemporaryFileOpens{0};

// A statement journal (the pages a savepoint inside a write transaction may have to put back) is
// kept in memory up to this size and only then written to a temporary file. SQLite's own 64 KiB
// sent most of an upgrade's savepoints to disk: an update of a record with many keys passes it,
// and a journal once on disk stays there until its transaction ends, so each later savepoint of a
// long bundle wrote its pages there again. SQLite takes the journal's memory in blocks of this
// size: below 128 KiB they come from the allocator's pools, a larger one is mapped anew each time.
constexpr int kStatementJournalInMemory = 120 << 10;

// The errno of the calling thread's last open(2) of SQLite's that could have made a file. SQLite
// tries a refused read-write open again read-only, so errno after its xOpen tells why that second
// open failed (a file not there), not why the file could not be made.
thread_local int tCreateError = 0;
sqlite3_syscall_ptr realOpen = nullptr;

int OpenNotingCreateError(const char* path, int flags, int mode) {
  const int fd = reinterpret_cast<int (*)(const char*, int, int)>(realOpen)(path, flags, mode);
  if (fd < 0 && (flags & O_CREAT)) tCreateError = errno;
  return fd;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  if (flags & SQLITE_OPEN_MAIN_DB) gDatabaseOpens.fetch_add(1, std::memory_order_relaxed);
  if (!name) gTemporaryFileOpens.fetch_add(1, std::memory_order_relaxed);
  auto* ff = reinterpret_cast<FaultFile*>(f);
  ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
  tCreateError = 0;
  int rc = base->xOpen(base, name, ff->real, flags, outFlags);
  // A file system out of inodes (or of the user's quota) refuses a new file or journal as a full
  // disk does, not as a file that cannot be found or opened.
  if ((rc & 0xFF) == SQLITE_CANTOPEN && (flags & SQLITE_OPEN_CREATE) &&
      (tCreateError == ENOSPC || tCreateError == EDQUOT)) {
    rc = SQLITE_FULL;
  }
  const sqlite3_io_methods* real = ff->real->pMethods;
  ff->file.pMethods = !real ? nullptr : real->iVersion >= 3 ? &kMethods3 : &kMethods1;
  ff->written = 0;
  if (real) real->xFileSize(ff->real, &ff->written);
  return rc;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return DatabaseFullName(base, name, size, out);
}

}  // namespace

int DatabaseOpens() { return gDatabaseOpens.load(std::memory_order_relaxed); }

int TemporaryFileOpens() { return gTemporaryFileOpens.load(std::memory_order_relaxed); }

void InstallFaultVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Before SQLite initialises: memory statistics would take a global mutex at every allocation
    // and nothing reads them. Refused (harmlessly) when SQLite is running already.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalInMemory);
    base = sqlite3_vfs_find(nullptr);
    realOpen = base->xGetSystemCall(base, "open");
    base->xSetSystemCall(base, "open",
                         reinterpret_cast<sqlite3_syscall_ptr>(&OpenNotingCreateError));
    faultVfs = *base;
    faultVfs.iVersion = base->iVersion;
    faultVfs.zName = "brennic-faults";
    faultVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + base->szOsFile;
    faultVfs.pNext = nullptr;
    faultVfs.xOpen = Open;
    faultVfs.xDelete = Delete;
    faultVfs.xFullPathname = FullPathname;
    sqlite3_vfs_register(&faultVfs, 1);
  });
}

}  // namespace brennic::engine
