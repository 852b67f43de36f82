#include "tables/table_classes.h"

#include <mutex>

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_tt_phone_log.h"
#include "records/base_tables/settings_base_tables.h"
#include "tables/ar_ap_table_classes.h"
#include "tables/least_table_classes.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/control_values_table.h"
#include "tables/ge/deposit_table_classes.h"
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
#include "tables/pr/pr_year_table.h"
#include "tables/system/record_definition_tables.h"
#include "tables/system/users_table.h"
#include "tables/or/member_journal_tables.h"
#include "tables/pr/payroll_tables.h"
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
#include "tables/or/me_posted_payment_head_table.h"
#include "tables/system/bank_transfer_setup_table.h"
#include "tables/system/currency_tables.h"
#include "tables/system/register_tables.h"
// Module tables the company services reach before their modules are built.
#include "tables/ap/vendor_table.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/employee_table.h"
#include "tables/ge/forms_table.h"
#include "tables/in/items_table.h"
#include "tables/so/veinsp_table.h"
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
#include "tables/in/variation_trans_table.h"
// The menus' content, the shared reports and memos.
#include "tables/system/action_tables.h"
#include "tables/system/memo_tables.h"
#include "tables/system/report_tables.h"
// The user companies, user groups, rights and API keys.
#include "tables/system/user_tables.h"
// The lookup lists, task jobs and table utilities of the company database.
#include "tables/cr/crm_tables.h"
#include "tables/em/course_tables.h"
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
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
// logins, registers and printers
#include "records/logins/login_tables.h"
#include "tables/ge/action_logg_table.h"
#include "tables/so/register_tables.h"
// Record and person links, UBL messages, service numbers and subscriptions.
#include "tables/ar/delivery_tables.h"
#include "tables/ge/record_link_tables.h"
#include "tables/ge/request_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "tables/ge/user_notification_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/or/member_group_tables.h"
#include "tables/pr/ski_dim3_table.h"

// The tables of the company's small queries and of the computers' warehouses.
#include "tables/ge/calendar_type_table.h"
#include "tables/ge/card_types_table.h"
#include "tables/ge/consolidation_companies_table.h"
#include "tables/ge/consolidation_company_list_table.h"
#include "tables/ge/consolidation_import_tables.h"
#include "tables/ge/consolidation_setup_table.h"
#include "tables/ge/saldo_head_table.h"
#include "tables/in/computers_in_warehouse_table.h"
#include "tables/or/application_head_table.h"
#include "tables/or/course_table.h"
#include "tables/or/mem_education_table.h"
// The user companies, user groups, rights and API keys.
#include "tables/ge/file_link_tables.h"
#include "tables/ge/image_link_table.h"
// The variation registers the company database adds values to.
#include "tables/in/variation_tables.h"
// The smaller general tables.
#include "tables/ge/general_tables.h"
#include "tables/ge/rule_and_group_tables.h"
#include "tables/ge/budget_register_tables.h"
// The ledger, bank, VAT and payables tables of the migration steps.
#include "tables/ap/posted_invoice_tables.h"
#include "tables/ar/bank_service_table.h"
#include "tables/ge/tax_code_tables.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/or/do_fund_table.h"
// The retired-field moves of the migration steps and the AP line mappings.
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/fa/fixed_assets_table.h"
#include "tables/ge/car_system_items_tables.h"
#include "tables/ge/payment_batch_line_link_table.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/or/grant_payment_tables.h"
#include "tables/pr/payroll_payment_tables.h"
// The time clock's stamps and the event bookings the migration steps walk.
#include "tables/ge/edi_log_out_table.h"
#include "tables/ge/employee_contact_table.h"
#include "tables/ge/time_clock_tables.h"
#include "tables/em/booking_index.h"
#include "tables/em/booking_tables.h"
// The sales totals.
#include "tables/so/so_totals_table.h"
// The open payables invoice heads and the project journal lines of the attachment and memo steps.
#include "tables/ap/open_invoice_tables.h"
#include "tables/pj/journal_line_tables.h"
// The posted prescription heads and lines.
#include "tables/so/prescription_tables.h"
// The blob store's company memo tables.
#include "tables/ge/ge_memo_tables.h"

namespace brennic {
namespace {

template <class T>
TvqTable* Make() {
  return new T();
}

}  // namespace

void RegisterTableClasses() {
  RegisterKernelTableClasses();
  RegisterSettingsBaseTableClasses();
  RegisterARAPTableClasses();
  RegisterLeastTableClasses();
  RegisterDepositTableClasses();
  RegisterSmallGeneralTableClasses();
  const TableClassInfo classes[] = {
      {u"_TTableGeControlNumbers", IDTABLEGECONTROLNUMBERS, &Make<TTableGeControlNumbers>},
      {u"_TTableGeControlStrings", IDTABLEGECONTROLSTRINGS, &Make<TTableGeControlStrings>},
      {u"_TTableGeUsersControlValues", IDTABLEGEUSERSCONTROLVALUES,
       &Make<TTableGeUsersControlValues>},
      {u"_TTableControlValues", IDTABLECONTROLVALUES, &Make<TTableControlValues>},
      // The tables of the repairs before the steps.
      {u"_TBaseTableUsers", 0, &Make<TBaseTableUsers>},
      {u"_TBaseTableGeAccountPeriod", 0, &Make<TBaseTableGeAccountPeriod>},
      {u"_TTableUsers", IDTABLEUSERS, &Make<TTableUsers>},
      {u"_TTableWebsites", IDTABLEWEBSITES, &Make<TTableWebsites>},
      {u"_TTableStadgreidsluforsendur", IDTABLESTADGREIDSLUFORSENDUR,
       &Make<TTableStadgreidsluforsendur>},
      {u"_TTableCustomPackagingReference", IDTABLECUSTOMPACKAGINGREFERENCE,
       &Make<TTableCustomPackagingReference>},
      {u"_TTableGeAccountPeriod", IDTABLEGEACCOUNTPERIODS, &Make<TTableGeAccountPeriod>},
      {u"_TTablePrYear", IDTABLEPRYEAR, &Make<TTablePrYear>},
      {u"_TTablevqFennorIDRLinks", IDITABLEVQFRSKLINKS, &Make<TTablevqFennorIDRLinks>},
      {u"_TTablevqFennorIDALinks", IDITABLEVQFACCOUNTLINKS, &Make<TTablevqFennorIDALinks>},
      // The event log and what the database cache reads.
      {u"_TTableGEMemo", IDTABLEGEMEMO, &Make<TTableGEMemo>},
      {u"_TTableGeEventLog", IDTABLEGEEVENTLOG, &Make<TTableGeEventLog>},
      {u"_TTableGeGroups", IDTABLEGEGROUPS, &Make<TTableGeGroups>},
      {u"_TTableGePerson", IDTABLEGEPERSON, &Make<TTableGePerson>},
      {u"_TTableEMResource", IDTABLEEMRESOURCE, &Make<TTableEMResource>},
      {u"_TTableEMResourceGroup", IDTABLEEMRESOURCEGROUP, &Make<TTableEMResourceGroup>},
      {u"_TTableEMResourceBookingPeriods", IDTABLEEMRESOURCEBOOKINGPERIODS,
       &Make<TTableEMResourceBookingPeriods>},
      // Read or converted by the migration steps.
      {u"_TTablePrFishingTrips", IDTABLEPRFISHINGTRIPS, &Make<TTablePrFishingTrips>},
      {u"_TTablePrKauptrygging", IDTABLEPRKAUPTRYGGING, &Make<TTablePrKauptrygging>},
      {u"_TTablePrCollectorEntity", IDTABLEPRCOLLECTORENTITY, &Make<TTablePrCollectorEntity>},
      {u"_TTableORPostedJournalHead", IDTABLEORPOSTEDJOURNALHEAD,
       &Make<TTableORPostedJournalHead>},
      {u"_TTableORGrant", IDTABLEORGRANT, &Make<TTableORGrant>},
      {u"_TBaseTableCountry", 0, &Make<TBaseTableCountry>},
      {u"_TTableCountry", IDTABLECOUNTRY, &Make<TTableCountry>},
      // The number series.
      {u"_TTableGeNumbers", IDTABLEGENUMBERS, &Make<TTableGeNumbers>},
      // The system and common tables: registers, messages, printers, holidays and languages.
      {u"_TBaseTableBankJournal", 0, &Make<TBaseTableBankJournal>},
      {u"_TBaseTableBATransSetup", 0, &Make<TBaseTableBATransSetup>},
      {u"_TBaseTableIstarf95", 0, &Make<TBaseTableIstarf95>},
      {u"_TBaseTableLifeyrissjodir", 0, &Make<TBaseTableLifeyrissjodir>},
      {u"_TBaseTableStettarfelog", 0, &Make<TBaseTableStettarfelog>},
      {u"_TBaseTablePostCodes", 0, &Make<TBaseTablePostCodes>},
      {u"_TBaseTableUserCompany", 0, &Make<TBaseTableUserCompany>},
      {u"_TBaseTableWSSOAPMessageHead", 0, &Make<TBaseTableWSSOAPMessageHead>},
      {u"_TBaseTableWSSOAPMessageLine", 0, &Make<TBaseTableWSSOAPMessageLine>},
      {u"_TBaseTableSupportedLanguages", 0, &Make<TBaseTableSupportedLanguages>},
      {u"_TBaseTableSupportedCountries", 0, &Make<TBaseTableSupportedCountries>},
      {u"_TBaseTableSALCodes", 0, &Make<TBaseTableSALCodes>},
      {u"_TTableWSSOAPMessageHead", IDTABLEWSSOAPMESSAGEHEAD, &Make<TTableWSSOAPMessageHead>},
      {u"_TTableWSSOAPMessageLine", IDTABLEWSSOAPMESSAGELINE, &Make<TTableWSSOAPMessageLine>},
      {u"_TTableUBLConstant", IDTABLEUBLCONSTANTS, &Make<TTableUBLConstant>},
      {u"_TTableUBLHeads", IDTABLEUBLHEADS, &Make<TTableUBLHeads>},
      {u"_TTableUBLTransaction", IDTABLEUBLTRANSACTIONS, &Make<TTableUBLTransaction>},
      {u"_TTableSystemSheets", IDTABLESYSTEMSHEETS, &Make<TTableSystemSheets>},
      {u"_TTableSystemText", IDTABLESYSTEMTEXTS, &Make<TTableSystemText>},
      {u"_TTableSystemPrinters", IDTABLESYSTEMPRINTERS, &Make<TTableSystemPrinters>},
      {u"_TTableHoliDays", IDTABLEHOLIDAYS, &Make<TTableHoliDays>},
      {u"_TTableLanguage", IDTABLELANGUAGE, &Make<TTableLanguage>},
      {u"_TTableSupportedLanguages", IDTABLESUPPORTEDLANGUAGES, &Make<TTableSupportedLanguages>},
      {u"_TTableSupportedCountries", IDTABLESUPPORTEDCOUNTRIES, &Make<TTableSupportedCountries>},
      {u"_TTableGeComp", IDTABLEGECOMPANY, &Make<TTableGeComp>},
      // The shared code tables: code lists, customs codes and permits, depreciation groups and ships.
      {u"_TTableBaseCustMisc", 0, &Make<TTableBaseCustMisc>},
      {u"_TTableBaseCustCode", 0, &Make<TTableBaseCustCode>},
      {u"_TTableBaseLeyfi", 0, &Make<TTableBaseLeyfi>},
      {u"_TTableIstarf95", IDTABLEISTARF95, &Make<TTableIstarf95>},
      {u"_TTableIsat95", IDTABLEISAT95, &Make<TTableIsat95>},
      {u"_TTableIsat2008", IDTABLEISAT2008, &Make<TTableIsat2008>},
      {u"_TTableIsced", IDTABLEISCED, &Make<TTableIsced>},
      {u"_TTableTitle", IDTABLETITLES, &Make<TTableTitle>},
      {u"_TTableLifeyrissjodir", IDTABLELIFEYRISSJODIR, &Make<TTableLifeyrissjodir>},
      {u"_TTableStettarfelog", IDTABLESTETTARFELOG, &Make<TTableStettarfelog>},
      {u"_TTableSalCodes", IDTABLESALCODES, &Make<TTableSalCodes>},
      {u"_TTableRSK104", IDTABLERSK104CODES, &Make<TTableRSK104>},
      {u"_TTableRSK408", IDTABLERSK408CODES, &Make<TTableRSK408>},
      {u"_TTableLandingHarbours", IDTABLELANDINGHARBOURS, &Make<TTableLandingHarbours>},
      {u"_TTableLandingGroups", IDTABLELANDINGGROUPS, &Make<TTableLandingGroups>},
      {u"_TTableFishTypes", IDTABLEFISHTYPES, &Make<TTableFishTypes>},
      {u"_TTableFishingMethods", IDTABLEFISHINGMETHODS, &Make<TTableFishingMethods>},
      {u"_TTableShips", IDTABLESHIPS, &Make<TTableShips>},
      {u"_TTableCustCode", IDTABLECUSTCODES, &Make<TTableCustCode>},
      {u"_TTableCustMisc", IDTABLECUSTMISC, &Make<TTableCustMisc>},
      {u"_TTableCustomExportCodes", IDTABLECUSTOMEXPORTCODES, &Make<TTableCustomExportCodes>},
      {u"_TTableCustomExportMisc", IDTABLECUSTOMEXPORTMISC, &Make<TTableCustomExportMisc>},
      {u"_TTableLeyfi", IDTABLELEYFI, &Make<TTableLeyfi>},
      {u"_TTableExportLeyfi", IDTABLEEXPORTLEYFI, &Make<TTableExportLeyfi>},
      {u"_TTableCustomsProcedure", IDTABLECUSTOMSPROCEDURE, &Make<TTableCustomsProcedure>},
      {u"_TTableCustomsClearance", IDTABLECUSTOMSCLEARANCE, &Make<TTableCustomsClearance>},
      {u"_TTableCustomCodeCategories", IDTABLECUSTOMCODECATEGORIES, &Make<TTableCustomCodeCategories>},
      {u"_TTableCustomsStorage", IDTABLECUSTOMSTORAGE, &Make<TTableCustomsStorage>},
      {u"_TTableCustomPackaging", IDTABLECUSTOMPACKAGING, &Make<TTableCustomPackaging>},
      {u"_TTableAfgreidslumatar", IDTABLEAFGREIDSLUMATAR, &Make<TTableAfgreidslumatar>},
      {u"_TTableBonn", IDTABLEBONN, &Make<TTableBonn>},
      {u"_TTableVYLyklar", IDTABLEVYLYKLAR, &Make<TTableVYLyklar>},
      {u"_TTableGreidslumatar", IDTABLEGREIDSLUMATAR, &Make<TTableGreidslumatar>},
      {u"_TTableTolltaxti", IDTABLETOLLTAXTAR, &Make<TTableTolltaxti>},
      {u"_TTableTollafgreidslustadir", IDTABLETOLLAFGREIDSLUSTADIR, &Make<TTableTollafgreidslustadir>},
      {u"_TTableEDIVillukodar", IDTABLEEDIVILLUKODAR, &Make<TTableEDIVillukodar>},
      {u"_TTableSkjalakodar", IDTABLESKJALAKODAR, &Make<TTableSkjalakodar>},
      {u"_TTableAdflutningsgjald", IDTABLEADFLUTNINGSGJOLD, &Make<TTableAdflutningsgjald>},
      {u"_TTableLandNumber", IDTABLELANDNUMBER, &Make<TTableLandNumber>},
      {u"_TTableFarmNumber", IDTABLEFARMNUMBER, &Make<TTableFarmNumber>},
      {u"_TTableDepreciationGroups", IDTABLEDEPRECIATIONGROUPS, &Make<TTableDepreciationGroups>},
      {u"_TTableDepreciationAssetGroups", IDTABLEDEPRECIATIONASSETGROUPS, &Make<TTableDepreciationAssetGroups>},
      {u"_TTableUNSPSC", IDTABLEUNSPSC, &Make<TTableUNSPSC>},
      // The currency, country, bank and register tables.
      {u"_TTableCurrencyHead", IDTABLECURRENCYHEADS, &Make<TTableCurrencyHead>},
      {u"_TTableCurrencyLine", IDTABLECURRENCYLINES, &Make<TTableCurrencyLine>},
      {u"_TTableBank", IDTABLEBANKS, &Make<TTableBank>},
      {u"_TTableBATransSetup", IDTABLEBANKTRANSFERSETUP, &Make<TTableBATransSetup>},
      {u"_TTableMEPostedPaymentHead", IDTABLEMEPOSTEDPAYMENTHEAD, &Make<TTableMEPostedPaymentHead>},
      {u"_TTableBankJournal", IDTABLEBANKJOURNAL, &Make<TTableBankJournal>},
      {u"_TTableBankTransactionKey", IDTABLEBANKTRANSACTIONKEY, &Make<TTableBankTransactionKey>},
      {u"_TTablePostCodes", IDTABLEPOSTCODES, &Make<TTablePostCodes>},
      {u"_TTableCounty", IDTABLECOUNTYS, &Make<TTableCounty>},
      {u"_TTableNation", IDTABLENATION, &Make<TTableNation>},
      {u"_TTableSyslur", IDTABLESYSLUR, &Make<TTableSyslur>},
      {u"_TTableTaxAuthorities", IDTABLETAXAUTHORITIES, &Make<TTableTaxAuthorities>},
      {u"_TTableTaxCollectors", IDTABLETAXCOLLECTORS, &Make<TTableTaxCollectors>},
      // Module tables the company services reach before their modules are built.
      {u"_TTableAPVendor", IDTABLEAPVENDORS, &Make<TTableAPVendor>},
      {u"_TTableARCustomer", IDTABLEARCUSTOMERS, &Make<TTableARCustomer>},
      {u"_TTableGeActivityLink", IDTABLEGEACTIVITYLINK, &Make<TTableGeActivityLink>},
      {u"_TTableGeEmpl", IDTABLEGEEMPLOYEES, &Make<TTableGeEmpl>},
      {u"_TTableGeForms", IDTABLEGEFORMS, &Make<TTableGeForms>},
      {u"_TTableINItems", IDTABLEINITEMS, &Make<TTableINItems>},
      {u"_TTableSOVehicleInspectionTypes", IDTABLESOVEHICLEINSPECTIONTYPES,
       &Make<TTableSOVehicleInspectionTypes>},
      // The tables of the company's small queries and of the computers' warehouses.
      {u"_TTableConsolidationCompanies", IDTABLEGECONSOLIDATIONCOMPANIES,
       &Make<TTableConsolidationCompanies>},
      {u"_TTableConsolidationCompanyList", IDTABLEGECONSOLIDATIONCOMPANYLIST,
       &Make<TTableConsolidationCompanyList>},
      {u"_TTableGEConsolidationSetup", IDTABLEGECONSOLIDATIONSETUP,
       &Make<TTableGEConsolidationSetup>},
      {u"_TTableGEConsolidationImportHeader", IDTABLEGECONSOLIDATIONIMPORTHEADER,
       &Make<TTableGEConsolidationImportHeader>},
      {u"_TTableGEConsolidationImportDetail", IDTABLEGECONSOLIDATIONIMPORTDETAIL,
       &Make<TTableGEConsolidationImportDetail>},
      {u"_TTableGeCalendarType", IDTABLEGECALENDARTYPES, &Make<TTableGeCalendarType>},
      {u"_TTableGeCardTypes", IDTABLEGECARDTYPES, &Make<TTableGeCardTypes>},
      {u"_TTableGeSaldoHead", IDTABLEGESALDOHEAD, &Make<TTableGeSaldoHead>},
      {u"_TTableInComputersInWarehouse", IDTABLEINCOMPUTERSINWAREHOUSE,
       &Make<TTableInComputersInWarehouse>},
      {u"_TTableORApplicationHead", IDTABLEORAPPLICATIONHEAD, &Make<TTableORApplicationHead>},
      {u"_TTableORCourse", IDTABLEORCOURSE, &Make<TTableORCourse>},
      {u"_TTableORMemEducation", IDTABLEORMEMEDUCATION, &Make<TTableORMemEducation>},
      // Default records, tokens, menus and OAuth client settings.
      {u"_TTableGEDefaultRec", IDTABLEGEDEFAULTRECORDS, &Make<TTableGEDefaultRec>},
      {u"_TTableGEDefaultRecHead", IDTABLEGEDEFAULTRECORDSHEAD, &Make<TTableGEDefaultRecHead>},
      {u"_TTableDefaultRec", IDTABLEDEFAULTREC, &Make<TTableDefaultRec>},
      {u"_TTableDefaultRecHead", IDTABLEDEFAULTRECHEAD, &Make<TTableDefaultRecHead>},
      {u"_TTableTokens", IDTABLETOKENS, &Make<TTableTokens>},
      {u"_TTableVqMenus", IDTABLEVQMENUS, &Make<TTableVqMenus>},
      {u"_TTableGeOAuthSettings", IDTABLEGEOAUTHSETTINGS, &Make<TTableGeOAuthSettings>},
      // Certificates and outside-database connections.
      {u"_TTableGeCert", IDTABLEGECERT, &Make<TTableGeCert>},
      {u"_TTableGeDBConnections", IDTABLEGEDBCONNECTIONS, &Make<TTableGeDBConnections>},
      {u"_TTableGeDBQueries", IDTABLEGEDBQUERIES, &Make<TTableGeDBQueries>},
      // Departments, barcodes, data versions, digests and change times.
      {u"_TTableGEDim1", IDTABLEGEDIMENSION1, &Make<TTableGEDim1>},
      {u"_TTableInBarCode", IDTABLEINBARCODES, &Make<TTableInBarCode>},
      {u"_TTableGeVersions", IDTABLEGEVERSIONS, &Make<TTableGeVersions>},
      {u"_TTableGeMD5Hash", IDTABLEGEMD5HASH, &Make<TTableGeMD5Hash>},
      {u"_TTableGeRecordsChangeInfo", IDTABLEGERECORDSCHANGEINFO, &Make<TTableGeRecordsChangeInfo>},
      // The companies, company groups and membership companies, and the company tables they read.
      {u"_TTableCompany", IDTABLECOMPANY, &Make<TTableCompany>},
      {u"_TTableMembershipCompany", IDTABLEMEMBERSHIPCOMPANY, &Make<TTableMembershipCompany>},
      {u"_TTableCompanyGroupHead", IDTABLECOMPANYGROUPHEADS, &Make<TTableCompanyGroupHead>},
      {u"_TTableCompanyGroupLine", IDTABLECOMPANYGROUPLINES, &Make<TTableCompanyGroupLine>},
      {u"_TTableCompanyGroupLink", IDTABLECOMPANYGROUPLINKS, &Make<TTableCompanyGroupLink>},
      {u"_TTableCompanyGroupCode", IDTABLECOMPANYGROUPCODES, &Make<TTableCompanyGroupCode>},
      {u"_TTableGeCompanyExtra", IDTABLEGECOMPANYEXTRA, &Make<TTableGeCompanyExtra>},
      {u"_TTableGeCommunicationType", IDTABLEGECOMMUNICATIONTYPE, &Make<TTableGeCommunicationType>},
      {u"_TTableGeCommunicationProp", IDTABLEGECOMMUNICATIONPROP, &Make<TTableGeCommunicationProp>},
      {u"_TTableGeCommunicationResult", IDTABLEGECOMMUNICATIONRESLT,
       &Make<TTableGeCommunicationResult>},
      {u"_TTableGeCommunicationStatus", IDTABLEGECOMMUNICATIONSTAT,
       &Make<TTableGeCommunicationStatus>},
      {u"_TTableGeCommunicationReason", IDTABLEGECOMMUNICATIONREASON,
       &Make<TTableGeCommunicationReason>},
      {u"_TTableGEGroupHead", IDTABLEGEDATAHEADS, &Make<TTableGEGroupHead>},
      // Serial numbers and variations of line tables, and the stock rows they read.
      {u"_TTableInSerialNumber", IDTABLEINSERIALNUMBERS, &Make<TTableInSerialNumber>},
      {u"_TTableInSerialTransAction", IDTABLEINSERIALTRANSACTION, &Make<TTableInSerialTransAction>},
      {u"_TTableINVariationTrans", IDTABLEINVARIATIONITEMTRANS, &Make<TTableINVariationTrans>},
      {u"_TTableInItemWarehouse", IDTABLEINITEMWAREHOUSE, &Make<TTableInItemWarehouse>},
      {u"_TTableINVariationItemWareHouse", IDTABLEINVARIATIONITEMWAREHOUSE,
       &Make<TTableINVariationItemWareHouse>},
      {u"_TTableINTrans", IDTABLEINTRANSACTIONS, &Make<TTableINTrans>},
      // The menus' content, the shared reports and memos.
      {u"_TTableActions", IDTABLEACTIONS, &Make<TTableActions>},
      {u"_TTableActionTemplate", IDTABLEACTIONTEMPLATE, &Make<TTableActionTemplate>},
      {u"_TTableActionTemplateLink", IDTABLEACTIONTEMPLATELINK, &Make<TTableActionTemplateLink>},
      {u"_TTableManuals", IDTABLEMANUALS, &Make<TTableManuals>},
      {u"_TTableCompanyTemplate", IDTABLECOMPANYTEMPLATE, &Make<TTableCompanyTemplate>},
      {u"_TTableReports", IDTABLEREPORTS, &Make<TTableReports>},
      {u"_TTableReportsBlob", IDTABLEREPORTSBLOB, &Make<TTableReportsBlob>},
      {u"_TTableMemoHead", IDTABLEMEMOHEAD, &Make<TTableMemoHead>},
      {u"_TTableMemoLine", IDTABLEMEMOLINE, &Make<TTableMemoLine>},
      // The user companies, user groups, rights and API keys.
      {u"_TTableUserCompany", IDTABLEUSERCOMPANY, &Make<TTableUserCompany>},
      {u"_TTableUserGroupHead", IDTABLEUSERGROUPHEADS, &Make<TTableUserGroupHead>},
      {u"_TTableUserGroupLine", IDTABLEUSERGROUPLINES, &Make<TTableUserGroupLine>},
      {u"_TTableUserRights", IDTABLEUSERRIGHTS, &Make<TTableUserRights>},
      {u"_TTableUserRightsType", IDTABLEUSERRIGHTSTYPE, &Make<TTableUserRightsType>},
      {u"_TTableUserApiKeys", IDTABLEUSERAPIKEYS, &Make<TTableUserApiKeys>},
      // The tables of the lookup lists, task jobs and table utilities of the company database.
      {u"_TTableGECommunication", IDTABLEGECOMMUNICATION, &Make<TTableGECommunication>},
      {u"_TTableGeActivity", IDTABLEGEACTIVITY, &Make<TTableGeActivity>},
      {u"_TTableGeActivityType", IDTABLEGEACTIVITYTYPE, &Make<TTableGeActivityType>},
      {u"_TTableGeActivityStatus", IDTABLEGEACTIVITYSTATUS, &Make<TTableGeActivityStatus>},
      {u"_TTableGeDateTexts", IDTABLEGEDATETEXTS, &Make<TTableGeDateTexts>},
      {u"_TTableGeTasks", IDTABLEGETASKS, &Make<TTableGeTasks>},
      {u"_TTableGeTaskJob", IDTABLEGETASKJOB, &Make<TTableGeTaskJob>},
      {u"_TTableGeTableProperty", IDTABLEGETABLEPROPERTY, &Make<TTableGeTableProperty>},
      // History, change heads and lines, field history, and the e-mail and web-service stores.
      {u"_TTableGeHistory", IDTABLEGEHISTORY, &Make<TTableGeHistory>},
      {u"_TTableGeChangeHead", IDTABLEGECHANGEHEAD, &Make<TTableGeChangeHead>},
      {u"_TTableGeChangeLine", IDTABLEGECHANGELINE, &Make<TTableGeChangeLine>},
      {u"_TTableGeTableFieldHistory", IDTABLEGETABLEFIELDHISTORY, &Make<TTableGeTableFieldHistory>},
      {u"_TTableGeEmailHead", IDTABLEGEEMAILHEAD, &Make<TTableGeEmailHead>},
      {u"_TTableGeEmailLine", IDTABLEGEEMAILLINE, &Make<TTableGeEmailLine>},
      {u"_TTableSOAPMessageHead", IDTABLEGESOAPMESSAGEHEAD, &Make<TTableSOAPMessageHead>},
      {u"_TTableSOAPMessageLine", IDTABLEGESOAPMESSAGELINE, &Make<TTableSOAPMessageLine>},
      {u"_TTableGeReminders", IDTABLEGEREMINDERS, &Make<TTableGeReminders>},
      {u"_TTableGeReports", IDTABLEGEREPORTS, &Make<TTableGeReports>},
      {u"_TTableGeReportsBlob", IDTABLEGEREPORTSBLOB, &Make<TTableGeReportsBlob>},
      {u"_TTableCRCampaign", IDTABLECRMCAMPAIGNS, &Make<TTableCRCampaign>},
      {u"_TTableCRAttributeLine", IDTABLECRMATTRIBUTELINE, &Make<TTableCRAttributeLine>},
      {u"_TTableORMemberApplicationGroup", IDTABLEORMEMBERAPPLICATIONGROUP,
       &Make<TTableORMemberApplicationGroup>},
      {u"_TTableEMCourses", IDTABLEEMCOURSES, &Make<TTableEMCourses>},
      {u"_TTableEMCourseStudents", IDTABLEEMCOURSESTUDENTS, &Make<TTableEMCourseStudents>},
      {u"_TTableSoHead", IDTABLESOHEAD, &Make<TTableSoHead>},
      {u"_TTableSoPostedHead", IDTABLESOPOSTEDHEAD, &Make<TTableSoPostedHead>},
      {u"_TTableSoPostedHeadBQ", IDTABLESOPOSTEDHEADBQ, &Make<TTableSoPostedHeadBQ>},
      {u"_TTableSoLine", IDTABLESOLINE, &Make<TTableSoLine>},
      {u"_TTableSoPostedLine", IDTABLESOPOSTEDLINE, &Make<TTableSoPostedLine>},
      // The log-in tables, the action log and the sales registers of the company services.
      {u"_TTableLoggedIn", IDTABLELOGGEDIN, &Make<TTableLoggedIn>},
      {u"_TTableLoggedInHistoryHead", IDTABLELOGGEDINHISTORYHEAD, &Make<TTableLoggedInHistoryHead>},
      {u"_TTableLoggedInHistoryLine", IDTABLELOGGEDINHISTORYLINE, &Make<TTableLoggedInHistoryLine>},
      {u"_TTableAttempts", IDTABLEATTEMPTS, &Make<TTableAttempts>},
      {u"_TTableGeActionLogg", IDTABLEGEACTIVITYLOGG, &Make<TTableGeActionLogg>},
      {u"_TTableSORegister", IDTABLESOREGISTER, &Make<TTableSORegister>},
      {u"_TTableSOComputersInRegister", IDTABLESOCOMPUTERSINREGISTER,
       &Make<TTableSOComputersInRegister>},
      // The company tables the shared code tables are checked against.
      {u"_TTablePrShips", IDTABLEPRSHIPS, &Make<TTablePrShips>},
      // File links, their folders and content, and picture links.
      {u"_TTableGeFileLink", IDTABLEGEFILELINKS, &Make<TTableGeFileLink>},
      {u"_TTableGeFilePath", IDTABLEGEFILEPATHS, &Make<TTableGeFilePath>},
      {u"_TTableGeFileData", IDTABLEGEFILEDATA, &Make<TTableGeFileData>},
      {u"_TTableGeImageLink", IDTABLEGEIMAGELINKS, &Make<TTableGeImageLink>},
      // Record and person links, UBL messages, service numbers and subscriptions.
      {u"_TTableGeLinksLookup", 0, &Make<TTableGeLinksLookup>},
      {u"_TTableGeLinks", IDTABLEGELINKS, &Make<TTableGeLinks>},
      {u"_TTableGePersonLink", IDTABLEGEPERSONLINK, &Make<TTableGePersonLink>},
      {u"_TTableGeRequest", IDTABLEGEREQUEST, &Make<TTableGeRequest>},
      {u"_TTableGeUBLHead", IDTABLEGEUBLHEAD, &Make<TTableGeUBLHead>},
      {u"_TTableGeProfileIdentifiers", IDTABLEGEPROFILEIDENTIFIERS,
       &Make<TTableGeProfileIdentifiers>},
      {u"_TTableGeUserNotification", IDTABLEGEUSERNOTIFCATION, &Make<TTableGeUserNotification>},
      {u"_TTableGeUserNotifyStatus", IDTABLEGEUSERNOTIFYSTATUS, &Make<TTableGeUserNotifyStatus>},
      {u"_TTableGeUserNotifySubscribe", IDTABLEGEUSERNOTIFYSUBSCRIBE,
       &Make<TTableGeUserNotifySubscribe>},
      {u"_TTableGeUBLLines", IDTABLEGEUBLLINES, &Make<TTableGeUBLLines>},
      {u"_TTableInUnits", IDTABLEINUNITS, &Make<TTableInUnits>},
      {u"_TTableInWarehouse", IDTABLEINWAREHOUSE, &Make<TTableInWarehouse>},
      {u"_TTableORMemberFee", IDTABLEORMEMBERFEE, &Make<TTableORMemberFee>},
      {u"_TTableMEGroupDataLine", IDTABLEMEGROUPDATALINE, &Make<TTableMEGroupDataLine>},
      {u"_TTableMeNoDate", IDTABLEMENODATE, &Make<TTableMeNoDate>},
      {u"_TTableARDeliverer", IDTABLEARDELIVERERS, &Make<TTableARDeliverer>},
      {u"_TTableARItemReceiver", IDTABLEARITEMRECEIVER, &Make<TTableARItemReceiver>},
      {u"_TTableArVirtualCard", IDTABLEARVIRTUALCARDS, &Make<TTableArVirtualCard>},
      {u"_TTableSKIDim3", 0, &Make<TTableSKIDim3>},
      // The variation values, heads and head lines.
      {u"_TTableINVariationText", IDTABLEINVARIATIONTEXT, &Make<TTableINVariationText>},
      {u"_TTableINVariationHead", IDTABLEINVARIATIONHEAD, &Make<TTableINVariationHead>},
      {u"_TTableINVariationLine", IDTABLEINVARIATIONLINE, &Make<TTableINVariationLine>},
      // The smaller general tables.
      {u"_TTableGeValueChange", IDTABLEGEVALUECHANGE, &Make<TTableGeValueChange>},
      {u"_TTableGEDim2", IDTABLEGEDIMENSION2, &Make<TTableGEDim2>},
      {u"_TTableGeControlDoc", IDTABLEGECONTROLDOC, &Make<TTableGeControlDoc>},
      {u"_TTableGeSlips", IDTABLEGESLIPS, &Make<TTableGeSlips>},
      {u"_TTableGEGroupCat", IDTABLEGECATEGORYTYPES, &Make<TTableGEGroupCat>},
      {u"_TTableGEGroupLine", IDTABLEGEDATALINES, &Make<TTableGEGroupLine>},
      {u"_TTableGERuleLine", IDTABLEGERULELINE, &Make<TTableGERuleLine>},
      {u"_TTableGERuleValue", IDTABLEGERULEVALUE, &Make<TTableGERuleValue>},
      {u"_TTableGePurchasePerson", IDTABLEGEPURCHASEPERSONS, &Make<TTableGePurchasePerson>},
      {u"_TTableGeSalesPersonLookup", 0, &Make<TTableGeSalesPersonLookup>},
      {u"_TTableGeEmplLookup", 0, &Make<TTableGeEmplLookup>},
      {u"_TTableGeSalesPerson", IDTABLEGESALESPERSONS, &Make<TTableGeSalesPerson>},
      {u"_TTableGeReasonCode", IDTABLEGEREASONCODES, &Make<TTableGeReasonCode>},
      {u"_TTableGeJobTitles", IDTABLEGEJOBTITLES, &Make<TTableGeJobTitles>},
      {u"_TTableGeCurrencyLink", IDTABLEGECURRENCYLINK, &Make<TTableGeCurrencyLink>},
      {u"_TTableGeURLs", IDTABLEGEURLS, &Make<TTableGeURLs>},
      {u"_TTableARGroup", IDTABLEARGROUPS, &Make<TTableARGroup>},
      {u"_TTableInGroup", IDTABLEINGROUPS, &Make<TTableInGroup>},
      {u"_TTablePJJob", IDTABLEPJJOB, &Make<TTablePJJob>},
      {u"_TTablePjPhases", IDTABLEPJPHASES, &Make<TTablePjPhases>},
      // The ledger, bank, VAT and payables tables of the migration steps.
      {u"_TTableGLBankAccount", IDTABLEGLBANKACCOUNTS, &Make<TTableGLBankAccount>},
      {u"_TTableGLBankStatementBalance", IDTABLEGLBANKSTATEMENTBALANCE,
       &Make<TTableGLBankStatementBalance>},
      {u"_TTableGLBankTransactionKeySetup", IDTABLEGLBANKTRANSACTIONKEYSETUP,
       &Make<TTableGLBankTransactionKeySetup>},
      {u"_TTableGLBankTransMapping", IDTABLEGLBANKTRANSMAPPING, &Make<TTableGLBankTransMapping>},
      {u"_TTableDoFund", IDTABLEGEDIMENSION3, &Make<TTableDoFund>},
      {u"_TTableARBankServiceID", IDTABLEARBANKSERVICEID, &Make<TTableARBankServiceID>},
      {u"_TTableGETaxCodes", IDTABLEGETAXCODES, &Make<TTableGETaxCodes>},
      {u"_TTableGETaxOldPercent", IDTABLEGETAXOLDPERCENT, &Make<TTableGETaxOldPercent>},
      {u"_TTableAPInvoicePostedHead", IDTABLEAPPOSTEDINVOICEHEAD,
       &Make<TTableAPInvoicePostedHead>},
      {u"_TTableAPInvoicePostedLine", IDTABLEAPPOSTEDINVOICELINE,
       &Make<TTableAPInvoicePostedLine>},
      // The retired-field moves of the migration steps and the AP line mappings.
      {u"_TTableGeCARSystemItemsOpen", IDTABLEGECAROPENED, &Make<TTableGeCARSystemItemsOpen>},
      {u"_TTableGeCARSystemItemsProcessed", IDTABLEGECARPROCESSED,
       &Make<TTableGeCARSystemItemsProcessed>},
      {u"_TTableGeCARSystemItemsCompleted", IDTABLEGECARCLOSED,
       &Make<TTableGeCARSystemItemsCompleted>},
      {u"_TTableFAAssets", IDTABLEGLFAASSETS, &Make<TTableFAAssets>},
      {u"_TTableGePaymentBatch", IDTABLEGEPAYMENTBATCH, &Make<TTableGePaymentBatch>},
      {u"_TTableGePaymentBatchLine", IDTABLEGEPAYMENTBATCHLINE, &Make<TTableGePaymentBatchLine>},
      {u"_TTableGePaymentBatchLineLink", IDTABLEGEPAYMENTBATCHLINELINK,
       &Make<TTableGePaymentBatchLineLink>},
      {u"_TTableORBankTransactionsRecords", IDTABLEORBANKTRANSACTIONSRECORDS,
       &Make<TTableORBankTransactionsRecords>},
      {u"_TTableORGrantPaymentHead", IDTABLEORGRANTPAYMENTHEAD, &Make<TTableORGrantPaymentHead>},
      {u"_TTableORGrantPostedPaymentHead", IDTABLEORGRANTPOSTEDPAYMENTHEAD,
       &Make<TTableORGrantPostedPaymentHead>},
      {u"_TTablePrDeduction", IDTABLEPRDEDUCTION, &Make<TTablePrDeduction>},
      {u"_TTablePrBankTransactionsRecords", IDTABLEPRBANKTRANSACTIONRECORDS,
       &Make<TTablePrBankTransactionsRecords>},
      {u"_TTableAPInvoiceLineMapping", IDTABLEAPINVOICELINEMAPPING,
       &Make<TTableAPInvoiceLineMapping>},
      // The time clock's stamps and the event bookings the migration steps walk.
      {u"_TTableGETimeClockTrans", IDTABLEGETIMECLOCKTRANSACTIONS,
       &Make<TTableGETimeClockTrans>},
      {u"_TTableGEPTimeClockTrans", IDTABLEGEPTIMECLOCKTRANSACTIONS,
       &Make<TTableGEPTimeClockTrans>},
      {u"_TTableGEOpenTimeClock", IDTABLEGEOPENTIMECLOCK, &Make<TTableGEOpenTimeClock>},
      {u"_TTableGeEDILogOut", IDTABLEGEEDILOGOUT, &Make<TTableGeEDILogOut>},
      {u"_TTableGeEmployeeContact", IDTABLEGEEMPLOYEESCONTACTS, &Make<TTableGeEmployeeContact>},
      {u"_TTableEMBooking", IDTABLEEMBOOKING, &Make<TTableEMBooking>},
      {u"_TTableEMResourceBooking", IDTABLEEMRESOURCEBOOKING, &Make<TTableEMResourceBooking>},
      {u"_TTableEMResourceGroupOwner", IDTABLEEMRESOURCEGROUPOwner,
       &Make<TTableEMResourceGroupOwner>},
      {u"_TTableEMBookingIndex", IDTABLEEMBOOKINGINDEX, &Make<TTableEMBookingIndex>},
      // The sales totals.
      {u"_TTableSOTotals", IDTABLESOTOTALS, &Make<TTableSOTotals>},
      // The open payables invoice heads and the project journal lines of the attachment and memo
      // steps.
      {u"_TTableAPInvoiceHead", IDTABLEAPINVOICEHEAD, &Make<TTableAPInvoiceHead>},
      {u"_TTablePjJournalLine", IDTABLEPJJOURNALLINE, &Make<TTablePjJournalLine>},
      {u"_TTablePjPostedJournalLine", IDTABLEPJPOSTEDJOURNALLINE,
       &Make<TTablePjPostedJournalLine>},
      // The posted prescription heads and lines.
      {u"_TTableSOPostedHeadPrescription", IDTABLESOPOSTEDHEADPRESCRIPTION,
       &Make<TTableSOPostedHeadPrescription>},
      {u"_TTableSOPostedLinePrescription", IDTABLESOPOSTEDLINEPRESCRIPTION,
       &Make<TTableSOPostedLinePrescription>},
      // The blob store's company memo tables.
      {u"_TTableGeMemoHead", IDTABLEGEMEMOHEAD, &Make<TTableGeMemoHead>},
      {u"_TTableGeMemoLine", IDTABLEGEMEMOLINE, &Make<TTableGeMemoLine>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

void EnsureTableClassesRegistered() {
  static std::once_flag once;
  std::call_once(once, RegisterTableClasses);
}

}  // namespace brennic
