// The least table classes, generated from tables/data/least_table_classes.tsv: classes that only
// fix their file, data area and table id and bind their record definition.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "db/table_class_registry.h"

namespace brennic {

struct LeastTableClass {
  std::u16string_view name;              // "_TTableGeRoundingRule"
  int32_t tableId;
  std::u16string_view dataArea;          // "COMPANY", "SYSTEM" or "COMMON"
  bool perCompany;
  std::u16string_view recordDefinition;  // the record-definition class that names the class
  TableClassFactory create;
};

std::span<const LeastTableClass> LeastTableClasses();
// Registers every class of the list with the table-class registry.
void RegisterLeastTableClasses();

}  // namespace brennic
