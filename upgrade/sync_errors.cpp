#include "upgrade/sync_errors.h"

#include <exception>

#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/format.h"

namespace brennic {

String TableOpenElsewhereText(const String& tableName) {
  return Format(u"Synchronize table error.%s Table \"%s\" is open in other process.  Please close "
                u"the table and try again.",
                {String(u"\n"), tableName});
}

void RaiseTableOpenElsewhere(const String& tableName) {
  throw EvqDatabaseError(TableOpenElsewhereText(tableName), nullptr,
                         engine::kStatusIncompatibleMode);
}

void WaitForFileReleaseOrRaise(const String& path, const String& tableName) {
  // The record manager here lets go of a file as its last handle closes, so a file that nothing
  // holds is released already: a look first spares it the quarter-second pause that the wait
  // makes before its first try, at every template and table file an upgrade replaces. A file
  // held elsewhere gets the whole wait.
  if (FileReleasedNow(path)) return;
  if (!WaitForFileRelease(path)) RaiseTableOpenElsewhere(tableName);
}

void RunWithSyncErrors(const String& tableName, const std::function<void()>& action) {
  try {
    action();
  } catch (const EvqDatabaseError& error) {
    // Our record manager refuses a file that another process holds with 85 where the suite's
    // answered 88.
    const int32_t status = error.ErrorNumber();
    if (status == engine::kStatusIncompatibleMode || status == engine::kStatusFileInUse) {
      if (error.Message() == TableOpenElsewhereText(tableName)) throw;
      RaiseTableOpenElsewhere(tableName);
    }
    throw;
  } catch (const Exception& error) {
    if (error.Message().starts_with(u"[Sync] ")) throw;
    throw Exception(u"[Sync] " + error.Message());
  } catch (const std::exception& error) {
    throw Exception(u"[Sync] " + FromUtf8(error.what()));
  }
}

}  // namespace brennic
