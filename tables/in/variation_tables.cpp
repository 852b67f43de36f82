#include "tables/in/variation_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

void InCompanyFolder(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableINVariationText::TTableINVariationText() {
  InCompanyFolder(*this, u"INVATEXT.DAT", IDTABLEINVARIATIONTEXT);
}

void TTableINVariationText::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableINVariationHead::TTableINVariationHead() {
  InCompanyFolder(*this, u"INVAHEAD.DAT", IDTABLEINVARIATIONHEAD);
}

void TTableINVariationHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableINVariationLine::TTableINVariationLine() {
  InCompanyFolder(*this, u"INVALINE.DAT", IDTABLEINVARIATIONLINE);
  SetSeqNumberIndexNumber(0);
}

void TTableINVariationLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
