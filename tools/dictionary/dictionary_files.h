// Dictionary files of a data directory, as the sample installations and the tests write them:
// ".TAB" and ".VIE" files, and the dictionary tables TABLEDEF, FIELDDEF and FIELDSET of the SYSTEM
// folder, made through the engine's Create and filled with rows. A failure throws
// std::runtime_error naming the file.
#pragma once

#include <cstdint>
#include <vector>

#include "db/dictionary_layouts.h"
#include "db/table_def_records.h"
#include "platform/text.h"

namespace brennic::dictionary {

TTableFieldDefRec TabRecord(const String& name, int16_t type, int16_t offset, int16_t size,
                            int16_t combo = 0, bool isArray = false);
TvqFieldDescriptionRec ViewRecord(const String& caption, int16_t offset, int16_t size,
                                  int16_t inputLength = 0, int32_t languageCode = 0);
// The records' bytes, and extraBytes more zero bytes (an unfinished record).
void WriteTabFile(const String& path, const std::vector<TTableFieldDefRec>& records,
                  size_t extraBytes = 0);
void WriteVieFile(const String& path, const std::vector<TvqFieldDescriptionRec>& records);

using SampleField = FieldDefRow;

struct SampleSetting {
  int32_t tableId;
  String fieldName;
  String company, user;
  int32_t rangeValue = 0;
  bool hidden = false, inputRepeat = false, inputJumpOver = false, mandatory = false;
  int32_t inputSpecialFlag = 0;
};

class DictionaryBuilder {
 public:
  // Creates dataDir/SYSTEM/ with empty TABLEDEF.DAT and FIELDDEF.DAT (with fileNameExtension:
  // "TableDef_<x>.Dat" and "FieldDef_<x>.Dat") and, when withFieldSet, FIELDSET.DAT. The FIELDDEF
  // file lacks the version key, as the dictionary finds it before its first use.
  DictionaryBuilder(const String& dataDir, bool withFieldSet = true,
                    const String& fileNameExtension = String());

  void AddTable(int32_t tableId, const String& tableName, const String& displayName,
                int32_t translateId = 0);
  void AddField(const SampleField& field);
  // Many rows at once (one transaction).
  void AddFields(const std::vector<SampleField>& fields);
  void AddSetting(const SampleSetting& setting);

  const String& SystemDir() const { return fSystemDir; }
  String TableDefFile() const { return fTableDefFile; }
  String FieldDefFile() const { return fFieldDefFile; }

 private:
  String fSystemDir, fTableDefFile, fFieldDefFile, fFieldSetFile;
};

}  // namespace brennic::dictionary
