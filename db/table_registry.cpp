/*
 * Answers questions about table ids and file names from hash indexes laid over the constant rows
 * and id lists. Most lookups go from id to row; a file name is first normalised and turned into an
 * id, and class lookups by name then continue along the id path. A miss comes back as a marker
 * text, 0, nullptr or false, so callers must test for it where it matters.
 */
#include "db/table_registry.h"

#include <unordered_map>
#include <unordered_set>

#include "db/table_class_registry.h"
#include "db/table_registry_data.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Built once by the first lookup (static initialisation is thread-safe), read-only afterwards.
struct Indexes {
  // The indexes copy no rows or names: these are pointers into the row span, and the keys of
  // byFileName are views of its text. That storage must therefore outlive the indexes.
  std::unordered_map<int32_t, const TableRegistryRow*> byId;
  std::unordered_map<std::u16string_view, int32_t> byFileName;
  std::unordered_map<int32_t, int32_t> aliases;
  std::unordered_set<int32_t> changeLogged;
  std::unordered_set<int32_t> owned;

  Indexes() {
    for (const TableRegistryRow& row : TableRegistry()) {
      byId.emplace(row.id, &row);
      // emplace keeps the first: a shared file maps to its first stored row.
      byFileName.emplace(row.fileName, row.id);
    }
    for (const DefinitionAlias& a : DefinitionAliases()) aliases.emplace(a.id, a.usesDefinitionOf);
    // begin and end come from two separate calls, so the list functions must return a view of the
    // same storage each time.
    changeLogged.insert(ChangeLogTableIds().begin(), ChangeLogTableIds().end());
    owned.insert(OwnedTableIds().begin(), OwnedTableIds().end());
  }
};

const Indexes& TheIndexes() {
  static const Indexes indexes;
  return indexes;
}

const TableRegistryRow* FindRow(int32_t tableId) {
  const auto& byId = TheIndexes().byId;
  auto it = byId.find(tableId);
  return it == byId.end() ? nullptr : it->second;
}

}  // namespace

String IdTableConsToFileName(int32_t tableId, const String& ext) {
  const TableRegistryRow* row = FindRow(tableId);
  if (!row) return u"IdTableConsToFileName:" + IntToStr(tableId);
  return String(row->fileName) + ext;
}

String IdTableConsToIdTableString(int32_t tableId) {
  const TableRegistryRow* row = FindRow(tableId);
  if (!row) {
    return u"IdTableConsToIdTableString - IdTableCons: " + IntToStr(tableId) + u" not found.";
  }
  return String(row->idName);
}

int32_t FileNameToTableId(const String& fileName) {
  // The folder goes first, so that a dot in a folder name is not taken for the extension:
  // "d:\x.y\cust.dat" becomes "cust.dat", then "cust", then "CUST". Just the last extension is
  // cut, so "a.b.dat" gives "A.B".
  size_t start = fileName.find_last_of(u"\\/:");
  String name = start == String::npos ? fileName : fileName.substr(start + 1);
  size_t dot = name.rfind(u'.');
  if (dot != String::npos) name.resize(dot);
  for (char16_t& c : name) {
    // Only a to z are raised; any other character must match the stored name exactly.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  // The third dimension (10244) lives in the funds file; a file named GEDIM3 is that table.
  if (name == u"GEDIM3") name = u"DOFUNDS";
  const auto& byFileName = TheIndexes().byFileName;
  auto it = byFileName.find(name);
  return it == byFileName.end() ? 0 : it->second;
}

const TableClassInfo* TableClassForTableId(int32_t tableId) {
  const TableRegistryRow* row = FindRow(tableId);
  if (!row || !row->hasClass) return nullptr;
  if (!row->className.empty()) return FindTableClassByName(String(row->className));
  return FindTableClassById(tableId);
}

const TableClassInfo* TableClassForName(const String& fileName) {
  return TableClassForTableId(FileNameToTableId(fileName));
}

const TableClassInfo* TableClassForTableIdExt(int32_t tableId) {
  return TableClassForTableId(tableId);
}

const TableClassInfo* TableClassForNameExt(const String& fileName) {
  return TableClassForName(fileName);
}

String TableDefIdForTableId(int32_t tableId) {
  const auto& aliases = TheIndexes().aliases;
  auto it = aliases.find(tableId);
  // Follows one alias step: a target that has an alias of its own is not resolved further. An id
  // without an alias names its own definition, and an unlisted one yields the marker text of
  // IdTableConsToFileName.
  return IdTableConsToFileName(it == aliases.end() ? tableId : it->second, String());
}

bool IsChangeLogTable(int32_t tableId) { return TheIndexes().changeLogged.count(tableId) != 0; }

bool IsOwnedTable(int32_t tableId) { return TheIndexes().owned.count(tableId) != 0; }

bool IsNeverTranslatedTable(int32_t tableId) {
  return tableId == 12086 || tableId == 12128 || tableId == 12129 || tableId == 12130;
}

}  // namespace brennic
