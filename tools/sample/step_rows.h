// The rows of the sample company that starts at the oldest data version: for every migration
// step that converts rows, rows the step must change and rows it must leave alone. One file per
// group of steps; each appends to the rows of the tables it knows and leaves the others alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// The company's rows of tableName (after the rows the plan writes anyway).
void AppendStepRows(const String& tableName, RecordImages& rows);
// The rows of installation and common tables that the same steps read or write; written when a
// company of the plan has the step rows.
void AppendInstallationStepRows(const String& tableName, RecordImages& rows);
bool PlanHasStepRows(const InstallationPlan& plan);

// The groups.
void AppendLedgerStepRows(const String& tableName, RecordImages& rows);
void AppendSalesStepRows(const String& tableName, RecordImages& rows);
void AppendDocumentStepRows(const String& tableName, RecordImages& rows);
void AppendSettingsStepRows(const String& tableName, RecordImages& rows);
void AppendPersonStepRows(const String& tableName, RecordImages& rows);
void AppendHealthInsuranceStepRows(const String& tableName, RecordImages& rows);
void AppendProjectStepRows(const String& tableName, RecordImages& rows);
void AppendProjectTransactionStepRows(const String& tableName, RecordImages& rows);
void AppendItemPriceStepRows(const String& tableName, RecordImages& rows);
void AppendCrmStepRows(const String& tableName, RecordImages& rows);
void AppendItemPriceInstallationRows(const String& tableName, RecordImages& rows);
void AppendEventStepRows(const String& tableName, RecordImages& rows);
// Courses, schedules, waiting list, reservations, resource periods and booking periods
// (step_rows_event_schedules.cpp).
void AppendEventScheduleStepRows(const String& tableName, RecordImages& rows);
// Participants, prices and price setups, locations, vouchers and special needs
// (step_rows_event_participants.cpp).
void AppendEventParticipantStepRows(const String& tableName, RecordImages& rows);
void AppendSettlementStepRows(const String& tableName, RecordImages& rows);
void AppendBankRuleStepRows(const String& tableName, RecordImages& rows);
void AppendSalesPriceStepRows(const String& tableName, RecordImages& rows);
// A coupon price discount and a special price with their breaks, a mix-and-match offer, ledger
// codes per warehouse and for job accounting, a payer share and a prescription usage text.
void AppendPriceOfferStepRows(const String& tableName, RecordImages& rows);
// The memo texts of the price discount and the special price, and the purchase ledger code.
inline constexpr char kSampleDiscountMemo[] = "Gildir med kodanum VOR24";
inline constexpr char kSampleSpecialPriceMemo[] = "Samid vid VERDK1";
inline constexpr char16_t kSamplePurchaseLedgerCode[] = u"VERDINN";
void AppendRegisterPaymentStepRows(const String& tableName, RecordImages& rows);
void AppendBackorderStepRows(const String& tableName, RecordImages& rows);
void AppendPropertyTaxStepRows(const String& tableName, RecordImages& rows);
void AppendLedgerTableStepRows(const String& tableName, RecordImages& rows);
void AppendPostedJournalStepRows(const String& tableName, RecordImages& rows);
void AppendWorkplaceStepRows(const String& tableName, RecordImages& rows);
void AppendCustomerStepRows(const String& tableName, RecordImages& rows);
void AppendReceiverStepRows(const String& tableName, RecordImages& rows);
void AppendDoctorVehicleStepRows(const String& tableName, RecordImages& rows);
void AppendSalesRegisterStepRows(const String& tableName, RecordImages& rows);
// Customers' announced e-document profile ids (e-invoice sending on): Peppol and BII 05 of the
// EAN customer here, OIOUBL of a Danish customer in the company AddDanishProfileCustomer fills.
inline constexpr char16_t kSamplePeppolProfile[] = u"urn:fdc:peppol.eu:2017:poacc##cust";
inline constexpr char16_t kSampleBii05Profile[] = u"urn:cenbii.eu:bii05:ver1.0##c5";
inline constexpr char16_t kSampleOioublProfile[] = u"urn:oioubl:profile5##oio";
inline constexpr char16_t kSampleDanishCustomer[] = u"DK1";
void AppendEDocProfileStepRows(const String& tableName, RecordImages& rows);
void AddDanishProfileCustomer(CompanyPlan& company);
// The invoice-approval notification kind (its GEUSRNOT RecordId), subscribed by the installation's
// approver group (USGRHEAD RecordId: ANNA and BJORN) and by "Admin", and an unread entry of a
// former approver; the next RecordIds are the subscriptions and the entry.
inline constexpr int32_t kSampleApprovalNotification = 14211;
inline constexpr int32_t kSampleApproverGroup = 14201;
inline constexpr char16_t kSampleFormerApprover[] = u"DORA";
void AppendNotificationStepRows(const String& tableName, RecordImages& rows);
void AppendNotificationInstallationRows(const String& tableName, RecordImages& rows);
// The ledger vendor's line mappings of one item: a general one and one narrowed to an order.
inline constexpr char16_t kSampleMappedItem[] = u"PAPPIR-A4";
inline constexpr char16_t kSampleNarrowedMappingReference[] = u"PONTUN-77";
void AppendPayablesStepRows(const String& tableName, RecordImages& rows);
// An open sales journal with its lines and ledger lines, and a line of a posted one.
void AppendSalesJournalStepRows(const String& tableName, RecordImages& rows);
// A sales budget head with two lines.
void AppendSalesBudgetStepRows(const String& tableName, RecordImages& rows);
// After the other groups but the sales history: its rows follow theirs in every table.
void AppendCustomerBalanceStepRows(const String& tableName, RecordImages& rows);
// A vendor with a memo, contacts, a quality note and a file link, and the vendor (the settled
// transactions' one) that has ledger rows.
inline constexpr char16_t kSampleMemoVendor[] = u"MINNI";
inline constexpr char16_t kSampleLedgerVendor[] = u"801";
void AppendVendorStepRows(const String& tableName, RecordImages& rows);
// The receipt cost types (one entering the landed cost, one left out of it), a tariff-code
// mapping, a company tariff code and an item-shortage warning.
inline constexpr char16_t kSampleFreightCostType[] = u"FLUTNINGUR";
inline constexpr char16_t kSampleUnpricedCostType[] = u"SKRIFSTOFA";
void AppendPurchasingCodeStepRows(const String& tableName, RecordImages& rows);
// The vehicles, plates and inspections of an inspection station and the small sales tables.
void AppendVehicleInspectionStepRows(const String& tableName, RecordImages& rows);
// An import and an export customs declaration with their lines, connections and responses.
void AppendCustomsStepRows(const String& tableName, RecordImages& rows);
// The connection row of the outside warehouse system, switched off.
void AppendWarehouseLinkStepRows(const String& tableName, RecordImages& rows);
// Parties read through the CRM person object: communication rows of customers, a prospect and a
// supporter, a person link of two customers, a member's date text and a customer's attributes.
// The customer's bank-account owner id is its own national id, which the prospect's id also is.
inline constexpr char16_t kSampleOwnIdCustomer[] = u"7";
inline constexpr char16_t kSampleOwnIdCustomerId[] = u"0501802399";  // born 5 January 1980
inline constexpr char16_t kSampleBornProspect[] = u"6602";
inline constexpr char16_t kSampleSupporter[] = u"7001";
void AppendCrmPersonStepRows(const String& tableName, RecordImages& rows);
// The members, their careers, membership periods and education (step_rows_members.cpp).
void AppendMemberStepRows(const String& tableName, RecordImages& rows);
// An open dues-remittance journal with its lines, a calculation rule, a SAL mapping and a
// member's months paid (step_rows_dues_journals.cpp).
void AppendDuesJournalStepRows(const String& tableName, RecordImages& rows);
// A ballot with a question, its option and a voter, and a meeting with two lines
// (step_rows_elections_meetings.cpp).
void AppendElectionMeetingStepRows(const String& tableName, RecordImages& rows);
// The blocked member's fee agreement, a subscription with two issues, and a lottery ticket with
// a draw (step_rows_member_fees.cpp).
void AppendMemberFeeStepRows(const String& tableName, RecordImages& rows);
// A grant application with three payment lines and a sub-group line
// (step_rows_applications.cpp).
void AppendApplicationStepRows(const String& tableName, RecordImages& rows);
// A grant rule of fund F6 over grants G0 and G1 with an accumulated right's row, and a member
// with bank data whose application for G1 has one paid line (step_rows_grant_rules.cpp).
inline constexpr char16_t kSampleGrantRuleFund[] = u"F6";
inline constexpr char16_t kSampleGrantRuleGrant[] = u"G1";
inline constexpr char16_t kSampleGrantRuleOtherGrant[] = u"G0";
inline constexpr char16_t kSampleGrantRuleMember[] = u"7103";
inline constexpr char16_t kSampleGrantRuleMemberName[] = u"Styrkþegi Félagi";
inline constexpr double kSampleGrantRuleAllowance = 50000;
inline constexpr double kSampleGrantRulePaid = 30000;
void AppendGrantRuleStepRows(const String& tableName, RecordImages& rows);
// The pharmacy link's sales of one item, stored as inventory transactions with its text.
inline constexpr char16_t kSamplePharmacyItem[] = u"KVXLYF";
inline constexpr char16_t kSamplePharmacyLinkText[] = u"Kvarnix";
inline constexpr char16_t kSamplePharmacyCustomer[] = u"         500";
void AppendPharmacySalesStepRows(const String& tableName, RecordImages& rows);
// A medicine's stock row with a confirmed order line while the pharmacy link writes item files.
inline constexpr char16_t kSamplePharmacyStockItem[] = u"LYFLAGER";
inline constexpr double kSamplePharmacyStockOnHand = 6;
inline constexpr double kSamplePharmacyStockOrdered = 4;
void AppendPharmacyStockStepRows(const String& tableName, RecordImages& rows);
void AppendStockStepRows(const String& tableName, RecordImages& rows);
// After the stock rows: its posted heads follow the sales step rows' heads.
void AppendSalesHistoryStepRows(const String& tableName, RecordImages& rows);
// Two items without modified stamps (after every other group's items and stock rows): one
// without a stock row and with a cost price with VAT out of step with its cost price (VAT code
// "6", 24 %), one with a stock row of 3 in AP.
inline constexpr char16_t kSampleUnstockedItem[] = u"OSTIMPLUD1";
inline constexpr char16_t kSampleStockedItem[] = u"OSTIMPLUD2";
inline constexpr char16_t kSampleItemTaxCode[] = u"6";
inline constexpr double kSampleUnstockedItemCost = 1000;
inline constexpr double kSampleUnstockedItemStaleCostWTax = 900;
void AppendUnstampedItemStepRows(const String& tableName, RecordImages& rows);
// Goods receipts (their RecordIds): one entered by hand in euros with costs and three cost
// invoices, the first of them booked (its UniqId; the next two follow it), whose stored rate is
// the landed-cost rate worked out by hand; one made from the e-document message with its booked
// cost invoice; a posted one. The company's counter stands at the last fixed number drawn.
inline constexpr int32_t kSampleHandReceipt = 13801;
inline constexpr int32_t kSampleEDocReceipt = 13802;
inline constexpr int32_t kSamplePostedReceipt = 13803;
inline constexpr int32_t kSampleEDocReceiptMessage = 13811;
// Two received messages (their RecordIds), an invoice and a credit note, not yet made into goods
// receipts: the e-document import makes its receipts of them.
inline constexpr int32_t kSampleReceivedInvoiceMessage = 17416;
inline constexpr int32_t kSampleReceivedCreditMessage = 17417;
inline constexpr int32_t kSampleBookedCostInvoice = 13821;
inline constexpr int32_t kSampleEDocCostInvoice = 13831;
inline constexpr int32_t kSampleLastReceiptNumber = 56;
inline constexpr double kSampleHandReceiptCostPriceRate = 180.84;
void AppendGoodsReceiptStepRows(const String& tableName, RecordImages& rows);
// Lines of those receipts: the booked item line of the hand-made one (kSampleBookedReceiptQuantity
// of kSampleReceivedItem, counted in its stock row), its cost and account lines; the posted
// receipt's item line (its SequenceNumber and line fixed number) that received kSampleReceivedSerial.
// Every line's fixed number differs from its SequenceNumber.
inline constexpr char16_t kSampleReceivedItem[] = u"MOTTVARA";
inline constexpr char16_t kSampleReceivedSerialItem[] = u"MOTTRAD";
inline constexpr char16_t kSampleReceivedSerial[] = u"MR-2001";
inline constexpr double kSampleBookedReceiptQuantity = 10;
inline constexpr int32_t kSamplePostedReceiptLine = 1;
inline constexpr int32_t kSamplePostedReceiptLineFixed = 3;
inline constexpr int32_t kSampleBookedReceiptLineFixed = 2;  // the booked line's (SequenceNumber 1)
// The posted line's cost price, the cost its price change recorded and an older change's.
inline constexpr double kSamplePostedLineCost = 125;
inline constexpr double kSamplePostedLineRecordedCost = 100;
inline constexpr double kSamplePostedLineEarlierCost = 80;
void AppendGoodsReceiptLineStepRows(const String& tableName, RecordImages& rows);
// Purchase orders (their RecordIds): an open order whose line 1 is on order for
// kSampleOrderedQuantity of the item in AP (the stock row's quantity on purchase orders) and is
// linked to a sales line (its key; the link's tag is the sales order's number), and whose line 2 is a delivered part; its received part as a posted
// order; a proposition with two lines.
inline constexpr int32_t kSampleOpenOrder = 13701;
inline constexpr int32_t kSamplePostedOrder = 13702;
inline constexpr int32_t kSampleProposition = 13711;
inline constexpr char16_t kSampleOrderedItem[] = u"PONTVARA";
inline constexpr double kSampleOrderedQuantity = 4;
inline constexpr char16_t kSampleOrderSalesLineKey[] = u"13791;1";
inline constexpr int32_t kSampleOrderSalesOrderNumber = 8802;
void AppendPurchaseOrderStepRows(const String& tableName, RecordImages& rows);
// Three bar codes of kSampleStockedItem without modified stamps (after the unstamped items): an
// EAN-13 code, an internal code that is no valid bar code, and the code of a customer's
// warehouse location head (its LOHEADS RecordId), which names it through INWhLocationRecId.
inline constexpr int32_t kSampleEanBarcodeId = 15601;
inline constexpr int32_t kSampleInternalBarcodeId = 15602;
inline constexpr int32_t kSampleLocationBarcodeId = 15603;
inline constexpr int32_t kSampleBarcodeLocationHead = 15611;
inline constexpr char16_t kSampleEanBarcode[] = u"5690000000015";
inline constexpr char16_t kSampleInternalBarcode[] = u"INN-0042";
inline constexpr char16_t kSampleLocationBarcode[] = u"5690000000022";
void AppendBarcodeStepRows(const String& tableName, RecordImages& rows);
// Posted inventory journals (their INPJHEAD RecordIds): a stock movement with a line of the
// serial item (serials 1 and 2) and one of the batch item, a transfer AP -> BR of both (serial 2),
// and an open plating journal (INPLATHE) whose one line (its LineId) keeps an origin-42
// transaction.
inline constexpr int32_t kSampleMovementJournal = 15621;
inline constexpr int32_t kSampleTransferJournal = 15622;
inline constexpr int32_t kSamplePlatingJournal = 15631;
inline constexpr int32_t kSamplePlatingLineId = 15641;
inline constexpr char16_t kSampleJournalSerialItem[] = u"RADVARA";
inline constexpr char16_t kSampleJournalSerial1[] = u"RV-2001";
inline constexpr char16_t kSampleJournalSerial2[] = u"RV-2002";
inline constexpr char16_t kSampleBatchItem[] = u"LOTUVARA";
inline constexpr char16_t kSamplePlatingItem[] = u"HUDVARA";
void AppendInventoryJournalStepRows(const String& tableName, RecordImages& rows);
// An item of a variation group (colour and size) stocked in AP, with variation stock of the
// red large and the blue medium, and a sales-order line of it under a head that does not exist,
// with its back-order variation row of red large; two more batches of kSampleBatchItem. The stock
// row's RecordId is the one the variation stock names.
inline constexpr char16_t kSampleVariationItem[] = u"PEYSA";
inline constexpr int32_t kSampleVariationStockRow = 15751;
inline constexpr char16_t kSampleVariationColour[] = u"RED";
inline constexpr char16_t kSampleVariationSize[] = u"L";
inline constexpr int32_t kSampleOrphanOrderHead = 15711;
void AppendVariationStepRows(const String& tableName, RecordImages& rows);
// An open purchase invoice of 1,000 (its APIHEAD RecordId) of the vendor kSampleMemoVendor in
// the department with an approver, with one line; a payment term beside it.
inline constexpr int32_t kSampleOpenInvoiceHead = 15801;
inline constexpr char16_t kSampleInvoiceDepartment[] = u"D40";
void AppendInvoiceHeadStepRows(const String& tableName, RecordImages& rows);
// A bill produced at sale (kSampleBomNumber, its INBMHEAD RecordId) of the juice from sugar (in
// two batches) and bottles, with two option memos; the fabrication of one run for a sale that
// lies outside the sample (its head id), and the fabrication of two runs of the BOM journal's one
// line (its LineId), which lists the juice and a box of it as final products; a production plan
// (its RecordId) whose one line (its LineId) plans the juice.
inline constexpr char16_t kSampleBomItem[] = u"UPPSAFI";
inline constexpr char16_t kSampleBomSugar[] = u"UPPSYKUR";
inline constexpr char16_t kSampleBomBottle[] = u"UPPFLASKA";
inline constexpr char16_t kSampleBomBox[] = u"UPPKASSI";
inline constexpr char16_t kSampleBomSugarBatch1[] = u"S-2019-01";
inline constexpr char16_t kSampleBomSugarBatch2[] = u"S-2019-02";
inline constexpr char16_t kSampleBomNumber[] = u"UPP-SAFI";
inline constexpr int32_t kSampleBomHead = 16401;
inline constexpr double kSampleBomAmountProduced = 10;
inline constexpr double kSampleBomItemBackOrders = 5;
inline constexpr int32_t kSampleSaleFabrication = 4401;
inline constexpr int32_t kSampleJournalFabrication = 4402;  // the line keeps it as text
inline constexpr double kSampleJournalProduced = 20;
inline constexpr int32_t kSampleBomSaleHead = 16411;
inline constexpr int32_t kSampleBomJournalHead = 16421;
inline constexpr int32_t kSampleBomJournalLineId = 16431;
inline constexpr int32_t kSampleProductionPlanHead = 16441;
inline constexpr int32_t kSampleProductionPlanLineId = 16451;
inline constexpr double kSamplePlanQuantity = 60;
void AppendBillOfMaterialStepRows(const String& tableName, RecordImages& rows);
// The vendor of the received e-documents (its national id and APVEND RecordId): approvers EMP1
// and EMP2, expenses in kSampleInvoiceDepartment, payment term T30. A scanned invoice of it in
// the vendor-invoice pool (its GEFILELI RecordId; AP invoice heads, record 0, file 300),
// unprocessed, with the recognition result SamplePoolDocument() as its custom text.
inline constexpr char16_t kSampleEDocVendor[] = u"5501692829";
inline constexpr int32_t kSampleEDocVendorId = 17401;
// Below the other links, so that theirs keep their ids.
inline constexpr int32_t kSamplePoolLinkId = 580;
const std::string& SamplePoolDocument();
void AppendEDocVendorStepRows(const String& tableName, RecordImages& rows);
// Open purchase invoices beside it (their APIHEAD RecordIds), dated 2024, with lines of every
// line type: a vendor's with three approval levels and a payment line; one from goods receipt
// kSampleInvoiceReceiptNumber with a job and a job-request line; one from UBL message
// kSampleInvoiceUblMessage (processed) with an asset and a vendor line; a credit note countering
// the vendor's posted invoice kSampleCounteredInvoice with customer lines; a credit note without
// a counter-invoice in February 2024, a month closed in the company's period 2024; one in euros
// whose lines fall short of the head, one of them on a closed account.
inline constexpr int32_t kSampleApprovalInvoiceHead = 15802;
inline constexpr int32_t kSampleReceiptInvoiceHead = 15803;
inline constexpr int32_t kSampleUblInvoiceHead = 15804;
inline constexpr int32_t kSampleCounteredCreditNote = 15805;
inline constexpr int32_t kSampleOpenCreditNote = 15806;
inline constexpr int32_t kSampleForeignInvoiceHead = 15807;
inline constexpr int32_t kSampleInvoiceUblMessage = 15821;
inline constexpr int32_t kSampleInvoiceReceiptNumber = 55;
inline constexpr char16_t kSampleCounteredInvoice[] = u"K-15790";
inline constexpr char16_t kSampleApprovalVendor[] = u"SAMTHR";
// The accounts, vendor, approvers, job, period and settings these invoices read.
void AppendInvoiceLedgerStepRows(const String& tableName, RecordImages& rows);
// Two posted prescription invoices (their SOPHPRS RecordIds) of two customers, with stale
// totals, two lines each (items kSamplePrescriptionFeeItem, which has a fee item, and
// kSamplePrescriptionItem), the lines' extended rows and memo, misc rows and a head memo.
inline constexpr int32_t kSamplePrescriptionHeads[] = {25801, 25802};
inline constexpr const char16_t* kSamplePrescriptionCustomers[] = {u"        2581", u"        2582"};
inline constexpr char16_t kSamplePrescriptionFeeItem[] = u"LYFMEDGJALDI";
inline constexpr char16_t kSamplePrescriptionItem[] = u"LYFAN";
void AppendPrescriptionStepRows(const String& tableName, RecordImages& rows);
// A posted sales line of customer 500, sales person JON and warehouse AP in 2019, stamped before
// the steps (sales type 1).
struct SamplePostedSalesLine {
  int32_t headId, sequence;
  const char16_t* item;
  int month, day;
  double quantity, netAmount, netAmountWithTax, discount, costPrice, unitPrice, discountPercent;
};
std::vector<uint8_t> SamplePostedSalesLineRow(const SamplePostedSalesLine& line);
// A second invoice of posted lines over 31 March and 1 April, and the sales totals not built.
void AppendSalesTotalsStepRows(const String& tableName, RecordImages& rows);
// Confirmed-order lines of kSampleConfirmedOrderItem in AP and BR beside lines of other kinds,
// and posted lines of it on three invoices, each line with its extended row under the line's
// fixed number (100 above its sequence); the item's stock rows, its customer item code and the
// lines' sales ledger code.
inline constexpr char16_t kSampleConfirmedOrderItem[] = u"STADFEST";
void AppendConfirmedOrderStepRows(const String& tableName, RecordImages& rows);
void AppendSalesInstallationRows(const String& tableName, RecordImages& rows);
void AppendDocumentInstallationRows(const String& tableName, RecordImages& rows);
void AppendSettingsInstallationRows(const String& tableName, RecordImages& rows);
void AppendBankRuleInstallationRows(const String& tableName, RecordImages& rows);

// The customer with an EAN and no stamps whose address a person follows, and the company the
// sample company names to copy its customers to, which holds that number under another name.
inline constexpr char16_t kSampleEanCustomer[] = u"3";
inline constexpr char16_t kSampleCustomerCopyCompany[] = u"DELTAEPSI";
void AppendCustomerCopyTargetRows(const String& tableName, RecordImages& rows);

// The corrective-action requests of step 284 that carry long texts: an open one (GECAR001) with
// the five texts as memos of misc ids 100..104, and a processed one (GECAR002).
inline constexpr int32_t kCarOpenRequestId = 7601;
inline constexpr int32_t kCarProcessedRequestId = 7602;
inline constexpr int32_t kCarFirstLongTextMisc = 100;
inline constexpr int kCarLongTextCount = 5;

// The texts of the company's health-insurance settings and of open sales head 1's information,
// as the suite's other programs write them.
const std::string& SampleHealthInsuranceSettings();
const std::string& SampleInvoiceSIInformation();
// PERSISTENT: the misc id of a sales head's health-insurance information; the first posted
// prescription head carries SampleInvoiceSIInformation() under it too.
inline constexpr int32_t kSampleHeadSIInformationMemo = 304;

// The property-tax assessment 2024001 (its GLFASTAL RecordId) and its five raw files, kept as
// blobs of that row: id string and bytes.
struct PropertyTaxRawFile {
  String idString;
  std::string bytes;
};
const std::vector<PropertyTaxRawFile>& SamplePropertyTaxRawFiles();
int32_t SamplePropertyTaxAssessmentId();

// A memo page (page 0 unless given) as the old releases kept it, the text after the fixed part
// of the record.
std::vector<uint8_t> OldMemoPage(int32_t tableId, int32_t recordId, int32_t miscId,
                                 const std::string& text, int32_t pageId = 0);

// The settled group of vendor transactions: the payment and the two invoices it settles under
// settlement id kSampleSettledId in group kSampleSettleGroup.
inline constexpr int32_t kSamplePaymentId = 9101;
inline constexpr int32_t kSampleWholeInvoiceId = 9102;
inline constexpr int32_t kSamplePartInvoiceId = 9103;
inline constexpr int32_t kSampleSettledId = 9301;
inline constexpr int32_t kSampleSettleGroup = 9401;

// A customer's entries (record ids), their two balance rows (the same ids) and a claim on the
// last entry with two lines.
inline constexpr char16_t kSampleBalanceCustomer[] = u"       SALDO";
inline constexpr int32_t kSampleBalanceEntryIds[] = {9501, 9502, 9503};
inline constexpr int32_t kSampleBalanceClaimId = 9521;

// The register's system payment types (record ids kSampleCreditCardMode and the next) and the
// card authorisation of open sales head 1 with a receipt page.
inline constexpr int32_t kSampleCreditCardMode = 9201;
inline constexpr int32_t kSampleAuthorisation = 9211;
// A delivered backorder head (its record id and number) with two lines.
inline constexpr int32_t kSampleDeliveredBackorder = 9221;
inline constexpr int32_t kSampleDeliveredBackorderNumber = 8801;

// A GECTRLN and a GECTRLS row.
std::vector<uint8_t> ControlNumberRow(const String& key, int32_t number);
std::vector<uint8_t> ControlStringRow(const String& key, const String& text);

}  // namespace brennic::sample
