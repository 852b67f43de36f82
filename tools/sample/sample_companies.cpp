// The company folders of a sample installation.
#include "tools/sample/sample_companies.h"

#include "platform/case_fold.h"
#include "platform/exception.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_installation.h"
#include "tools/sample/sample_rows.h"

namespace brennic::sample {
namespace {

// How ALFA's files differ from their templates, so that the synchronisation has each of its
// cases. Only tables that no repair opens.
FileShape SynchronisationShape(const SampleTableDef& table) {
  FileShape shape;
  const String& name = table.tableName;
  if (name == u"ARVCARD") {
    shape.extraRecordBytes = -8;  // the template's record is longer
  } else if (name == u"GLRS2045") {
    shape.indexes = table.indexes;  // index 2 changed, text index 1 kept
    shape.indexes[2].fields = {u"SSNumber"};
  } else if (name == u"PRKAUPTR") {
    shape.indexes = table.indexes;  // index 1 changed: only the integer index 0 equal
    shape.indexes[1].fields = {u"Description"};
  } else if (name == u"GECERT") {
    shape.indexes = table.indexes;  // two surplus indexes
    shape.indexes.push_back({2, {u"UniqueID"}, IndexKind::kDuplicates});
    shape.indexes.push_back({3, {u"Psw"}, IndexKind::kDuplicates});
  } else if (name == u"ORMEMFTR") {
    shape.indexes = table.indexes;  // the index by campaign and member an older open added
    shape.indexes.push_back({22, {u"CampaignId", u"Member"}, IndexKind::kDuplicates});
  } else if (name == u"GECTRLU") {
    shape.fileVersion = 0x70;  // an older format
  }
  return shape;
}

bool Writes(const CompanyPlan& company, const SampleTableDef& table, const InstallationPlan& plan) {
  if (table.area != TableArea::kCompany || !PlanHasTable(plan, table.tableName)) return false;
  if (table.tableName == u"GECOMP" && !company.withCompanyFile) return false;
  // The synchronisation copies the one file that only the template has.
  return !(company.synchronisationCases && table.tableName == u"ORPJHEAD");
}

void WriteRecoveryFolder(const String& folder, const std::vector<TableRows>& copies) {
  const String recovery = MakeFolder(folder, u"_Recovery_");
  for (const TableRows& copy : copies) {
    const SampleTableDef& table = SampleTable(copy.table);
    WriteTableFile(recovery + u"Done_" + table.tableName + u".DAT", table, copy.rows);
  }
}

}  // namespace

void CheckCompanyPlan(const CompanyPlan& company, const InstallationPlan& plan) {
  for (const TableRows& extra : company.rows) {
    const SampleTableDef& table = SampleTable(extra.table);
    if (!Writes(company, table, plan)) {
      throw Exception(u"company " + company.id + u" has no file " + table.tableName);
    }
  }
  if (!company.controlNumbers.empty() && !Writes(company, SampleTable(u"GECTRLN"), plan))
    throw Exception(u"company " + company.id + u" has no file GECTRLN");
  if (!company.controlStrings.empty() && !Writes(company, SampleTable(u"GECTRLS"), plan))
    throw Exception(u"company " + company.id + u" has no file GECTRLS");
  if (company.recovery) {
    for (const TableRows& copy : *company.recovery) SampleTable(copy.table);
  }
}

bool PlanHasTable(const InstallationPlan& plan, const String& tableName) {
  if (plan.tables.empty()) return true;
  for (const String& name : plan.tables) {
    if (SameTextLatin1(name, tableName)) return true;
  }
  return false;
}

void WriteLeftovers(const String& folder, const std::vector<String>& names) {
  for (const String& name : names) WriteTextFile(folder + name, std::string());
}

void WriteCompany(const String& dataFolder, const CompanyPlan& company,
                  const InstallationPlan& plan) {
  const String folder = MakeFolder(dataFolder, u"Company/" + company.id);
  for (const SampleTableDef& table : SampleTables()) {
    if (!Writes(company, table, plan)) continue;
    WriteTableFile(TableFile(folder, table, company.lowerCaseNames), table,
                   CompanyTableRows(table.tableName, company),
                   company.synchronisationCases ? SynchronisationShape(table) : FileShape{});
  }
  WriteLeftovers(folder, company.leftovers);
  if (company.recovery) WriteRecoveryFolder(folder, *company.recovery);
}

}  // namespace brennic::sample
