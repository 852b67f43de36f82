// The dataset layer's exceptions: the error a dataset raises, and the silent abort that ends an
// operation without a message (callers treat it as a cancelled operation).
#pragma once

#include "platform/exception.h"

namespace brennic {

class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

class SilentAbort : public Exception {
 public:
  SilentAbort() : Exception(u"Operation aborted") {}
};

[[noreturn]] inline void Abort() { throw SilentAbort(); }

}  // namespace brennic
