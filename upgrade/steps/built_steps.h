// The procedures of the steps this build has, one file per group of steps; the step table
// (step_table.cpp) names them.
#pragma once

#include "upgrade/steps/step_catalogue.h"

namespace brennic {

// Settings and service endpoints (settings_steps.cpp, service_endpoint_steps.cpp).
void Step265PayslipPublishing(TStepContext& context);
void Step270OnlineBanking(TStepContext& context);
void Step311VatReturnService(TStepContext& context);
void Step342BookingIndex(TStepContext& context);
void Step361WithholdingService(TStepContext& context);
void Step409JournalLineDescriptions(TStepContext& context);
void Step481DataReturnService(TStepContext& context);
void Step499PackagingTableOnThreadDatabase(TStepContext& context);
void Step504PackagingTable(TStepContext& context);

// Table contents (tax_form_file_step.cpp, payroll_module_step.cpp, member_journal_step.cpp,
// country_step.cpp).
void Step391TaxFormFile(TStepContext& context);
void Step496PayrollModules(TStepContext& context);
void Step501MemberJournals(TStepContext& context);
void Step503Kosovo(TStepContext& context);

// The update report files (update_report_step.cpp).
void Step486UpdateReports(TStepContext& context);

// Stored passwords (password_steps.cpp) and the system certificate (certificate_step.cpp).
void Step467UserPasswords(TStepContext& context);
void Step468EmailPasswords(TStepContext& context);
void Step502CollectionAgencyPasswords(TStepContext& context);
void Step500SystemCertificate(TStepContext& context);

// Users and per-user settings (user_steps.cpp), serial numbers (serial_number_steps.cpp), the
// year 2018 (period_step.cpp) and the order-status groups (order_status_groups_step.cpp).
void Step389Year2018(TStepContext& context);
void Step416UsersAndSerialNumbers(TStepContext& context);
void Step416UserMailSettings(TStepContext& context);
void Step416SerialInvoices(TStepContext& context);
void Step435WarrantyEnds(TStepContext& context);
void Step461UserColours(TStepContext& context);
void Step470RemoteDesktopClose(TStepContext& context);
void Step476OrderStatusGroups(TStepContext& context);

// The EDI error codes (edi_code_step.cpp) and the orphan sales-order lines
// (sales_order_lines_step.cpp).
void Step410OrphanSalesOrderLines(TStepContext& context);
void Step469EdiCodes(TStepContext& context);

// Ledger, banking, VAT and payables: bank account numbers become record ids
// (bank_account_id_steps.cpp).
void Step254DonationFunds(TStepContext& context);
void Step293BankServices(TStepContext& context);
void Step378BankStatements(TStepContext& context);
// The VAT rates of 2015 (vat_2015_step.cpp) and the bank transaction mappings
// (bank_mapping_step.cpp).
void Step300Vat2015(TStepContext& context);
void Step460BankTransactionMappings(TStepContext& context);
// The ledger postings of AP invoices (payables_postings_step.cpp).
void Step475PayablesPostings(TStepContext& context);
// The approval levels of AP invoices (ap_approval_step.cpp).
void Step488ApApprovals(TStepContext& context);

// Retired fields moved into their successors (field_move_steps.cpp), the UBL file names
// (ubl_file_name_step.cpp) and the AP line mappings (line_mapping_step.cpp).
void Step284CarSupplierInvoices(TStepContext& context);
void Step294UblFileNames(TStepContext& context);
void Step305AssetSerialNumbers(TStepContext& context);
void Step306PaymentBatchNumbers(TStepContext& context);
void Step315AccountingCosts(TStepContext& context);
void Step337LineMappingDestinations(TStepContext& context);
// Ships, time clock, grants and event bookings (ship_step.cpp, time_clock_step.cpp,
// grant_tax_base_step.cpp, booking_index_step.cpp).
void Step286BookingIndex(TStepContext& context);
void Step362GrantTaxBases(TStepContext& context);
void Step395TimeClockStamps(TStepContext& context);
void Step477Ships(TStepContext& context);
// Sales and stock figures: the serial-number transfer statuses (serial_number_steps.cpp), the
// undispatched order quantities (undispatched_orders_step.cpp), the sales totals
// (sales_totals_steps.cpp).
void Step344TransferStatuses(TStepContext& context);
void Step353UndispatchedOrderQuantities(TStepContext& context);
void Step252PharmacyLinkSalesTotals(TStepContext& context);
void Step438SwitchesAndSalesTotals(TStepContext& context);
// Attachment memos that become file links (attachment_link_steps.cpp), the missing modified-time
// stamps (modified_stamp_step.cpp) and the memos of project journal lines (project_memo_step.cpp).
void Step434SalesAttachments(TStepContext& context);
void Step436ApInvoiceAttachments(TStepContext& context);
void Step437ModifiedStamps(TStepContext& context);
void Step480ProjectLineMemos(TStepContext& context);
// The totals of the posted prescription heads (prescription_step.cpp) and the action templates
// built from the menu files (action_template_step.cpp; steps 462 and 493).
void Step258PrescriptionTotals(TStepContext& context);
void StepActionTemplatesFromMenus(TStepContext& context);

}  // namespace brennic
