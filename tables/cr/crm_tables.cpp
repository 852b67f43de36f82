/*
 * Sets up two company tables in the same way: the constructor gives the folder, the id and a file
 * name derived from that id, and field creation then binds the record object.
 */
#include "tables/cr/crm_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

TTableCRCampaign::TTableCRCampaign() {
  SetTableName(IdTableConsToFileName(IDTABLECRMCAMPAIGNS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLECRMCAMPAIGNS);
}

void TTableCRCampaign::DoCreateFields() {
  // Obj() returns null until this method has run.
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableCRAttributeLine::TTableCRAttributeLine() {
  SetTableName(IdTableConsToFileName(IDTABLECRMATTRIBUTELINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLECRMATTRIBUTELINE);
}

void TTableCRAttributeLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
