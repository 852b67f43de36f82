#include "tables/ge/deposit_table_classes.h"

#include "db/table_class_registry.h"
#include "tables/ge/deposit_barcode_tables.h"
#include "tables/ge/deposit_machine_tables.h"
#include "tables/ge/deposit_report_tables.h"
#include "tables/ge/reception_register_tables.h"
#include "tables/ge/reception_tables.h"

namespace brennic {
namespace {

template <class T>
TvqTable* Make() {
  return new T();
}

}  // namespace

void RegisterDepositTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableRecMBatchLine", IDTABLERECMBATCHLINE, &Make<TTableRecMBatchLine>},
      // Receptions.
      {u"_TTableGeReceiveHead", IDTABLEGERECEIVEHEADS, &Make<TTableGeReceiveHead>},
      {u"_TTableGeReceiveLine", IDTABLEGERECEIVELINES, &Make<TTableGeReceiveLine>},
      {u"_TTableGEPostedReceiveHead", IDTABLEGEPOSTEDRECEIVEHEADS,
       &Make<TTableGEPostedReceiveHead>},
      {u"_TTableGEPostedReceiveLine", IDTABLEGEPOSTEDRECEIVELINES,
       &Make<TTableGEPostedReceiveLine>},
      {u"_TTableGEReceiveUsers", IDTABLEGERECEIVEUSERS, &Make<TTableGEReceiveUsers>},
      {u"_TTableGEReceiveUserGroups", IDTABLEGERECEIVEUSERGROUPS, &Make<TTableGEReceiveUserGroups>},
      {u"_TTableGEReceiveUserLinkToMachine", IDTABLEGERECEIVEUSERLINKTOMACHINE,
       &Make<TTableGEReceiveUserLinkToMachine>},
      {u"_TTableGEReceiveCreditCards", IDTABLEGERECEIVECEDITCARDS,
       &Make<TTableGEReceiveCreditCards>},
      {u"_TTableGEReceiveBatchLink", IDTABLEGERECEIVEBATCHLINK, &Make<TTableGEReceiveBatchLink>},
      {u"_TTableGEReceiveUserLinkWebservice", IDTABLEGERECEIVEUSERLINKWEBSERVICE,
       &Make<TTableGEReceiveUserLinkWebservice>},
      {u"_TTableGeWebAuthenticate", IDTABLEGEWEBAUTHENTICATE, &Make<TTableGeWebAuthenticate>},
      {u"_TTableGeWebTraffic", IDTABLEGEWEBTRAFFIC, &Make<TTableGeWebTraffic>},
      {u"_TTableGeWebQry", IDTABLEGEWEBQRY, &Make<TTableGeWebQry>},
      // Bar codes and their code tables.
      {u"_TTableGeReBarcodeMaterial", IDTABLEGEREBARCODEMATERIAL, &Make<TTableGeReBarcodeMaterial>},
      {u"_TTableGeReBarcodeHLZSort", IDTABLEGEREBARCODEHLZORT, &Make<TTableGeReBarcodeHLZSort>},
      {u"_TTableGeReBarcodeManagement", IDTABLEGEREBARCODEMANAGEMENT,
       &Make<TTableGeReBarcodeManagement>},
      {u"_TTableGeReBarcodeDeposit", IDTABLEGEREBARCODEDEPOSIT, &Make<TTableGeReBarcodeDeposit>},
      {u"_TTableGeReBarcodes", IDTABLEGEREBARCODES, &Make<TTableGeReBarcodes>},
      {u"_TTableGeReBarcodeColour", IDTABLEGEREBARCODECOLOUR, &Make<TTableGeReBarcodeColour>},
      {u"_TTableGeReBarcodeLinkDeposit", IDTABLEGEREBARCODELINKDEPOSIT,
       &Make<TTableGeReBarcodeLinkDeposit>},
      {u"_TTableGeReBarcodeVolume", IDTABLEGEREBARCODEVOLUME, &Make<TTableGeReBarcodeVolume>},
      {u"_TTableGeReBarcodeIngredient", IDTABLEGEREBARCODEINGREDIENT,
       &Make<TTableGeReBarcodeIngredient>},
      {u"_TTableGeReBarcodeLinkManage", IDTABLEGEREBARCODELINKMANGE,
       &Make<TTableGeReBarcodeLinkManage>},
      // Deposit-management reports.
      {u"_TTableGeReDMCustomers", IDTABLEGEREDMCUSTOMER, &Make<TTableGeReDMCustomers>},
      {u"_TTableGeReDMWEBUsers", IDTABLEGEREDMWEBUSERS, &Make<TTableGeReDMWEBUsers>},
      {u"_TTableGeReDMHead", IDTABLEGEREDMHEAD, &Make<TTableGeReDMHead>},
      {u"_TTableGeReDMLine", IDTABLEGEREDMLINE, &Make<TTableGeReDMLine>},
      {u"_TTableGeReDMPeriod", IDTABLEGEREDMPERIOD, &Make<TTableGeReDMPeriod>},
      {u"_TTableGeReDMSum", IDTABLEGEREDMSUM, &Make<TTableGeReDMSum>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
