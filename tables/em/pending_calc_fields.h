// Calculated fields whose rules come with the booking screens: they are off unless a service
// switches them on, and computing one that is on raises "not built yet" until the rules land
// (tests stand in classes of the same name that fill them).
#pragma once

#include <initializer_list>

#include "db/field/field.h"
#include "foundation/cannot_run_errors.h"

namespace brennic {

inline void RaiseIfPendingCalcFieldOn(const String& className,
                                      std::initializer_list<TvqField*> fields) {
  for (TvqField* field : fields) {
    if (field != nullptr && field->Active()) {
      throw ENotBuiltYet(className + u"." + field->FieldName() + u" is not built yet");
    }
  }
}

}  // namespace brennic
