// The variants on which the steps that leave no trace on the full sample change rows.
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_variants.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Every table; the installation's and the company's batch counters at their last batches, so
// that the run's repairs write nothing and what changes is the steps' work.
InstallationPlan RepairedInstallation(const String& releaseStamp, CompanyPlan company) {
  InstallationPlan plan;
  plan.systemValues = {{.key = u"DATACHECKER", .intValue = u"6"}};
  if (!releaseStamp.empty()) {
    plan.systemValues.push_back({.key = u"VQ-VERSION", .intValue = releaseStamp});
  }
  company.controlNumbers.push_back({u"DATACHECKER", 26});
  plan.companies.push_back(std::move(company));
  return plan;
}

CompanyPlan CompanyAt(const String& id, int32_t subVersion) {
  CompanyPlan company;
  company.id = id;
  company.subVersion = subVersion;
  return company;
}

// Users as the releases before 440 left them: secure types 0 and 2 without SSL versions, with
// incoming-mail settings; the remote-desktop switch off.
RecordImages OldReleaseUsers() {
  RecordImages rows;
  const struct {
    const char16_t *id, *name;
    int32_t secureType;
  } users[] = {{u"GUDRUN", u"Gudrun", 0}, {u"HALLI", u"Halli", 2}};
  for (const auto& u : users) {
    rows.push_back(UnstampedRow(u"USERS")
                       .Text(u"UserId", u.id)
                       .Text(u"Name", u.name)
                       .Integer(u"SMTPSecureType", u.secureType)
                       .Integer(u"SMTPSSLVersion", 3)
                       .Text(u"POPHost", u"pop.sample.invalid")
                       .Text(u"EmailUserName", u.name)
                       .Text(u"EmailPassword", u"pop-pw")
                       .Bytes());
  }
  return rows;
}

RecordImages AccountYear2017(const String& table) {
  SampleRecord row = UnstampedRow(table);
  if (table == u"GEPERIOD") {
    row.Text(u"PeriodId", u"2017").Date(u"FromDate", 2017, 1, 1).Date(u"ToDate", 2017, 12, 31);
  } else {
    row.Text(u"Year", u"2017").Float(u"Tryggingagjaldsprosenta", 6.85);
  }
  return {row.Bytes()};
}

}  // namespace

InstallationPlan OldCompanyPlan() {
  CompanyPlan company = CompanyAt(kOldCompany, 251);
  company.controlNumbers.push_back({u"SO-NEWINVOICELOOK", 1});
  RecordImages transactions;
  AppendPharmacySalesStepRows(u"INTRANS", transactions);
  company.rows.push_back({u"INTRANS", std::move(transactions)});
  for (const char16_t* table : {u"GEPERIOD", u"PRYEAR"}) {
    company.rows.push_back({table, AccountYear2017(table)});
  }
  return RepairedInstallation(String(), std::move(company));
}

InstallationPlan OldMailSettingsPlan() {
  InstallationPlan plan = RepairedInstallation(u"439", CompanyAt(kOldUsersCompany, 415));
  plan.rows.push_back({u"USERS", OldReleaseUsers()});
  return plan;
}

InstallationPlan RemoteDesktopSwitchPlan() {
  InstallationPlan plan = RepairedInstallation(u"503", CompanyAt(kOldUsersCompany, 469));
  plan.rows.push_back({u"USERS", OldReleaseUsers()});
  return plan;
}

InstallationPlan BookingIndexOffPlan() {
  CompanyPlan company = CompanyAt(kSwitchesCompany, 341);
  company.controlNumbers.push_back({u"EM-USEBOOKINGINDEX", 0});
  return RepairedInstallation(String(), std::move(company));
}

InstallationPlan PackagingTablePlan() {
  return RepairedInstallation(String(), CompanyAt(kSwitchesCompany, 503));
}

}  // namespace brennic::sample
