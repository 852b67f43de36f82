/*
 * Fills a local array of table class descriptions and passes each row to RegisterTableClass. A row
 * ties a class name to a table id and to a NewTable instantiation, so other code can create a
 * table from its name without including its header. The employee delete does this with its own
 * tables: it asks FindTableClassByName for a name and takes the create function from the result.
 * Registration therefore has to come before the first such lookup.
 */
#include "tables/ge/deposit_table_classes.h"

#include "db/table_class_registry.h"
#include "tables/ge/deposit_barcode_tables.h"
#include "tables/ge/deposit_machine_tables.h"
#include "tables/ge/deposit_report_tables.h"
#include "tables/ge/reception_register_tables.h"
#include "tables/ge/reception_tables.h"

namespace brennic {
// Has to run before code asks for one of these classes by name. A name that is not registered
// comes back from FindTableClassByName as null, which the employee delete, for one, turns into an
// exception.
void RegisterDepositTableClasses() {
  // The three parts of a row have to belong to one class, and the compiler cannot tell when they
  // do not, since the text, id or function of another class fits just as well. For the report
  // lines the text "_TTableGeReDMLine" is what that class returns from ClassName(), next to
  // IDTABLEGEREDMLINE and NewTable for TTableGeReDMLine.
  const TableClassInfo classes[] = {
      {u"_TTableRecMBatchLine", IDTABLERECMBATCHLINE, &NewTable<TTableRecMBatchLine>},
      // Receptions.
      {u"_TTableGeReceiveHead", IDTABLEGERECEIVEHEADS, &NewTable<TTableGeReceiveHead>},
      {u"_TTableGeReceiveLine", IDTABLEGERECEIVELINES, &NewTable<TTableGeReceiveLine>},
      {u"_TTableGEPostedReceiveHead", IDTABLEGEPOSTEDRECEIVEHEADS,
       &NewTable<TTableGEPostedReceiveHead>},
      {u"_TTableGEPostedReceiveLine", IDTABLEGEPOSTEDRECEIVELINES,
       &NewTable<TTableGEPostedReceiveLine>},
      {u"_TTableGEReceiveUsers", IDTABLEGERECEIVEUSERS, &NewTable<TTableGEReceiveUsers>},
      {u"_TTableGEReceiveUserGroups", IDTABLEGERECEIVEUSERGROUPS,
       &NewTable<TTableGEReceiveUserGroups>},
      {u"_TTableGEReceiveUserLinkToMachine", IDTABLEGERECEIVEUSERLINKTOMACHINE,
       &NewTable<TTableGEReceiveUserLinkToMachine>},
      {u"_TTableGEReceiveCreditCards", IDTABLEGERECEIVECEDITCARDS,
       &NewTable<TTableGEReceiveCreditCards>},
      {u"_TTableGEReceiveBatchLink", IDTABLEGERECEIVEBATCHLINK,
       &NewTable<TTableGEReceiveBatchLink>},
      {u"_TTableGEReceiveUserLinkWebservice", IDTABLEGERECEIVEUSERLINKWEBSERVICE,
       &NewTable<TTableGEReceiveUserLinkWebservice>},
      {u"_TTableGeWebAuthenticate", IDTABLEGEWEBAUTHENTICATE, &NewTable<TTableGeWebAuthenticate>},
      {u"_TTableGeWebTraffic", IDTABLEGEWEBTRAFFIC, &NewTable<TTableGeWebTraffic>},
      {u"_TTableGeWebQry", IDTABLEGEWEBQRY, &NewTable<TTableGeWebQry>},
      // Bar codes and their code tables.
      {u"_TTableGeReBarcodeMaterial", IDTABLEGEREBARCODEMATERIAL,
       &NewTable<TTableGeReBarcodeMaterial>},
      {u"_TTableGeReBarcodeHLZSort", IDTABLEGEREBARCODEHLZORT, &NewTable<TTableGeReBarcodeHLZSort>},
      {u"_TTableGeReBarcodeManagement", IDTABLEGEREBARCODEMANAGEMENT,
       &NewTable<TTableGeReBarcodeManagement>},
      {u"_TTableGeReBarcodeDeposit", IDTABLEGEREBARCODEDEPOSIT,
       &NewTable<TTableGeReBarcodeDeposit>},
      {u"_TTableGeReBarcodes", IDTABLEGEREBARCODES, &NewTable<TTableGeReBarcodes>},
      {u"_TTableGeReBarcodeColour", IDTABLEGEREBARCODECOLOUR, &NewTable<TTableGeReBarcodeColour>},
      {u"_TTableGeReBarcodeLinkDeposit", IDTABLEGEREBARCODELINKDEPOSIT,
       &NewTable<TTableGeReBarcodeLinkDeposit>},
      {u"_TTableGeReBarcodeVolume", IDTABLEGEREBARCODEVOLUME, &NewTable<TTableGeReBarcodeVolume>},
      {u"_TTableGeReBarcodeIngredient", IDTABLEGEREBARCODEINGREDIENT,
       &NewTable<TTableGeReBarcodeIngredient>},
      {u"_TTableGeReBarcodeLinkManage", IDTABLEGEREBARCODELINKMANGE,
       &NewTable<TTableGeReBarcodeLinkManage>},
      // Deposit-management reports.
      {u"_TTableGeReDMCustomers", IDTABLEGEREDMCUSTOMER, &NewTable<TTableGeReDMCustomers>},
      {u"_TTableGeReDMWEBUsers", IDTABLEGEREDMWEBUSERS, &NewTable<TTableGeReDMWEBUsers>},
      {u"_TTableGeReDMHead", IDTABLEGEREDMHEAD, &NewTable<TTableGeReDMHead>},
      {u"_TTableGeReDMLine", IDTABLEGEREDMLINE, &NewTable<TTableGeReDMLine>},
      {u"_TTableGeReDMPeriod", IDTABLEGEREDMPERIOD, &NewTable<TTableGeReDMPeriod>},
      {u"_TTableGeReDMSum", IDTABLEGEREDMSUM, &NewTable<TTableGeReDMSum>},
  };
  // Rows are registered in array order; an exception from one call ends the loop and leaves the
  // rows after it unregistered.
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
