#include "records/base_tables/file_link_base_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {
namespace {

void SetUpCompanyTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TBaseTableGeFileLink::TBaseTableGeFileLink() {
  SetUpCompanyTable(*this, u"GEFILELI.DAT", IDTABLEGEFILELINKS);
}

void TBaseTableGeFileLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGeFilePath::TBaseTableGeFilePath() {
  SetUpCompanyTable(*this, u"GEFILEPA.DAT", IDTABLEGEFILEPATHS);
}

void TBaseTableGeFilePath::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGeFileData::TBaseTableGeFileData() {
  SetUpCompanyTable(*this, u"GEFILEDA.DAT", IDTABLEGEFILEDATA);
  SetSeqNumberIndexNumber(0);
  SetMemoFieldType(ftBlob);
}

void TBaseTableGeFileData::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGeImageLink::TBaseTableGeImageLink() {
  SetUpCompanyTable(*this, u"GEIMLINK.DAT", IDTABLEGEIMAGELINKS);
}

void TBaseTableGeImageLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
