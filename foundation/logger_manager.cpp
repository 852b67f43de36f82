/*
 * Turns each report into a call on one of three optional loggers. User actions and activities are
 * first built into a JSON record from the call's arguments plus the shared system, company and
 * user informations, then wrapped in a TLogMessage; plain event-viewer messages skip the JSON. The
 * trace calls go straight to the debug logger with their arguments unchanged. A report whose
 * logger or required information is still null is dropped silently and is not kept for later, so a
 * host attaches these before it expects records. Nothing here takes a lock.
 */
#include "foundation/logger_manager.h"

#include <nlohmann/json.hpp>

#include "foundation/event_viewer_json.h"
#include "foundation/trace_debug_logger.h"

namespace brennic {

// Sets only the loggers. The three informations stay null, so LogEnterAction and LogActivity write
// nothing until the Init methods have run.
TLoggerManager::TLoggerManager(std::shared_ptr<ILogger> actionLogger,
                               std::shared_ptr<ILogger> eventViewerLogger,
                               std::shared_ptr<IDebugLogger> debugLogger)
    : fActionLogger(std::move(actionLogger)),
      fEventViewerLogger(std::move(eventViewerLogger)),
      fDebugLogger(std::move(debugLogger)) {}

void TLoggerManager::LogEnterAction(int32_t actionId, const String& actionDescription,
                                    int32_t moduleId, const String& moduleDescription) {
  // Tested before any JSON is built, so a dropped action costs four pointer checks.
  if (!fActionLogger || !fSystemLogInfo || !fCompanyLogInfo || !fUserLogInfo) return;
  const TActionLogInfo action(actionId, actionDescription, moduleId, moduleDescription);
  // The helper gets plain pointers; the manager's shared_ptr members keep the objects alive during
  // the call.
  const nlohmann::ordered_json record = TEventViewerJSONHelper::CreateActionLogJsonObject(
      action, fSystemLogInfo.get(), fCompanyLogInfo.get(), fUserLogInfo.get());
  // dump() without arguments gives one line of UTF-8 and throws on strings that are not valid
  // UTF-8, so the helper has to put UTF-8 into the record.
  fActionLogger->Log(
      std::make_shared<TLogMessage>(FromUtf8(record.dump()), _LogMessageInformation, 1000, 0));
}

void TLoggerManager::LogActivity(const String& description, const String& message,
                                 TLogMessageType type, int16_t eventId, int32_t category,
                                 const String& trackingId) {
  // The user information is not required here, unlike for actions, so the helper can receive a
  // null user pointer below.
  if (!fEventViewerLogger || !fSystemLogInfo || !fCompanyLogInfo) return;
  const TActivityLogInfo activity(description, message, type, eventId, category, trackingId);
  const nlohmann::ordered_json record = TEventViewerJSONHelper::CreateActivityLogJsonObject(
      activity, fSystemLogInfo.get(), fCompanyLogInfo.get(), fUserLogInfo.get());
  fEventViewerLogger->Log(
      std::make_shared<TLogMessage>(FromUtf8(record.dump()), type, eventId, category));
}

void TLoggerManager::LogEventViewerMessage(const String& message, TLogMessageType type,
                                           int16_t eventId, int32_t category) {
  if (fEventViewerLogger) {
    fEventViewerLogger->Log(std::make_shared<TLogMessage>(message, type, eventId, category));
  }
}

// The name and its arguments travel as one macro argument because the commas sit inside
// parentheses. It expands to a bare if, so an else written after a use would bind to it.
#define BRENNIC_FORWARD(call) \
  if (fDebugLogger) fDebugLogger->call

void TLoggerManager::LogEnterProcess(const String& n) { BRENNIC_FORWARD(LogEnterProcess(n)); }
void TLoggerManager::LogLeaveProcess(const String& n) { BRENNIC_FORWARD(LogLeaveProcess(n)); }
void TLoggerManager::LogEnterThread(const String& n) { BRENNIC_FORWARD(LogEnterThread(n)); }
void TLoggerManager::LogLeaveThread(const String& n) { BRENNIC_FORWARD(LogLeaveThread(n)); }
void TLoggerManager::LogEnterMethod(const void* o, const String& m, TDebugLoggerMethodType t) {
  BRENNIC_FORWARD(LogEnterMethod(o, m, t));
}
void TLoggerManager::LogEnterMethod(const String& m, TDebugLoggerMethodType t) {
  BRENNIC_FORWARD(LogEnterMethod(m, t));
}
void TLoggerManager::LogLeaveMethod(const void* o, const String& m, TDebugLoggerMethodType t) {
  BRENNIC_FORWARD(LogLeaveMethod(o, m, t));
}
void TLoggerManager::LogLeaveMethod(const String& m, TDebugLoggerMethodType t) {
  BRENNIC_FORWARD(LogLeaveMethod(m, t));
}
void TLoggerManager::LogMessage(const String& m, TDebugLoggerMessageType t) {
  BRENNIC_FORWARD(LogMessage(m, t));
}
void TLoggerManager::LogError(const String& title) { BRENNIC_FORWARD(LogError(title)); }
void TLoggerManager::LogWarning(const String& title) { BRENNIC_FORWARD(LogWarning(title)); }
void TLoggerManager::LogColored(uint32_t c, const String& m, TDebugLoggerMessageType t) {
  BRENNIC_FORWARD(LogColored(c, m, t));
}
void TLoggerManager::LogException(const String& title) { BRENNIC_FORWARD(LogException(title)); }
void TLoggerManager::LogException(const std::exception& e, const String& title) {
  BRENNIC_FORWARD(LogException(e, title));
}
void TLoggerManager::LogStartTransaction(const TvqDatabase* d) {
  BRENNIC_FORWARD(LogStartTransaction(d));
}
void TLoggerManager::LogCommitTransaction(const TvqDatabase* d) {
  BRENNIC_FORWARD(LogCommitTransaction(d));
}
void TLoggerManager::LogRollbackTransaction(const TvqDatabase* d) {
  BRENNIC_FORWARD(LogRollbackTransaction(d));
}
void TLoggerManager::LogOpenTable(const TvqTable* t) { BRENNIC_FORWARD(LogOpenTable(t)); }
void TLoggerManager::LogCloseTable(const TvqTable* t) { BRENNIC_FORWARD(LogCloseTable(t)); }
void TLoggerManager::LogLock(const TvqTable* t, const String& k) { BRENNIC_FORWARD(LogLock(t, k)); }
void TLoggerManager::LogUnLock(const TvqTable* t, const String& k) {
  BRENNIC_FORWARD(LogUnLock(t, k));
}

#undef BRENNIC_FORWARD

TLoggerManager& GetLoggerManager() {
  // Never deleted, so its destructor does not run at exit and code that logs from static
  // destructors still finds a live manager.
  static TLoggerManager* manager =
      new TLoggerManager(nullptr, nullptr, std::make_shared<TTraceDebugLogger>());
  return *manager;
}

}  // namespace brennic
