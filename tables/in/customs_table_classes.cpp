/*
 * Makes the customs tables known to the table class registry, so that other code can find or
 * create them by class name or table id without including their headers. It has to run before a
 * customs head asks the registry for its line class.
 */
#include "tables/in/customs_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/in/customs_export_head.h"
#include "tables/in/customs_export_line.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_import_line.h"
#include "tables/in/customs_misc_tables.h"
#include "tables/in/customs_response_tables.h"

namespace brennic {

void RegisterCustomsDeclarationTableClasses() {
  // Each entry ties a class name to a table id and a factory. The name has to equal what
  // ClassName() of the same class returns and what callers pass to FindTableClassByName; the
  // compiler checks neither, nor that the id fits the class, so change all of them together.
  const TableClassInfo classes[] = {
      {u"_TTableCustomHead", IDTABLEPOCUSTOMHEAD, &NewTable<TTableCustomHead>},
      {u"_TTableCustomLine", IDTABLEPOCUSTOMLINE, &NewTable<TTableCustomLine>},
      {u"_TTableExportHead", IDTABLESOEXPORTHEAD, &NewTable<TTableExportHead>},
      {u"_TTableExportLine", IDTABLESOEXPORTLINE, &NewTable<TTableExportLine>},
      {u"_TTableCustomHeadMisc", IDTABLEPOCUSTOMHEADMISC, &NewTable<TTableCustomHeadMisc>},
      {u"_TTableCustomLineMisc", IDTABLEPOCUSTOMLINEMISC, &NewTable<TTableCustomLineMisc>},
      {u"_TTableExportHeadMisc", IDTABLESOEXPHMISC, &NewTable<TTableExportHeadMisc>},
      {u"_TTableExportLineMisc", IDTABLESOEXPLMISC, &NewTable<TTableExportLineMisc>},
      {u"_TTableCustomLineConnection", IDTABLECUSTOMLINECONNECTION,
       &NewTable<TTableCustomLineConnection>},
      {u"_TTableExportLineConnection", IDTABLEEXPORTLINECONNECTION,
       &NewTable<TTableExportLineConnection>},
      {u"_TTableCustarHead", IDTABLEPOCUSTARHEAD, &NewTable<TTableCustarHead>},
      {u"_TTableCustarLine", IDTABLEPOCUSTARLINE, &NewTable<TTableCustarLine>},
      {u"_TTableCUSERRHead", IDTABLEPOCUSERRHEAD, &NewTable<TTableCUSERRHead>},
      {u"_TTableCUSERRLine", IDTABLEPOCUSERRLINE, &NewTable<TTableCUSERRLine>},
      {u"_TTableCUSGER", IDTABLEPOCUSGER, &NewTable<TTableCUSGER>},
      {u"_TTableCUSDOR", IDTABLEPOCUSDOR, &NewTable<TTableCUSDOR>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
