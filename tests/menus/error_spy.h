// Collects the lines written to the logging facade's error log while it lives.
#pragma once

#include <memory>
#include <vector>

#include "foundation/logger_manager.h"
#include "foundation/trace_debug_logger.h"

namespace brennic::test {

class ErrorSpy : public TTraceDebugLogger {
 public:
  ErrorSpy() : fPrevious(GetLoggerManager().DebugLogger()) {
    GetLoggerManager().SetDebugLogger(std::shared_ptr<IDebugLogger>(this, [](IDebugLogger*) {}));
  }
  ~ErrorSpy() override { GetLoggerManager().SetDebugLogger(fPrevious); }
  void LogError(const String& title) override { errors.push_back(title); }
  std::vector<String> errors;

 private:
  std::shared_ptr<IDebugLogger> fPrevious;
};

}  // namespace brennic::test
