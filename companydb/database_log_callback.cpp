#include "companydb/database_log_callback.h"

#include "companydb/default_database.h"
#include "companydb/logg_database.h"
#include "companydb/thread_databases.h"
#include "foundation/message_dialogs.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers that switch the logging of dialog texts on.
constexpr int32_t kLogErrorDialogs = 25741;
constexpr int32_t kLogOtherDialogs = 25791;

}  // namespace

int32_t ApplicationKind = 0;

void DatabaseLogCallback(const String& text, int level) {
  try {
    if (DefaultDatabaseOrNull() == nullptr) return;
    if (ApplicationKind != 6 && ApplicationKind != 11) return;
    TvqDefaultDatabase& database = ThreadDatabase();
    if (!database.Connected() || database.Company().empty()) return;
    const int32_t setting = level == 2 ? kLogErrorDialogs : kLogOtherDialogs;
    if (level < 0 || level > 2 || database.GetGeCtrlNumber(setting) != 1) return;
    // Dialog levels 0, 1 and 2 are the message types message, attention and error.
    LoggDatabase().Log(text, TComboBox_vqLogModule::_cbvqLogModuleGeneral,
                       static_cast<TComboBox_vqLogMessageType>(level), String(), 0, 0);
  } catch (...) {
    // Logging never reaches the dialog that asked for it.
  }
}

void InstallDatabaseLogCallback() { DialogLogProc = DatabaseLogCallback; }

}  // namespace brennic
