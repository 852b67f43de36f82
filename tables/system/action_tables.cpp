/*
 * Places the installation's menu tables and binds each to its record object through one shared
 * template. Four tables get their file name from the table id and lie in SYSTEM; the company
 * templates lie in a folder worked out from the installation's country.
 */
#include "tables/system/action_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/locale_manager.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

void InSystemFolder(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"SYSTEM");
  table.SetTableID(tableId);
}

}  // namespace

template <class Object>
void TBoundInstallationTable<Object>::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// The template's body is visible only in this file, so each record class needs its line here; a
// table over a new record class would not link without one.
template class TBoundInstallationTable<ActionObject>;
template class TBoundInstallationTable<ActionTemplateObject>;
template class TBoundInstallationTable<ActionTemplateLinkObject>;
template class TBoundInstallationTable<ManualObject>;
template class TBoundInstallationTable<CompanyTemplateObject>;

TTableActions::TTableActions() {
  InSystemFolder(*this, IDTABLEACTIONS);
  SetBoolProp(tbpDoNotCalcFields, true);
}

TTableActionTemplate::TTableActionTemplate() {
  InSystemFolder(*this, IDTABLEACTIONTEMPLATE);
  SetBoolProp(tbpDoNotCalcFields, true);
}

TTableActionTemplateLink::TTableActionTemplateLink() {
  InSystemFolder(*this, IDTABLEACTIONTEMPLATELINK);
  SetBoolProp(tbpDoNotCalcFields, true);
}

TTableManuals::TTableManuals() { InSystemFolder(*this, IDTABLEMANUALS); }

String CompanyTemplateDirectory() {
  // For a country id of IS this gives the empty-database path followed by COMPANY/IS/. The first
  // call adds a delimiter only if the path lacks one.
  const String folder = IncludeTrailingPathDelimiter(ThePathsManager().DataEmptyDBPath) +
                        u"COMPANY" + PathDelim + TheLocaleManager.SystemCountryStringId();
  return IncludeTrailingPathDelimiter(ResolvePath(folder));
}

TTableCompanyTemplate::TTableCompanyTemplate() {
  SetTableName(IdTableConsToFileName(IDTABLECOMPANYTEMPLATE, u".DAT"));
  // A full directory is set here, in place of the SYSTEM data path the other tables use.
  SetDirectory(CompanyTemplateDirectory());
  SetTableID(IDTABLECOMPANYTEMPLATE);
}

}  // namespace brennic
