// A file or a lock held by a child process is another process's to the test: the engine of the
// test's process meets it until it is released.
#include "support/sample/held_resource.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/sample/table_file_reader.h"
#include "support/sample/test_installation.h"

namespace brennic::test {
namespace {

using namespace engine;

// Lets a child process hold a lock or an open file while the test's own process tries the same
// thing through a table file reader. Each test takes a hold, checks the status the reader meets,
// and, where the hold succeeded, checks that the way is free once it is released. Release happens
// either by an explicit call or when the holder goes out of scope. A hold that cannot be taken
// comes back as an exception carrying the step and the status.
class HeldResourceTest : public ::testing::Test {
 protected:
  // Static because it runs in the initializer of the installation member, while the fixture is
  // still being built.
  static sample::InstallationPlan Plan() {
    sample::InstallationPlan plan;
    plan.tables = {u"GECTRLN"};
    plan.templates = plan.tableDefinitions = false;
    plan.companies.emplace_back().id = u"ALFA";
    sample::CompanyPlan& beta = plan.companies.emplace_back();
    beta.id = u"BETA";
    beta.lowerCaseNames = true;  // "gectrln.dat"
    return plan;
  }
  String Folder() const { return installation.CompanyFolder(u"ALFA"); }
  String File() const { return installation.CompanyTableFile(u"ALFA", u"GECTRLN"); }
  TestInstallation installation{Plan()};
};

TEST_F(HeldResourceTest, TheCompanyLockKeepsItsRowFromOtherProcessesUntilReleased) {
  for (const char16_t* company : {u"ALFA", u"BETA"}) {
    SCOPED_TRACE(ToUtf8(company));
    HeldResource lock = HoldCompanyLock(installation.CompanyFolder(company));
    TableFileReader file(installation.CompanyTableFile(company, u"GECTRLN"));
    ASSERT_EQ(file.OpenStatus(), 0);
    EXPECT_EQ(file.TryLock(1, u"GE-DATAVERSION"), kStatusRecordInUse);
    // A second key in the same file can still be locked, so the company lock covers one row and
    // not the whole file.
    EXPECT_EQ(file.TryLock(1, u"GE-DATAVERSIONCONTROL"), 0);
    lock.Release();
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(file.TryLock(1, u"GE-DATAVERSION"), 0);
    lock.Release();  // nothing the second time
  }
}

TEST_F(HeldResourceTest, AnOpenFileKeepsOpensOfItsKindOut) {
  struct Case {
    // The mode the child opens with; open is the mode this process then tries, and whileHeld the
    // status it must get.
    HoldMode held;
    int8_t open;
    int16_t whileHeld;
  } cases[] = {
      {HoldMode::kNormal, kOpenExclusive, kStatusFileInUse},
      {HoldMode::kNormal, kOpenNormal, 0},
      {HoldMode::kReadOnly, kOpenExclusive, kStatusFileInUse},
      {HoldMode::kExclusive, kOpenNormal, kStatusFileInUse},
      {HoldMode::kExclusive, kOpenReadOnly, kStatusFileInUse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.held) * 10 + c.open);
    {
      HeldResource held = HoldOpenFile(File(), c.held);
      // The reader is a temporary that ends with this statement, so it cannot stand in the way of
      // the open after the block.
      EXPECT_EQ(TableFileReader(File(), c.open).OpenStatus(), c.whileHeld);
    }
    // The block has ended and the child's hold with it, so the same open now succeeds.
    EXPECT_EQ(TableFileReader(File(), c.open).OpenStatus(), 0);
  }
}

TEST_F(HeldResourceTest, AHoldTheChildCannotTakeIsRefusedWithItsStatus) {
  struct Case {
    const char* what;
    std::function<HeldResource()> hold;
    const char* answer;
  } cases[] = {
      {"no such row", [&] { return HoldRecordLock(File(), 1, u"NO-SUCH-KEY"); },
       "holder: status 4 at lock"},
      {"no such file", [&] { return HoldOpenFile(Folder() + u"NONE.DAT"); },
       "holder: status 12 at open"},
      {"a lock already held",
       [&] {
         // Still held while the second hold is tried; the exception from that one unwinds the
         // lambda and releases this one.
         HeldResource first = HoldCompanyLock(Folder());
         return HoldCompanyLock(Folder());
       },
       "holder: status 84 at lock"},
  };
  for (const Case& c : cases) {
    try {
      c.hold();
      ADD_FAILURE() << c.what << ": held";
    } catch (const std::runtime_error& error) {
      // The whole text is compared, so both the status and the step, lock or open, have to match.
      EXPECT_STREQ(error.what(), c.answer) << c.what;
    }
  }
}

}  // namespace
}  // namespace brennic::test
