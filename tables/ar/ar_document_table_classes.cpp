/*
 * Fills the table class registry with the receivables document tables, each entry tying a class
 * name and a table id to a function that creates the table. Other code can then find a class by
 * its name and create it without including its header, as the vendor table does with the ledger.
 * The names are therefore lookup keys and must stay exactly as they are written.
 */
#include "tables/ar/ar_document_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ar/collection_tables.h"
#include "tables/ar/interest_giro_tables.h"
#include "tables/ar/statement_tables.h"
#include "tables/ar/workplace_tables.h"

namespace brennic {

void RegisterARDocumentTableClasses() {
  // The array order is the order of registration. Sorting it by name would put _TTableARWorkPlace
  // ahead of its lookup view, and the id they share would no longer name the full class.
  const TableClassInfo classes[] = {
      // The view first: the id names the full class, registered after it.
      {u"_TTableARWorkPlaceLookup", IDTABLEARWORKPLACE, &NewTable<TTableARWorkPlaceLookup>},
      {u"_TTableARWorkPlace", IDTABLEARWORKPLACE, &NewTable<TTableARWorkPlace>},
      {u"_TTableARWorkPlaceDivision", IDTABLEARWORKPLACEDIVISION,
       &NewTable<TTableARWorkPlaceDivision>},
      {u"_TTableARWorkPlaceGroup", IDTABLEARWORKPLACEGROUP, &NewTable<TTableARWorkPlaceGroup>},
      {u"_TTableARCustMemCount", IDTABLEARCUSTMEMCOUNT, &NewTable<TTableARCustMemCount>},
      {u"_TTableARCollection", IDTABLEARCOLLECTION, &NewTable<TTableARCollection>},
      {u"_TTableARPostedCollection", IDTABLEARPOSTEDCOLLECTION,
       &NewTable<TTableARPostedCollection>},
      {u"_TTableARCollectionLine", IDTABLEARCOLLECTIONLINE, &NewTable<TTableARCollectionLine>},
      {u"_TTableARPostedCollectionLine", IDTABLEARPOSTEDCOLLECTIONLINE,
       &NewTable<TTableARPostedCollectionLine>},
      {u"_TTableARStatementHead", IDTABLEARSTATEMENTHEAD, &NewTable<TTableARStatementHead>},
      {u"_TTableARStatementLine", IDTABLEARSTATEMENTLINE, &NewTable<TTableARStatementLine>},
      {u"_TTableARStatementHeadExtra", IDTABLEARSTATEMENTHEADEXTRA,
       &NewTable<TTableARStatementHeadExtra>},
      {u"_TTableARInterestHead", IDTABLEARINTERESTHEAD, &NewTable<TTableARInterestHead>},
      {u"_TTableARInterestLine", IDTABLEARINTERESTLINE, &NewTable<TTableARInterestLine>},
      {u"_TTableARPostedInterestHead", IDTABLEARPOSTEDINTERESTHEAD,
       &NewTable<TTableARPostedInterestHead>},
      {u"_TTableARPostedInterestLine", IDTABLEARPOSTEDINTERESTLINE,
       &NewTable<TTableARPostedInterestLine>},
      {u"_TTableARGiroHead", IDTABLEARGIROHEAD, &NewTable<TTableARGiroHead>},
      {u"_TTableARGiroLine", IDTABLEARGIROLINE, &NewTable<TTableARGiroLine>},
  };
  // The array is local and gone after this call, while the names are literals and live as long as
  // the program.
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
