#include "support/sample/test_installation.h"

#include <filesystem>

#include "platform/case_fold.h"
#include "platform/exception.h"

namespace brennic::test {

TestInstallation::TestInstallation(const sample::InstallationPlan& plan) : fPlan(plan) {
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
