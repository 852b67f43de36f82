#include "foundation/trace_debug_logger.h"

#include "platform/trace.h"

namespace brennic {
namespace {

void Debug(const String& text) { TraceText(TraceLevel::Debug, text); }

}  // namespace

void TTraceDebugLogger::LogEnterProcess(const String& name) { Debug(u"Enter process " + name); }
void TTraceDebugLogger::LogLeaveProcess(const String& name) { Debug(u"Leave process " + name); }
void TTraceDebugLogger::LogEnterThread(const String& name) { Debug(u"Enter thread " + name); }
void TTraceDebugLogger::LogLeaveThread(const String& name) { Debug(u"Leave thread " + name); }
void TTraceDebugLogger::LogEnterMethod(const void*, const String& method, TDebugLoggerMethodType) {
  Debug(u"Enter " + method);
}
void TTraceDebugLogger::LogEnterMethod(const String& method, TDebugLoggerMethodType) {
  Debug(u"Enter " + method);
}
void TTraceDebugLogger::LogLeaveMethod(const void*, const String& method, TDebugLoggerMethodType) {
  Debug(u"Leave " + method);
}
void TTraceDebugLogger::LogLeaveMethod(const String& method, TDebugLoggerMethodType) {
  Debug(u"Leave " + method);
}
void TTraceDebugLogger::LogMessage(const String& message, TDebugLoggerMessageType) {
  TraceText(TraceLevel::Message, message);
}
// What the facade's callers report as errors and exceptions they handle themselves: warnings of
// the trace, never failures of the run (program_trace.h).
void TTraceDebugLogger::LogError(const String& title) { TraceText(TraceLevel::Warning, title); }
void TTraceDebugLogger::LogWarning(const String& title) { TraceText(TraceLevel::Warning, title); }
void TTraceDebugLogger::LogColored(uint32_t, const String& message, TDebugLoggerMessageType) {
  TraceText(TraceLevel::Message, message);
}
void TTraceDebugLogger::LogException(const String& title) { TraceText(TraceLevel::Warning, title); }
void TTraceDebugLogger::LogException(const std::exception& error, const String& title) {
  TraceText(TraceLevel::Warning, title + u": " + FromUtf8(error.what()));
}
void TTraceDebugLogger::LogStartTransaction(const TvqDatabase*) { Debug(u"Start transaction"); }
void TTraceDebugLogger::LogCommitTransaction(const TvqDatabase*) { Debug(u"Commit transaction"); }
void TTraceDebugLogger::LogRollbackTransaction(const TvqDatabase*) {
  Debug(u"Rollback transaction");
}
void TTraceDebugLogger::LogOpenTable(const TvqTable*) { Debug(u"Open table"); }
void TTraceDebugLogger::LogCloseTable(const TvqTable*) { Debug(u"Close table"); }
void TTraceDebugLogger::LogLock(const TvqTable*, const String& key) { Debug(u"Lock " + key); }
void TTraceDebugLogger::LogUnLock(const TvqTable*, const String& key) { Debug(u"Unlock " + key); }

}  // namespace brennic
