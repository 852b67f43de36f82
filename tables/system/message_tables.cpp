/*
 * Gives five tables their file, area, company flag and id through one helper, and links each to
 * its record object once the base class has created the fields. Until DoCreateFields has run, the
 * pointer that Obj returns is null.
 */
#include "tables/system/message_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/system_table_files.h"

namespace brennic {
namespace {

constexpr int32_t kViewUBLHeadFiles = 1039;

// The country flag is not touched here, so each table keeps what TvqTable gives it.
void SetUpTable(TvqTable& table, const String& fileName, const char16_t* dataPath,
                bool useCompany, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(dataPath);
  table.UseCompany = useCompany;
  table.SetTableID(tableId);
}

using system_tables::RegistryFile;

}  // namespace

TTableUBLConstant::TTableUBLConstant() {
  SetUpTable(*this, RegistryFile(IDTABLEUBLCONSTANTS), u"SYSTEM", false, IDTABLEUBLCONSTANTS);
}

void TTableUBLConstant::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUBLHeads::TTableUBLHeads() {
  SetUpTable(*this, RegistryFile(IDTABLEUBLHEADS), u"SYSTEM", false, IDTABLEUBLHEADS);
}

void TTableUBLHeads::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  vqFieldByName(u"XMLFileName")->Viewid = kViewUBLHeadFiles;
}

TTableUBLTransaction::TTableUBLTransaction() {
  // The one table here kept per company: COMPANY area with UseCompany on, where the other four use
  // SYSTEM with it off.
  SetUpTable(*this, RegistryFile(IDTABLEUBLTRANSACTIONS), u"COMPANY", true,
             IDTABLEUBLTRANSACTIONS);
}

void TTableUBLTransaction::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableSystemSheets::TTableSystemSheets() {
  SetUpTable(*this, RegistryFile(IDTABLESYSTEMSHEETS), u"SYSTEM", false, IDTABLESYSTEMSHEETS);
  SetMemoFieldType(ftBlob);
}

void TTableSystemSheets::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableSystemText::TTableSystemText() {
  // The file name is written out, not taken from RegistryFile as for the other four.
  SetUpTable(*this, u"SYSTEXTS.DAT", u"SYSTEM", false, IDTABLESYSTEMTEXTS);
  SetBoolProp(tbpDoNotCalcFields, true);
  SetBoolProp(tbpUseBaseCalcFields, false);
}

void TTableSystemText::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
