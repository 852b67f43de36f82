// The rows of a table as its registered class reads them, for comparing a company before and
// after the upgrade record by record.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/text.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::test {

// Each row of the class's table on index 0 as "name=text;" of every field the class shows, a
// flag as 1 or 0.
std::vector<String> RowsThroughClass(TvqDefaultDatabase& company, const char16_t* className);

struct ClassRows {
  const char16_t* className;
  size_t atLeast;  // rows the class must find
};
// Every class finds at least its rows in the upgraded company, and the very rows it found before.
void ExpectSameRowsThroughClasses(TvqDefaultDatabase& before, TvqDefaultDatabase& after,
                                  std::initializer_list<ClassRows> classes);

}  // namespace brennic::test
