// The calculated fields of the event tables as rows: name, type, size and the catalogue label.
#pragma once

#include <cstdint>
#include <span>

#include "db/table/table.h"

namespace brennic {

struct EMCalcFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  // Null: no label of its own.
  const char16_t* label;
  int32_t labelId;
};

// Adds each field in its order, labelled; for the calculated-field hook of an inactive table.
void AddEMCalcFields(TvqTable& table, std::span<const EMCalcFieldDef> defs);

}  // namespace brennic
