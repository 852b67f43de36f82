// Puts the process's value-list source back when a test that set another (a stand-in, or the
// vocabulary's) ends: the next test finds the lists its program starts with.
#pragma once

#include "db/enum_values.h"

namespace brennic::test_support {

class EnumValueSourceGuard {
 public:
  EnumValueSourceGuard() : fSaved(CurrentEnumValueSource()) {}
  ~EnumValueSourceGuard() { SetEnumValueSource(fSaved); }
  EnumValueSourceGuard(const EnumValueSourceGuard&) = delete;
  EnumValueSourceGuard& operator=(const EnumValueSourceGuard&) = delete;

 private:
  const EnumValueSource* fSaved;
};

}  // namespace brennic::test_support
