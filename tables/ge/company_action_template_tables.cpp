/*
 * Each constructor runs after the inherited one, so the company folder and table id set here are
 * the ones that hold; the link's new-row value likewise follows the inherited defaults.
 */
#include "tables/ge/company_action_template_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/system_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableGeActionTemplate::TTableGeActionTemplate() {
  SetUpCompanyTable(*this, IDTABLEGEACTIONTEMPLATE);
}

TTableGeActionTemplateLink::TTableGeActionTemplateLink() {
  SetUpCompanyTable(*this, IDTABLEGEACTIONTEMPLATELINK);
}

void TTableGeActionTemplateLink::DoOnNewRecord() {
  TTableActionTemplateLink::DoOnNewRecord();
  Obj()->ActionCustomImageIndex()->SetAsInteger(-1);
}

}  // namespace brennic
