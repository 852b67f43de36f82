#include "tables/pj/journal_line_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

TTablePjJournalLine::TTablePjJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPJJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJJOURNALLINE);
}

void TTablePjJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTablePjPostedJournalLine::TTablePjPostedJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPJPOSTEDJOURNALLINE, u".DAT"));
  SetTableDefFileName(u"PJJLINE");
  SetTableID(IDTABLEPJPOSTEDJOURNALLINE);
}

}  // namespace brennic
