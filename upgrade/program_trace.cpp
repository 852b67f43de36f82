#include "upgrade/program_trace.h"

#include <unistd.h>

#include <string>

namespace brennic {
namespace {

// One line, whatever the text holds: a reader of standard error takes a line for a message.
std::string OneLine(TraceLevel level, const String& text) {
  std::string line = level == TraceLevel::Error ? "Trace error: " : "Trace warning: ";
  for (const char c : ToUtf8(text)) {
    if (c == '\n') {
      line += " | ";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line + "\n";
}

}  // namespace

TProgramTraceSink::TProgramTraceSink() { SetTraceSink(this); }

TProgramTraceSink::~TProgramTraceSink() { SetTraceSink(nullptr); }

void TProgramTraceSink::Trace(TraceLevel level, const String& text) {
  if (level < TraceLevel::Warning) return;
  if (level == TraceLevel::Error) ++fFailures;
  // One write, so that the lines of two threads never mix; a closed standard error drops it.
  const std::string line = OneLine(level, text);
  for (size_t at = 0; at < line.size();) {
    const ssize_t n = ::write(STDERR_FILENO, line.data() + at, line.size() - at);
    if (n <= 0) return;
    at += static_cast<size_t>(n);
  }
}

int32_t RunUnderProgramTraceSink(const std::function<int32_t()>& run) {
  const TProgramTraceSink sink;
  const int32_t code = run();
  return code == 0 && sink.Failures() > 0 ? -1 : code;
}

}  // namespace brennic
