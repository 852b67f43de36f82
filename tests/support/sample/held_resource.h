// A resource of the record manager held by a child process, so that the test's own process
// meets it as another process's: a table file open, or a record locked. The child holds it from
// the moment the constructor returns until Release() or the object's end; it also lets go when
// the test's process dies (it waits on a pipe from it).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace brennic::test {

enum class HoldMode { kNormal, kExclusive, kReadOnly };

class HeldResource {
 public:
  HeldResource(HeldResource&& other) noexcept;
  HeldResource& operator=(HeldResource&&) = delete;
  ~HeldResource();  // Release()

  // Tells the child to close its file and waits until it has ended; nothing the second time.
  void Release();
  bool Held() const { return fPid > 0; }

 private:
  friend HeldResource HoldOpenFile(const String&, HoldMode);
  friend HeldResource HoldRecordLock(const String&, int, const String&);
  // Starts the holder program with args and waits until it reports the resource held; throws
  // std::runtime_error with the child's answer when it cannot.
  explicit HeldResource(const std::vector<std::string>& args);

  pid_t fPid = -1;
  int fRelease = -1;  // the write end of the child's stdin
};

// The file open in the child in the mode given. A normal open keeps exclusive opens of other
// processes out; an exclusive one keeps every other open out.
HeldResource HoldOpenFile(const String& path, HoldMode mode = HoldMode::kNormal);
// A single no-wait lock on the row that Get Equal finds by the text keyText on keyNumber.
HeldResource HoldRecordLock(const String& path, int keyNumber, const String& keyText);
// The upgrade's company lock: the "GE-DATAVERSION" row of companyFolder's GECTRLN.DAT, locked.
HeldResource HoldCompanyLock(const String& companyFolder);

}  // namespace brennic::test
