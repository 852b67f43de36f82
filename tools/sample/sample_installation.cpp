/*
 * Writes a whole sample installation from a plan, from settings and menus to data, templates and
 * table definitions. WriteInstallation sets the order. CheckPlan comes before the first write, so
 * a plan it refuses leaves the disk untouched, and the menus come before the data because the
 * digest of a menu file becomes a control value. PlanHasTable filters dictionary, data, templates
 * and table definitions alike, so a table left out of the plan is missing from all of them.
 * Remittance reports are stored near the end, through the database that the earlier steps have
 * laid down.
 */
#include "tools/sample/sample_installation.h"

#include "foundation/file_helpers.h"
#include "menus/menu_creator.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "tools/dictionary/dictionary_files.h"
#include "tools/sample/sample_certificates.h"
#include "tools/sample/sample_companies.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/remittance_journal_rows.h"
#include "tools/sample/sample_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

void CheckPlan(const InstallationPlan& plan) {
  if (!plan.systemValues.empty() && !PlanHasTable(plan, u"CTRLVALU")) {
    throw Exception(u"control values without the file CTRLVALU");
  }
  for (const TableRows& extra : plan.rows) {
    // Rows for a company table belong in a CompanyPlan, so they are refused here. SampleTable
    // throws by itself on an unknown name.
    if (SampleTable(extra.table).area == TableArea::kCompany || !PlanHasTable(plan, extra.table)) {
      throw Exception(u"the installation has no file " + extra.table);
    }
  }
  for (const CompanyPlan& company : plan.companies) CheckCompanyPlan(company, plan);
}

void WriteInstallationTables(const String& dataFolder, const InstallationPlan& plan) {
  const String system = MakeFolder(dataFolder, u"SYSTEM");
  const String common = MakeFolder(dataFolder, u"COMMON/IS");
  for (const SampleTableDef& table : SampleTables()) {
    // With the company tables skipped, what is not a system table is a common one, which the
    // choice of folder below relies on.
    if (table.area == TableArea::kCompany || !PlanHasTable(plan, table.tableName)) continue;
    WriteTableFile(TableFile(table.area == TableArea::kSystem ? system : common, table), table,
                   InstallationTableRows(table.tableName, plan));
  }
  WriteLeftovers(system, plan.systemLeftovers);
}

}  // namespace

String TableFile(const String& folder, const SampleTableDef& table, bool lowerCase) {
  const String name = table.tableName + u".DAT";
  // Only the file name is lowered, not the folder: GECTRLN becomes gectrln.dat.
  return IncludeTrailingPathDelimiter(folder) + (lowerCase ? LowerCase(name) : name);
}

void WriteDictionary(const String& dataFolder, const InstallationPlan& plan) {
  dictionary::DictionaryBuilder dictionary(dataFolder);
  std::vector<dictionary::SampleField> rows;
  for (const SampleTableDef& table : SampleTables()) {
    if (!PlanHasTable(plan, table.tableName)) continue;
    dictionary.AddTable(table.tableId, table.tableName + u".DAT", table.tableName);
    for (const SampleFieldDef& field : table.fields) {
      // The reference is filled before the next emplace_back, which may move the vector's
      // elements.
      dictionary::SampleField& row = rows.emplace_back();
      row.tableId = table.tableId;
      row.fieldName = field.name;
      row.displayName = field.name;
      row.typeOfField = field.typeCode;
      row.offsetOfField = field.offset;
      row.sizeOfField = field.size;
    }
  }
  // The fields are gathered first and handed over in one call, after their tables have been added.
  dictionary.AddFields(rows);
}

void WriteTemplates(const String& folder, const InstallationPlan& plan) {
  const String companyTemplates = MakeFolder(folder, u"EmptyDB/Company/Default");
  const String update = MakeFolder(folder, u"EmptyDB/Company/IS/Update");
  const String system = MakeFolder(folder, u"EmptyDB/System");
  // Empty files in the definition's own shape. A company with synchronisationCases set gets files
  // that differ from these.
  for (const SampleTableDef& table : SampleTables()) {
    if (!PlanHasTable(plan, table.tableName)) continue;
    if (table.area == TableArea::kCompany)
      WriteTableFile(TableFile(companyTemplates, table), table, {});
  }
  if (PlanHasTable(plan, u"USERS")) {
    WriteTableFile(TableFile(system, SampleTable(u"USERS")), SampleTable(u"USERS"), {});
  }
  // These two take their rows from UpdateTemplateRows and lie in a folder of their own, apart from
  // the default company templates.
  for (const char16_t* name : {u"IDRLINKS", u"IDALINKS"}) {
    if (!PlanHasTable(plan, name)) continue;
    WriteTableFile(TableFile(update, SampleTable(name)), SampleTable(name),
                   UpdateTemplateRows(name));
  }
  if (PlanHasTable(plan, u"PRGENPC")) {
    const String payroll = MakeFolder(folder, u"EmptyDB/Company/IS/Payroll");
    WriteTableFile(TableFile(payroll, SampleTable(u"PRGENPC")), SampleTable(u"PRGENPC"),
                   PayCodeTemplateRows());
  }
}

void WriteTableDefinitions(const String& folder, const InstallationPlan& plan) {
  const String tabs = MakeFolder(folder, u"Viewini/DEFAULT");
  for (const SampleTableDef& table : SampleTables()) {
    if (PlanHasTable(plan, table.tableName)) WriteTableTab(tabs, table);
  }
}

InstallationPlan SamplePlan(const SampleOptions& options) {
  InstallationPlan plan;
  plan.menus = true;
  // emplace_back may move the companies already in the list, so a reference is good only until the
  // next one is added: finish one company before starting the next.
  CompanyPlan& alfa = plan.companies.emplace_back();
  alfa.id = u"ALFA";
  alfa.subVersion = 495;
  alfa.withWorkRows = true;
  alfa.synchronisationCases = true;
  // The requested number of records reaches two companies: ALFA here as spreadRecords and FORN
  // further down as scaleRecords.
  alfa.spreadRecords = options.records;
  CompanyPlan& beta = plan.companies.emplace_back();
  beta.id = u"BETA";
  beta.lowerCaseNames = true;
  AddDanishProfileCustomer(beta);
  CompanyPlan& gamma = plan.companies.emplace_back();
  gamma.id = u"GAMMA";
  // GAMMA's folder gets no GECOMP file.
  gamma.withCompanyFile = false;
  CompanyPlan& delta = plan.companies.emplace_back();
  delta.id = kSampleCustomerCopyCompany;
  delta.customerCopyTarget = true;
  // An old company that every step from 247 on upgrades, with rows for each step that converts
  // rows to change and to leave alone.
  CompanyPlan& forn = plan.companies.emplace_back();
  forn.id = u"FORN";
  forn.subVersion = 246;
  forn.withStepRows = true;
  forn.scaleRecords = options.records;
  // A union with posted remittance journals and one with none, both before the member-journal
  // switch.
  CompanyPlan& remittances = plan.companies.emplace_back();
  remittances.id = kRemittanceCompany;
  remittances.subVersion = kRemittanceCompaniesSubVersion;
  remittances.withRemittanceJournals = true;
  CompanyPlan& noJournals = plan.companies.emplace_back();
  noJournals.id = kNoRemittanceCompany;
  noJournals.subVersion = kRemittanceCompaniesSubVersion;
  return plan;
}

namespace {

// The menu files come first: the stored digest is the written file's.
InstallationPlan WithMenuFiles(const String& menuFolder, InstallationPlan plan) {
  // The plan is this function's own copy, so the caller's plan does not receive the digest.
  if (!plan.menus) return plan;
  TvqMenuCreator creator;
  creator.WriteMenuFile(TvqMenuFileType::_vqStandardMenu, menuFolder + u"vqMain.Mnu");
  creator.WriteMenuFile(TvqMenuFileType::_vqJustJournalInProjectsMenu,
                        menuFolder + u"vqMenu-PjJournal.Mnu");
  // The digest covers vqMain.Mnu alone and is read from the file on disk, so this has to follow
  // WriteMenuFile. CheckPlan has already run on the requested plan: if its tables leave out
  // CTRLVALU, no exception comes and the value has no file to go into.
  if (plan.menuDigestStored) {
    plan.systemValues.push_back(
        {.key = u"VQ-MAINMNUCHECKSUM", .stringValue = FileMD5Text(menuFolder + u"vqMain.Mnu")});
  }
  return plan;
}

}  // namespace

void WriteInstallation(const String& folder, const InstallationPlan& requested) {
  CheckPlan(requested);
  // An empty relative path makes the folder itself and adds the trailing delimiter, which the
  // names appended to root below rely on.
  const String root = MakeFolder(folder, String());
  WriteIniFile(root);
  WriteSettingsFile(root);
  // The Menu folder is made even when the plan has no menus. The steps below must use this plan,
  // not the requested one, which lacks the digest.
  const InstallationPlan plan = WithMenuFiles(MakeFolder(root, u"Menu"), requested);
  const String data = MakeFolder(root, u"Data");
  WriteDictionary(data, plan);
  WriteInstallationTables(data, plan);
  for (const CompanyPlan& company : plan.companies) WriteCompany(data, company, plan);
  // The release's certificate resource, newer than the one the step rows store.
  if (PlanHasStepRows(plan)) {
    const std::vector<uint8_t> resource = MakeSamplePfx(ResourceSystemCertificate());
    // WriteTextFile opens in binary mode, so the bytes of the image arrive unchanged.
    WriteTextFile(root + u"VQ_CERT2024", std::string(resource.begin(), resource.end()));
  }
  if (plan.templates) WriteTemplates(root, plan);
  if (plan.tableDefinitions) WriteTableDefinitions(root, plan);
  // Through the database, which needs the dictionary, templates and table definitions above.
  for (const CompanyPlan& company : plan.companies) {
    if (StoresRemittanceReports(company, plan)) StoreSampleRemittanceReports(root, data, company);
  }
  // The folders the paths manager would otherwise make.
  for (const char16_t* name : {u"Work", u"BMP", u"Desc/HotelRoomViewDescriptions"}) {
    MakeFolder(root, name);
  }
}

void WriteSampleInstallation(const String& folder, const SampleOptions& options) {
  WriteInstallation(folder, SamplePlan(options));
}

}  // namespace brennic::sample
