#include "foundation/critical_section.h"

#include <random>
#include <string>

#include "platform/numbers.h"
#include "platform/trace.h"

namespace brennic {
namespace {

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

// Each character: an even choice among small letter, capital letter and digit, then uniform
// within it. The process generator, seeded once.
String RandomIdentity(int count) {
  static std::mt19937 generator{std::random_device{}()};
  static std::mutex guard;
  std::lock_guard<std::mutex> hold(guard);
  String id;
  for (int i = 0; i < count; ++i) {
    switch (std::uniform_int_distribution<int>(0, 2)(generator)) {
      case 0:
        id.push_back(
            static_cast<char16_t>(u'a' + std::uniform_int_distribution<int>(0, 25)(generator)));
        break;
      case 1:
        id.push_back(
            static_cast<char16_t>(u'A' + std::uniform_int_distribution<int>(0, 25)(generator)));
        break;
      default:
        id.push_back(
            static_cast<char16_t>(u'0' + std::uniform_int_distribution<int>(0, 9)(generator)));
    }
  }
  return id;
}

}  // namespace

void SetCriticalSectionTrace(TColouredTraceFn trace) { TraceFn() = std::move(trace); }

TvqCriticalSection::TvqCriticalSection() : fID(RandomIdentity(10)) {}

// The counter moves only while the lock is held: after entering, before leaving.
int32_t TvqCriticalSection::Enter() {
  fLock.lock();
  return ++fCounter;
}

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
