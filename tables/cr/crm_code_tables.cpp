#include "tables/cr/crm_code_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"

namespace brennic {

TTableCRCampaign::TTableCRCampaign() : TBoundTable(u"COMPANY", IDTABLECRMCAMPAIGNS) {}

TTableCRContact::TTableCRContact() : TBoundTable(u"COMPANY", IDTABLECRMCONTACTS) {}

void TTableCRContact::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRContactObject& row = *Obj();
  row.Prospect()->StringRJust = true;
  row.Prospect()->Viewid = IDTABLECRMPROSPECTS;
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  row.JobTitleCode()->Viewid = IDTABLEGEJOBTITLES;
}

}  // namespace brennic
