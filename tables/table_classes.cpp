/*
 * Fills the registry through which table objects are created by class name or table id. Helpers
 * for the kernel, the settings and several modules register their groups first, and a long local
 * array then adds the remaining classes one by one in the order listed. That order carries meaning
 * where two classes give the same table id, because the id is to name the one registered later.
 * Callers come in through the once-only function at the end, which keeps the fill from running
 * twice.
 */
#include "tables/table_classes.h"

#include <mutex>

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_tt_phone_log.h"
#include "records/base_tables/settings_base_tables.h"
#include "tables/ar_ap_table_classes.h"
#include "tables/ar/ar_document_table_classes.h"
#include "tables/do/donation_table_classes.h"
#include "tables/least_table_classes.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/control_values_table.h"
#include "tables/ge/deposit_table_classes.h"
#include "tables/so/sales_journal_table_classes.h"
#include "tables/so/sales_budget_tables.h"
#include "tables/in/customs_table_classes.h"
#include "tables/so/sales_money_table_classes.h"
#include "tables/ge/small_general_table_classes.h"
#include "tables/ge/ge_event_log_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/person_table.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/ge/users_control_values_table.h"
// The tables of the repairs before the steps.
#include "records/base_tables/account_period_base_table.h"
#include "records/base_tables/users_base_table.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/farm_link_tables.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/bank_transaction_tables.h"
#include "tables/gl/property_tax/property_tax_tables.h"
#include "tables/pr/pr_year_table.h"
#include "tables/system/record_definition_tables.h"
#include "tables/system/users_table.h"
#include "tables/or/bank_transfer_tables.h"
#include "tables/or/grant_rule_tables.h"
#include "tables/or/grant_table.h"
#include "tables/or/posted_journal_tables.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/journal_rule_tables.h"
#include "tables/pr/payroll_tables.h"
#include "tables/pr/collector_tables.h"
#include "tables/pr/employee_fund_links.h"
#include "tables/pr/opening_balance_tables.h"
#include "tables/pr/pay_settings_tables.h"
#include "tables/pr/pension_union_tables.h"
#include "tables/pr/tax_card_tables.h"
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/catch_landing_tables.h"
#include "tables/pr/catch_table.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_prepayment_table.h"
#include "tables/pr/fishermen_rank_tables.h"
#include "tables/pr/fishing_trip_cost_table.h"
#include "tables/system/country_table.h"
// The number series.
#include "tables/ge/number_series_table.h"
// The system and common tables: registers, messages, printers, holidays and languages.
#include "records/base_tables/register_base_tables.h"
#include "tables/ge/ge_comp_table.h"
#include "tables/system/holidays_table.h"
#include "tables/system/language_tables.h"
#include "tables/system/message_tables.h"
#include "tables/system/system_printers_table.h"
// The shared code tables: code lists, customs codes and permits, depreciation groups and ships.
#include "records/base_tables/customs_base_tables.h"
#include "tables/system/code_list_tables.h"
#include "tables/system/customs_code_tables.h"
#include "tables/system/depreciation_group_tables.h"
// The currency, country, bank and register tables.
#include "tables/or/imported_remittance_tables.h"
#include "tables/or/me_tables.h"
#include "tables/system/bank_transfer_setup_table.h"
#include "tables/system/currency_tables.h"
#include "tables/system/register_tables.h"
// Module tables the company services reach before their modules are built.
#include "tables/ap/vendor_lookup_table.h"
#include "tables/ap/vendor_table.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/ar/customer_number_links_table.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/employee_table.h"
#include "tables/ge/forms_table.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/in/items_table.h"
#include "tables/in/plating_journal_tables.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/in/mix_and_match_tables.h"
#include "tables/in/price_rule_tables.h"
#include "tables/in/sales_side_tables.h"
#include "tables/so/veinsp_table.h"
#include "tables/so/small_sales_tables.h"
#include "tables/so/vehicle_check_tables.h"
#include "tables/so/vehicle_tables.h"
// Default records, tokens, menus and OAuth client settings.
#include "tables/ge/currency_link_table.h"
#include "tables/ge/default_rec_tables.h"
#include "tables/ge/reason_and_job_title_tables.h"
#include "tables/ge/web_address_table.h"
#include "tables/system/default_rec_tables.h"
#include "tables/system/tokens_table.h"
#include "tables/system/vq_menus_table.h"
#include "tables/ge/oauth_settings_table.h"
// Certificates and outside-database connections.
#include "tables/ge/cert_table.h"
#include "tables/ge/db_connection_tables.h"
// Departments, barcodes, data versions, digests and change times.
#include "tables/ge/dim1_tables.h"
#include "tables/ge/dim2_table.h"
#include "tables/ge/versions_table.h"
#include "tables/ge/digest_tables.h"
#include "tables/in/barcode_tables.h"
// The companies, company groups and membership companies, and the company tables they read.
#include "records/companies/company_group_tables.h"
#include "records/companies/company_tables.h"
#include "tables/ge/communication_code_tables.h"
#include "tables/ge/company_extra_table.h"
#include "tables/ge/group_head_table.h"
// Serial numbers and variations of line tables, and the stock rows they read.
#include "tables/in/serial_number_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/in/period_totals_table.h"
#include "tables/in/variation_trans_table.h"
// The menus' content, the shared reports and memos.
#include "tables/system/action_tables.h"
#include "tables/system/memo_tables.h"
#include "tables/system/report_tables.h"
// The user companies, user groups, rights and API keys.
#include "tables/system/user_tables.h"
// The lookup lists, task jobs and table utilities of the company database.
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_code_tables.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/cr/crm_sample_head_table.h"
#include "tables/cr/crm_sample_line_table.h"
#include "tables/em/booking_schedule_tables.h"
#include "tables/em/course_tables.h"
#include "tables/em/reservation_tables.h"
#include "tables/em/resource_period_tables.h"
#include "tables/em/waiting_list_table.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/change_history_tables.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/ge_report_tables.h"
#include "tables/ge/message_store_tables.h"
#include "tables/ge/reminders_table.h"
#include "tables/ge/date_texts_table.h"
#include "tables/ge/table_property_table.h"
#include "tables/ge/task_tables.h"
#include "tables/or/member_application_group_table.h"
#include "tables/or/application_group_tables.h"
#include "tables/or/election_tables.h"
#include "tables/or/meeting_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_line_variants.h"
#include "tables/so/so_extended_lines.h"
#include "tables/so/so_misc_table.h"
// logins, registers and printers
#include "records/logins/login_tables.h"
#include "tables/ge/action_logg_table.h"
#include "tables/so/register_tables.h"
// Record and person links, UBL messages, service numbers and subscriptions.
#include "tables/ar/delivery_tables.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/ar/doctor_table.h"
#include "tables/ar/vehicle_table.h"
#include "tables/ar/receivables_code_tables.h"
#include "tables/ar/down_payment_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/ge/request_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "tables/ge/user_notification_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/in/currency_price_table.h"
#include "tables/in/item_link_tables.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/or/me_group_line_tables.h"
#include "tables/pr/qov_dim3_table.h"
#include "tables/pr/ski_dim3_table.h"

// The tables of the company's small queries and of the computers' warehouses.
#include "tables/ge/calendar_type_table.h"
#include "tables/ge/card_types_table.h"
#include "tables/ge/consolidation_companies_table.h"
#include "tables/ge/consolidation_company_list_table.h"
#include "tables/ge/consolidation_import_tables.h"
#include "tables/ge/consolidation_setup_table.h"
#include "tables/ge/saldo_head_table.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/batch_stock_table.h"
#include "tables/in/computers_in_warehouse_table.h"
#include "tables/in/bom_final_product_table.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/production_plan_tables.h"
#include "tables/in/customer_items_table.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/group_head_table.h"
#include "tables/or/application_subgroup_line_table.h"
#include "tables/or/group_line_table.h"
#include "tables/or/group_link_table.h"
#include "tables/or/course_table.h"
#include "tables/or/course_tables.h"
#include "tables/or/course_weight_table.h"
#include "tables/or/fee_head_tables.h"
#include "tables/or/fee_transaction_tables.h"
#include "tables/or/lottery_tables.h"
#include "tables/or/mem_education_table.h"
#include "tables/or/career_tables.h"
#include "tables/or/fund_amount_setup_tables.h"
#include "tables/or/member_movement_tables.h"
#include "tables/or/member_table.h"
#include "tables/or/membership_tables.h"
#include "tables/or/fund_code_tables.h"
#include "tables/or/fund_table.h"
#include "tables/or/tax_card_tables.h"
// The user companies, user groups, rights and API keys.
#include "tables/ge/file_link_tables.h"
#include "tables/ge/image_link_table.h"
// The variation registers the company database adds values to.
#include "tables/in/variation_group_table.h"
#include "tables/in/variation_tables.h"
// The smaller general tables.
#include "tables/ge/general_tables.h"
#include "tables/ge/rule_and_group_tables.h"
#include "tables/ge/budget_register_tables.h"
// The ledger, bank, VAT and payables tables of the migration steps.
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ar/bank_service_table.h"
#include "tables/ge/tax_code_tables.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/gl/input_scheme_tables.h"
#include "tables/gl/journal_buffer_tables.h"
#include "tables/gl/journal_head_table.h"
#include "tables/gl/journal_text_table.h"
// The posted journals, the journal-line extensions and the GL transactions.
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/gl_transactions.h"
#include "tables/gl/ledger_code_tables.h"
#include "tables/gl/municipal_tables.h"
#include "tables/gl/vat_tables.h"
#include "tables/gl/journal_line_table.h"
#include "tables/do/do_fund_table.h"
// The retired-field moves of the migration steps and the AP line mappings.
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/fa/fixed_asset_tables.h"
#include "tables/fa/fixed_assets_table.h"
#include "tables/ge/car_system_items_tables.h"
#include "tables/ge/payment_batch_line_link_table.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/or/grant_payment_lines.h"
#include "tables/or/grant_payment_tables.h"
#include "tables/pr/bank_transfer_tables.h"
#include "tables/pr/deduction_table.h"
#include "tables/pr/employee_subtraction_table.h"
#include "tables/pr/pay_run_tables.h"
#include "tables/pr/pay_slip_tables.h"
#include "tables/pr/payroll_entry_tables.h"
#include "tables/pr/payroll_journal_tables.h"
#include "tables/pr/salary_statement_tables.h"
#include "tables/pr/small_payroll_registers.h"
#include "tables/pr/other_pay_code_table.h"
#include "tables/pr/pay_code_tables.h"
#include "tables/pr/pay_table_tables.h"
#include "tables/pr/payment_code_account_table.h"
// The time clock's stamps and the event bookings the migration steps walk.
#include "tables/ge/edi_log_out_table.h"
#include "tables/ge/employee_contact_table.h"
#include "tables/ge/time_clock_tables.h"
#include "tables/em/booking_index.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_tables.h"
#include "tables/em/em_code_tables.h"
#include "tables/em/event_invoice_tables.h"
#include "tables/em/hotel_memo_page_types.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/em/event_price_table.h"
#include "tables/em/participants_table.h"
#include "tables/em/resource_group_tables.h"
// The sales totals.
#include "tables/so/so_totals_table.h"
#include "tables/so/sales_balance_table.h"
#include "tables/so/payment_mode_table.h"
#include "tables/so/payment_authorisation_table.h"
#include "tables/so/payment_tables.h"
// The project journal lines of the attachment and memo steps.
#include "tables/pj/code_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/purchasing_code_tables.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "tables/po/proposition_tables.h"
#include "tables/pj/estimate_quotation_tables.h"
#include "tables/pj/job_link_tables.h"
#include "tables/pj/job_table.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/job_posting_tables.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/resource_schedule_tables.h"
#include "tables/pj/phase_task_tables.h"
#include "tables/pj/project_transaction_tables.h"
// The posted prescription heads and lines.
#include "tables/so/prescription_tables.h"
// The blob store's company memo tables.
#include "tables/ge/ge_memo_tables.h"

namespace brennic {
// Does the whole fill without a guard of its own, so it is meant to run through
// EnsureTableClassesRegistered. To add a table class, include its header above and add an entry
// with its name, id and factory. The name is the class name with an underscore in front, as in
// "_TTableUsers" for TTableUsers, and has to agree with what the class returns from ClassName.
void RegisterTableClasses() {
  // The kernel's classes go in before those of the modules, and the array below comes after all
  // the helpers. Keep that order: where an id is registered more than once, the position decides
  // which class it names.
  RegisterKernelTableClasses();
  RegisterSettingsBaseTableClasses();
  // From here each call registers one group of module classes. The array below also holds classes
  // of receivables, payables, sales and other modules, so a module's classes can be split between
  // a helper and the array. Look in both places before adding a class or deciding that it is not
  // registered.
  RegisterARAPTableClasses();
  RegisterARDocumentTableClasses();
  RegisterLeastTableClasses();
  RegisterPurchasingCodeTableClasses();
  RegisterPurchaseJournalTableClasses();
  RegisterDepositTableClasses();
  RegisterSalesMoneyTableClasses();
  RegisterSalesJournalTableClasses();
  RegisterSalesBudgetTableClasses();
  RegisterCustomsDeclarationTableClasses();
  RegisterSmallGeneralTableClasses();
  RegisterDonationTableClasses();
  RegisterPropertyTaxTableClasses();
  // Each entry holds the class name, the table id and a NewTable factory for the class. Id 0 means
  // that the class claims no table id: base classes such as TBaseTableUsers, read-only views such
  // as TTableSoHeadLookup, and TTableORMember, whose rows belong to the customer file. Two ids
  // stand twice: IDTABLEAPVENDORS for the vendor view and the full vendor class, and
  // IDTABLEGLINPUTSCHEMESHEADS for TTableGLInputSchemeSHeads and TTableGLRecordBreakdownHead. Do
  // not sort the list or move the entries of such a pair past each other.
  const TableClassInfo classes[] = {
      {u"_TTableGeControlNumbers", IDTABLEGECONTROLNUMBERS, &NewTable<TTableGeControlNumbers>},
      {u"_TTableGeControlStrings", IDTABLEGECONTROLSTRINGS, &NewTable<TTableGeControlStrings>},
      {u"_TTableGeUsersControlValues", IDTABLEGEUSERSCONTROLVALUES,
       &NewTable<TTableGeUsersControlValues>},
      {u"_TTableControlValues", IDTABLECONTROLVALUES, &NewTable<TTableControlValues>},
      // The tables of the repairs before the steps.
      {u"_TBaseTableUsers", 0, &NewTable<TBaseTableUsers>},
      {u"_TBaseTableGeAccountPeriod", 0, &NewTable<TBaseTableGeAccountPeriod>},
      {u"_TTableUsers", IDTABLEUSERS, &NewTable<TTableUsers>},
      {u"_TTableWebsites", IDTABLEWEBSITES, &NewTable<TTableWebsites>},
      {u"_TTableStadgreidsluforsendur", IDTABLESTADGREIDSLUFORSENDUR,
       &NewTable<TTableStadgreidsluforsendur>},
      {u"_TTableCustomPackagingReference", IDTABLECUSTOMPACKAGINGREFERENCE,
       &NewTable<TTableCustomPackagingReference>},
      {u"_TTableGeAccountPeriod", IDTABLEGEACCOUNTPERIODS, &NewTable<TTableGeAccountPeriod>},
      {u"_TTablePrYear", IDTABLEPRYEAR, &NewTable<TTablePrYear>},
      {u"_TTablePrOtherPaymentCode", IDTABLEPROTHERPAYMENTCODES,
       &NewTable<TTablePrOtherPaymentCode>},
      {u"_TTablevqFennorIDRLinks", IDITABLEVQFRSKLINKS, &NewTable<TTablevqFennorIDRLinks>},
      {u"_TTablevqFennorIDALinks", IDITABLEVQFACCOUNTLINKS, &NewTable<TTablevqFennorIDALinks>},
      // The event log and what the database cache reads.
      {u"_TTableGEMemo", IDTABLEGEMEMO, &NewTable<TTableGEMemo>},
      {u"_TTableGeEventLog", IDTABLEGEEVENTLOG, &NewTable<TTableGeEventLog>},
      {u"_TTableGeGroups", IDTABLEGEGROUPS, &NewTable<TTableGeGroups>},
      {u"_TTableGePerson", IDTABLEGEPERSON, &NewTable<TTableGePerson>},
      {u"_TTableEMResource", IDTABLEEMRESOURCE, &NewTable<TTableEMResource>},
      {u"_TTableEMResourceGroup", IDTABLEEMRESOURCEGROUP, &NewTable<TTableEMResourceGroup>},
      {u"_TTableEMResourceBookingPeriods", IDTABLEEMRESOURCEBOOKINGPERIODS,
       &NewTable<TTableEMResourceBookingPeriods>},
      // Read or converted by the migration steps.
      {u"_TTablePrFishingTrips", IDTABLEPRFISHINGTRIPS, &NewTable<TTablePrFishingTrips>},
      {u"_TTablePrKauptrygging", IDTABLEPRKAUPTRYGGING, &NewTable<TTablePrKauptrygging>},
      {u"_TTablePrCollectorEntity", IDTABLEPRCOLLECTORENTITY, &NewTable<TTablePrCollectorEntity>},
      {u"_TTablePrCollectorPensionLabour", IDTABLEPRCOLLECTORPENSIONLABOUR,
       &NewTable<TTablePrCollectorPensionLabour>},
      {u"_TTablePrPensionFundHead", IDTABLEPRPENSIONFUNDHEAD, &NewTable<TTablePrPensionFundHead>},
      {u"_TTablePrPensionFundLine", IDTABLEPRPENSIONFUNDLINE, &NewTable<TTablePrPensionFundLine>},
      {u"_TTablePrLabourUnionHead", IDTABLEPRLABOURUNIONHEAD, &NewTable<TTablePrLabourUnionHead>},
      {u"_TTablePrLabourUnionLine", IDTABLEPRLABOURUNIONLINE, &NewTable<TTablePrLabourUnionLine>},
      {u"_TTablePrEmployeePensionFunds", IDTABLEPREMPLOYEEPENSIONFUND,
       &NewTable<TTablePrEmployeePensionFunds>},
      {u"_TTablePrEmployeeLabourUnions", IDTABLEPREMPLOYEELABOURUNION,
       &NewTable<TTablePrEmployeeLabourUnions>},
      {u"_TTablePrSkattkort", IDTABLEPRSKATTKORT, &NewTable<TTablePrSkattkort>},
      {u"_TTablePrSkattkortMaka", IDTABLEPRSKATTKORTMAKA, &NewTable<TTablePrSkattkortMaka>},
      {u"_TTablePrUppsafnadSkattkort", IDTABLEPRUPPSAFNADSKATTKORT,
       &NewTable<TTablePrUppsafnadSkattkort>},
      {u"_TTablePrEmployeeTax", IDTABLEPREMPLOYEETAX, &NewTable<TTablePrEmployeeTax>},
      {u"_TTablePrEftiragreiddirSkattar", IDTABLEPREFTIRAGREIDDIRSKATTAR,
       &NewTable<TTablePrEftiragreiddirSkattar>},
      {u"_TTablePrMedlag", IDTABLEPREMPLOYEEMEDLAG, &NewTable<TTablePrMedlag>},
      {u"_TTablePrFixedPaymentCodes", IDTABLEPRFIXEDPAYMENTCODES,
       &NewTable<TTablePrFixedPaymentCodes>},
      {u"_TTablePrEmployeeWorkPeriod", IDTABLEPREMPLOYEEWORKPERIOD,
       &NewTable<TTablePrEmployeeWorkPeriod>},
      {u"_TTablePrEmployeeAbsence", IDTABLEPREMPLOYEEABSENCE, &NewTable<TTablePrEmployeeAbsence>},
      {u"_TTablePrEstimatedSalaries", IDTABLEPRESTIMATEDSALARIES,
       &NewTable<TTablePrEstimatedSalaries>},
      {u"_TTablePrOpeningSaldoHead", IDTABLEPROPENINGSALDOHEAD,
       &NewTable<TTablePrOpeningSaldoHead>},
      {u"_TTablePrOpeningSaldoLine", IDTABLEPROPENINGSALDOLINE,
       &NewTable<TTablePrOpeningSaldoLine>},
      {u"_TTablePrOpeningSaldoTrgjald", IDTABLEPROPENINGSALDOTRGJALD,
       &NewTable<TTablePrOpeningSaldoTrgjald>},
      {u"_TTablePrOpeningSaldoLeave", IDTABLEPROPENINGSALDOLEAVE,
       &NewTable<TTablePrOpeningSaldoLeave>},
      {u"_TTablePrOpeningSaldoOther", IDTABLEPROPENINGSALDOOTHER,
       &NewTable<TTablePrOpeningSaldoOther>},
      {u"_TTableORPostedJournalHead", IDTABLEORPOSTEDJOURNALHEAD,
       &NewTable<TTableORPostedJournalHead>},
      {u"_TTableORPostedJournalLine", IDTABLEORPOSTEDJOURNALLINE,
       &NewTable<TTableORPostedJournalLine>},
      {u"_TTableORJournalHead", IDTABLEORJOURNALHEAD, &NewTable<TTableORJournalHead>},
      {u"_TTableORJournalLine", IDTABLEORJOURNALLINE, &NewTable<TTableORJournalLine>},
      {u"_TTableORJournalCalcRules", IDTABLEORJOURNALCALCRULES,
       &NewTable<TTableORJournalCalcRules>},
      {u"_TTableORSALMappings", IDTABLEORSALMAPPINGS, &NewTable<TTableORSALMappings>},
      {u"_TTableORMonthsPayed", IDTABLEORMONTHSPAYED, &NewTable<TTableORMonthsPayed>},
      {u"_TTableORGrant", IDTABLEORGRANT, &NewTable<TTableORGrant>},
      {u"_TBaseTableCountry", 0, &NewTable<TBaseTableCountry>},
      {u"_TTableCountry", IDTABLECOUNTRY, &NewTable<TTableCountry>},
      // The number series.
      {u"_TTableGeNumbers", IDTABLEGENUMBERS, &NewTable<TTableGeNumbers>},
      // The system and common tables: registers, messages, printers, holidays and languages.
      {u"_TBaseTableBankJournal", 0, &NewTable<TBaseTableBankJournal>},
      {u"_TBaseTableBATransSetup", 0, &NewTable<TBaseTableBATransSetup>},
      {u"_TBaseTableIstarf95", 0, &NewTable<TBaseTableIstarf95>},
      {u"_TBaseTableLifeyrissjodir", 0, &NewTable<TBaseTableLifeyrissjodir>},
      {u"_TBaseTableStettarfelog", 0, &NewTable<TBaseTableStettarfelog>},
      {u"_TBaseTablePostCodes", 0, &NewTable<TBaseTablePostCodes>},
      {u"_TBaseTableUserCompany", 0, &NewTable<TBaseTableUserCompany>},
      {u"_TBaseTableWSSOAPMessageHead", 0, &NewTable<TBaseTableWSSOAPMessageHead>},
      {u"_TBaseTableWSSOAPMessageLine", 0, &NewTable<TBaseTableWSSOAPMessageLine>},
      {u"_TBaseTableSupportedLanguages", 0, &NewTable<TBaseTableSupportedLanguages>},
      {u"_TBaseTableSupportedCountries", 0, &NewTable<TBaseTableSupportedCountries>},
      {u"_TBaseTableSALCodes", 0, &NewTable<TBaseTableSALCodes>},
      {u"_TTableWSSOAPMessageHead", IDTABLEWSSOAPMESSAGEHEAD, &NewTable<TTableWSSOAPMessageHead>},
      {u"_TTableWSSOAPMessageLine", IDTABLEWSSOAPMESSAGELINE, &NewTable<TTableWSSOAPMessageLine>},
      {u"_TTableUBLConstant", IDTABLEUBLCONSTANTS, &NewTable<TTableUBLConstant>},
      {u"_TTableUBLHeads", IDTABLEUBLHEADS, &NewTable<TTableUBLHeads>},
      {u"_TTableUBLTransaction", IDTABLEUBLTRANSACTIONS, &NewTable<TTableUBLTransaction>},
      {u"_TTableSystemSheets", IDTABLESYSTEMSHEETS, &NewTable<TTableSystemSheets>},
      {u"_TTableSystemText", IDTABLESYSTEMTEXTS, &NewTable<TTableSystemText>},
      {u"_TTableSystemPrinters", IDTABLESYSTEMPRINTERS, &NewTable<TTableSystemPrinters>},
      {u"_TTableHoliDays", IDTABLEHOLIDAYS, &NewTable<TTableHoliDays>},
      {u"_TTableLanguage", IDTABLELANGUAGE, &NewTable<TTableLanguage>},
      {u"_TTableSupportedLanguages", IDTABLESUPPORTEDLANGUAGES,
       &NewTable<TTableSupportedLanguages>},
      {u"_TTableSupportedCountries", IDTABLESUPPORTEDCOUNTRIES,
       &NewTable<TTableSupportedCountries>},
      {u"_TTableGeComp", IDTABLEGECOMPANY, &NewTable<TTableGeComp>},
      // The shared code tables: code lists, customs codes and permits, depreciation groups and
      // ships.
      {u"_TTableBaseCustMisc", 0, &NewTable<TTableBaseCustMisc>},
      {u"_TTableBaseCustCode", 0, &NewTable<TTableBaseCustCode>},
      {u"_TTableBaseLeyfi", 0, &NewTable<TTableBaseLeyfi>},
      {u"_TTableIstarf95", IDTABLEISTARF95, &NewTable<TTableIstarf95>},
      {u"_TTableIsat95", IDTABLEISAT95, &NewTable<TTableIsat95>},
      {u"_TTableIsat2008", IDTABLEISAT2008, &NewTable<TTableIsat2008>},
      {u"_TTableIsced", IDTABLEISCED, &NewTable<TTableIsced>},
      {u"_TTableTitle", IDTABLETITLES, &NewTable<TTableTitle>},
      {u"_TTableLifeyrissjodir", IDTABLELIFEYRISSJODIR, &NewTable<TTableLifeyrissjodir>},
      {u"_TTableStettarfelog", IDTABLESTETTARFELOG, &NewTable<TTableStettarfelog>},
      {u"_TTableSalCodes", IDTABLESALCODES, &NewTable<TTableSalCodes>},
      {u"_TTableRSK104", IDTABLERSK104CODES, &NewTable<TTableRSK104>},
      {u"_TTableRSK408", IDTABLERSK408CODES, &NewTable<TTableRSK408>},
      {u"_TTableLandingHarbours", IDTABLELANDINGHARBOURS, &NewTable<TTableLandingHarbours>},
      {u"_TTableLandingGroups", IDTABLELANDINGGROUPS, &NewTable<TTableLandingGroups>},
      {u"_TTableFishTypes", IDTABLEFISHTYPES, &NewTable<TTableFishTypes>},
      {u"_TTableFishingMethods", IDTABLEFISHINGMETHODS, &NewTable<TTableFishingMethods>},
      {u"_TTableShips", IDTABLESHIPS, &NewTable<TTableShips>},
      {u"_TTableCustCode", IDTABLECUSTCODES, &NewTable<TTableCustCode>},
      {u"_TTableCustMisc", IDTABLECUSTMISC, &NewTable<TTableCustMisc>},
      {u"_TTableCustomExportCodes", IDTABLECUSTOMEXPORTCODES, &NewTable<TTableCustomExportCodes>},
      {u"_TTableCustomExportMisc", IDTABLECUSTOMEXPORTMISC, &NewTable<TTableCustomExportMisc>},
      {u"_TTableLeyfi", IDTABLELEYFI, &NewTable<TTableLeyfi>},
      {u"_TTableExportLeyfi", IDTABLEEXPORTLEYFI, &NewTable<TTableExportLeyfi>},
      {u"_TTableCustomsProcedure", IDTABLECUSTOMSPROCEDURE, &NewTable<TTableCustomsProcedure>},
      {u"_TTableCustomsClearance", IDTABLECUSTOMSCLEARANCE, &NewTable<TTableCustomsClearance>},
      {u"_TTableCustomCodeCategories", IDTABLECUSTOMCODECATEGORIES,
       &NewTable<TTableCustomCodeCategories>},
      {u"_TTableCustomsStorage", IDTABLECUSTOMSTORAGE, &NewTable<TTableCustomsStorage>},
      {u"_TTableCustomPackaging", IDTABLECUSTOMPACKAGING, &NewTable<TTableCustomPackaging>},
      {u"_TTableAfgreidslumatar", IDTABLEAFGREIDSLUMATAR, &NewTable<TTableAfgreidslumatar>},
      {u"_TTableBonn", IDTABLEBONN, &NewTable<TTableBonn>},
      {u"_TTableVYLyklar", IDTABLEVYLYKLAR, &NewTable<TTableVYLyklar>},
      {u"_TTableGreidslumatar", IDTABLEGREIDSLUMATAR, &NewTable<TTableGreidslumatar>},
      {u"_TTableTolltaxti", IDTABLETOLLTAXTAR, &NewTable<TTableTolltaxti>},
      {u"_TTableTollafgreidslustadir", IDTABLETOLLAFGREIDSLUSTADIR,
       &NewTable<TTableTollafgreidslustadir>},
      {u"_TTableEDIVillukodar", IDTABLEEDIVILLUKODAR, &NewTable<TTableEDIVillukodar>},
      {u"_TTableSkjalakodar", IDTABLESKJALAKODAR, &NewTable<TTableSkjalakodar>},
      {u"_TTableAdflutningsgjald", IDTABLEADFLUTNINGSGJOLD, &NewTable<TTableAdflutningsgjald>},
      {u"_TTableLandNumber", IDTABLELANDNUMBER, &NewTable<TTableLandNumber>},
      {u"_TTableFarmNumber", IDTABLEFARMNUMBER, &NewTable<TTableFarmNumber>},
      {u"_TTableDepreciationGroups", IDTABLEDEPRECIATIONGROUPS,
       &NewTable<TTableDepreciationGroups>},
      {u"_TTableDepreciationAssetGroups", IDTABLEDEPRECIATIONASSETGROUPS,
       &NewTable<TTableDepreciationAssetGroups>},
      {u"_TTableUNSPSC", IDTABLEUNSPSC, &NewTable<TTableUNSPSC>},
      // The currency, country, bank and register tables.
      {u"_TTableCurrencyHead", IDTABLECURRENCYHEADS, &NewTable<TTableCurrencyHead>},
      {u"_TTableCurrencyLine", IDTABLECURRENCYLINES, &NewTable<TTableCurrencyLine>},
      {u"_TTableBank", IDTABLEBANKS, &NewTable<TTableBank>},
      {u"_TTableBATransSetup", IDTABLEBANKTRANSFERSETUP, &NewTable<TTableBATransSetup>},
      // The member-management module.
      {u"_TTableMeMember", IDTABLEMEMEMBERS, &NewTable<TTableMeMember>},
      {u"_TTableMEGroupType", IDTABLEMEGROUPTYPE, &NewTable<TTableMEGroupType>},
      {u"_TTableMEGroupDataHead", IDTABLEMEGROUPDATAHEAD, &NewTable<TTableMEGroupDataHead>},
      {u"_TTableMEPaymentHead", IDTABLEMEPAYMENTHEAD, &NewTable<TTableMEPaymentHead>},
      {u"_TTableMEPaymentLine", IDTABLEMEPAYMENTLINE, &NewTable<TTableMEPaymentLine>},
      {u"_TTableMEFund", IDTABLEMEFUNDS, &NewTable<TTableMEFund>},
      {u"_TTableMEPaymentExtraLine", IDTABLEMEPAYMENTEXTRALINE,
       &NewTable<TTableMEPaymentExtraLine>},
      {u"_TTableMEPostedPaymentHead", IDTABLEMEPOSTEDPAYMENTHEAD,
       &NewTable<TTableMEPostedPaymentHead>},
      {u"_TTableMEPostedPaymentLine", IDTABLEMEPOSTEDPAYMENTLINE,
       &NewTable<TTableMEPostedPaymentLine>},
      {u"_TTableMEPostedPaymentExtraLine", IDTABLEMEPOSTEDPAYMENTEXTRALINE,
       &NewTable<TTableMEPostedPaymentExtraLine>},
      {u"_TTableMEFundsGLJournal", IDTABLEMEFUNDSGLJOURNAL, &NewTable<TTableMEFundsGLJournal>},
      {u"_TTableMEFundAutomaticCode", IDTABLEMEAUTOMATICCODES,
       &NewTable<TTableMEFundAutomaticCode>},
      {u"_TTableMEPaymentsContainer", IDTABLEMEPAYMENTCONTAINER,
       &NewTable<TTableMEPaymentsContainer>},
      {u"_TTableMeMemberPointsTrans", IDTABLEMEMEMBERPOINTSTRANS,
       &NewTable<TTableMeMemberPointsTrans>},
      {u"_TTableMeMemberPointCalcRules", IDTABLEMEMEMBERPOINTCALCRULES,
       &NewTable<TTableMeMemberPointCalcRules>},
      {u"_TTableMeAllergies", IDTABLEMEALLERG, &NewTable<TTableMeAllergies>},
      // The imported remittance reports.
      {u"_TTableIDBXMLHead", IDITABLESBIBXMLSKILAGREINARHEAD, &NewTable<TTableIDBXMLHead>},
      {u"_TTableIDBXMLLine", IDITABLESBIBXMLSKILAGREINARLINE, &NewTable<TTableIDBXMLLine>},
      {u"_TTableIDBXMLLink", IDITABLESBIBXMLPAYMENTSLINKS, &NewTable<TTableIDBXMLLink>},
      {u"_TTableIDBXMLBreakdown", IDITABLESBIBXMLSKILAGREINARBREAKDOWN,
       &NewTable<TTableIDBXMLBreakdown>},
      {u"_TTableBankJournal", IDTABLEBANKJOURNAL, &NewTable<TTableBankJournal>},
      {u"_TTableBankTransactionKey", IDTABLEBANKTRANSACTIONKEY,
       &NewTable<TTableBankTransactionKey>},
      {u"_TTablePostCodes", IDTABLEPOSTCODES, &NewTable<TTablePostCodes>},
      {u"_TTableCounty", IDTABLECOUNTYS, &NewTable<TTableCounty>},
      {u"_TTableNation", IDTABLENATION, &NewTable<TTableNation>},
      {u"_TTableSyslur", IDTABLESYSLUR, &NewTable<TTableSyslur>},
      {u"_TTableTaxAuthorities", IDTABLETAXAUTHORITIES, &NewTable<TTableTaxAuthorities>},
      {u"_TTableTaxCollectors", IDTABLETAXCOLLECTORS, &NewTable<TTableTaxCollectors>},
      // Module tables the company services reach before their modules are built.
      // The view first: the id names the full class, registered after it.
      {u"_TTableAPVendorLookup", IDTABLEAPVENDORS, &NewTable<TTableAPVendorLookup>},
      {u"_TTableAPVendor", IDTABLEAPVENDORS, &NewTable<TTableAPVendor>},
      {u"_TTableARCustomer", IDTABLEARCUSTOMERS, &NewTable<TTableARCustomer>},
      {u"_TTableGeActivityLink", IDTABLEGEACTIVITYLINK, &NewTable<TTableGeActivityLink>},
      {u"_TTableGeEmpl", IDTABLEGEEMPLOYEES, &NewTable<TTableGeEmpl>},
      {u"_TTableGeForms", IDTABLEGEFORMS, &NewTable<TTableGeForms>},
      {u"_TTableINItems", IDTABLEINITEMS, &NewTable<TTableINItems>},
      {u"_TTableSOVehicleInspectionTypes", IDTABLESOVEHICLEINSPECTIONTYPES,
       &NewTable<TTableSOVehicleInspectionTypes>},
      // The tables of the company's small queries and of the computers' warehouses.
      {u"_TTableConsolidationCompanies", IDTABLEGECONSOLIDATIONCOMPANIES,
       &NewTable<TTableConsolidationCompanies>},
      {u"_TTableConsolidationCompanyList", IDTABLEGECONSOLIDATIONCOMPANYLIST,
       &NewTable<TTableConsolidationCompanyList>},
      {u"_TTableGEConsolidationSetup", IDTABLEGECONSOLIDATIONSETUP,
       &NewTable<TTableGEConsolidationSetup>},
      {u"_TTableGEConsolidationImportHeader", IDTABLEGECONSOLIDATIONIMPORTHEADER,
       &NewTable<TTableGEConsolidationImportHeader>},
      {u"_TTableGEConsolidationImportDetail", IDTABLEGECONSOLIDATIONIMPORTDETAIL,
       &NewTable<TTableGEConsolidationImportDetail>},
      {u"_TTableGeCalendarType", IDTABLEGECALENDARTYPES, &NewTable<TTableGeCalendarType>},
      {u"_TTableGeCardTypes", IDTABLEGECARDTYPES, &NewTable<TTableGeCardTypes>},
      {u"_TTableGeSaldoHead", IDTABLEGESALDOHEAD, &NewTable<TTableGeSaldoHead>},
      {u"_TTableInComputersInWarehouse", IDTABLEINCOMPUTERSINWAREHOUSE,
       &NewTable<TTableInComputersInWarehouse>},
      {u"_TTableInItemBatchWarehouse", IDTABLEINITEMBATCHWAREHOUSE,
       &NewTable<TTableInItemBatchWarehouse>},
      {u"_TTableInBatchNumber", IDTABLEINBATCHNUMBERS, &NewTable<TTableInBatchNumber>},
      {u"_TTableINVariationGroup", IDTABLEINVARIATIONGROUP, &NewTable<TTableINVariationGroup>},
      {u"_TTableORApplicationHead", IDTABLEORAPPLICATIONHEAD, &NewTable<TTableORApplicationHead>},
      {u"_TTableORApplicationLineLookup", 0, &NewTable<TTableORApplicationLineLookup>},
      {u"_TTableORApplicationLine", IDTABLEORAPPLICATIONLINE, &NewTable<TTableORApplicationLine>},
      {u"_TTableORGrouphead", IDTABLEORGROUPHEAD, &NewTable<TTableORGrouphead>},
      {u"_TTableORGrantRuleHead", IDTABLEORGRANTRULEHEAD, &NewTable<TTableORGrantRuleHead>},
      {u"_TTableORGrantRuleLine", IDTABLEORGRANTRULELINE, &NewTable<TTableORGrantRuleLine>},
      {u"_TTableORGrantRuleAccumulatedRight", IDTABLEORGRANTRULEACCUMULATEDRIGHT,
       &NewTable<TTableORGrantRuleAccumulatedRight>},
      {u"_TTableORApplicationSubGroupLine", IDTABLEORAPPLICATIONSUBGROUPLINE,
       &NewTable<TTableORApplicationSubGroupLine>},
      {u"_TTableORGroupline", IDTABLEORGROUPLINE, &NewTable<TTableORGroupline>},
      {u"_TTableORGrouplink", IDTABLEORGROUPLINK, &NewTable<TTableORGrouplink>},
      {u"_TTableORCourse", IDTABLEORCOURSE, &NewTable<TTableORCourse>},
      {u"_TTableORGraduation", IDTABLEORGRADUA, &NewTable<TTableORGraduation>},
      {u"_TTableORInstitution", IDTABLEORINSTIT, &NewTable<TTableORInstitution>},
      {u"_TTableORMemberPointsTrans", IDTABLEORMEMBERPOINTSTRANS,
       &NewTable<TTableORMemberPointsTrans>},
      {u"_TTableORMemberPointCalcRules", IDTABLEORMEMBERPOINTCALRULES,
       &NewTable<TTableORMemberPointCalcRules>},
      {u"_TTableORWorkOrganisation", IDTABLEORWORKORGANISATION,
       &NewTable<TTableORWorkOrganisation>},
      {u"_TTableORFeeType", IDTABLEORFEETYPE, &NewTable<TTableORFeeType>},
      {u"_TTableORCourseWeight", IDTABLEORCOURSEWEIGHT, &NewTable<TTableORCourseWeight>},
      {u"_TTableORMemberFeeTrans", IDTABLEORMEMBERFEETRANS, &NewTable<TTableORMemberFeeTrans>},
      {u"_TTableORMemberFeeTransHead", IDTABLEORMEMBERFEETRANSHEAD,
       &NewTable<TTableORMemberFeeTransHead>},
      {u"_TTableORFeeHead", IDTABLEORFEEHEAD, &NewTable<TTableORFeeHead>},
      {u"_TTableORFeeHeadIssue", IDTABLEORFEEHEADISSUE, &NewTable<TTableORFeeHeadIssue>},
      {u"_TTableORMemberFeeSetup", IDTABLEORMEMBERFEESETUP, &NewTable<TTableORMemberFeeSetup>},
      {u"_TTableORLotteryTickets", IDTABLEORLOTTERYTICKETS, &NewTable<TTableORLotteryTickets>},
      {u"_TTableORLotteryTrans", IDTABLEORLOTTERYTRANS, &NewTable<TTableORLotteryTrans>},
      {u"_TTableORLotteryDraw", IDTABLEORLOTTERYDRAW, &NewTable<TTableORLotteryDraw>},
      {u"_TTableORLotteryDrawGroup", IDTABLEORLOTTERYDRAWGROUP,
       &NewTable<TTableORLotteryDrawGroup>},
      {u"_TTableORMemEducation", IDTABLEORMEMEDUCATION, &NewTable<TTableORMemEducation>},
      {u"_TTableORFundAmountSetup", IDTABLEORFUNDAMOUNTSETUP, &NewTable<TTableORFundAmountSetup>},
      {u"_TTableORSalaryListFundSetup", IDTABLEORSALARYLISTFUNDSETUP,
       &NewTable<TTableORSalaryListFundSetup>},
      {u"_TTableORMemberMovements", IDTABLEORMEMBERMOVEMENTS, &NewTable<TTableORMemberMovements>},
      {u"_TTableORVornakLog", IDTABLEORORVIKLOG, &NewTable<TTableORVornakLog>},
      {u"_TTableORReportSample", IDTABLEORREPORTSAMPLE, &NewTable<TTableORReportSample>},
      {u"_TTableORRsk201", IDTABLEORRSK201, &NewTable<TTableORRsk201>},
      // The members are the customer file's rows: their ids name the customer class.
      {u"_TTableORMember", 0, &NewTable<TTableORMember>},
      // The views first: the ids name the full classes, registered after them.
      {u"_TTableORMemCareerLookup", 0, &NewTable<TTableORMemCareerLookup>},
      {u"_TTableORMemCareer", IDTABLEORMEMCAREER, &NewTable<TTableORMemCareer>},
      {u"_TTableORMemberShipLookup", 0, &NewTable<TTableORMemberShipLookup>},
      {u"_TTableORMemberShip", IDTABLEORMEMBERSHIP, &NewTable<TTableORMemberShip>},
      {u"_TTableOrFund", IDTABLEDOFUNDS, &NewTable<TTableOrFund>},
      {u"_TTableOrFundTrans", IDTABLEDOTRANSACTIONS, &NewTable<TTableOrFundTrans>},
      {u"_TTableOrFundGroup", IDTABLEDOFUNDGROUPS, &NewTable<TTableOrFundGroup>},
      {u"_TTableOrGrantDenial", IDTABLEORGRANTDENIAL, &NewTable<TTableOrGrantDenial>},
      {u"_TTableOrTaxCardAccumulate", IDTABLEORTAXCARDACCUMULATE,
       &NewTable<TTableOrTaxCardAccumulate>},
      {u"_TTableOrTaxCard", IDTABLEORTAXCARD, &NewTable<TTableOrTaxCard>},
      {u"_TTableOrTaxCardSpouse", IDTABLEORTAXCARDSPOUSE, &NewTable<TTableOrTaxCardSpouse>},
      {u"_TTableOrTaxCalculation", IDTABLEORTAXCALCULATION, &NewTable<TTableOrTaxCalculation>},
      {u"_TTableORMemberTax", IDTABLEORMEMBERTAX, &NewTable<TTableORMemberTax>},
      // Default records, tokens, menus and OAuth client settings.
      {u"_TTableGEDefaultRec", IDTABLEGEDEFAULTRECORDS, &NewTable<TTableGEDefaultRec>},
      {u"_TTableGEDefaultRecHead", IDTABLEGEDEFAULTRECORDSHEAD, &NewTable<TTableGEDefaultRecHead>},
      {u"_TTableDefaultRec", IDTABLEDEFAULTREC, &NewTable<TTableDefaultRec>},
      {u"_TTableDefaultRecHead", IDTABLEDEFAULTRECHEAD, &NewTable<TTableDefaultRecHead>},
      {u"_TTableTokens", IDTABLETOKENS, &NewTable<TTableTokens>},
      {u"_TTableVqMenus", IDTABLEVQMENUS, &NewTable<TTableVqMenus>},
      {u"_TTableGeOAuthSettings", IDTABLEGEOAUTHSETTINGS, &NewTable<TTableGeOAuthSettings>},
      // Certificates and outside-database connections.
      {u"_TTableGeCert", IDTABLEGECERT, &NewTable<TTableGeCert>},
      {u"_TTableGeDBConnections", IDTABLEGEDBCONNECTIONS, &NewTable<TTableGeDBConnections>},
      {u"_TTableGeDBQueries", IDTABLEGEDBQUERIES, &NewTable<TTableGeDBQueries>},
      // Departments, barcodes, data versions, digests and change times.
      {u"_TTableGEDim1", IDTABLEGEDIMENSION1, &NewTable<TTableGEDim1>},
      {u"_TTableInBarCode", IDTABLEINBARCODES, &NewTable<TTableInBarCode>},
      {u"_TTableGeVersions", IDTABLEGEVERSIONS, &NewTable<TTableGeVersions>},
      {u"_TTableGeMD5Hash", IDTABLEGEMD5HASH, &NewTable<TTableGeMD5Hash>},
      {u"_TTableGeRecordsChangeInfo", IDTABLEGERECORDSCHANGEINFO,
       &NewTable<TTableGeRecordsChangeInfo>},
      // The companies, company groups and membership companies, and the company tables they read.
      {u"_TTableCompany", IDTABLECOMPANY, &NewTable<TTableCompany>},
      {u"_TTableMembershipCompany", IDTABLEMEMBERSHIPCOMPANY, &NewTable<TTableMembershipCompany>},
      {u"_TTableCompanyGroupHead", IDTABLECOMPANYGROUPHEADS, &NewTable<TTableCompanyGroupHead>},
      {u"_TTableCompanyGroupLine", IDTABLECOMPANYGROUPLINES, &NewTable<TTableCompanyGroupLine>},
      {u"_TTableCompanyGroupLink", IDTABLECOMPANYGROUPLINKS, &NewTable<TTableCompanyGroupLink>},
      {u"_TTableCompanyGroupCode", IDTABLECOMPANYGROUPCODES, &NewTable<TTableCompanyGroupCode>},
      {u"_TTableGeCompanyExtra", IDTABLEGECOMPANYEXTRA, &NewTable<TTableGeCompanyExtra>},
      {u"_TTableGeCommunicationType", IDTABLEGECOMMUNICATIONTYPE,
       &NewTable<TTableGeCommunicationType>},
      {u"_TTableGeCommunicationProp", IDTABLEGECOMMUNICATIONPROP,
       &NewTable<TTableGeCommunicationProp>},
      {u"_TTableGeCommunicationResult", IDTABLEGECOMMUNICATIONRESLT,
       &NewTable<TTableGeCommunicationResult>},
      {u"_TTableGeCommunicationStatus", IDTABLEGECOMMUNICATIONSTAT,
       &NewTable<TTableGeCommunicationStatus>},
      {u"_TTableGeCommunicationReason", IDTABLEGECOMMUNICATIONREASON,
       &NewTable<TTableGeCommunicationReason>},
      {u"_TTableGEGroupHead", IDTABLEGEDATAHEADS, &NewTable<TTableGEGroupHead>},
      // Serial numbers and variations of line tables, and the stock rows they read.
      {u"_TTableInSerialNumber", IDTABLEINSERIALNUMBERS, &NewTable<TTableInSerialNumber>},
      {u"_TTableInSerialTransAction", IDTABLEINSERIALTRANSACTION,
       &NewTable<TTableInSerialTransAction>},
      {u"_TTableINVariationTrans", IDTABLEINVARIATIONITEMTRANS, &NewTable<TTableINVariationTrans>},
      {u"_TTableInItemWarehouse", IDTABLEINITEMWAREHOUSE, &NewTable<TTableInItemWarehouse>},
      {u"_TTableINVariationItemWareHouse", IDTABLEINVARIATIONITEMWAREHOUSE,
       &NewTable<TTableINVariationItemWareHouse>},
      {u"_TTableINTrans", IDTABLEINTRANSACTIONS, &NewTable<TTableINTrans>},
      // The inventory transactions' read-only view and their period totals.
      {u"_TTableINTransLookup", 0, &NewTable<TTableINTransLookup>},
      {u"_TTableINTotals", IDTABLEINTOTALS, &NewTable<TTableINTotals>},
      // The inventory journals, open and posted.
      {u"_TTableInJournalHead", IDTABLEINJOURNALHEAD, &NewTable<TTableInJournalHead>},
      {u"_TTableInJournalLine", IDTABLEINJOURNALLINE, &NewTable<TTableInJournalLine>},
      {u"_TTableInPostedJournalHead", IDTABLEINPOSTEDJOURNALHEAD,
       &NewTable<TTableInPostedJournalHead>},
      {u"_TTableInPostedJournalLine", IDTABLEINPOSTEDJOURNALLINE,
       &NewTable<TTableInPostedJournalLine>},
      // The plating journals, open and posted.
      {u"_TTableInPlatingJournalHead", IDTABLEINPLATINGHEADS, &NewTable<TTableInPlatingJournalHead>},
      {u"_TTableInPostedPlatingJournalHead", IDTABLEINPOSTEDPLATINGHEADS,
       &NewTable<TTableInPostedPlatingJournalHead>},
      {u"_TTableInPlatingJournalLine", IDTABLEINPLATINGLINES, &NewTable<TTableInPlatingJournalLine>},
      {u"_TTableInPostedPlatingJournalLine", IDTABLEINPOSTEDPLATINGLINES,
       &NewTable<TTableInPostedPlatingJournalLine>},
      // The menus' content, the shared reports and memos.
      {u"_TTableActions", IDTABLEACTIONS, &NewTable<TTableActions>},
      {u"_TTableActionTemplate", IDTABLEACTIONTEMPLATE, &NewTable<TTableActionTemplate>},
      {u"_TTableActionTemplateLink", IDTABLEACTIONTEMPLATELINK,
       &NewTable<TTableActionTemplateLink>},
      {u"_TTableManuals", IDTABLEMANUALS, &NewTable<TTableManuals>},
      {u"_TTableCompanyTemplate", IDTABLECOMPANYTEMPLATE, &NewTable<TTableCompanyTemplate>},
      {u"_TTableReports", IDTABLEREPORTS, &NewTable<TTableReports>},
      {u"_TTableReportsBlob", IDTABLEREPORTSBLOB, &NewTable<TTableReportsBlob>},
      {u"_TTableMemoHead", IDTABLEMEMOHEAD, &NewTable<TTableMemoHead>},
      {u"_TTableMemoLine", IDTABLEMEMOLINE, &NewTable<TTableMemoLine>},
      // The user companies, user groups, rights and API keys.
      {u"_TTableUserCompany", IDTABLEUSERCOMPANY, &NewTable<TTableUserCompany>},
      {u"_TTableUserGroupHead", IDTABLEUSERGROUPHEADS, &NewTable<TTableUserGroupHead>},
      {u"_TTableUserGroupLine", IDTABLEUSERGROUPLINES, &NewTable<TTableUserGroupLine>},
      {u"_TTableUserRights", IDTABLEUSERRIGHTS, &NewTable<TTableUserRights>},
      {u"_TTableUserRightsType", IDTABLEUSERRIGHTSTYPE, &NewTable<TTableUserRightsType>},
      {u"_TTableUserApiKeys", IDTABLEUSERAPIKEYS, &NewTable<TTableUserApiKeys>},
      // The tables of the lookup lists, task jobs and table utilities of the company database.
      {u"_TTableGECommunication", IDTABLEGECOMMUNICATION, &NewTable<TTableGECommunication>},
      {u"_TTableGeActivity", IDTABLEGEACTIVITY, &NewTable<TTableGeActivity>},
      {u"_TTableGeActivityType", IDTABLEGEACTIVITYTYPE, &NewTable<TTableGeActivityType>},
      {u"_TTableGeActivityStatus", IDTABLEGEACTIVITYSTATUS, &NewTable<TTableGeActivityStatus>},
      {u"_TTableGeDateTexts", IDTABLEGEDATETEXTS, &NewTable<TTableGeDateTexts>},
      {u"_TTableGeTasks", IDTABLEGETASKS, &NewTable<TTableGeTasks>},
      {u"_TTableGeTaskJob", IDTABLEGETASKJOB, &NewTable<TTableGeTaskJob>},
      {u"_TTableGeTableProperty", IDTABLEGETABLEPROPERTY, &NewTable<TTableGeTableProperty>},
      // History, change heads and lines, field history, and the e-mail and web-service stores.
      {u"_TTableGeHistory", IDTABLEGEHISTORY, &NewTable<TTableGeHistory>},
      {u"_TTableGeChangeHead", IDTABLEGECHANGEHEAD, &NewTable<TTableGeChangeHead>},
      {u"_TTableGeChangeLine", IDTABLEGECHANGELINE, &NewTable<TTableGeChangeLine>},
      {u"_TTableGeTableFieldHistory", IDTABLEGETABLEFIELDHISTORY,
       &NewTable<TTableGeTableFieldHistory>},
      {u"_TTableGeEmailHead", IDTABLEGEEMAILHEAD, &NewTable<TTableGeEmailHead>},
      {u"_TTableGeEmailLine", IDTABLEGEEMAILLINE, &NewTable<TTableGeEmailLine>},
      {u"_TTableSOAPMessageHead", IDTABLEGESOAPMESSAGEHEAD, &NewTable<TTableSOAPMessageHead>},
      {u"_TTableSOAPMessageLine", IDTABLEGESOAPMESSAGELINE, &NewTable<TTableSOAPMessageLine>},
      {u"_TTableGeReminders", IDTABLEGEREMINDERS, &NewTable<TTableGeReminders>},
      {u"_TTableGeReports", IDTABLEGEREPORTS, &NewTable<TTableGeReports>},
      {u"_TTableGeReportsBlob", IDTABLEGEREPORTSBLOB, &NewTable<TTableGeReportsBlob>},
      {u"_TTableCRCampaign", IDTABLECRMCAMPAIGNS, &NewTable<TTableCRCampaign>},
      {u"_TTableCRAttributeLine", IDTABLECRMATTRIBUTELINE, &NewTable<TTableCRAttributeLine>},
      {u"_TTableCRAttributeHead", IDTABLECRMATTRIBUTEHEAD, &NewTable<TTableCRAttributeHead>},
      {u"_TTableCRProspect", IDTABLECRMPROSPECTS, &NewTable<TTableCRProspect>},
      {u"_TTableCRContact", IDTABLECRMCONTACTS, &NewTable<TTableCRContact>},
      {u"_TTableCRAttributeLink", IDTABLECRMATTRIBUTELINK, &NewTable<TTableCRAttributeLink>},
      {u"_TTableCRSampleHead", IDTABLECRSAMPLEHEAD, &NewTable<TTableCRSampleHead>},
      {u"_TTableCRSampleLine", IDTABLECRSAMPLELINE, &NewTable<TTableCRSampleLine>},
      {u"_TTableCRCampaignType", IDTABLECRMCAMPAIGNTYPE, &NewTable<TTableCRCampaignType>},
      {u"_TTableCRGroup", IDTABLECRMGROUPS, &NewTable<TTableCRGroup>},
      {u"_TTableCROldSalesHistory", IDTABLECRMOLDSALESHISTORY, &NewTable<TTableCROldSalesHistory>},
      {u"_TTableORMemberApplicationGroup", IDTABLEORMEMBERAPPLICATIONGROUP,
       &NewTable<TTableORMemberApplicationGroup>},
      {u"_TTableORApplicationSubGroups", IDTABLEORAPPLICATIONSUBGROUPS,
       &NewTable<TTableORApplicationSubGroups>},
      {u"_TTableORMeetingHead", IDTABLEORMEETINGHEAD, &NewTable<TTableORMeetingHead>},
      {u"_TTableORMeetingLine", IDTABLEORMEETINGLINE, &NewTable<TTableORMeetingLine>},
      {u"_TTableORMeetingPerson", IDTABLEORMEETINGPERSON, &NewTable<TTableORMeetingPerson>},
      {u"_TTableORElectionBallot", IDTABLEORELECTIONBALLOT, &NewTable<TTableORElectionBallot>},
      {u"_TTableORElectionHead", IDTABLEORELECTIONHEAD, &NewTable<TTableORElectionHead>},
      {u"_TTableORElectionLine", IDTABLEORELECTIONLINE, &NewTable<TTableORElectionLine>},
      {u"_TTableORElectionAnswer", IDTABLEORELECTIONANSWER, &NewTable<TTableORElectionAnswer>},
      {u"_TTableORElectionVoter", IDTABLEORELECTIONVOTER, &NewTable<TTableORElectionVoter>},
      {u"_TTableORElectionVoterAnswerLink", IDTABLEORELECTIONVOTERANSWERLINK,
       &NewTable<TTableORElectionVoterAnswerLink>},
      {u"_TTableEMCourses", IDTABLEEMCOURSES, &NewTable<TTableEMCourses>},
      {u"_TTableEMCourseStudents", IDTABLEEMCOURSESTUDENTS, &NewTable<TTableEMCourseStudents>},
      {u"_TTableEMCourseMaterial", IDTABLEEMCOURSEMATERIAL, &NewTable<TTableEMCourseMaterial>},
      {u"_TTableEMCourseSemester", IDTABLEEMCOURSESEMESTER, &NewTable<TTableEMCourseSemester>},
      {u"_TTableEMBookingSchedule", IDTABLEEMBOOKINGSCHEDULE, &NewTable<TTableEMBookingSchedule>},
      {u"_TTableEMParticipantsSchedule", IDTABLEEMPARTICIPANTSSCHEDULE,
       &NewTable<TTableEMParticipantsSchedule>},
      {u"_TTableEMWaitingList", IDTABLEEMWAITINGLIST, &NewTable<TTableEMWaitingList>},
      {u"_TTableEMReservation", IDTABLEEMRERVATION, &NewTable<TTableEMReservation>},
      {u"_TTableEMResourceReservation", IDTABLEEMRESOURCERERVATION,
       &NewTable<TTableEMResourceReservation>},
      {u"_TTableEMResourceLink", IDTABLEEMRESOURCELINK, &NewTable<TTableEMResourceLink>},
      {u"_TTableEMResourceAvailability", IDTABLEEMRESOURCEAVAILABILITY,
       &NewTable<TTableEMResourceAvailability>},
      {u"_TTableEMResourcePrices", IDTABLEEMRESOURCEPRICES, &NewTable<TTableEMResourcePrices>},
      {u"_TTableSoHead", IDTABLESOHEAD, &NewTable<TTableSoHead>},
      {u"_TTableSoPostedHead", IDTABLESOPOSTEDHEAD, &NewTable<TTableSoPostedHead>},
      {u"_TTableSoPostedHeadBQ", IDTABLESOPOSTEDHEADBQ, &NewTable<TTableSoPostedHeadBQ>},
      {u"_TTableSOMisc", IDTABLESOHEADMISC, &NewTable<TTableSOMisc>},
      {u"_TTablePOHead", IDTABLEPOHEAD, &NewTable<TTablePOHead>},
      {u"_TTablePOPHead", IDTABLEPOPHEAD, &NewTable<TTablePOPHead>},
      {u"_TTablePOLine", IDTABLEPOLINE, &NewTable<TTablePOLine>},
      {u"_TTablePOPLine", IDTABLEPOPLINE, &NewTable<TTablePOPLine>},
      {u"_TTablePoPropositionHead", IDTABLEPOPROHEAD, &NewTable<TTablePoPropositionHead>},
      {u"_TTablePoPropositionLine", IDTABLEPOPROLINE, &NewTable<TTablePoPropositionLine>},
      {u"_TTableSoHeadDB", IDTABLESOHEADDB, &NewTable<TTableSoHeadDB>},
      {u"_TTableSoLine", IDTABLESOLINE, &NewTable<TTableSoLine>},
      {u"_TTableSoPostedLine", IDTABLESOPOSTEDLINE, &NewTable<TTableSoPostedLine>},
      {u"_TTableSOLineDB", IDTABLESOLINEDB, &NewTable<TTableSOLineDB>},
      {u"_TTableSOPostedLineBQ", IDTABLESOPOSTEDLINEBQ, &NewTable<TTableSOPostedLineBQ>},
      {u"_TTableSoLineExtended", IDTABLESOLINEEX, &NewTable<TTableSoLineExtended>},
      {u"_TTableSoPostedLineExtended", IDTABLESOPOSTEDLINEEX, &NewTable<TTableSoPostedLineExtended>},
      {u"_TTableSOPostedLineBQEx", IDTABLESOPOSTEDLINEBQEX, &NewTable<TTableSOPostedLineBQEx>},
      // The log-in tables, the action log and the sales registers of the company services.
      {u"_TTableLoggedIn", IDTABLELOGGEDIN, &NewTable<TTableLoggedIn>},
      {u"_TTableLoggedInHistoryHead", IDTABLELOGGEDINHISTORYHEAD,
       &NewTable<TTableLoggedInHistoryHead>},
      {u"_TTableLoggedInHistoryLine", IDTABLELOGGEDINHISTORYLINE,
       &NewTable<TTableLoggedInHistoryLine>},
      {u"_TTableAttempts", IDTABLEATTEMPTS, &NewTable<TTableAttempts>},
      {u"_TTableGeActionLogg", IDTABLEGEACTIVITYLOGG, &NewTable<TTableGeActionLogg>},
      {u"_TTableSORegister", IDTABLESOREGISTER, &NewTable<TTableSORegister>},
      {u"_TTableSOComputersInRegister", IDTABLESOCOMPUTERSINREGISTER,
       &NewTable<TTableSOComputersInRegister>},
      // The company tables the shared code tables are checked against.
      {u"_TTablePrShips", IDTABLEPRSHIPS, &NewTable<TTablePrShips>},
      // The catch-share registers, fishing trips, their costs and crews.
      {u"_TTablePRFishermenRanks", IDTABLEPRFISHERMENRANKS, &NewTable<TTablePRFishermenRanks>},
      {u"_TTablePrKaupSkra", IDTABLEPRKAUPSKRA, &NewTable<TTablePrKaupSkra>},
      {u"_TTablePrShipDivPercentages", IDTABLEPRSHIPDIVPERCENTAGES,
       &NewTable<TTablePrShipDivPercentages>},
      {u"_TTablePrFishingTripCost", IDTABLEPRFISHINGTRIPCOST, &NewTable<TTablePrFishingTripCost>},
      {u"_TTablePrCrew", IDTABLEPRCREW, &NewTable<TTablePrCrew>},
      {u"_TTablePrCrewData", IDTABLEPRCREWDAT, &NewTable<TTablePrCrewData>},
      // Fishing prepayments and their crews.
      {u"_TTablePrFishingTrPp", IDTABLEPRFISHINGTRPP, &NewTable<TTablePrFishingTrPp>},
      {u"_TTablePrCrewPp", IDTABLEPRCREWPP, &NewTable<TTablePrCrewPp>},
      // Catch divisions with their catches and wage-scale percentage rows.
      {u"_TTablePrCatchDivision", IDTABLEPRCATCHDIVISION, &NewTable<TTablePrCatchDivision>},
      {u"_TTablePrCatchDivPercentages", IDTABLEPRCATCHDIVPERCENTAGES,
       &NewTable<TTablePrCatchDivPercentages>},
      {u"_TTablePrCatch", IDTABLEPRCATCH, &NewTable<TTablePrCatch>},
      // Catch landings and their lines.
      {u"_TTablePrCatchHead", IDTABLEPRCATCHHEAD, &NewTable<TTablePrCatchHead>},
      {u"_TTablePrCatchLine", IDTABLEPRCATCHLINE, &NewTable<TTablePrCatchLine>},
      // File links, their folders and content, and picture links.
      {u"_TTableGeFileLink", IDTABLEGEFILELINKS, &NewTable<TTableGeFileLink>},
      {u"_TTableGeFilePath", IDTABLEGEFILEPATHS, &NewTable<TTableGeFilePath>},
      {u"_TTableGeFileData", IDTABLEGEFILEDATA, &NewTable<TTableGeFileData>},
      {u"_TTableGeImageLink", IDTABLEGEIMAGELINKS, &NewTable<TTableGeImageLink>},
      // Record and person links, UBL messages, service numbers and subscriptions.
      {u"_TTableGeLinksLookup", 0, &NewTable<TTableGeLinksLookup>},
      {u"_TTableGeLinks", IDTABLEGELINKS, &NewTable<TTableGeLinks>},
      {u"_TTableGePersonLink", IDTABLEGEPERSONLINK, &NewTable<TTableGePersonLink>},
      {u"_TTableGeRequest", IDTABLEGEREQUEST, &NewTable<TTableGeRequest>},
      {u"_TTableGeUBLHead", IDTABLEGEUBLHEAD, &NewTable<TTableGeUBLHead>},
      {u"_TTableGeProfileIdentifiers", IDTABLEGEPROFILEIDENTIFIERS,
       &NewTable<TTableGeProfileIdentifiers>},
      {u"_TTableGeUserNotification", IDTABLEGEUSERNOTIFCATION, &NewTable<TTableGeUserNotification>},
      {u"_TTableGeUserNotifyStatus", IDTABLEGEUSERNOTIFYSTATUS,
       &NewTable<TTableGeUserNotifyStatus>},
      {u"_TTableGeUserNotifySubscribe", IDTABLEGEUSERNOTIFYSUBSCRIBE,
       &NewTable<TTableGeUserNotifySubscribe>},
      {u"_TTableGeUBLLines", IDTABLEGEUBLLINES, &NewTable<TTableGeUBLLines>},
      {u"_TTableInUnits", IDTABLEINUNITS, &NewTable<TTableInUnits>},
      {u"_TTableInDiscGroups", IDTABLEINDISCGROUPS, &NewTable<TTableInDiscGroups>},
      {u"_TTableInCurrencyPrice", IDTABLEINITEMSCURRPRICES, &NewTable<TTableInCurrencyPrice>},
      {u"_TTableInPriceTran", IDTABLEINPRTRAN, &NewTable<TTableInPriceTran>},
      // The sales-price rules and their quantity breaks.
      {u"_TTableInPriceDiscount", IDTABLEINPRICEDISCOUNT, &NewTable<TTableInPriceDiscount>},
      {u"_TTableInSpecialPrice", IDTABLEINSPECIALPRICE, &NewTable<TTableInSpecialPrice>},
      {u"_TTableInQuantityDiscount", IDTABLEINQUANTITYDISCOUNT,
       &NewTable<TTableInQuantityDiscount>},
      {u"_TTableInMixAndMatchHead", IDTABLEINMIXANDMATCHHEAD, &NewTable<TTableInMixAndMatchHead>},
      {u"_TTableInMixAndMatchLine", IDTABLEINMIXANDMATCHLINE, &NewTable<TTableInMixAndMatchLine>},
      // The inventory ledger codes.
      {u"_TTableInSalesLedgerCodes", IDTABLEINSALESLEDGERCODES, &NewTable<TTableInSalesLedgerCodes>},
      {u"_TTableInSalesLedgerCodesWH", IDTABLEINSALESLEDGERCODESWH,
       &NewTable<TTableInSalesLedgerCodesWH>},
      {u"_TTableINPurchaseLedgerCodes", IDTABLEINPURCHASELEDGERCODES,
       &NewTable<TTableINPurchaseLedgerCodes>},
      {u"_TTableInJobAccountingLedgerCodes", IDTABLEINJOBACCOUNTINGLEDGERCODES,
       &NewTable<TTableInJobAccountingLedgerCodes>},
      // Payer shares, extra-fee periods and prescription usage texts.
      {u"_TTableInPayerShare", IDTABLEINPAYERS, &NewTable<TTableInPayerShare>},
      {u"_TTableInExtraFeeItemPeriods", IDTABLEINEXTRAFEEITEMPERIODS,
       &NewTable<TTableInExtraFeeItemPeriods>},
      {u"_TTableInPrescriptionUsageInfo", IDTABLEINPRESCRIPTIONUSAGEINFO,
       &NewTable<TTableInPrescriptionUsageInfo>},
      {u"_TTableInItemVendorLookup", 0, &NewTable<TTableInItemVendorLookup>},
      {u"_TTableInItemVendor", IDTABLEINITEMVENDOR, &NewTable<TTableInItemVendor>},
      {u"_TTableInItemCodesLink", IDTABLEINITEMCODESLINK, &NewTable<TTableInItemCodesLink>},
      {u"_TTableInItemUnitCodeLink", IDTABLEINITEMUNITCODELINK, &NewTable<TTableInItemUnitCodeLink>},
      {u"_TTableInWarehouse", IDTABLEINWAREHOUSE, &NewTable<TTableInWarehouse>},
      {u"_TTableORMemberFee", IDTABLEORMEMBERFEE, &NewTable<TTableORMemberFee>},
      // The registry names the members' line class for the file's id.
      {u"_TTableMEGroupDataLine", 0, &NewTable<TTableMEGroupDataLine>},
      {u"_TTableMEMembersLine", IDTABLEMEGROUPDATALINE, &NewTable<TTableMEMembersLine>},
      {u"_TTableMeNoDate", IDTABLEMENODATE, &NewTable<TTableMeNoDate>},
      {u"_TTableARDeliverer", IDTABLEARDELIVERERS, &NewTable<TTableARDeliverer>},
      {u"_TTableARItemReceiver", IDTABLEARITEMRECEIVER, &NewTable<TTableARItemReceiver>},
      {u"_TTableArVirtualCard", IDTABLEARVIRTUALCARDS, &NewTable<TTableArVirtualCard>},
      {u"_TTableARPaymentTerms", IDTABLEARPAYMENTTERMS, &NewTable<TTableARPaymentTerms>},
      // The doctors and vehicles of receivables.
      {u"_TTableARDoctors", IDTABLEARDOCTORS, &NewTable<TTableARDoctors>},
      {u"_TTableARINItemCodes", IDTABLEARINITEMCODES, &NewTable<TTableARINItemCodes>},
      {u"_TTableARCustomNumberLink", IDTABLEARCUSTOMNUMBERLINK,
       &NewTable<TTableARCustomNumberLink>},
      {u"_TTableARVehicle", IDTABLEARARVEHICLE, &NewTable<TTableARVehicle>},
      // The receivables code tables with rules.
      {u"_TTableARDeliveryTerms", IDTABLEARDELIVERYTERMS, &NewTable<TTableARDeliveryTerms>},
      {u"_TTableARDeliveryModes", IDTABLEARDELIVERYMODES, &NewTable<TTableARDeliveryModes>},
      {u"_TTableARInterestTermDate", IDTABLEARINTERESTTERMDATE,
       &NewTable<TTableARInterestTermDate>},
      {u"_TTableArCustomersPaymentModes", IDTABLEARCUSTOMERSPAYMENTMODES,
       &NewTable<TTableArCustomersPaymentModes>},
      {u"_TTableArDownPayments", IDTABLEARDOWNPAYMENTS, &NewTable<TTableArDownPayments>},
      {u"_TTableSKIDim3", 0, &NewTable<TTableSKIDim3>},
      // The variation values, heads and head lines.
      {u"_TTableINVariationText", IDTABLEINVARIATIONTEXT, &NewTable<TTableINVariationText>},
      {u"_TTableINVariationHead", IDTABLEINVARIATIONHEAD, &NewTable<TTableINVariationHead>},
      {u"_TTableINVariationLine", IDTABLEINVARIATIONLINE, &NewTable<TTableINVariationLine>},
      // The smaller general tables.
      {u"_TTableGeValueChange", IDTABLEGEVALUECHANGE, &NewTable<TTableGeValueChange>},
      {u"_TTableGEDim2", IDTABLEGEDIMENSION2, &NewTable<TTableGEDim2>},
      {u"_TTableGeControlDoc", IDTABLEGECONTROLDOC, &NewTable<TTableGeControlDoc>},
      {u"_TTableGeSlips", IDTABLEGESLIPS, &NewTable<TTableGeSlips>},
      {u"_TTableGEGroupCat", IDTABLEGECATEGORYTYPES, &NewTable<TTableGEGroupCat>},
      {u"_TTableGEGroupLine", IDTABLEGEDATALINES, &NewTable<TTableGEGroupLine>},
      {u"_TTableGERuleLine", IDTABLEGERULELINE, &NewTable<TTableGERuleLine>},
      {u"_TTableGERuleValue", IDTABLEGERULEVALUE, &NewTable<TTableGERuleValue>},
      {u"_TTableGePurchasePerson", IDTABLEGEPURCHASEPERSONS, &NewTable<TTableGePurchasePerson>},
      {u"_TTableGeSalesPersonLookup", 0, &NewTable<TTableGeSalesPersonLookup>},
      {u"_TTableGeEmplLookup", 0, &NewTable<TTableGeEmplLookup>},
      {u"_TTableGeSalesPerson", IDTABLEGESALESPERSONS, &NewTable<TTableGeSalesPerson>},
      {u"_TTableGeReasonCode", IDTABLEGEREASONCODES, &NewTable<TTableGeReasonCode>},
      {u"_TTableGeJobTitles", IDTABLEGEJOBTITLES, &NewTable<TTableGeJobTitles>},
      {u"_TTableGeCurrencyLink", IDTABLEGECURRENCYLINK, &NewTable<TTableGeCurrencyLink>},
      {u"_TTableGeURLs", IDTABLEGEURLS, &NewTable<TTableGeURLs>},
      {u"_TTableInGroup", IDTABLEINGROUPS, &NewTable<TTableInGroup>},
      {u"_TTablePJJob", IDTABLEPJJOB, &NewTable<TTablePJJob>},
      {u"_TTablePjPhases", IDTABLEPJPHASES, &NewTable<TTablePjPhases>},
      // The project tables: tasks, job links, code tables, journal heads, estimates and
      // quotation rows. The posted heads keep the open heads' table id; they register under the
      // registry row of their file.
      {u"_TTablePjTasks", IDTABLEPJTASKS, &NewTable<TTablePjTasks>},
      {u"_TTablePjJobPhaseLink", IDTABLEPJJOBPHASELINKS, &NewTable<TTablePjJobPhaseLink>},
      {u"_TTablePjJobTasksLink", IDTABLEPJJOBTASKLINKS, &NewTable<TTablePjJobTasksLink>},
      {u"_TTablePJGroups", IDTABLEPJGROUPS, &NewTable<TTablePJGroups>},
      {u"_TTablePjLedgerCodes", IDTABLEPJLEDGERCODES, &NewTable<TTablePjLedgerCodes>},
      {u"_TTablePjTaxCodes", IDTABLEPJTAXCODES, &NewTable<TTablePjTaxCodes>},
      {u"_TTablePjJournalHead", IDTABLEPJJOURNALHEAD, &NewTable<TTablePjJournalHead>},
      {u"_TTablePjPostedJournalHead", IDTABLEPJPOSTEDJOURNALHEAD,
       &NewTable<TTablePjPostedJournalHead>},
      {u"_TTablePjEstimate", IDTABLEPJESTIMATE, &NewTable<TTablePjEstimate>},
      {u"_TTablePjJobQuotation", IDTABLEPJJOBQUOTATION, &NewTable<TTablePjJobQuotation>},
      // The ledger, bank, VAT and payables tables of the migration steps.
      {u"_TTableGLBankAccount", IDTABLEGLBANKACCOUNTS, &NewTable<TTableGLBankAccount>},
      {u"_TTableGLAccBalance", IDTABLEGLACCOUNTBALANCE, &NewTable<TTableGLAccBalance>},
      {u"_TTableGLBudget", IDTABLEGLBUDGET, &NewTable<TTableGLBudget>},
      {u"_TTableGLBankStatementBalance", IDTABLEGLBANKSTATEMENTBALANCE,
       &NewTable<TTableGLBankStatementBalance>},
      {u"_TTableGLBankTransactionKeySetup", IDTABLEGLBANKTRANSACTIONKEYSETUP,
       &NewTable<TTableGLBankTransactionKeySetup>},
      {u"_TTableGLBankTransMapping", IDTABLEGLBANKTRANSMAPPING,
       &NewTable<TTableGLBankTransMapping>},
      // The chart of accounts, its department links and its mapping to another chart.
      {u"_TTableGLAccount", IDTABLEGLCHARTOFACCOUNTS, &NewTable<TTableGLAccount>},
      {u"_TTableGLDimAccount", IDTABLEGLDIMACCOUNT, &NewTable<TTableGLDimAccount>},
      {u"_TTableGLAccountMapping", IDTABLEGLACCOUNTMAPPING, &NewTable<TTableGLAccountMapping>},
      // The bank transactions, settlement lines and the company's bank transaction keys.
      {u"_TTableGlBankTrans", IDTABLEGLBANKTRANSACTIONS, &NewTable<TTableGlBankTrans>},
      {u"_TTableGLBankSettlementLine", IDTABLEBANKACCSETTLELINES,
       &NewTable<TTableGLBankSettlementLine>},
      {u"_TTableGLBankTransactionKey", IDTABLEGLBANKTRANSACTIONKEY,
       &NewTable<TTableGLBankTransactionKey>},
      {u"_TTableDoFund", IDTABLEGEDIMENSION3, &NewTable<TTableDoFund>},
      {u"_TTableARBankServiceID", IDTABLEARBANKSERVICEID, &NewTable<TTableARBankServiceID>},
      {u"_TTableGETaxCodes", IDTABLEGETAXCODES, &NewTable<TTableGETaxCodes>},
      {u"_TTableGETaxOldPercent", IDTABLEGETAXOLDPERCENT, &NewTable<TTableGETaxOldPercent>},
      {u"_TTableAPInvoicePostedHead", IDTABLEAPPOSTEDINVOICEHEAD,
       &NewTable<TTableAPInvoicePostedHead>},
      {u"_TTableAPInvoicePostedLine", IDTABLEAPPOSTEDINVOICELINE,
       &NewTable<TTableAPInvoicePostedLine>},
      // The retired-field moves of the migration steps and the AP line mappings.
      {u"_TTableGeCARSystemItemsOpen", IDTABLEGECAROPENED, &NewTable<TTableGeCARSystemItemsOpen>},
      {u"_TTableGeCARSystemItemsProcessed", IDTABLEGECARPROCESSED,
       &NewTable<TTableGeCARSystemItemsProcessed>},
      {u"_TTableGeCARSystemItemsCompleted", IDTABLEGECARCLOSED,
       &NewTable<TTableGeCARSystemItemsCompleted>},
      {u"_TTableFAAssets", IDTABLEGLFAASSETS, &NewTable<TTableFAAssets>},
      {u"_TTableFAGroups", IDTABLEGLFAGROUPS, &NewTable<TTableFAGroups>},
      {u"_TTableFALedgerCodes", IDTABLEGLFALEDGERCODES, &NewTable<TTableFALedgerCodes>},
      {u"_TTableFATransactions", IDTABLEGLFATRANSACTIONS, &NewTable<TTableFATransactions>},
      {u"_TTableGLFAJournalHead", IDTABLEGLFAJOURNALHEAD, &NewTable<TTableGLFAJournalHead>},
      {u"_TTableGLFAJournalLine", IDTABLEGLFAJOURNALLINE, &NewTable<TTableGLFAJournalLine>},
      {u"_TTableFAFyrnHeads", IDTABLEFYRNHEADS, &NewTable<TTableFAFyrnHeads>},
      {u"_TTableFAFyrnLines", IDTABLEFYRNLINES, &NewTable<TTableFAFyrnLines>},
      {u"_TTableGePaymentBatch", IDTABLEGEPAYMENTBATCH, &NewTable<TTableGePaymentBatch>},
      {u"_TTableGePaymentBatchLine", IDTABLEGEPAYMENTBATCHLINE,
       &NewTable<TTableGePaymentBatchLine>},
      {u"_TTableGePaymentBatchLineLink", IDTABLEGEPAYMENTBATCHLINELINK,
       &NewTable<TTableGePaymentBatchLineLink>},
      {u"_TTableORBankTransactionsRecords", IDTABLEORBANKTRANSACTIONSRECORDS,
       &NewTable<TTableORBankTransactionsRecords>},
      {u"_TTableORJournalBankTransLink", IDTABLEORJOURNALBANKTRANSLINK,
       &NewTable<TTableORJournalBankTransLink>},
      {u"_TTableORGrantPaymentHead", IDTABLEORGRANTPAYMENTHEAD,
       &NewTable<TTableORGrantPaymentHead>},
      {u"_TTableORGrantPostedPaymentHead", IDTABLEORGRANTPOSTEDPAYMENTHEAD,
       &NewTable<TTableORGrantPostedPaymentHead>},
      {u"_TTableORGrantPaymentLine", IDTABLEORGRANTPAYMENTLINE,
       &NewTable<TTableORGrantPaymentLine>},
      {u"_TTableORGrantPostedPaymentLine", IDTABLEORGRANTPOSTEDPAYMENTLINE,
       &NewTable<TTableORGrantPostedPaymentLine>},
      {u"_TTablePrDeduction", IDTABLEPRDEDUCTION, &NewTable<TTablePrDeduction>},
      {u"_TTablePrBankTransactionsRecords", IDTABLEPRBANKTRANSACTIONRECORDS,
       &NewTable<TTablePrBankTransactionsRecords>},
      {u"_TTablePrBankTransDetails", IDTABLEPRBANKTRANSDETAILS, &NewTable<TTablePrBankTransDetails>},
      {u"_TTablePrEmployeeSubtraction", IDTABLEPREMPLOYEESUBTRACTION,
       &NewTable<TTablePrEmployeeSubtraction>},
      {u"_TTablePrPaymentInfoHead", IDTABLEPRPAYMENTINFOHEAD, &NewTable<TTablePrPaymentInfoHead>},
      {u"_TTablePrPostedPaymentInfoHead", IDTABLEPRPOSTEDPAYMENTINFOHEAD,
       &NewTable<TTablePrPostedPaymentInfoHead>},
      {u"_TTablePrPaymentInfoLine", IDTABLEPRPAYMENTINFOLINE, &NewTable<TTablePrPaymentInfoLine>},
      {u"_TTablePrPaySlipHead", IDTABLEPRPAYSLIPHEAD, &NewTable<TTablePrPaySlipHead>},
      {u"_TTablePrPostedPaySlipHead", IDTABLEPRPOSTEDPAYSLIPHEAD,
       &NewTable<TTablePrPostedPaySlipHead>},
      {u"_TTablePrPaySlipLine", IDTABLEPRPAYSLIPLINE, &NewTable<TTablePrPaySlipLine>},
      {u"_TTablePrPayRun", IDTABLEPRPAYRUN, &NewTable<TTablePrPayRun>},
      {u"_TTablePrRsk201", IDTABLEPRRSK201, &NewTable<TTablePrRsk201>},
      {u"_TTablePrVoidPaySlips", IDTABLEPRVOIDPAYSLIPS, &NewTable<TTablePrVoidPaySlips>},
      {u"_TTablePrProject", IDTABLEPRPROJECTS, &NewTable<TTablePrProject>},
      {u"_TTableQOVDim3", IDITABLEQYXDIMENSION3, &NewTable<TTableQOVDim3>},
      {u"_TTablePrEmployeeExtraJob", IDTABLEPREMPLOYEEEXTRAJOB,
       &NewTable<TTablePrEmployeeExtraJob>},
      {u"_TTablePrJournalHead", IDTABLEPRJOURNALHEAD, &NewTable<TTablePrJournalHead>},
      {u"_TTablePrPostedJournalHead", IDTABLEPRPOSTEDJOURNALHEAD,
       &NewTable<TTablePrPostedJournalHead>},
      {u"_TTablePrJournalLine", IDTABLEPRJOURNALLINE, &NewTable<TTablePrJournalLine>},
      {u"_TTablePrPostedJournalLine", IDTABLEPRPOSTEDJOURNALLINE,
       &NewTable<TTablePrPostedJournalLine>},
      {u"_TTablePrPayRunJournal", IDTABLEPRPAYRUNJOURNAL, &NewTable<TTablePrPayRunJournal>},
      {u"_TTablePrPostedPayRunJournal", IDTABLEPRPOSTEDPAYRUNJOURNAL,
       &NewTable<TTablePrPostedPayRunJournal>},
      {u"_TTablePrPostedPaySlipLine", IDTABLEPRPOSTEDPAYSLIPLINE,
       &NewTable<TTablePrPostedPaySlipLine>},
      {u"_TTablePrGeneralPaymentCode", IDTABLEPRGENERALPAYMENTCODES,
       &NewTable<TTablePrGeneralPaymentCode>},
      {u"_TTablePrPenLabPaymentCode", IDTABLEPRPENLABPAYMENTCODES,
       &NewTable<TTablePrPenLabPaymentCode>},
      {u"_TTablePrPaymentCodeAccount", IDTABLEPRPAYMENTCODEACCOUNT,
       &NewTable<TTablePrPaymentCodeAccount>},
      {u"_TTablePrPayTableHead", IDTABLEPRPAYTABLEHEAD, &NewTable<TTablePrPayTableHead>},
      {u"_TTablePrPayTableLine", IDTABLEPRPAYTABLELINE, &NewTable<TTablePrPayTableLine>},
      {u"_TTablePrTrgjaldDimension1", IDTABLEPRTRGJALDDIMENSION1,
       &NewTable<TTablePrTrgjaldDimension1>},
      {u"_TTableAPInvoiceLineMapping", IDTABLEAPINVOICELINEMAPPING,
       &NewTable<TTableAPInvoiceLineMapping>},
      // The time clock's stamps and the event bookings the migration steps walk.
      {u"_TTableGETimeClockTrans", IDTABLEGETIMECLOCKTRANSACTIONS,
       &NewTable<TTableGETimeClockTrans>},
      {u"_TTableGEPTimeClockTrans", IDTABLEGEPTIMECLOCKTRANSACTIONS,
       &NewTable<TTableGEPTimeClockTrans>},
      {u"_TTableGEOpenTimeClock", IDTABLEGEOPENTIMECLOCK, &NewTable<TTableGEOpenTimeClock>},
      {u"_TTableGeEDILogOut", IDTABLEGEEDILOGOUT, &NewTable<TTableGeEDILogOut>},
      {u"_TTableGeEmployeeContact", IDTABLEGEEMPLOYEESCONTACTS, &NewTable<TTableGeEmployeeContact>},
      {u"_TTableEMBooking", IDTABLEEMBOOKING, &NewTable<TTableEMBooking>},
      {u"_TTableEMResourceBooking", IDTABLEEMRESOURCEBOOKING, &NewTable<TTableEMResourceBooking>},
      {u"_TTableEMPrice", IDTABLEEMPRICE, &NewTable<TTableEMPrice>},
      {u"_TTableEMParticipants", IDTABLEEMPARTICIPANTS, &NewTable<TTableEMParticipants>},
      {u"_TTableEMPriceSetup", IDTABLEEMPRICESETUP, &NewTable<TTableEMPriceSetup>},
      {u"_TTableEMVoucher", IDTABLEEMVOUCHER, &NewTable<TTableEMVoucher>},
      {u"_TTableEMVouchers", IDTABLEEMVOUCHERS, &NewTable<TTableEMVouchers>},
      {u"_TTableEMLocation", IDTABLEEMLOCATION, &NewTable<TTableEMLocation>},
      {u"_TTableEMSpecialNeeds", IDTABLEEMSPECIALNEEDS, &NewTable<TTableEMSpecialNeeds>},
      {u"_TTableEMResourceGroupOwner", IDTABLEEMRESOURCEGROUPOwner,
       &NewTable<TTableEMResourceGroupOwner>},
      {u"_TTableEMBookingType", IDTABLEEMBOOKINGTYPE, &NewTable<TTableEMBookingType>},
      {u"_TTableEMMasterGroup", IDTABLEEMMASTERGROUP, &NewTable<TTableEMMasterGroup>},
      {u"_TTableEMMasterGroupLinks", IDTABLEEMMASTERGROUPLINKS,
       &NewTable<TTableEMMasterGroupLinks>},
      {u"_TTableEMResourceBookingPrices", IDTABLEEMRESOURCEBOOKINGPRICES,
       &NewTable<TTableEMResourceBookingPrices>},
      {u"_TTableEMBookingIndex", IDTABLEEMBOOKINGINDEX, &NewTable<TTableEMBookingIndex>},
      {u"_TTableEMBookingSaleLines", IDTABLEEMBOOKINGSALELINES,
       &NewTable<TTableEMBookingSaleLines>},
      {u"_TTableEMInvoices", IDTABLEEMINVOICES, &NewTable<TTableEMInvoices>},
      {u"_TTableEMInvoiceLines", IDTABLEEMINVOICELINES, &NewTable<TTableEMInvoiceLines>},
      {u"_TTableEMHotelMemoPageTypes", IDTABLEEMHOTELMEMOPAGETYPES,
       &NewTable<TTableEMHotelMemoPageTypes>},
      {u"_TTableEMHotelroomOptionsSelection", IDTABLEEMHOTEROOMOPTIONSSELECTION,
       &NewTable<TTableEMHotelroomOptionsSelection>},
      {u"_TTableEMIncludedRoomOptions", IDTABLEEMINCLUDEDHOTELROOMOPTIONS,
       &NewTable<TTableEMIncludedRoomOptions>},
      {u"_TTableEMRoomOptionsLinks", IDTABLEEMROOMOPTIONSLINKS, &NewTable<TTableEMRoomOptionsLinks>},
      {u"_TTableEMHotelroomPrices", IDTABLEEMHOTELROOMPRICES, &NewTable<TTableEMHotelroomPrices>},
      {u"_TTableEMResourceOptions", IDTABLEEMROOMOPTIONS, &NewTable<TTableEMResourceOptions>},
      {u"_TTableEMHotelroomUsage", IDTABLEEMHOTELROOMUSAGE, &NewTable<TTableEMHotelroomUsage>},
      {u"_TTableEMHotelroomBookings", IDTABLEEMHOTELROOMBOOKINGS,
       &NewTable<TTableEMHotelroomBookings>},
      // The sales totals.
      {u"_TTableSOTotals", IDTABLESOTOTALS, &NewTable<TTableSOTotals>},
      {u"_TTableSOBalance", IDTABLESOBALANCE, &NewTable<TTableSOBalance>},
      {u"_TTableSORUPaymentMode", IDTABLESORUPAYMENTMODE, &NewTable<TTableSORUPaymentMode>},
      {u"_TTableSORUPaymentLookup", 0, &NewTable<TTableSORUPaymentLookup>},
      {u"_TTableSORUPayment", IDTABLESORUPAYMENT, &NewTable<TTableSORUPayment>},
      {u"_TTableSOPostedRUPayment", IDTABLESORUPOSTEDPAYMENT, &NewTable<TTableSOPostedRUPayment>},
      {u"_TTableSOPaymentAuthorisations", IDTABLESOPAYMENTAUTHORISATIONS,
       &NewTable<TTableSOPaymentAuthorisations>},
      // The open payables invoice heads and the project journal lines of the attachment and memo
      // steps.
      {u"_TTableAPInvoiceHead", IDTABLEAPINVOICEHEAD, &NewTable<TTableAPInvoiceHead>},
      {u"_TTablePjJournalLine", IDTABLEPJJOURNALLINE, &NewTable<TTablePjJournalLine>},
      {u"_TTablePjPostedJournalLine", IDTABLEPJPOSTEDJOURNALLINE,
       &NewTable<TTablePjPostedJournalLine>},
      {u"_TTablePjGJournalHead", IDTABLEPJGJOURNALHEAD, &NewTable<TTablePjGJournalHead>},
      {u"_TTablePjGJournalLine", IDTABLEPJGJOURNALLINE, &NewTable<TTablePjGJournalLine>},
      {u"_TTablePJBatch", IDTABLEPJBATCH, &NewTable<TTablePJBatch>},
      {u"_TTablePJResourceScheduleHead", IDTABLEPJRESOURCESCHEDULEHEAD,
       &NewTable<TTablePJResourceScheduleHead>},
      {u"_TTablePJResourceScheduleLine", IDTABLEPJRESOURCESCHEDULELINE,
       &NewTable<TTablePJResourceScheduleLine>},
      {u"_TTablePJTrans", IDTABLEPJTRANSACTIONS, &NewTable<TTablePJTrans>},
      {u"_TTablePjJobBalance", IDTABLEPJJOBBALANCE, &NewTable<TTablePjJobBalance>},
      // The posted prescription heads and lines.
      {u"_TTableSOPostedHeadPrescription", IDTABLESOPOSTEDHEADPRESCRIPTION,
       &NewTable<TTableSOPostedHeadPrescription>},
      {u"_TTableSOPostedLinePrescription", IDTABLESOPOSTEDLINEPRESCRIPTION,
       &NewTable<TTableSOPostedLinePrescription>},
      // The blob store's company memo tables.
      {u"_TTableGeMemoHead", IDTABLEGEMEMOHEAD, &NewTable<TTableGeMemoHead>},
      {u"_TTableGeMemoLine", IDTABLEGEMEMOLINE, &NewTable<TTableGeMemoLine>},
      // The open payables invoice lines that the invoice checks read.
      {u"_TTableAPInvoiceLine", IDTABLEAPINVOICELINE, &NewTable<TTableAPInvoiceLine>},
      // The customers' item restrictions and the final products of the BOM journals.
      {u"_TTableINARCustomerItems", IDTABLEINARCUSTOMERITEMS, &NewTable<TTableINARCustomerItems>},
      {u"_TTableInBOMJournalLineFinalProduct", IDTABLEINBOMJOURNALLINEFINALPRODUCT,
       &NewTable<TTableInBOMJournalLineFinalProduct>},
      // The bills of material.
      {u"_TTableInBOMHead", IDTABLEINBOMHEAD, &NewTable<TTableInBOMHead>},
      {u"_TTableInBOMLine", IDTABLEINBOMLINE, &NewTable<TTableInBOMLine>},
      {u"_TTableInBOMFabricateItems", IDTABLEINBOMFABRICATEITEMS, &NewTable<TTableInBOMFabricateItems>},
      {u"_TTableInBOMJournalHead", IDTABLEINBOMJOURNALHEAD, &NewTable<TTableInBOMJournalHead>},
      {u"_TTableInBOMJournalLine", IDTABLEINBOMJOURNALLINE, &NewTable<TTableInBOMJournalLine>},
      // The production plans.
      {u"_TTableINProductionPlanHead", IDTABLEINPRODUCTIONPLANHEAD, &NewTable<TTableINProductionPlanHead>},
      {u"_TTableINProductionPlanLine", IDTABLEINPRODUCTIONPLANLINE, &NewTable<TTableINProductionPlanLine>},
      {u"_TTableINProductionPlanSalesLine", IDTABLEINPRODUCTIONPLANSALESLINE,
       &NewTable<TTableINProductionPlanSalesLine>},
      {u"_TTableINProductionPlanFinalProduct", IDTABLEINPRODUCTIONPLANFINALPRODUCT,
       &NewTable<TTableINProductionPlanFinalProduct>},
      // The journal heads, their standard texts and the other ledger tables.
      {u"_TTableGLJournalHead", IDTABLEGLJOURNALHEAD, &NewTable<TTableGLJournalHead>},
      {u"_TTableGLJournalText", IDTABLEGLJOURNALTEXT, &NewTable<TTableGLJournalText>},
      {u"_TTableGlExportTrans", IDTABLEGLEXPORTTRANSACTIONS, &NewTable<TTableGlExportTrans>},
      {u"_TTableGLInputSchemeSHeads", IDTABLEGLINPUTSCHEMESHEADS,
       &NewTable<TTableGLInputSchemeSHeads>},
      {u"_TTableGLRecordBreakdownHead", IDTABLEGLINPUTSCHEMESHEADS,
       &NewTable<TTableGLRecordBreakdownHead>},
      {u"_TTableGLInputSchemeSLines", IDTABLEGLINPUTSCHEMESLINES,
       &NewTable<TTableGLInputSchemeSLines>},
      {u"_TTableGLAccountSymbols", IDTABLEGLACCOUNTSYMBOL, &NewTable<TTableGLAccountSymbols>},
      {u"_TTableGLPreJournalLine", IDTABLEGLPREJOURNALLINE, &NewTable<TTableGLPreJournalLine>},
      {u"_TTableGLElectronicVATResults", IDTABLEGLELECTRONICVATRESULTS,
       &NewTable<TTableGLElectronicVATResults>},
      {u"_TTableGLItemSalesTaxGroupHead", IDTABLEGLINITEMSSALESTAXGROUPSHEADS,
       &NewTable<TTableGLItemSalesTaxGroupHead>},
      {u"_TTableGLStofnun", IDTABLEGLSTOFNUN, &NewTable<TTableGLStofnun>},
      {u"_TTableGLMalafl", IDTABLEGLMALAFL, &NewTable<TTableGLMalafl>},
      {u"_TTableGlRsk2045", IDTABLEGLRSK2045, &NewTable<TTableGlRsk2045>},
      {u"_TTableGLVoucherSeries", IDTABLEGLVOUCHERSERIES, &NewTable<TTableGLVoucherSeries>},
      // The unposted journal lines.
      {u"_TTableGLJournalLine", IDTABLEGLJOURNALLINE, &NewTable<TTableGLJournalLine>},
      // The posted journals, the journal-line extensions and the GL transactions.
      {u"_TTableGLPostedJournalHead", IDTABLEGLPOSTEDJOURNALHEAD,
       &NewTable<TTableGLPostedJournalHead>},
      {u"_TTableGLPostedJournalLine", IDTABLEGLPOSTEDJOURNALLINE,
       &NewTable<TTableGLPostedJournalLine>},
      {u"_TTableGLJournalLineEx", IDTABLEGLJOURNALLINEEX, &NewTable<TTableGLJournalLineEx>},
      {u"_TTableGLPostedJournalLineEx", IDTABLEGLPOSTEDJOURNALLINEEX,
       &NewTable<TTableGLPostedJournalLineEx>},
      {u"_TTableGlTGrans", IDTABLEGLTRANSACTIONS, &NewTable<TTableGlTGrans>},
      // The vehicle register, its licence plates and inspections, and the small sales tables.
      {u"_TTableSOVehicle", IDTABLESOVEHICLE, &NewTable<TTableSOVehicle>},
      {u"_TTableSoVehicleLicencePlates", IDTABLESOVEHICLELICENCEPLATES,
       &NewTable<TTableSoVehicleLicencePlates>},
      {u"_TTableSOVehicleInspectionCode", IDTABLESOVEHICLEINSPECTIONCODE,
       &NewTable<TTableSOVehicleInspectionCode>},
      {u"_TTableSOVehicleInspectionHead", IDTABLESOVEHICLEINSPECTIONHEAD,
       &NewTable<TTableSOVehicleInspectionHead>},
      {u"_TTableSOVehicleInspectionLine", IDTABLESOVEHICLEINSPECTIONLINE,
       &NewTable<TTableSOVehicleInspectionLine>},
      {u"_TTableSOVehicleInspectionAppointment", IDTABLESOVEHICLEINSPECTIONAPPOINTMENT,
       &NewTable<TTableSOVehicleInspectionAppointment>},
      {u"_TTableSOMinMarginRatio", IDTABLESOMINMARGINRATIO, &NewTable<TTableSOMinMarginRatio>},
      {u"_TTableSOSalesPersonWarehouse", IDTABLESOSALESPERSONWAREHOUSE,
       &NewTable<TTableSOSalesPersonWarehouse>},
      {u"_TTableSOPaymentPlanHead", IDTABLESOPAYMENTPLANHEAD, &NewTable<TTableSOPaymentPlanHead>},
      {u"_TTableSOCompanyCustCode", IDTABLESOCUSTCODES, &NewTable<TTableSOCompanyCustCode>},
      // The read-only view of the open sales heads.
      {u"_TTableSoHeadLookup", 0, &NewTable<TTableSoHeadLookup>},
      // The read-only views of the open and the posted sales lines.
      {u"_TTableSoLineLookup", 0, &NewTable<TTableSoLineLookup>},
      {u"_TTableSoPostedLineLookup", 0, &NewTable<TTableSoPostedLineLookup>},
      {u"_TTableSOLineDBLookup", 0, &NewTable<TTableSOLineDBLookup>},
      {u"_TTableSOPostedLineBQLookup", 0, &NewTable<TTableSOPostedLineBQLookup>},
      {u"_TTableSOPostedLinePrescriptionLookup", 0, &NewTable<TTableSOPostedLinePrescriptionLookup>},
  };
  // Registers strictly from top to bottom, which is what gives the order of the entries its
  // effect. For IDTABLEAPVENDORS the loop passes TTableAPVendorLookup first and TTableAPVendor
  // after it, so the id ends up naming the full class; with the two swapped it would name the
  // view.
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

// Can be called from any thread and as often as wanted: the first call does the work and later
// ones return at once. Code that creates tables by name or id needs this call behind it, since the
// registry does not hold these classes before.
void EnsureTableClassesRegistered() {
  // The flag is static so that all calls share it; an ordinary local would be new each time, and
  // every call would register everything again.
  static std::once_flag once;
  // A thread that arrives while the first call is still working waits for it to finish, so no
  // caller goes on with a half-filled registry. If registration throws, the flag stays unset and
  // the next call starts again from the first helper. Nothing inside RegisterTableClasses may call
  // EnsureTableClassesRegistered, because it would wait on the very call it is part of.
  std::call_once(once, RegisterTableClasses);
}

}  // namespace brennic
