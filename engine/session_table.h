// The engine's process-wide state: sessions, handles and the files they use.
//
// Invariants:
// - Every call runs under mutex(); the flusher thread takes it too.
// - A session (client id bytes 12-15) owns at most one FileConnection per file (by device and
//   inode); its handles on that file share it. A connection lives while a handle uses it.
// - A handle slot's generation changes whenever the slot is freed, so old position blocks stop
//   resolving.
// - files_ counts the handles of every file in this process and whether one holds it exclusively.
// Transitions: OpenHandle (open), CloseHandle (close), StopSession (stop).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_connection.h"
#include "engine/position_block.h"

namespace brennic::engine {

struct Handle {
  HandleToken token;
  uint32_t session = 0;
  std::shared_ptr<FileConnection> file;
  bool readOnly = false;
  bool exclusive = false;
  // Currency: the place in the order of keyNumber, and whether the record there still exists.
  int keyNumber = -1;
  bool positioned = false;
  bool hasRecord = false;
  uint32_t position = 0;
  int64_t version = 0;
  std::string key;  // the encoding of keyNumber at the place
};

class Engine {
 public:
  static Engine& Instance();
  ~Engine();

  std::mutex& mutex() { return mutex_; }

  // The live handle of this session named by the block, or nullptr.
  Handle* Resolve(const uint8_t* block, uint32_t session);
  // Opens native for the session; throws EngineError (85 when exclusivity forbids it).
  Handle& OpenHandle(uint32_t session, const std::string& native, int8_t mode);
  void CloseHandle(Handle& handle);
  void StopSession(uint32_t session);
  // Whether any handle of this process has the file open.
  bool IsOpen(const std::string& native) const;

  // Before c touches its file: other connections' bundles there are committed, so c sees them.
  void BeforeAccess(FileConnection& c);
  // At the end of every call on c: commits its bundle when expired and keeps the flusher
  // running while a bundle is open.
  void AfterCall(FileConnection* c);

 private:
  Engine() = default;
  struct FileUse {
    std::vector<FileConnection*> connections;
    int handles = 0;
    bool exclusive = false;
  };
  struct Session {
    std::map<FileIdentity, std::shared_ptr<FileConnection>> files;
  };
  void CommitExpired();
  void FlusherLoop();

  std::mutex mutex_;
  std::map<uint32_t, Session> sessions_;
  std::vector<std::unique_ptr<Handle>> slots_;
  std::vector<uint32_t> generations_;
  std::map<FileIdentity, FileUse> files_;
  std::thread flusher_;
  std::condition_variable wake_;
  bool stopping_ = false;
};

}  // namespace brennic::engine
