// The error form the semaphores share: whatever escapes the work goes to the trace (a warning: the
// caller is told) and is raised again as the semaphore's own text, made from the caught message.
#pragma once

#include <exception>

#include "platform/exception.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace brennic {

template <class Action, class RaisedText>
auto WithTracedError(Action action, RaisedText raisedText) {
  String caught;
  try {
    return action();
  } catch (const Exception& e) {
    caught = e.Message();
  } catch (const std::exception& e) {
    caught = FromUtf8(e.what());
  }
  TraceText(TraceLevel::Warning, caught);
  throw Exception(raisedText(caught));
}

}  // namespace brennic
