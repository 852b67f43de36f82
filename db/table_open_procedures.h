// The free procedures the table classes of every module call: getting an open table of a class
// on a database, a generic table for a registry id, display texts, bounds checks of array-like
// fields, positioning a master on a line's head id, hiding and showing fields, and small text and
// property helpers. Tables these procedures create are bound to the database, which frees them
// at the latest when it goes; the caller's variable is cleared then.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/time_stamp.h"
#include "platform/text.h"

namespace brennic {

class PublishedFieldList;
class PublishedPropertyList;
class TvqDatabase;
class TvqField;
class TvqTable;

using TableFactory = std::function<TvqTable*()>;

// A table bound to another database is closed and rebound; an open one on database is returned
// at once; otherwise (a new one from create when table is null) it is opened, read-only when
// asked. Opening errors propagate; a created table stays in the variable.
TvqTable* DoOpenTableForDatabase(TvqDatabase* database, const TableFactory& create,
                                 TvqTable*& table, bool readOnly);

// The database that frees a table clears the variable it was created in.
void LinkTableVariable(TvqTable* table, std::function<void()> clear);
template <class T>
T* OpenTableForDatabase(TvqDatabase* database, T*& table, bool readOnly) {
  TvqTable* generic = table;
  // A new table must clear the caller's variable, not this function's copy of it.
  auto link = [&] {
    if (table == nullptr && generic != nullptr) {
      LinkTableVariable(generic, [&table] { table = nullptr; });
    }
    table = static_cast<T*>(generic);
  };
  try {
    DoOpenTableForDatabase(database, [] { return new T(); }, generic, readOnly);
  } catch (...) {
    link();
    throw;
  }
  link();
  return table;
}

// Always a new instance; an earlier table in the variable stays with its database (or the
// caller), no longer linked to the variable.
void ForgetTableVariable(TvqTable* table);
template <class T>
T* CreateAndOpenTable(TvqDatabase* database, T*& table) {
  ForgetTableVariable(table);
  table = nullptr;
  return OpenTableForDatabase(database, table, false);
}
template <class T>
T* CreateAndOpenTableFor(TvqDatabase* database, T*& table) {
  return CreateAndOpenTable(database, table);
}

// A generic table for a registry id; dataPath "COMPANY" (company folder), "SYSTEM" or "COMMON"
// (country folder). Configured only when table is null, opened when not open.
TvqTable* OpenTableById(TvqDatabase* database, TvqTable*& table, int32_t tableId,
                        const String& dataPath, bool readOnly);
// The same for a "COMPANY" table; when it opens here an object of createObject binds to its
// fields and comes back in object (left as it was when the table was already open).
TvqTable* OpenCompanyTableById(TvqDatabase* database, TvqTable*& table, int32_t tableId,
                               const std::function<std::unique_ptr<PublishedFieldList>()>& createObject,
                               PublishedFieldList*& object);
template <class ObjectClass>
TvqTable* OpenCompanyTableById(TvqDatabase* database, TvqTable*& table, int32_t tableId,
                               ObjectClass*& object) {
  PublishedFieldList* linked = object;
  OpenCompanyTableById(
      database, table, tableId, [] { return std::make_unique<ObjectClass>(); }, linked);
  object = static_cast<ObjectClass*>(linked);
  return table;
}

// From the global field-definition dictionary; "" without one.
String TableDisplayName(int32_t tableId);
// The text of textId in the language, defaultText when it has none; never for the system texts
// and the three dictionary tables.
String TranslateText(int32_t tableId, const String& languageCode, int32_t textId,
                     const String& defaultText);

// Error 10013 with the field attached unless index passes.
using IndexSet = std::bitset<256>;
void CheckIndexInSet(int32_t index, const TvqField& field, const IndexSet& allowed);
void CheckMonthIndex(int32_t index, const TvqField& field);   // 1 to 12
void CheckPeriodIndex(int32_t index, const TvqField& field);  // 0 to 12

// Zeroes the active record buffer and the read buffer.
void ClearActiveRecordBuffers(TvqTable& table);
// Id 0 empties master's buffers and answers false; otherwise master is looked up by its record
// id on index 0 (error 4 in an editing state) and the answer is whether it was found (a miss
// leaves master on no record). The index and the after-scroll setting come back also on
// failure. asMessage and silent change nothing.
bool FindMasterRecordById(int32_t id, TvqTable& master, bool asMessage = false,
                          bool silent = false);

// Hidden only (read-only and mandatory marks go with it); shown keeps the other marks.
void HideField(TvqField* field);
void ShowField(TvqField* field);
void CopyDisplayLabel(TvqField& field, const TvqField& source, const String& prefix);

// The digits and ASCII letters of source, in order (at most 255).
AnsiStr KeepAlphanumerics(const AnsiStr& source);
// The named time-stamp property (Icelandic comparison, case ignored); an unknown name reads the
// zero stamp and writes nothing.
TTimeStamp GetTimeStampProperty(const PublishedPropertyList& object, const String& propertyName);
void SetTimeStampProperty(PublishedPropertyList& object, const String& propertyName,
                          const TTimeStamp& stamp);
// An ISO 8601 date, optionally with time, seconds, milliseconds and zone.
bool IsIsoDateTimeText(const String& text);

}  // namespace brennic
