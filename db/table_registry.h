// The table registry: every table id of the suite with its constant name, the base name of its
// data file and its table class. Lookups never raise. The rows are constant data
// (table_registry_rows.cpp); the indexes over them are built once, on first use, and are then
// read-only, so lookups may run on any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text.h"

namespace brennic {

struct TableClassInfo;

struct TableRegistryRow {
  int32_t id;
  std::u16string_view idName;    // IDTABLE...
  std::u16string_view fileName;  // base name, capitals, no extension
  bool hasClass;
  // The class when the row names one; empty means the class registered for this very id.
  std::u16string_view className = {};
};

// All 1010 rows in stored order.
std::span<const TableRegistryRow> TableRegistry();

// The file base name followed by ext; "IdTableConsToFileName:" + id (no extension) when unlisted.
String IdTableConsToFileName(int32_t tableId, const String& ext);
// The constant name; "IdTableConsToIdTableString - IdTableCons: <id> not found." when unlisted.
String IdTableConsToIdTableString(int32_t tableId);
// The id of a file name (any folder, any case, any extension); 0 when no row has it. For a file
// that several tables share, the first stored row wins.
int32_t FileNameToTableId(const String& fileName);

// The class of a row: nullptr for an unlisted id, a row without a class, or a class that has not
// been registered (table_class_registry.h).
const TableClassInfo* TableClassForTableId(int32_t tableId);
const TableClassInfo* TableClassForName(const String& fileName);
// Forwarders for callers that only see the table layer.
const TableClassInfo* TableClassForTableIdExt(int32_t tableId);
const TableClassInfo* TableClassForNameExt(const String& fileName);

// The base name of the table whose definition the id uses (alias target or itself).
String TableDefIdForTableId(int32_t tableId);

bool IsChangeLogTable(int32_t tableId);
// The tables whose texts (labels, display names) are never translated.
bool IsNeverTranslatedTable(int32_t tableId);
bool IsOwnedTable(int32_t tableId);

}  // namespace brennic
