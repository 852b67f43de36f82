/*
 * Sets up the request log as one table not split by company, and fills two calculated durations
 * from the stamps of each row. DoCreateCalcFields declares the fields under the names that
 * DoCreateFields looks up, so a name must be changed in both.
 */
#include "records/base_tables/message_head_base_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

TBaseTableWSSOAPMessageHead::TBaseTableWSSOAPMessageHead() {
  SetTableName(u"WSMESHEA.DAT");
  SetDatapath(u"SYSTEM");
  UseCompany = false;
  SetTableID(IDTABLEWSSOAPMESSAGEHEAD);
}

void TBaseTableWSSOAPMessageHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fRequestTimeMs = vqFieldByName(u"RequestTimeMs", true);
  fRequestTime = vqFieldByName(u"RequestTime", true);
  fRequestTimeMs->SetDisplayLabel(FormatCatalogMessage(u"Lengd vefkalls í ms", {}, 3049866));
  fRequestTime->SetDisplayLabel(FormatCatalogMessage(u"Lengd vefkalls", {}, 3049867));
}

void TBaseTableWSSOAPMessageHead::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"RequestTimeMs", ftInteger, 4);
  AddLookupField(u"RequestTime", ftString, 21);
}

void TBaseTableWSSOAPMessageHead::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  // One active field is enough for both to be computed.
  if (!fRequestTimeMs->Active() && !fRequestTime->Active()) return;
  const TDateTime created = RecordCreated()->GetAsDateTime();
  const TDateTime modified = RecordModified()->GetAsDateTime();
  // Created at 10:00:00.000 and modified at 10:00:01.250 gives 1250. The 32-bit result has room
  // for a little under 25 days.
  fRequestTimeMs->SetAsInteger(static_cast<int32_t>(MillisecondsBetween(modified, created)));
  fRequestTime->SetAsString(FromAnsi(DurationBetweenText(false, false, modified, created)));
}

}  // namespace brennic
