// The one facade through which all code reports user actions, event-viewer activities and the
// developer trace. Every call forwards to a logger a host attached and does nothing without one.
// The process-wide manager starts with the trace-sink debug logger attached (so the trace calls
// reach the platform's trace sink, which is silent unless a host installs one) and with no
// action or event-viewer logger.
#pragma once

#include <memory>

#include "foundation/log_interfaces.h"

namespace brennic {

class TLoggerManager {
 public:
  TLoggerManager() = default;
  TLoggerManager(std::shared_ptr<ILogger> actionLogger, std::shared_ptr<ILogger> eventViewerLogger,
                 std::shared_ptr<IDebugLogger> debugLogger);

  const std::shared_ptr<ILogger>& ActionLogger() const { return fActionLogger; }
  const std::shared_ptr<IDebugLogger>& DebugLogger() const { return fDebugLogger; }

  void SetActionLogger(std::shared_ptr<ILogger> logger) { fActionLogger = std::move(logger); }
  void SetEventViewerLogger(std::shared_ptr<ILogger> logger) {
    fEventViewerLogger = std::move(logger);
  }
  void SetDebugLogger(std::shared_ptr<IDebugLogger> logger) { fDebugLogger = std::move(logger); }
  void InitSystemLogInfo(std::shared_ptr<ISystemLogInfo> info) { fSystemLogInfo = std::move(info); }
  void InitCompanyLogInfo(std::shared_ptr<ICompanyLogInfo> info) {
    fCompanyLogInfo = std::move(info);
  }
  void InitUserLogInfo(std::shared_ptr<IUserLogInfo> info) { fUserLogInfo = std::move(info); }

  // Only with an action logger and all three informations: the action record as compact JSON,
  // information type, event id 1000, category 0.
  void LogEnterAction(int32_t actionId, const String& actionDescription, int32_t moduleId,
                      const String& moduleDescription);
  // Only with an event-viewer logger and the system and company informations.
  void LogActivity(const String& description, const String& message, TLogMessageType type,
                   int16_t eventId, int32_t category, const String& trackingId);
  void LogEventViewerMessage(const String& message, TLogMessageType type, int16_t eventId,
                             int32_t category);

  // Trace forwarders: the debug logger's member of the same name, when one is set.
  void LogEnterProcess(const String& processName);
  void LogLeaveProcess(const String& processName);
  void LogEnterThread(const String& threadName);
  void LogLeaveThread(const String& threadName);
  void LogEnterMethod(const void* object, const String& methodName, TDebugLoggerMethodType type);
  void LogEnterMethod(const String& methodName, TDebugLoggerMethodType type);
  void LogLeaveMethod(const void* object, const String& methodName, TDebugLoggerMethodType type);
  void LogLeaveMethod(const String& methodName, TDebugLoggerMethodType type);
  void LogMessage(const String& message, TDebugLoggerMessageType type = _AnyMessage);
  void LogError(const String& title);
  void LogWarning(const String& title);
  void LogColored(uint32_t color, const String& message, TDebugLoggerMessageType type);
  void LogException(const String& title);
  void LogException(const std::exception& error, const String& title);
  void LogStartTransaction(const TvqDatabase* database);
  void LogCommitTransaction(const TvqDatabase* database);
  void LogRollbackTransaction(const TvqDatabase* database);
  void LogOpenTable(const TvqTable* table);
  void LogCloseTable(const TvqTable* table);
  void LogLock(const TvqTable* table, const String& lockKey);
  void LogUnLock(const TvqTable* table, const String& lockKey);

 private:
  std::shared_ptr<ILogger> fActionLogger;
  std::shared_ptr<ILogger> fEventViewerLogger;
  std::shared_ptr<IDebugLogger> fDebugLogger;
  std::shared_ptr<ISystemLogInfo> fSystemLogInfo;
  std::shared_ptr<ICompanyLogInfo> fCompanyLogInfo;
  std::shared_ptr<IUserLogInfo> fUserLogInfo;
};

// Made on the first call (which must not race another thread's first call) and kept for the
// rest of the process.
TLoggerManager& GetLoggerManager();

}  // namespace brennic
