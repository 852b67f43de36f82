#include "tables/ar/ar_document_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ar/workplace_tables.h"

namespace brennic {

void RegisterARDocumentTableClasses() {
  const TableClassInfo classes[] = {
      // The view first: the id names the full class, registered after it.
      {u"_TTableARWorkPlaceLookup", IDTABLEARWORKPLACE, &NewTable<TTableARWorkPlaceLookup>},
      {u"_TTableARWorkPlace", IDTABLEARWORKPLACE, &NewTable<TTableARWorkPlace>},
      {u"_TTableARWorkPlaceDivision", IDTABLEARWORKPLACEDIVISION,
       &NewTable<TTableARWorkPlaceDivision>},
      {u"_TTableARWorkPlaceGroup", IDTABLEARWORKPLACEGROUP, &NewTable<TTableARWorkPlaceGroup>},
      {u"_TTableARCustMemCount", IDTABLEARCUSTMEMCOUNT, &NewTable<TTableARCustMemCount>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
