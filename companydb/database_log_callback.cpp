#include "companydb/database_log_callback.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "foundation/message_dialogs.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers that switch the logging of dialog texts on.
constexpr int32_t kLogErrorDialogs = 25741;
constexpr int32_t kLogOtherDialogs = 25791;

}  // namespace

int32_t ApplicationKind = 0;

void DatabaseLogCallback(const String& text, int level) {
  (void)text;
  try {
    if (DefaultDatabaseOrNull() == nullptr) return;
    if (ApplicationKind != 6 && ApplicationKind != 11) return;
    TvqDefaultDatabase& database = ThreadDatabase();
    if (!database.Connected() || database.Company().empty()) return;
    const int32_t setting = level == 2 ? kLogErrorDialogs : kLogOtherDialogs;
    if (level > 2 || database.GetGeCtrlNumber(setting) != 1) return;
    // The row itself is written by the event log's Log, which joins with the event-log table.
  } catch (...) {
    // Logging never reaches the dialog that asked for it.
  }
}

void InstallDatabaseLogCallback() { DialogLogProc = DatabaseLogCallback; }

}  // namespace brennic
