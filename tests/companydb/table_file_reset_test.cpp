// The table-file reset over a sample installation: the company file becomes its template and
// nothing else in the folder changes; a file another process holds, a missing template or a copy
// that fails part way leave every file as it was, tell the user and abort the caller.
#include "companydb/table_file_reset.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/paths_manager.h"
#include "platform/dataset/dataset_error.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// Begins with a line break because the dialog puts the cause before it, so the failure test
// matches it with ends_with.
const String kSomeoneIsWorking =
    u"\nEkki er hægt að framkvæma þessa aðgerð þar sem einhver er að vinna í fyrirtækinu þínu.";

// Every file of the folder (not the lock folder) with its bytes.
std::map<String, TBytes> FolderFiles(const String& folder) {
  // Keyed by bare file name with the whole content as value, so two maps are equal only when the
  // same files exist with the same bytes.
  std::map<String, TBytes> files;
  for (const DirEntry& entry : ListDirectory(folder, u"*", EntryKind::Files)) {
    files[entry.name] = LoadFileBytes(folder + entry.name);
  }
  return files;
}

// Stands in for the real copy and leaves a half-written target before it throws: a 1000-byte
// source gives 500 bytes in the target.
void CopyHalfThenFail(const String& from, const String& to) {
  TBytes bytes = LoadFileBytes(from);
  bytes.resize(bytes.size() / 2);
  WriteBytesToFile(bytes, to);
  throw EInOutError(u"No space left on device");
}

class TableFileReset : public ::testing::Test {
 protected:
  void SetUp() override {
    // The paths manager is shared by the whole process, so TearDown must put this value back or
    // later tests would look for templates in this installation.
    savedTemplates = ThePathsManager().DataEmptyDBPath;
    ThePathsManager().DataEmptyDBPath = company.installation.Root() + u"EmptyDB/";
    company.Connect(db);
    ASSERT_EQ(Series().GetRealRecordCount(), 3);  // open on this database
  }
  void TearDown() override { ThePathsManager().DataEmptyDBPath = savedTemplates; }

  TvqTable& Series() { return tables::GeNumbersTable(db); }
  String Folder() const { return company.installation.CompanyFolder(u"ALFA"); }
  String Template() const { return ResolvePath(company.installation.TemplateFolder() + u"GENUMBER.DAT"); }

  // Members are destroyed in reverse order: the database goes first, then the installation it is
  // connected to, then shutdown.
  String savedTemplates;
  test::RegistryShutdown shutdown;
  test::NumberingCompany company{[](sample::CompanyPlan& plan) { plan.records = 3; }};
  TvqDefaultDatabase db;
};

TEST_F(TableFileReset, TheFileBecomesItsTemplateAndNothingElseChanges) {
  std::map<String, TBytes> before = FolderFiles(Folder());
  const String name = ExtractFileName(company.File(u"GENUMBER"));
  ResetCompanyTableFile(db, IDTABLEGENUMBERS);
  std::map<String, TBytes> after = FolderFiles(Folder());
  EXPECT_EQ(after[name], LoadFileBytes(Template()));
  // Taking the reset file out of both maps leaves the rest to compare, which also catches an extra
  // file left behind.
  before.erase(name);
  after.erase(name);
  EXPECT_EQ(before, after);
  // This same table object counted 3 rows in SetUp, so its count is reset before it is asked
  // again.
  Series().ResetRecordCount();
  EXPECT_EQ(Series().GetRealRecordCount(), 0);
  EXPECT_EQ(db.NextARGiroNumber(), 1);
}

struct FailureCase {
  const char* name;
  enum { kHeldElsewhere, kNoTemplate, kCopyFails } cause;
};

class TableFileResetFails : public TableFileReset,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TableFileResetFails, LeavesEveryFileTellsTheUserAndAborts) {
  // Declared outside the switch so that the file stays held during the reset call.
  std::optional<test::HeldResource> holder;
  switch (GetParam().cause) {
    case FailureCase::kHeldElsewhere:
      holder.emplace(test::HoldOpenFile(company.File(u"GENUMBER")));
      break;
    case FailureCase::kNoTemplate:
      ASSERT_TRUE(DeleteFileAt(Template()));
      break;
    case FailureCase::kCopyFails:
      SetTemplateFileCopy(&CopyHalfThenFail);
      break;
  }
  // Taken once the cause is in place, so that the later comparison shows only what the reset
  // itself did.
  const std::map<String, TBytes> before = FolderFiles(Folder());
  test::DialogSpy dialogs;
  EXPECT_THROW(ResetCompanyTableFile(db, IDTABLEGENUMBERS), SilentAbort);
  // The replacement copy outlasts the call, so it is removed before the ASSERT below can end the
  // test early.
  SetTemplateFileCopy(nullptr);
  EXPECT_EQ(FolderFiles(Folder()), before);
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_TRUE(dialogs.texts[0].ends_with(kSomeoneIsWorking)) << ToUtf8(dialogs.texts[0]);
  EXPECT_GT(dialogs.texts[0].size(), kSomeoneIsWorking.size());  // the cause comes first
  // Let go before the table is read again, which needs the file; the 3 rows from SetUp must still
  // be there.
  holder.reset();
  Series().ResetRecordCount();
  EXPECT_EQ(Series().GetRealRecordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFileResetFails,
    ::testing::Values(FailureCase{"HeldElsewhere", FailureCase::kHeldElsewhere},
                      FailureCase{"NoTemplate", FailureCase::kNoTemplate},
                      FailureCase{"CopyFails", FailureCase::kCopyFails}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brennic
