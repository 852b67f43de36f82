// The table properties of the company database as one constant slot table (generated from
// companydb/data/table_getters.tsv). A slot names its table class as the registry knows it and
// the backing field that holds its one object; the typed accessors are in
// companydb/generated/<group>_tables.h, one small header per module group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brennic {

enum TableGetterFlags : uint8_t {
  kGetterDoNotCalcFields = 1,  // the object skips calculated fields from its first read on
  kGetterNoLink = 2,           // handed out without LinkToVarible (the kernel never drops it)
};

struct TableGetterSlot {
  std::u16string_view group;      // "system", "ge", ... "em"; "method" for the four getters
  std::u16string_view property;   // "GLAccountTable"
  std::u16string_view className;  // "_TTableGLAccount"
  std::u16string_view field;      // "fGLAccountTable"
  uint16_t fieldIndex;            // shared by the properties of one backing field
  uint8_t flags;
};

// Every property, group by group in declaration order, then the four getter methods.
std::span<const TableGetterSlot> TableGetterSlots();
// The number of distinct backing fields.
size_t TableGetterFieldCount();
// The slot of a property (exact name), or -1.
int FindTableGetterSlot(std::u16string_view property);

}  // namespace brennic
