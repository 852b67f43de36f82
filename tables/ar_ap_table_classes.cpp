#include "tables/ar_ap_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ap/ap_settled_table.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/code_tables.h"
#include "tables/ap/interest_tables.h"
#include "tables/ap/vendor_in_table.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/bank_claim_tables.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {
void RegisterARAPTableClasses() {
  const TableClassInfo classes[] = {
      // The view first: the id names the full class, registered after it.
      {u"_TTableARTransLookup", IDTABLEARTRANSACTIONS, &NewTable<TTableARTransLookup>},
      {u"_TTableARTrans", IDTABLEARTRANSACTIONS, &NewTable<TTableARTrans>},
      {u"_TTableARSettled", IDTABLEARSETTLED, &NewTable<TTableARSettled>},
      {u"_TTableARBankServiceHead", IDTABLEARBANKSYSTEMHEAD, &NewTable<TTableARBankServiceHead>},
      {u"_TTableARPostedBankServiceHead", IDTABLEARPOSTEDBANKSYSTEMHEAD,
       &NewTable<TTableARPostedBankServiceHead>},
      {u"_TTableARBankServiceLine", IDTABLEARBANKSYSTEMLINE, &NewTable<TTableARBankServiceLine>},
      {u"_TTableARPostedBankServiceLine", IDTABLEARPOSTEDBANKSYSTEMLINE,
       &NewTable<TTableARPostedBankServiceLine>},
      {u"_TTableARCustomerBalance", IDTABLEARCUSTOMERBALANCE, &NewTable<TTableARCustomerBalance>},
      {u"_TTableAPTrans", IDTABLEAPTRANSACTIONS, &NewTable<TTableAPTrans>},
      {u"_TTableAPSettled", IDTABLEAPSETTLED, &NewTable<TTableAPSettled>},
      {u"_TTableAPVendorBalance", IDTABLEAPVENDORBALANCE, &NewTable<TTableAPVendorBalance>},
      {u"_TTableAPContact", IDTABLEAPCONTACTS, &NewTable<TTableAPContact>},
      {u"_TTableAPLedgerCodes", IDTABLEAPLEDGERCODES, &NewTable<TTableAPLedgerCodes>},
      {u"_TTableAPGroup", IDTABLEAPGROUPS, &NewTable<TTableAPGroup>},
      {u"_TTableAPRSK201", IDTABLEAPRSK201, &NewTable<TTableAPRSK201>},
      {u"_TTableAPRSK2065", IDTABLEAPRSK2065, &NewTable<TTableAPRSK2065>},
      {u"_TTableAPPublisher", IDTABLEAPPUBLISHER, &NewTable<TTableAPPublisher>},
      {u"_TTableAPInterestHead", IDTABLEAPINTERESTHEAD, &NewTable<TTableAPInterestHead>},
      {u"_TTableAPPostedInterestHead", IDTABLEAPPOSTEDINTERESTHEAD,
       &NewTable<TTableAPPostedInterestHead>},
      {u"_TTableAPInterestLine", IDTABLEAPINTERESTLINE, &NewTable<TTableAPInterestLine>},
      {u"_TTableAPPostedInterestLine", IDTABLEAPPOSTEDINTERESTLINE,
       &NewTable<TTableAPPostedInterestLine>},
      {u"_TTableAPInterestTerm", IDTABLEAPINTERESTTERM, &NewTable<TTableAPInterestTerm>},
      {u"_TTableAPInterestTermDate", IDTABLEAPINTERESTTERMDATE,
       &NewTable<TTableAPInterestTermDate>},
      {u"_TTableAPVendorIn", IDTABLEAPVENDORSIN, &NewTable<TTableAPVendorIn>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
