#include "tables/gl/farm_link_tables.h"

#include <memory>

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

TTablevqFennorIDRLinks::TTablevqFennorIDRLinks() {
  SetTableName(IdTableConsToFileName(IDITABLEVQFRSKLINKS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDITABLEVQFRSKLINKS);
}

void TTablevqFennorIDRLinks::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<RSKLinkObject&>(LinkObjToFields(std::make_unique<RSKLinkObject>()));
}

TTablevqFennorIDALinks::TTablevqFennorIDALinks() {
  SetTableName(IdTableConsToFileName(IDITABLEVQFACCOUNTLINKS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDITABLEVQFACCOUNTLINKS);
}

void TTablevqFennorIDALinks::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<AccountLinkObject&>(LinkObjToFields(std::make_unique<AccountLinkObject>()));
}

}  // namespace brennic
