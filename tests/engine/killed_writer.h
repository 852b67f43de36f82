// A writer killed past the commit point of a transaction over files of one folder, and the redo
// logs it leaves: the state an open after a crash finds.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine_client.h"
#include "engine_records.h"

namespace brennic::test {

// In a child: one transaction inserts count records from firstId into each file and is killed
// right after its log is synced, before any file commits. The child's exit code, or -SIGNAL; a
// child that hangs is ended by its alarm, so the wait has a time limit.
inline int KilledPastTheCommitPoint(const std::vector<std::string>& paths, int32_t firstId,
                                    int count) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(60);
    std::vector<EngineClient> files(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      files[i].client = MakeClientId('R', 'W', 1);
      if (files[i].Open(paths[i]) != 0) ::_exit(2);
    }
    if (files[0].Transaction(engine::kOpBeginConcurrentTransaction) != 0) ::_exit(3);
    for (EngineClient& c : files) {
      for (int32_t id = firstId; id < firstId + count; ++id) {
        if (c.Write(engine::kOpInsert, Pair(id, id * 3)) != 0) ::_exit(4);
      }
    }
    engine::ArmFault(engine::Fault::kAfterRedoSync, 1);
    files[0].Transaction(engine::kOpEndTransaction);
    ::_exit(5);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// The committed redo logs of folder's engine folder.
inline std::vector<std::string> LogsIn(const std::string& folder) {
  std::vector<std::string> logs;
  if (DIR* d = ::opendir((folder + "/.brennic").c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.rfind("redo-", 0) == 0 && name.ends_with(".log")) {
        logs.push_back(folder + "/.brennic/" + name);
      }
    }
    ::closedir(d);
  }
  return logs;
}

// What an open of path answers, the file closed again.
inline int16_t OpenAnswer(const std::string& path) {
  EngineClient r;
  r.client = MakeClientId('R', 'O', 1);
  const int16_t st = r.Open(path);
  r.Stop();
  return st;
}

// Each file holds its records 1 to before and the killed transaction's count records from
// firstId, consistent in every key, each new record read back by its key as it was written.
inline void ExpectTheTransactionInEveryFile(const std::vector<std::string>& paths, int before,
                                            int32_t firstId, int count) {
  std::set<int32_t> expected;
  for (int32_t id = 1; id <= before; ++id) expected.insert(id);
  for (int32_t id = firstId; id < firstId + count; ++id) expected.insert(id);
  for (const std::string& p : paths) {
    EXPECT_EQ(ConsistentIds(p, p), expected);
    EngineClient r;
    r.client = MakeClientId('R', 'R', 1);
    ASSERT_EQ(r.Open(p), 0);
    for (int32_t id = firstId; id < firstId + count; ++id) {
      EXPECT_EQ(r.Get(engine::kOpGetEqual, 0, Int32(id)), 0) << p << " " << id;
      EXPECT_EQ(r.Record(), Pair(id, id * 3)) << p << " " << id;
    }
    r.Stop();
  }
}

}  // namespace brennic::test
