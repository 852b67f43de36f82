// A field of a table by its name, its calculated fields included, for tests that read and set
// many fields of one row.
#pragma once

#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic::test {

inline TvqField& F(TvqTable& table, const char16_t* name) {
  return *table.vqFieldByName(name, true);
}

}  // namespace brennic::test
