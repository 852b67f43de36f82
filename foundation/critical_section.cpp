/*
 * Implements a recursive lock with a nesting count and optional tracing. Acquire and Release test
 * Active first and then go through Enter and Leave, which keep mutex and counter in step. One
 * trace sink serves all locks; set it before other threads trace, since access to it is not
 * synchronised.
 */
#include "foundation/critical_section.h"

#include <string>

#include "foundation/random_texts.h"
#include "platform/numbers.h"
#include "platform/trace.h"

namespace brennic {
namespace {

// Built on first use, so a lock that is itself a static object can trace during start-up.
TColouredTraceFn& TraceFn() {
  static TColouredTraceFn fn;
  return fn;
}

void TraceLine(const String& title, uint32_t colour) {
  if (TraceFn()) {
    TraceFn()(title, colour);
  } else {
    TraceText(TraceLevel::Message, title);
  }
}

}  // namespace

void SetCriticalSectionTrace(TColouredTraceFn trace) { TraceFn() = std::move(trace); }

TvqCriticalSection::TvqCriticalSection() : fID(RandomAlphaNumeric(10)) {}

// The counter moves only while the lock is held: after entering, before leaving.
int32_t TvqCriticalSection::Enter() {
  fLock.lock();
  return ++fCounter;
}

// The depth is copied before unlocking, because another thread may change the counter right
// afterwards.
int32_t TvqCriticalSection::Leave() {
  const int32_t depth = --fCounter;
  fLock.unlock();
  return depth;
}

void TvqCriticalSection::Acquire() {
  if (!Active) return;
  if (Log) {
    TraceLine(Name + u".Acquire: id=" + fID, kTraceYellow);
    TraceLine(u"Before aquire: count = " + IntToStr(fCounter.load()), kTraceRed);
  }
  const int32_t depth = Enter();
  if (Log) TraceLine(u"After aquire: count = " + IntToStr(depth), kTraceRed);
}

void TvqCriticalSection::Acquire(const String& methodName) {
  if (!Active) return;
  if (Log) TraceLine(Name + u".Acquire [" + methodName + u"]", kTraceYellow);
  const int32_t depth = Enter();
  if (Log) TraceLine(u"After aquire: count = " + IntToStr(depth), kTraceRed);
}

// Traces after the lock is free, so a line from the next holder can appear before this one.
void TvqCriticalSection::Release() {
  if (!Active) return;
  const int32_t depth = Leave();
  if (Log)
    TraceLine(
        Name + u".Release [" + MethodName + u"]: id=" + fID + u", : count = " + IntToStr(depth),
        kTraceGreen);
}

void TvqCriticalSection::Release(const String& methodName) {
  if (!Active) return;
  Leave();
  if (Log) TraceLine(Name + u".Release [" + methodName + u"]", kTraceGreen);
}

}  // namespace brennic
