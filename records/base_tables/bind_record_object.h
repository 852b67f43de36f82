// Binds a record-definition object to a table's fields; the table keeps the object and frees it
// with itself, slot points at it.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic {

template <class Object>
void BindRecordObject(TvqTable& table, Object*& slot) {
  slot = &static_cast<Object&>(table.LinkObjToFields(std::make_unique<Object>()));
}

}  // namespace brennic
