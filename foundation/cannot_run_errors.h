// Something a run needs that this build lacks. Whoever swallows its own failures never swallows
// these: the upgrade stops the company before the step is stored.
#pragma once

#include "platform/exception.h"

namespace brennic {

class EStepCannotRun : public Exception {
 public:
  using Exception::Exception;
};
class ENotBuiltYet : public EStepCannotRun {
 public:
  using EStepCannotRun::EStepCannotRun;
};

}  // namespace brennic
