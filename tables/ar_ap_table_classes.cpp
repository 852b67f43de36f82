/*
 * Enters the table classes of receivables and payables in the table-class registry, each as a
 * name, a table id and a function that makes the table. Besides transactions and settlements the
 * list takes in balances, bank claims, code tables, contacts, groups, interest, payment journals,
 * vendor requests and the warehouse locations. Control runs straight through: one local array is
 * built and then handed to the registry entry by entry, in the order written. That order carries
 * meaning where two classes share a table id, so the list is not free to be sorted.
 */
#include "tables/ar_ap_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ap/ap_settled_table.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/code_tables.h"
#include "tables/ap/interest_tables.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/payment_journal_tables.h"
#include "tables/ap/request_tables.h"
#include "tables/ap/vendor_in_table.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/bank_claim_payments.h"
#include "tables/ar/bank_claim_tables.h"
#include "tables/ar/contact_table.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/ar/customer_group_tables.h"
#include "tables/ar/ledger_codes_table.h"
#include "tables/ar/receivables_terms_tables.h"
#include "tables/in/warehouse_location_tables.h"

namespace brennic {
// No table is created or opened here. Taking the address of NewTable for a class only names the
// function to call later, but it needs the full class definition, which is why the header of each
// listed class is included above. A new class therefore takes two changes: its include and its row
// in the array, whose length follows from its rows.
void RegisterARAPTableClasses() {
  // The name in each row is the class name with an underscore in front, the form the table classes
  // return from ClassName, so the two have to be changed together. The receivables transactions
  // are the one table id listed twice; the other ids have a single class each. Bank service,
  // vendor interest and invoice payments each take four rows, because open and posted heads and
  // lines are separate classes with ids of their own, while the vendor requests have just a head
  // and a line.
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
      {u"_TTableARBankServicePayedClaims", IDTABLEARPAIDCLAIMS,
       &NewTable<TTableARBankServicePayedClaims>},
      {u"_TTableARBSFinanceCharge", IDTABLEARBSFINANCECHARGE, &NewTable<TTableARBSFinanceCharge>},
      {u"_TTableARClaimBatch", IDTABLEARCLAIMBATCH, &NewTable<TTableARClaimBatch>},
      {u"_TTableARCustomerBalance", IDTABLEARCUSTOMERBALANCE, &NewTable<TTableARCustomerBalance>},
      {u"_TTableAPTrans", IDTABLEAPTRANSACTIONS, &NewTable<TTableAPTrans>},
      {u"_TTableAPSettled", IDTABLEAPSETTLED, &NewTable<TTableAPSettled>},
      {u"_TTableAPVendorBalance", IDTABLEAPVENDORBALANCE, &NewTable<TTableAPVendorBalance>},
      // The receivables code tables with rules of their own.
      {u"_TTableARInterestTerm", IDTABLEARINTERESTTERM, &NewTable<TTableARInterestTerm>},
      {u"_TTableARTermsOfCollection", IDTABLEARTERMSOFCOLLECTION,
       &NewTable<TTableARTermsOfCollection>},
      {u"_TTableARPaymentModes", IDTABLEARPAYMENTMODES, &NewTable<TTableARPaymentModes>},
      {u"_TTableARLedgerCodes", IDTABLEARLEDGERCODES, &NewTable<TTableARLedgerCodes>},
      // The contacts and the customers' groups, IP addresses and users.
      {u"_TTableARContact", IDTABLEARCONTACTS, &NewTable<TTableARContact>},
      {u"_TTableARGroup", IDTABLEARGROUPS, &NewTable<TTableARGroup>},
      {u"_TTableARPayerGroup", IDTABLEARPAYERG, &NewTable<TTableARPayerGroup>},
      {u"_TTableARCustIP", IDTABLEARCUSTIP, &NewTable<TTableARCustIP>},
      {u"_TTableARUsers", IDTABLEARUSERS, &NewTable<TTableARUsers>},
      // The warehouse locations an item receiver is deleted with.
      {u"_TTableInWhLocationHead", IDTABLEINWHLOCATIONHEADS, &NewTable<TTableInWhLocationHead>},
      {u"_TTableInWhLocationLine", IDTABLEINWHLOCATIONLINES, &NewTable<TTableInWhLocationLine>},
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
      // The vendor payment journal.
      {u"_TTableAPInvoicePaymentHead", IDTABLEAPINVOICEPAYHEAD,
       &NewTable<TTableAPInvoicePaymentHead>},
      {u"_TTableAPInvoicePaymentLine", IDTABLEAPINVOICEPAYLINE,
       &NewTable<TTableAPInvoicePaymentLine>},
      {u"_TTableAPPostedInvoicePaymentHead", IDTABLEAPPOSTEDINVOICEPAYHEAD,
       &NewTable<TTableAPPostedInvoicePaymentHead>},
      {u"_TTableAPPostedInvoicePaymentLine", IDTABLEAPPOSTEDINVOICEPAYLINE,
       &NewTable<TTableAPPostedInvoicePaymentLine>},
      // The vendor requests.
      {u"_TTableAPRequestHead", IDTABLEAPREQUESTHEAD, &NewTable<TTableAPRequestHead>},
      {u"_TTableAPRequestLine", IDTABLEAPREQUESTLINE, &NewTable<TTableAPRequestLine>},
      {u"_TTableAPInvoiceLineBreakdown", IDTABLEAPINVOICELINEBREAKDOWN,
       &NewTable<TTableAPInvoiceLineBreakdown>},
  };
  // Walks the array from the top, so for the shared receivables transactions id the view is
  // registered first and TTableARTrans second. Turning the loop round or moving the full class
  // above its view would swap which of them the registry receives last for that id.
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
