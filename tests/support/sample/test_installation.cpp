#include "support/sample/test_installation.h"

#include <algorithm>
#include <filesystem>

#include "platform/case_fold.h"
#include "platform/exception.h"

namespace brennic::test {
namespace {

// The typed groups read their memos and the company's control values on every open and row, as
// every company has them: a plan naming the groups gets those tables too.
sample::InstallationPlan WithGroupCompanions(sample::InstallationPlan plan) {
  auto planned = [&plan](const char16_t* name) {
    return std::any_of(plan.tables.begin(), plan.tables.end(),
                       [name](const String& table) { return SameTextLatin1(table, name); });
  };
  if (plan.tables.empty()) return plan;
  if (planned(u"GEGROUPS")) {
    for (const char16_t* name : {u"GEMEMO", u"GECTRLN", u"GECTRLS"}) {
      if (!planned(name)) plan.tables.emplace_back(name);
    }
  }
  // The customers read the company's amount decimals and default record on open and the CRM
  // prospects, persons, links and memos on every store, as every company has them.
  if (planned(u"ARCUST")) {
    for (const char16_t* name : {u"CURHEADS", u"GEDEFREC", u"CRPROSP", u"GEPERSON", u"GEPERLNK",
                                 u"ORMEMFEE", u"GEMEMO", u"GECTRLN", u"GECTRLS"}) {
      if (!planned(name)) plan.tables.emplace_back(name);
    }
  }
  return plan;
}

}  // namespace

TestInstallation::TestInstallation(const sample::InstallationPlan& plan)
    : fPlan(WithGroupCompanions(plan)) {
  sample::WriteInstallation(Root(), fPlan);
}

TestInstallation TestInstallation::CopyOf(const TestInstallation& other) {
  return TestInstallation(other, CopyTag{});
}

TestInstallation::TestInstallation(const TestInstallation& other, CopyTag) : fPlan(other.fPlan) {
  namespace fs = std::filesystem;
  const fs::path from(ToUtf8(other.Root())), to(ToUtf8(Root()));
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // The lock files belong to the processes that used the original.
  for (auto it = fs::recursive_directory_iterator(to); it != fs::recursive_directory_iterator();) {
    if (it->is_directory() && it->path().filename() == ".brennic") {
      const fs::path lockFolder = it->path();
      it.disable_recursion_pending();
      ++it;
      fs::remove_all(lockFolder);
    } else {
      ++it;
    }
  }
}

String TestInstallation::CompanyFolder(const String& company) const {
  return DataFolder() + u"Company/" + company + u"/";
}

String TestInstallation::CompanyTableFile(const String& company, const String& table) const {
  for (const sample::CompanyPlan& plan : fPlan.companies) {
    if (SameTextLatin1(plan.id, company)) {
      return sample::TableFile(CompanyFolder(plan.id), sample::SampleTable(table),
                               plan.lowerCaseNames);
    }
  }
  throw Exception(u"the installation has no company " + company);
}

const TestInstallation& SharedSampleInstallation() {
  static const TestInstallation installation(sample::SamplePlan());
  return installation;
}

TestInstallation CopyOfSharedSampleInstallation() {
  return TestInstallation::CopyOf(SharedSampleInstallation());
}

}  // namespace brennic::test
