// Every stored number kept right-justified by its table class: the class opened on a small
// installation of its own file marks the field right-justified, in the width its look-ups pad to.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/text.h"
#include "tables/ge/date_texts_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

// Drives one check from a table of rows: each row names a table class, one of its fields and the
// width expected of it. The rows serve twice, first to work out which data files the sample
// installation needs and then as the cases of the main test. The fixture builds the installation
// from that plan before a test body runs, so the tests can look classes up in the registry and
// open them on its database. A second test covers the date texts, whose number field changes its
// justification with the kind set on the table, and so has no row of its own.
struct JustifiedField {
  // The registry looks the class up by this exact text, leading underscore included. Both names
  // point at string literals, which live as long as the program, so a row owns nothing and can be
  // copied freely.
  const char16_t* tableClass;
  const char16_t* field;
  // The width belongs to the pair of class and field, not to the field's name: PensionFund is 12
  // in _TTablePrPensionFundHead but 6 in _TTablePrEmployeePensionFunds. One class can mix widths
  // too, as _TTableOrFundTrans does with 12 for Supporter and 3 for BatchWorkplaceId.
  int width;  // 12, or the input length, or the stored size less one when that is smaller
};

// Hands out the same list on each call, by reference, so the plan and the test cannot drift apart.
// A new row brings the data file of its class into the plan by itself; a further file which that
// class opens has to be added by hand to the list in PlanOfTheClasses.
const std::vector<JustifiedField>& JustifiedFields() {
  // Built on the first call and kept until the program ends, which keeps the returned reference
  // valid. A class has one row for each field checked, so its name may stand in several rows, and
  // these need not be next to each other: _TTableSoHead has Customer and LedgerVoucher with
  // another class between them.
  static const std::vector<JustifiedField> fields = {
      {u"_TTableARSettled", u"Customer", 12},
      {u"_TTableAPSettled", u"Vendor", 12},
      {u"_TTableGEBudgetLine", u"Customer", 12},
      {u"_TTableUsers", u"Employee", 12},
      {u"_TTableLifeyrissjodir", u"Code", 12},
      {u"_TTableStettarfelog", u"Code", 12},
      {u"_TTableGeActivity", u"Supervisor", 12},
      {u"_TTableGeActivity", u"Founder", 12},
      {u"_TTableGePerson", u"Number", 12},
      {u"_TTableGePersonLink", u"FromNumber", 12},
      {u"_TTableGePersonLink", u"ToNumber", 12},
      {u"_TTableGeEmplLookup", u"Number", 12},
      {u"_TTableGeEmplLookup", u"Supervisor", 12},
      {u"_TTableGeEmpl", u"Number", 12},
      {u"_TTableGeEmpl", u"Supervisor", 12},
      {u"_TTableGeEmployeeContact", u"Employee", 12},
      {u"_TTableGETaxCodes", u"Percent", 7},
      {u"_TTableGeEDILogOut", u"RecordNumber", 12},
      {u"_TTableGeReceiveHead", u"Number", 12},
      {u"_TTableGeCARSystemItemsOpen", u"Customer", 12},
      {u"_TTableGeCARSystemItemsOpen", u"Supplier", 12},
      {u"_TTableGeCARSystemItemsCompleted", u"Customer", 12},
      {u"_TTableGeCARSystemItemsCompleted", u"Supplier", 12},
      {u"_TTableGeCARSystemItemsProcessed", u"Customer", 12},
      {u"_TTableGeCARSystemItemsProcessed", u"Supplier", 12},
      {u"_TTableGECommunication", u"Member", 12},
      {u"_TTableGECommunication", u"EmployeeNumber", 12},
      {u"_TTableGeSalesPersonLookup", u"Employee", 12},
      {u"_TTableGeSalesPerson", u"Employee", 12},
      {u"_TTableGeRequest", u"Supervisor", 10},
      {u"_TTableGeRequest", u"Worker", 10},
      {u"_TTableGeProfileIdentifiers", u"CustomerNumber", 12},
      {u"_TTableGeMessageHead", u"MessageFrom", 12},
      {u"_TTableGeMessageHead", u"MessageTo", 12},
      {u"_TTableGeMessageReader", u"UserNumber", 12},
      {u"_TTableGeTermConsent", u"PersonNumber", 12},
      {u"_TTableGeSaldoLine", u"Account", 12},
      {u"_TTableARTrans", u"Customer", 12},
      {u"_TTableGLJournalLine", u"Voucher", 12},
      {u"_TTableGLPostedJournalLine", u"Voucher", 12},
      {u"_TTableGlTGrans", u"Voucher", 12},
      {u"_TTableGlTGrans", u"SubAccount", 12},
      {u"_TTableGlBankTrans", u"Customer", 12},
      {u"_TTableGLBankSettlementLine", u"Voucher", 12},
      {u"_TTableGLBankSettlementLine", u"PostVoucher", 12},
      {u"_TTableGlRsk2045", u"Shareholder", 12},
      {u"_TTableGLVoucherSeries", u"VoucherSerie", 12},
      {u"_TTableARCustomer", u"Number", 12},
      {u"_TTableARCustomer", u"PayerNumber", 12},
      {u"_TTableARTrans", u"Voucher", 12},
      {u"_TTableARTransLookup", u"Customer", 12},
      {u"_TTableARTransLookup", u"Voucher", 12},
      {u"_TTableARCustomerBalance", u"Customer", 12},
      {u"_TTableARINItemCodes", u"Customer", 12},
      {u"_TTableCRProspect", u"IdNumber", 12},
      {u"_TTableCRProspect", u"Vendor", 12},
      {u"_TTableCRAttributeLink", u"CRMNumber", 12},
      {u"_TTableCRSampleLine", u"Customer", 12},
      {u"_TTableCRContact", u"Prospect", 12},
      {u"_TTableCROldSalesHistory", u"Customer", 12},
      {u"_TTableDoSupporter", u"IdNumber", 12},
      {u"_TTableDoGADS", u"SupporterIdNumber", 12},
      {u"_TTableDoSOMandate", u"SupporterIdNumber", 12},
      {u"_TTableDoCreditCard", u"SupporterIdNumber", 12},
      {u"_TTableDoPledge", u"SupporterIdNumber", 12},
      {u"_TTableDoTransaction", u"Supporter", 12},
      {u"_TTableAPVendor", u"Number", 12},
      {u"_TTableAPVendorIn", u"Vendor", 12},
      {u"_TTableAPTrans", u"Vendor", 12},
      {u"_TTableAPTrans", u"Voucher", 12},
      {u"_TTableAPInvoiceHead", u"Vendor", 12},
      {u"_TTableAPInvoiceHead", u"Voucher", 12},
      {u"_TTableAPInvoiceHead", u"ApprovedBy", 12},
      {u"_TTableAPInvoiceHead", u"ApprovedBy2", 12},
      {u"_TTableAPInvoiceHead", u"ApprovedBy3", 12},
      {u"_TTableAPInvoicePostedHead", u"Vendor", 12},
      {u"_TTableAPInvoicePostedHead", u"Voucher", 12},
      {u"_TTableAPInvoicePostedHead", u"ApprovedBy", 12},
      {u"_TTableAPInvoicePostedHead", u"ApprovedBy2", 12},
      {u"_TTableAPInvoicePostedHead", u"ApprovedBy3", 12},
      {u"_TTableAPInvoiceLine", u"Vendor", 12},
      {u"_TTableAPInvoiceLine", u"Voucher", 12},
      {u"_TTableAPInvoiceLine", u"ApprovedBy", 12},
      {u"_TTableAPInvoicePostedLine", u"Vendor", 12},
      {u"_TTableAPInvoicePostedLine", u"Voucher", 12},
      {u"_TTableAPInvoicePostedLine", u"ApprovedBy", 12},
      {u"_TTableAPInvoicePaymentHead", u"Voucher", 10},
      {u"_TTableAPPostedInvoicePaymentHead", u"Voucher", 10},
      {u"_TTableAPInvoicePaymentLine", u"VendorNumber", 12},
      {u"_TTableAPInvoicePaymentLine", u"Voucher", 12},
      {u"_TTableAPPostedInvoicePaymentLine", u"VendorNumber", 12},
      {u"_TTableAPPostedInvoicePaymentLine", u"Voucher", 12},
      {u"_TTableAPRequestHead", u"Vendor", 12},
      {u"_TTableAPRequestHead", u"Voucher", 12},
      {u"_TTableAPRequestHead", u"EmplNumberOBy", 10},
      {u"_TTableAPRequestHead", u"EmplNumberEBy", 10},
      {u"_TTableAPRequestLine", u"Vendor", 12},
      {u"_TTableAPRequestLine", u"Voucher", 12},
      {u"_TTableAPVendorBalance", u"Vendor", 12},
      {u"_TTableAPInterestHead", u"Vendor", 12},
      {u"_TTableAPPostedInterestHead", u"Vendor", 12},
      {u"_TTableAPInvoiceLineMapping", u"VendorNumber", 12},
      {u"_TTableAPInvoiceLineBreakdown", u"VendorNumber", 12},
      {u"_TTableSoHead", u"Customer", 12},
      {u"_TTableSoPostedHead", u"Customer", 12},
      {u"_TTableSoHead", u"LedgerVoucher", 12},
      {u"_TTableSoPostedHead", u"LedgerVoucher", 12},
      {u"_TTableSoLine", u"Customer", 12},
      {u"_TTableSoPostedLine", u"Customer", 12},
      {u"_TTableSORUPaymentMode", u"Payer", 12},
      {u"_TTableSOJournalHead", u"Voucher", 12},
      {u"_TTableSOPostedJournalHead", u"Voucher", 12},
      {u"_TTableSOJournalLine", u"Customer", 12},
      {u"_TTableSOPostedJournalLine", u"Customer", 12},
      {u"_TTableSOBudgetLine", u"Customer", 12},
      {u"_TTableSODeposits", u"Customer", 12},
      {u"_TTableSOPapers", u"Customer", 12},
      {u"_TTablePOHead", u"Vendor", 12},
      {u"_TTablePOPHead", u"Vendor", 12},
      {u"_TTablePOLine", u"Vendor", 12},
      {u"_TTablePOPLine", u"Vendor", 12},
      {u"_TTablePoPropositionLine", u"Vendor", 12},
      {u"_TTablePOrderJournalHead", u"Vendor", 12},
      {u"_TTablePPostedOrderJournalHead", u"Vendor", 12},
      {u"_TTablePOrderJournalLineApInvoice", u"Vendor", 12},
      {u"_TTablePOrderPostedJournalLineApInvoice", u"Vendor", 12},
      {u"_TTablePOrderJournalLine", u"Vendor", 12},
      {u"_TTableINTrans", u"Vendor", 12},
      {u"_TTableINTrans", u"Customer", 12},
      {u"_TTableINTransLookup", u"Vendor", 12},
      {u"_TTableINTransLookup", u"Customer", 12},
      {u"_TTableInItemVendor", u"Vendor", 12},
      {u"_TTableInSpecialPrice", u"Customer", 12},
      {u"_TTableInPriceDiscount", u"Customer", 12},
      {u"_TTableInMixAndMatchHead", u"Customer", 12},
      {u"_TTableInWhLocationHead", u"Customer", 12},
      {u"_TTableInWhLocationLine", u"Customer", 12},
      {u"_TTableInPayerShare", u"Customer", 12},
      {u"_TTablePrPensionFundHead", u"Number", 6},
      {u"_TTablePrPensionFundHead", u"PensionFund", 12},
      {u"_TTablePrLabourUnionHead", u"Number", 6},
      {u"_TTablePrLabourUnionHead", u"LabourUnion", 12},
      {u"_TTablePrEmployeePensionFunds", u"Employee", 12},
      {u"_TTablePrEmployeePensionFunds", u"PensionFund", 6},
      {u"_TTablePrEmployeeLabourUnions", u"Employee", 12},
      {u"_TTablePrEmployeeLabourUnions", u"LabourUnion", 6},
      {u"_TTablePrSkattkort", u"Employee", 12},
      {u"_TTablePrSkattkortMaka", u"Employee", 12},
      {u"_TTablePrUppsafnadSkattkort", u"Employee", 12},
      {u"_TTablePrEmployeeTax", u"Employee", 12},
      {u"_TTablePrEftiragreiddirSkattar", u"Employee", 12},
      {u"_TTablePrMedlag", u"Employee", 12},
      {u"_TTablePrEmployeeWorkPeriod", u"Employee", 12},
      {u"_TTablePrEmployeeAbsence", u"Employee", 12},
      {u"_TTablePrEstimatedSalaries", u"Employee", 12},
      {u"_TTablePrPaySlipHead", u"Employee", 12},
      {u"_TTablePrPostedPaySlipHead", u"Employee", 12},
      {u"_TTablePrPaymentInfoHead", u"Employee", 12},
      {u"_TTablePrPayRunJournal", u"Voucher", 12},
      {u"_TTablePrPostedPayRunJournal", u"Voucher", 12},
      {u"_TTablePrOpeningSaldoHead", u"Employee", 12},
      {u"_TTablePrOpeningSaldoLeave", u"Employee", 12},
      {u"_TTablePrOpeningSaldoOther", u"Employee", 12},
      {u"_TTablePrCrewData", u"Employee", 12},
      {u"_TTablePrCatchDivision", u"Customer", 12},
      {u"_TTablePrCatch", u"Customer", 12},
      {u"_TTablePrDeduction", u"Employee", 12},
      {u"_TTablePrJournalLine", u"Employee", 12},
      {u"_TTablePrPostedJournalLine", u"Employee", 12},
      {u"_TTablePrVoidPaySlips", u"Employee", 12},
      {u"_TTablePjJournalHead", u"EmployeeNumber", 12},
      {u"_TTablePjPostedJournalHead", u"EmployeeNumber", 12},
      {u"_TTablePjTaxCodes", u"Employee", 12},
      {u"_TTablePjGJournalLine", u"EmployeeNumber", 12},
      {u"_TTablePjJournalLine", u"EmployeeNumber", 12},
      {u"_TTablePjPostedJournalLine", u"EmployeeNumber", 12},
      {u"_TTableORMember", u"Number", 12},
      {u"_TTableORMemCareer", u"Member", 12},
      {u"_TTableORMemCareer", u"Company", 12},
      {u"_TTableORMemCareer", u"Workplace", 12},
      {u"_TTableORMemCareer", u"WorkplaceDivision", 12},
      {u"_TTableORMemCareerLookup", u"Member", 12},
      {u"_TTableORMemCareerLookup", u"Company", 12},
      {u"_TTableORMemCareerLookup", u"Workplace", 12},
      {u"_TTableORMemCareerLookup", u"WorkplaceDivision", 12},
      {u"_TTableORMemberShip", u"Member", 12},
      {u"_TTableORMemberShip", u"MembershipNumber", 12},
      {u"_TTableORMemberShipLookup", u"Member", 12},
      {u"_TTableORMemberShipLookup", u"MembershipNumber", 12},
      {u"_TTableORJournalHead", u"Customer", 12},
      {u"_TTableORJournalHead", u"WorkplaceId", 3},
      {u"_TTableORJournalLine", u"Supporter", 12},
      {u"_TTableORPostedJournalLine", u"Supporter", 12},
      {u"_TTableORMemEducation", u"Member", 12},
      {u"_TTableORApplicationHead", u"Member", 12},
      {u"_TTableORApplicationLine", u"Member", 12},
      {u"_TTableORApplicationLineLookup", u"Member", 12},
      {u"_TTableORGrantPaymentLine", u"MemberNumber", 12},
      {u"_TTableORGrantPostedPaymentLine", u"MemberNumber", 12},
      {u"_TTableOrTaxCardAccumulate", u"Member", 12},
      {u"_TTableOrTaxCard", u"Member", 12},
      {u"_TTableOrTaxCardSpouse", u"Member", 12},
      {u"_TTableORMemberTax", u"Member", 12},
      {u"_TTableOrFundTrans", u"Supporter", 12},
      {u"_TTableOrFundTrans", u"BatchCustomer", 12},
      {u"_TTableOrFundTrans", u"BatchWorkplaceId", 3},
      {u"_TTableMEGroupDataLine", u"MemberNumber", 12},
      {u"_TTableMEMembersLine", u"MemberNumber", 12},
      {u"_TTableORApplicationSubGroupLine", u"Member", 12},
      {u"_TTableORMemberMovements", u"Member", 12},
      {u"_TTableORVornakLog", u"Member", 12},
      {u"_TTableORRsk201", u"Member", 12},
      {u"_TTableORMemberFee", u"Member", 12},
      {u"_TTableORMemberFeeTrans", u"Member", 12},
      {u"_TTableORMemberFeeTrans", u"Payer", 12},
      {u"_TTableEMParticipants", u"Participants", 12},
      {u"_TTableEMParticipants", u"PayerNumber", 12},
      {u"_TTableEMBookingSaleLines", u"Customer", 12},
      {u"_TTableEMInvoices", u"Customer", 12},
      {u"_TTableEMWaitingList", u"Customer", 12},
      {u"_TTableGeEmployeeDim2Link", u"Employee", 12},
      {u"_TTableSOTotals", u"Customer", 12},
      {u"_TTableSORegister", u"CashPayCustomer", 12},
      {u"_TTablePPostedOrderJournalLine", u"Vendor", 12},
      {u"_TTableExportLine", u"Vendor", 12},
      {u"_TTablePrRsk201", u"Employee", 12},
      {u"_TTableORSALMappings", u"Employer", 12},
      // The numbers of the claims, contacts, workplaces, collections, statements, interest notes,
      // giros, doctors, exemption links, down payments, customs lines, projects, bookings, voters
      // and lottery tickets.
      {u"_TTableARBankServiceHead", u"Customer", 12},
      {u"_TTableARPostedBankServiceHead", u"Customer", 12},
      {u"_TTableARBankServiceLine", u"Customer", 12},
      {u"_TTableARPostedBankServiceLine", u"Customer", 12},
      {u"_TTableARContact", u"Customer", 12},
      {u"_TTableARItemReceiver", u"Customer", 12},
      {u"_TTableARUsers", u"Customer", 12},
      {u"_TTableARWorkPlaceLookup", u"Customer", 12},
      {u"_TTableARWorkPlaceLookup", u"Number", 12},
      {u"_TTableARWorkPlace", u"Customer", 12},
      {u"_TTableARWorkPlace", u"Number", 12},
      {u"_TTableARWorkPlaceDivision", u"Customer", 12},
      {u"_TTableARWorkPlaceDivision", u"Workplace", 12},
      {u"_TTableARWorkPlaceDivision", u"Number", 12},
      {u"_TTableARCollection", u"Customer", 12},
      {u"_TTableARPostedCollection", u"Customer", 12},
      {u"_TTableARCollectionLine", u"Customer", 12},
      {u"_TTableARPostedCollectionLine", u"Customer", 12},
      {u"_TTableARStatementHead", u"Customer", 12},
      {u"_TTableARStatementLine", u"Customer", 12},
      {u"_TTableARInterestHead", u"Customer", 12},
      {u"_TTableARInterestLine", u"Customer", 12},
      {u"_TTableARPostedInterestHead", u"Customer", 12},
      {u"_TTableARPostedInterestLine", u"Customer", 12},
      {u"_TTableARGiroHead", u"Customer", 12},
      {u"_TTableARGiroLine", u"Customer", 12},
      {u"_TTableARDoctors", u"PhoneLocal", 12},
      {u"_TTableARCustomNumberLink", u"ARCustNumber", 12},
      {u"_TTableArCustomersPaymentModes", u"CustomerNumber", 12},
      {u"_TTableArDownPayments", u"CustomerNumber", 12},
      {u"_TTableArDownPayments", u"Voucher", 12},
      {u"_TTableCustomLine", u"Vendor", 12},
      {u"_TTablePJTrans", u"EmployeeNumber", 12},
      {u"_TTablePJTrans", u"CustomerNumber", 12},
      {u"_TTableEMBooking", u"ArCustNumber", 12},
      {u"_TTableORElectionVoter", u"Number", 12},
      {u"_TTableORLotteryTickets", u"Member", 12},
      {u"_TTableORLotteryTrans", u"Member", 12},
  };
  return fields;
}

// The data file of every class of the table and of the date texts (each class names its own when
// it is made), and the files some of them open beside their own.
sample::InstallationPlan PlanOfTheClasses() {
  // Must come before the look-ups below, which find classes by name in the registry. The test
  // bodies look classes up without this call, relying on the fixture's constructor having come
  // through here.
  EnsureTableClassesRegistered();
  sample::InstallationPlan plan;
  // Files that are not worked out from a class name in the rows. They are written without an
  // extension, the form to which the names gathered below are cut. The assignment replaces the
  // whole list, so it has to stand before the loop that appends to it.
  plan.tables = {u"GECOMP",   u"CTRLVALU", u"GLJLINEX", u"GLACCNTS", u"GLBNKACC", u"DOFUNDS",
                 u"EXPLMISC", u"GELINKS",  u"GEPPERSN", u"GETASKS",  u"INITEMS",  u"INTRANS",
                 u"ORGRANT",  u"PJJOB",    u"POJTYPES", u"ARWORKPL", u"EXPLCONN", u"INITMWH",
                 u"ORPJHEAD", u"SOHMISC",  u"INPRTRAN", u"CUSLMISC", u"CUSLCONN", u"PJJBAL"};
  // The date texts are put in by hand because they have no row above, yet the second test opens
  // them and needs their data file.
  std::vector<const char16_t*> classes = {u"_TTableGeDateTexts"};
  // Repeats are kept: _TTableGeActivity has two rows, so its file name goes into the plan twice.
  for (const JustifiedField& f : JustifiedFields()) classes.push_back(f.tableClass);
  for (const char16_t* tableClass : classes) {
    // Yields the registry's entry for the class, whose create function makes a table object of it.
    const TableClassInfo* info = FindTableClassByName(tableClass);
    // An unknown class is passed over here, since a fatal assertion cannot be used in a function
    // that returns a value. The omission does not stay hidden: the test looks up the same name and
    // stops with the class in its trace.
    if (info == nullptr) continue;
    // This object is made without a database, just to be asked for its file name, and is destroyed
    // at the end of the pass. The pointer from create is owned here, so the unique_ptr must take
    // it at once.
    std::unique_ptr<TvqTable> table(info->create());
    String name = table->TableName();
    // Cuts the name at its first dot: a name such as "ABC.DAT" would become "ABC". Without a dot,
    // find returns npos and substr then keeps the whole name, so both forms end up alike.
    name = name.substr(0, name.find(u'.'));
    // A class that gives no name, or one that begins with the dot, adds nothing to the plan.
    if (!name.empty()) plan.tables.push_back(name);
  }
  // emplace_back returns a reference to the company just added, so the id is set on the element
  // inside the plan and not on a copy. It is the single company this function adds.
  plan.companies.emplace_back().id = u"ALFA";
  plan.templates = false;
  return plan;
}

// Both tests share this fixture type but not its state. GoogleTest constructs a new fixture for
// each TEST_F, so the plan is worked out again for each and nothing one test does to its tables
// object reaches the other.
class RightJustifiedFields : public PlannedTablesTest {
 protected:
  // The plan is computed as an argument to the base constructor, before any part of this class
  // exists. That is why PlanOfTheClasses is a free function that uses no members.
  RightJustifiedFields() : PlannedTablesTest(PlanOfTheClasses()) {}
};

// Takes the rows in order and makes a new table for each, even when the class was used by an
// earlier row. A missing class or field ends the whole test at that row, as the next steps would
// dereference null, while a wrong flag or width is recorded and the loop goes on to the following
// rows.
TEST_F(RightJustifiedFields, EachClassKeepsItsNumbersRightJustifiedInTheirWidth) {
  for (const JustifiedField& f : JustifiedFields()) {
    // Names the row in the message of a failure below, for example "_TTableUsers.Employee". The
    // first part is made a String because two raw character pointers cannot be joined with +, and
    // the result is turned to UTF-8 since GoogleTest prints narrow text.
    SCOPED_TRACE(ToUtf8(String(f.tableClass) + u"." + f.field));
    const TableClassInfo* info = FindTableClassByName(f.tableClass);
    ASSERT_NE(info, nullptr);
    // The create function itself is passed, not its result as in the plan: the database makes the
    // table here, so the field is examined on a table that belongs to the installation.
    std::unique_ptr<TvqTable> table = database->Factory(info->create);
    // The field is reached through a plain pointer that does not own it. It is used while the
    // table is still alive, and both go out of scope at the end of the pass.
    const TvqField* field = table->vqFindField(f.field);
    ASSERT_NE(field, nullptr);
    // The flag and the width are checked apart, so a field with the right width but without the
    // flag still fails, and one failure does not hide the other.
    EXPECT_TRUE(field->StringRJust);
    // Asks the helper for the width instead of reading a size from the field, because the width is
    // derived. _TTableGETaxCodes.Percent has to give 7 here, and _TTableGeRequest.Worker 10.
    EXPECT_EQ(RightJustWidth(*field), f.width);
  }
}

// The number of a date text is a member number only for the member kinds, and is kept as members
// are; the other kinds keep it as typed.
TEST_F(RightJustifiedFields, ADateTextsNumberIsRightJustifiedOnlyForTheMemberKinds) {
  // A kind to set on the table and whether its Number must then be right-justified. The width
  // needs no member, being 12 wherever it is checked.
  struct Case {
    int32_t kind;
    bool rightJustified;
  };
  // One table serves the three cases, so the flag has to follow changes of kind on a table that is
  // already open.
  auto texts = Open<TTableGeDateTexts>();
  // The order matters: the kind that is not right-justified comes last, after two that are, so the
  // test fails if the flag is once set and never cleared. Case is written out on each element
  // because the loop deduces the type of the list from them.
  for (const Case& c :
       {Case{TTableGeDateTexts::kLogGilding, true}, Case{TTableGeDateTexts::kStarfsheiti, true},
        Case{TTableGeDateTexts::kNone, false}}) {
    SCOPED_TRACE(c.kind);
    // Has to come before the flag is read, since the kind decides it. No row is inserted or
    // posted; setting the kind is enough.
    texts->SetAType(c.kind);
    // Looked up again in each pass, after the kind is set, so the test does not depend on a
    // reference taken under the earlier kind.
    const TvqField& number = *texts->vqFieldByName(u"Number");
    EXPECT_EQ(number.StringRJust, c.rightJustified);
    // The width is compared just for the member kinds; for kNone the test asks nothing more than
    // that the flag is off.
    if (c.rightJustified) {
      EXPECT_EQ(RightJustWidth(number), 12);
    }
  }
}

}  // namespace
}  // namespace brennic::test
