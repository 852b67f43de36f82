#include "platform/trace.h"

#include <atomic>

namespace brennic {
namespace {

class SilentSink : public TraceSink {
 public:
  void Trace(TraceLevel, const String&) override {}
  bool Enabled() const override { return false; }
};

SilentSink gSilent;
std::atomic<TraceSink*> gSink{&gSilent};

}  // namespace

TraceSink& CurrentTraceSink() { return *gSink.load(); }

void SetTraceSink(TraceSink* sink) { gSink.store(sink ? sink : &gSilent); }

void TraceText(TraceLevel level, const String& text) {
  TraceSink& sink = CurrentTraceSink();
  if (sink.Enabled()) sink.Trace(level, text);
}

}  // namespace brennic
