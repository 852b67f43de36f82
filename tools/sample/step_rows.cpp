/*
 * Collects the step rows of one table by offering its name to the groups in turn; they all add to
 * the same RecordImages, so a table's rows can come from several groups. Callers go table by
 * table, with one entry point for a company's tables and another for the installation and common
 * ones, the latter meant for plans in which PlanHasStepRows finds a flagged company. The two
 * control-row builders stand apart and return the bytes of a single row.
 */
#include "tools/sample/step_rows.h"

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {

// The order of the calls is the order of the rows in a table that several groups write. Moving a
// call therefore moves rows, and with them the numbers the file gives to rows left without a
// RecordId; a group added at the end keeps the earlier rows in place.
void AppendStepRows(const String& tableName, RecordImages& rows) {
  AppendLedgerStepRows(tableName, rows);
  AppendSalesStepRows(tableName, rows);
  AppendDocumentStepRows(tableName, rows);
  AppendSettingsStepRows(tableName, rows);
  AppendPersonStepRows(tableName, rows);
  AppendHealthInsuranceStepRows(tableName, rows);
  AppendProjectStepRows(tableName, rows);
  AppendProjectTransactionStepRows(tableName, rows);
  AppendItemPriceStepRows(tableName, rows);
  AppendEventStepRows(tableName, rows);
  AppendEventScheduleStepRows(tableName, rows);
  AppendEventParticipantStepRows(tableName, rows);
  AppendSettlementStepRows(tableName, rows);
  AppendCrmStepRows(tableName, rows);
  AppendBankRuleStepRows(tableName, rows);
  AppendSalesPriceStepRows(tableName, rows);
  AppendPriceOfferStepRows(tableName, rows);
  AppendRegisterPaymentStepRows(tableName, rows);
  AppendBackorderStepRows(tableName, rows);
  AppendPropertyTaxStepRows(tableName, rows);
  AppendLedgerTableStepRows(tableName, rows);
  AppendCustomerBalanceStepRows(tableName, rows);
  AppendPostedJournalStepRows(tableName, rows);
  AppendWorkplaceStepRows(tableName, rows);
  AppendCustomerStepRows(tableName, rows);
  AppendReceiverStepRows(tableName, rows);
  AppendVendorStepRows(tableName, rows);
  AppendDoctorVehicleStepRows(tableName, rows);
  AppendSalesRegisterStepRows(tableName, rows);
  AppendEDocProfileStepRows(tableName, rows);
  AppendNotificationStepRows(tableName, rows);
  AppendPayablesStepRows(tableName, rows);
  AppendSalesJournalStepRows(tableName, rows);
  AppendSalesBudgetStepRows(tableName, rows);
  AppendVehicleInspectionStepRows(tableName, rows);
  AppendPurchasingCodeStepRows(tableName, rows);
  AppendCrmPersonStepRows(tableName, rows);
  AppendMemberStepRows(tableName, rows);
  AppendDuesJournalStepRows(tableName, rows);
  AppendElectionMeetingStepRows(tableName, rows);
  AppendMemberFeeStepRows(tableName, rows);
  AppendApplicationStepRows(tableName, rows);
  AppendGrantRuleStepRows(tableName, rows);
  AppendPharmacySalesStepRows(tableName, rows);
  AppendWarehouseLinkStepRows(tableName, rows);
  AppendCustomsStepRows(tableName, rows);
  AppendPharmacyStockStepRows(tableName, rows);
  AppendStockStepRows(tableName, rows);
  AppendSalesHistoryStepRows(tableName, rows);
  AppendUnstampedItemStepRows(tableName, rows);
  AppendGoodsReceiptStepRows(tableName, rows);
  AppendPurchaseOrderStepRows(tableName, rows);
  // These bar codes belong to kSampleStockedItem, which the unstamped-item group above writes.
  AppendBarcodeStepRows(tableName, rows);
  AppendInventoryJournalStepRows(tableName, rows);
  AppendVariationStepRows(tableName, rows);
  AppendInvoiceHeadStepRows(tableName, rows);
  AppendBillOfMaterialStepRows(tableName, rows);
  AppendGoodsReceiptLineStepRows(tableName, rows);
  AppendEDocVendorStepRows(tableName, rows);
  AppendInvoiceLedgerStepRows(tableName, rows);
  AppendPrescriptionStepRows(tableName, rows);
  AppendSalesTotalsStepRows(tableName, rows);
  AppendConfirmedOrderStepRows(tableName, rows);
}

// A group that has installation rows is called here through a second function, apart from its
// company rows.
void AppendInstallationStepRows(const String& tableName, RecordImages& rows) {
  AppendSalesInstallationRows(tableName, rows);
  AppendDocumentInstallationRows(tableName, rows);
  AppendSettingsInstallationRows(tableName, rows);
  AppendItemPriceInstallationRows(tableName, rows);
  AppendBankRuleInstallationRows(tableName, rows);
  AppendNotificationInstallationRows(tableName, rows);
}

bool PlanHasStepRows(const InstallationPlan& plan) {
  for (const CompanyPlan& company : plan.companies) {
    // One flagged company is enough: with flags false, true, false the second ends the search. A
    // plan without companies gives false.
    if (company.withStepRows) return true;
  }
  return false;
}

// Sets Key and Number alone, with no stamps and no RecordId. The caller gets its own vector, which
// outlives the temporary record.
std::vector<uint8_t> ControlNumberRow(const String& key, int32_t number) {
  return SampleRecord(SampleTable(u"GECTRLN")).Text(u"Key", key).Integer(u"Number", number).Bytes();
}

std::vector<uint8_t> ControlStringRow(const String& key, const String& text) {
  return SampleRecord(SampleTable(u"GECTRLS")).Text(u"Key", key).Text(u"Text", text).Bytes();
}

}  // namespace brennic::sample
