#include "upgrade/program_trace.h"

#include <unistd.h>

#include <string>
#include <utility>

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

std::atomic<TProgramTraceSink*> gProgramSink{nullptr};

}  // namespace

TProgramTraceSink::TProgramTraceSink() {
  SetTraceSink(this);
  gProgramSink = this;
}

TProgramTraceSink::~TProgramTraceSink() {
  gProgramSink = nullptr;
  SetTraceSink(nullptr);
}

std::vector<String> TProgramTraceSink::TakeFailures() {
  const std::lock_guard<std::mutex> hold(fMutex);
  return std::exchange(fUntaken, {});
}

std::vector<String> TakeTracedFailures() {
  TProgramTraceSink* sink = gProgramSink.load();
  return sink ? sink->TakeFailures() : std::vector<String>();
}

void TProgramTraceSink::Trace(TraceLevel level, const String& text) {
  if (level < TraceLevel::Warning) return;
  if (level == TraceLevel::Error) {
    const std::lock_guard<std::mutex> hold(fMutex);
    fUntaken.push_back(text);
  }
  // One write, so that the lines of two threads never mix; a closed standard error drops it.
  const std::string line = OneLine(level, text);
  for (size_t at = 0; at < line.size();) {
    const ssize_t n = ::write(STDERR_FILENO, line.data() + at, line.size() - at);
    if (n <= 0) return;
    at += static_cast<size_t>(n);
  }
}

int32_t RunUnderProgramTraceSink(const std::function<int32_t()>& run) {
  TProgramTraceSink sink;
  const int32_t code = run();
  return code == 0 && !sink.TakeFailures().empty() ? -1 : code;
}

}  // namespace brennic
