#include "upgrade/installation_lock.h"

#include "engine/lock_file.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"

namespace brennic {

TInstallationLock::TInstallationLock(const String& dataDirectory) {
  const String name = IncludeTrailingPathDelimiter(dataDirectory) + u"upgrader";
  fLock = std::make_unique<engine::LockFile>(ToUtf8(name));
  if (!fLock->usable()) {
    if (fLock->openError() == kErrorNotARegularFile || fLock->noRoom()) {
      throw Exception(
          FileErrorMessage(u"Cannot lock the installation for the upgrade with",
                           IncludeTrailingPathDelimiter(dataDirectory) + u".brennic/upgrader.lck",
                           fLock->openError()));
    }
    throw Exception(u"Cannot lock the installation for the upgrade: no lock file can be made in " +
                    dataDirectory + u".");
  }
  if (!fLock->TryOpenExclusive()) {
    throw Exception(u"Another run of the program is working on this installation (" +
                    dataDirectory + u"); nothing was changed. Run again when it has ended.");
  }
}

TInstallationLock::~TInstallationLock() = default;

}  // namespace brennic
