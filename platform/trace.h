// Debug tracing: a sink interface that the kernel and the logged critical section write to.
// The default sink writes nothing.
#pragma once

#include "platform/text.h"

namespace brennic {

enum class TraceLevel { Debug, Verbose, Message, Warning, Error };

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Trace(TraceLevel level, const String& text) = 0;
  virtual bool Enabled() const { return true; }
};

// The process sink; never null. SetTraceSink(nullptr) restores the silent default; the caller
// keeps ownership.
TraceSink& CurrentTraceSink();
void SetTraceSink(TraceSink* sink);
void TraceText(TraceLevel level, const String& text);

}  // namespace brennic
