// TTableFieldManager: the field-definition dictionary of a data directory. It reads the tables
// TABLEDEF, FIELDDEF and FIELDSET of the SYSTEM folder through the shared system database and
// hands out per table a field list (loaded once per table, range value, company and user), the
// display names of tables and fields and the field settings; it also appends, inserts and
// renames fields, and can keep each field list in a ".DEF" cache file.
//
// FIELDDEF rows carry the program version that introduced them: the program sees, per field,
// the newest row not newer than its own version (ProgramVersionNumber).
//
// One process-wide instance (GlobalTableFieldManager); no lock of its own: the table-definition
// loader calls TableFieldList_ under the kernel's lock, the rest is used from one thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "db/table_field_collection.h"
#include "platform/text.h"

namespace brennic {

class DictionaryTable;
class TvqDatabase;

class TTableFieldManager {
 public:
  // dataPath: the data directory (its system database is made on the first call in the
  // process); fileNameExtension: "" or the name part of "TableDef_<x>.Dat"/"FieldDef_<x>.Dat";
  // tableDefinitions: "" or the base folder of the ".DEF" cache (which then turns on for good).
  TTableFieldManager(const String& dataPath, const String& fileNameExtension,
                     const String& tableDefinitions);
  ~TTableFieldManager();
  TTableFieldManager(const TTableFieldManager&) = delete;
  TTableFieldManager& operator=(const TTableFieldManager&) = delete;

  String DataDirectory() const;
  // Sets company and user for the field settings; a change of either (to a non-empty value)
  // drops the loaded lists.
  void LinkTo(const String& company, const String& user);
  const String& Company() const { return fCompany; }
  const String& User() const { return fUser; }
  void Reload() { ClearTableLists(); }
  void LoadAll();

  // The field list of table id index with that range value; null for id 0 or a table TABLEDEF
  // lacks (then nothing is remembered). The manager owns the list.
  TTableFieldCollection* GetTableFieldList(int32_t index, int32_t rangeValue);
  TTableFieldCollection* TableFieldList_(const String& fileName, int32_t rangeValue);
  int TableListCount() const { return static_cast<int>(fColMap.size()); }
  // The index-th loaded list; Exception "index n out of range in ..." past the last.
  TTableFieldCollection& GetTableList(int index);
  // TABLEDEF has a row of that table (file) name.
  bool TableExists(const String& tableName);

  // A manager of a run that only reads never adds FIELDDEF's version key: without the key it
  // reads the rows in the key's order all the same.
  void SetReadOnly(bool readOnly) { fReadOnly = readOnly; }

  // Keeps TABLEDEF, and FIELDDEF once it has its version key, open from one look-up to the next
  // while it lives: a pass over a folder's tables asks for each of them, and an open of a file
  // costs more than the look-up. FIELDDEF without that key stays closed between calls, so that
  // whichever process adds the key can have the file to itself. Only for passes that leave the
  // SYSTEM folder's files in place (nothing rebuilds or replaces a dictionary file).
  class HeldOpen {
   public:
    explicit HeldOpen(TTableFieldManager* manager);
    ~HeldOpen();
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

   private:
    std::vector<DictionaryTable*> fTables;
    std::weak_ptr<const bool> fManagerAlive;  // a manager replaced meanwhile closed its tables
  };

  String DisplayName(int32_t tableId);
  String FieldDisplayLabel(int32_t tableId, const String& fieldName);
  const TTableFieldItem* FieldProperties(int32_t tableId, const String& fieldName);
  const TTableFieldItem* FieldProperties(int32_t tableId, int32_t fieldOffset);

  // Field settings; without a FIELDSET file they answer false / 0 and do nothing.
  bool FieldSetupPropertiesExists(int32_t tableId, int32_t rangeValue, const String& company,
                                  const String& user);
  void CreateFieldSetupProperties(int32_t tableId, int32_t rangeValue, const String& company,
                                  const String& user, const String& fieldName,
                                  int32_t inputSpecialFlag, bool inputRepeat, bool inputJumpOver);
  // The flags of the most specific setting: special flags | 1 repeat | 2 jump over | 4 hidden |
  // 0x4000 mandatory (never with hidden).
  int32_t FieldSetupProperties(int32_t tableId, int32_t rangeValue, const String& company,
                               const String& user, const String& fieldName);

  // Dictionary upkeep.
  void AppendFieldToTable(int32_t tableId, const String& fieldName, const String& displayName,
                          int32_t typeOfField, int32_t sizeOfField, int32_t comboTypeKey,
                          int32_t transId, bool isCalcField);
  void InsertFieldToTable(int32_t tableId, int32_t offset, const String& fieldName,
                          const String& displayName, int32_t typeOfField, int32_t sizeOfField,
                          int32_t comboTypeKey, int32_t transId);
  void ChangeFieldNameIntable(int32_t tableId, const String& oldFieldName,
                              const String& newFieldName);

  // One description record per field; false when the table has no list.
  bool TableFieldRecList(int32_t tableId, std::vector<TTableDescriptionRec>& list);

  // The cache folder and a table's cache file.
  static String TableDefCacheDir();
  static String TableDefCacheFileName(int32_t tableId);
  // Read replaces nothing: it appends the file's items to list.
  static void ReadTableDefCache(int32_t tableId, TTableFieldCollection& list);
  static void WriteTableDefCache(int32_t tableId, const TTableFieldCollection& list);

 private:
  void ClearTableLists();
  void LoadTableFields(TTableFieldCollection& list, int32_t rangeValue);
  void EnsureFieldDefVersionIndex();
  bool FieldDefHasVersionIndex();
  std::vector<std::vector<uint8_t>> FieldRowsInVersionOrder(int32_t tableId);  // FIELDDEF rows
  void DropCacheFile(int32_t tableId);
  bool FindFieldSetting(int32_t tableId, int32_t rangeValue, const String& company,
                        const String& user, const String& fieldName, std::vector<uint8_t>& row);

  std::unique_ptr<DictionaryTable> fTableTableDef, fTableFieldDef, fTableFieldSet;
  TvqDatabase* fDatabase;
  String fCompany, fUser;
  std::map<int64_t, std::unique_ptr<TTableFieldCollection>> fColMap;
  std::map<int32_t, String> fDisplayNameMap;
  std::shared_ptr<const bool> fAlive = std::make_shared<const bool>(true);
  bool fReadOnly = false;
};

// The program's version number (major * 100 + minor * 10 + release) and build; tests may set
// another version for the dictionary's choice of rows.
int32_t ProgramVersionNumber();
int32_t ProgramBuildNumber();
void SetProgramVersionForDictionary(int32_t version, int32_t build);

// Process-wide cache switch and base folder, set by the manager's constructor.
bool TableDefCacheEnabled();
const String& TableDefCacheBase();
// A non-empty base turns the cache on for the rest of the process.
void SetTableDefCacheBase(const String& base);
// Shutdown: switches the cache off and clears its base.
void ResetTableDefCache();

// The process's dictionary (null when none). Setting frees the previous one.
TTableFieldManager* GlobalTableFieldManager();
void SetGlobalTableFieldManager(std::unique_ptr<TTableFieldManager> manager);

// A login name becomes part of a file name only when it cannot leave the SYSTEM folder or reach
// another file: not empty, no folder delimiter, no "..", no control character.
bool IsPlainFileNamePart(const String& name);
// The name extension of the logged-on user's own dictionary files: the login name when it is a
// plain file-name part and the data directory's SYSTEM folder holds "TableDef_" + that name +
// ".dat" (in any case), else "".
String UserTableDefExtension(const String& dataDirectory);
// Keeps the global dictionary in step with a data directory that logs on: when there is none, or
// its directory differs (Icelandic case-insensitive), a new one for the directory (with a closing
// delimiter and the user's name extension, no cache) replaces it.
void LinkGlobalTableFieldManager(const String& dataDirectory);

}  // namespace brennic
