// Table classes announce themselves here so that the registry can hand out the class of a table id
// or file name without depending on every table module.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqTable;

// Creates a new instance of one table class; the caller owns it.
using TableClassFactory = TvqTable* (*)();

// The factory of class T, for a registration row: &NewTable<TTableX>.
template <class T>
TvqTable* NewTable() {
  return new T();
}

struct TableClassInfo {
  String name;          // the class name, e.g. "_TTableARCustomer"
  int32_t tableId = 0;  // the id its constructor sets; 0 for a class that names its file
  TableClassFactory create = nullptr;
};

// Registers a class by name and, when tableId is not 0, by id. A second registration of the same
// name or id replaces the first (tests register stand-ins). Not thread-safe: classes register at
// start-up, before other threads exist.
void RegisterTableClass(const TableClassInfo& info);
void UnregisterTableClass(const String& name);

// The registered class, or nullptr.
const TableClassInfo* FindTableClassByName(const String& name);
const TableClassInfo* FindTableClassById(int32_t tableId);

}  // namespace brennic
