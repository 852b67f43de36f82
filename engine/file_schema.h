// The tables of an engine file: the statements that make them and the check that a file holds
// exactly those, from one source, so that nothing a create does not make can pass an open.
// Internal to engine/.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace brennic::engine {

// The meta and records tables, as one script of statements (PERSISTENT).
const char* BaseTablesSql();
// The table of key k, without a closing semicolon (PERSISTENT).
std::string KeyTableSql(int k, bool duplicates);

// The first object of db's schema that an engine file of these keys does not make, as "trigger
// \"name\"" (a view, an index, a table of another name or definition likewise); "" when there is
// none. duplicates: each key's flag, or empty to take either form of a key table.
std::string ForeignSchemaObject(sqlite3* db, size_t keyCount, const std::vector<bool>& duplicates);

// What every connection of the engine sets first: SQLite's defensive mode (no writable schema,
// no shadow tables written by hand) and a schema whose functions are not trusted.
void GuardConnection(sqlite3* db);

// The refusal of the calling thread's last open of a file that is not the engine's as it stands
// (LastForeignFileRefusal): its schema holds object, or it is no regular file.
void NoteForeignSchema(const std::string& native, const std::string& object);
void NoteNotARegularFile(const std::string& native);
void ForgetForeignSchema();

}  // namespace brennic::engine
