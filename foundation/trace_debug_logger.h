// The debug logger that writes the facade's trace calls to the platform's trace sink, the
// counterpart of the debug-trace kit's main session.
#pragma once

#include "foundation/log_interfaces.h"

namespace brennic {

// Errors and exceptions go out at the error level, warnings at the warning level, messages and
// coloured messages at the message level, everything else (enter/leave, transactions, tables,
// locks) at the debug level.
class TTraceDebugLogger : public IDebugLogger {
 public:
  void LogEnterProcess(const String& processName) override;
  void LogLeaveProcess(const String& processName) override;
  void LogEnterThread(const String& threadName) override;
  void LogLeaveThread(const String& threadName) override;
  void LogEnterMethod(const void* object, const String& methodName,
                      TDebugLoggerMethodType type) override;
  void LogEnterMethod(const String& methodName, TDebugLoggerMethodType type) override;
  void LogLeaveMethod(const void* object, const String& methodName,
                      TDebugLoggerMethodType type) override;
  void LogLeaveMethod(const String& methodName, TDebugLoggerMethodType type) override;
  void LogMessage(const String& message, TDebugLoggerMessageType type) override;
  void LogError(const String& title) override;
  void LogWarning(const String& title) override;
  void LogColored(uint32_t color, const String& message, TDebugLoggerMessageType type) override;
  void LogException(const String& title) override;
  void LogException(const std::exception& error, const String& title) override;
  void LogStartTransaction(const TvqDatabase* database) override;
  void LogCommitTransaction(const TvqDatabase* database) override;
  void LogRollbackTransaction(const TvqDatabase* database) override;
  void LogOpenTable(const TvqTable* table) override;
  void LogCloseTable(const TvqTable* table) override;
  void LogLock(const TvqTable* table, const String& lockKey) override;
  void LogUnLock(const TvqTable* table, const String& lockKey) override;
};

}  // namespace brennic
