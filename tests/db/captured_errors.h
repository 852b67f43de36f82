// The lines a test's code traces at error level, and at warning level, kept while the sink lives
// (one at a time).
#pragma once

#include <vector>

#include "platform/text.h"
#include "platform/trace.h"

namespace brennic::test {

class CapturedErrors : public TraceSink {
 public:
  CapturedErrors() { SetTraceSink(this); }
  ~CapturedErrors() override { SetTraceSink(nullptr); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  void Trace(TraceLevel level, const String& text) override {
    if (level == TraceLevel::Error) errors.push_back(text);
    if (level == TraceLevel::Warning) warnings.push_back(text);
  }
  std::vector<String> errors;
  std::vector<String> warnings;
};

}  // namespace brennic::test
