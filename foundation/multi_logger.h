// One text passed on to a list of text loggers, in the order they were added.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

// A logger of plain texts (not the facade's ILogger, which takes a message object).
class ITextLogger {
 public:
  virtual ~ITextLogger() = default;
  virtual void Log(const String& text) = 0;
};

class TMultiLogger {
 public:
  // The same logger may be added twice; it is then called twice.
  void AddLogger(std::shared_ptr<ITextLogger> logger) { FLoggerList.push_back(std::move(logger)); }
  // An error of one logger ends the call; the loggers after it are not called.
  void Log(const String& text) {
    for (const std::shared_ptr<ITextLogger>& logger : FLoggerList) logger->Log(text);
  }

 private:
  std::vector<std::shared_ptr<ITextLogger>> FLoggerList;
};

}  // namespace brennic
