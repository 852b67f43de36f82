#include "support/sample/test_installation.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/case_fold.h"
#include "platform/exception.h"
#include "support/file_tree.h"
#include "support/sample/shared_sample_folder.h"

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

// "full-sample" for the full sample's plan, "sample-<ids>" for that plan with only some of its
// companies, each as the full plan has it; else empty.
std::string SharedPlanName(const sample::InstallationPlan& plan) {
  static const sample::InstallationPlan fullSample = sample::SamplePlan();
  if (plan == fullSample) return "full-sample";
  sample::InstallationPlan others = plan;
  others.companies = fullSample.companies;
  if (plan.companies.empty() || others != fullSample) return std::string();
  std::string name = "sample";
  auto next = fullSample.companies.begin();
  for (const sample::CompanyPlan& company : plan.companies) {
    next = std::find(next, fullSample.companies.end(), company);
    if (next == fullSample.companies.end()) return std::string();
    name += "-" + ToUtf8(company.id);
    ++next;
  }
  return name;
}

// Every file, the lock folders too.
void CopyAllFiles(const String& from, const String& to) { CopyFileTree(ToUtf8(from), ToUtf8(to)); }

}  // namespace

// The installations of the last plans this process wrote, as the generator left them: the tests
// of one fixture ask for the same plan one after another, and a copy of its files costs a small
// part of writing them through the record manager again. Few are kept, and no more bytes than
// the memory file system the tests' folders are on can spare for every test process at once
// (the newest is kept whatever its size).
class WrittenPlans {
 public:
  ~WrittenPlans() {
    // A forked child that ends through exit() must not remove the folders of its parent.
    if (::getpid() != fOwner) {
      for (Written& written : fWritten) (void)written.installation.release();
    }
  }

  // Root()'s files become those of plan, written or copied; plan as completed already.
  static void Install(const sample::InstallationPlan& plan, const String& root) {
    // The full sample is the plan of most of a test program's processes, and some of its
    // companies alone that of tests in several: each is written once for them all and copied
    // from there.
    if (const std::string name = SharedPlanName(plan); !name.empty()) {
      CopyAllFiles(SharedSampleFolder(name,
                                      [&plan](const String& folder) {
                                        sample::WriteInstallation(folder, plan);
                                      }),
                   root);
      return;
    }
    static WrittenPlans plans;
    const std::lock_guard<std::mutex> lock(plans.fMutex);
    CopyFiles(plans.Of(plan), root);
  }

 private:
  static constexpr size_t kKept = 8;
  static constexpr uintmax_t kKeptBytes = 256u << 20;

  struct Written {
    std::unique_ptr<TestInstallation> installation;
    uintmax_t bytes = 0;
  };

  const TestInstallation& Of(const sample::InstallationPlan& plan) {
    const auto found = std::find_if(fWritten.begin(), fWritten.end(), [&plan](const Written& w) {
      return w.installation->fPlan == plan;
    });
    if (found != fWritten.end()) {
      std::rotate(found, found + 1, fWritten.end());  // the most recent last
      return *fWritten.back().installation;
    }
    Written written;
    written.installation.reset(new TestInstallation(plan, TestInstallation::WriteTag{}));
    written.bytes = BytesIn(written.installation->Root());
    fWritten.push_back(std::move(written));
    while (fWritten.size() > 1 && (fWritten.size() > kKept || KeptBytes() > kKeptBytes)) {
      fWritten.erase(fWritten.begin());
    }
    return *fWritten.back().installation;
  }

  uintmax_t KeptBytes() const {
    uintmax_t bytes = 0;
    for (const Written& written : fWritten) bytes += written.bytes;
    return bytes;
  }

  static uintmax_t BytesIn(const String& folder) {
    namespace fs = std::filesystem;
    uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ToUtf8(folder))) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
  }

  // Every file, the lock folders the writing left too, so that the copy holds what a write
  // would have left.
  static void CopyFiles(const TestInstallation& from, const String& root) {
    CopyAllFiles(from.Root(), root);
  }

  const pid_t fOwner = ::getpid();
  std::mutex fMutex;
  std::vector<Written> fWritten;
};

TestInstallation::TestInstallation(const sample::InstallationPlan& plan)
    : fPlan(WithGroupCompanions(plan)) {
  WrittenPlans::Install(fPlan, Root());
}

TestInstallation::TestInstallation(const sample::InstallationPlan& plan, WriteTag) : fPlan(plan) {
  sample::WriteInstallation(Root(), fPlan);
}

TestInstallation TestInstallation::CopyOfFiles(const String& folder,
                                               const sample::InstallationPlan& plan) {
  return TestInstallation(folder, plan, FilesTag{});
}

TestInstallation::TestInstallation(const String& folder, const sample::InstallationPlan& plan,
                                   FilesTag)
    : fPlan(plan) {
  CopyAllFiles(folder, Root());
}

void TestInstallation::CopyFilesTo(const String& folder) const { CopyAllFiles(Root(), folder); }

TestInstallation TestInstallation::CopyOf(const TestInstallation& other) {
  return TestInstallation(other, CopyTag{});
}

TestInstallation::TestInstallation(const TestInstallation& other, CopyTag) : fPlan(other.fPlan) {
  // The lock files belong to the processes that used the original.
  CopyFileTree(ToUtf8(other.Root()), ToUtf8(Root()), ".brennic");
}

TestInstallation TestInstallation::CopyOfCompany(const TestInstallation& other,
                                                 const String& company) {
  return TestInstallation(other, company, CopyTag{});
}

TestInstallation::TestInstallation(const TestInstallation& other, const String& company, CopyTag)
    : fPlan(other.fPlan) {
  const auto kept = std::find_if(
      fPlan.companies.begin(), fPlan.companies.end(),
      [&company](const sample::CompanyPlan& plan) { return SameTextLatin1(plan.id, company); });
  if (kept == fPlan.companies.end()) throw Exception(u"the installation has no company " + company);
  std::vector<std::string> otherFolders;
  for (const sample::CompanyPlan& plan : fPlan.companies) {
    if (&plan != &*kept) {
      otherFolders.push_back(ToUtf8(other.CompanyFolder(plan.id).substr(other.Root().size())));
      otherFolders.back().pop_back();  // the folder's "/"
    }
  }
  fPlan.companies = {*kept};
  CopyFileTree(ToUtf8(other.Root()), ToUtf8(Root()), ".brennic", otherFolders);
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
