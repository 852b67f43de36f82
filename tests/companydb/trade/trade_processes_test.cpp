// The trade services that other processes meet at the same moment, with real processes: the two
// e-document semaphores while another process holds their row, and the goods-receipt journal
// numbers and fabrication batch codes that two processes draw at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "records/keys/control_keys.h"
#include "support/sample/held_resource.h"

namespace brennic {
namespace {

// Draws per child. Two children make 16, from which the expected counts and the next values at the
// end follow.
constexpr int kDraws = 8;

// One semaphore as data: the id of its control row and its three methods as member pointers, so
// one loop can put both through the same steps.
struct Semaphore {
  const char* name;
  int32_t id;
  bool (TvqDefaultDatabase::*on)();
  void (TvqDefaultDatabase::*off)();
  bool (TvqDefaultDatabase::*inProcess)();
};

const Semaphore kSemaphores[] = {
    {"e-document retrieval", 25910, &TvqDefaultDatabase::UnimazeRetreiveSemaphoreOn,
     &TvqDefaultDatabase::UnimazeRetreiveSemaphoreOff,
     &TvqDefaultDatabase::UnimazeRetreiveSemaphoreInProcess},
    {"e-document insert", 25911, &TvqDefaultDatabase::InsertFromUBLSemaphoreOn,
     &TvqDefaultDatabase::InsertFromUBLSemaphoreOff,
     &TvqDefaultDatabase::InsertFromUBLSemaphoreInProcess},
};

TEST(EDocumentSemaphores, AnotherProcessHoldingTheRowKeepsThemOut) {
  // Declared first so that it is destroyed last, after the database and the company.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  company.Connect(db);
  for (const Semaphore& s : kSemaphores) {
    SCOPED_TRACE(s.name);
    // This must come before the first "on", which creates the row; afterwards the case of a
    // missing row can't be seen again.
    EXPECT_FALSE((db.*s.inProcess)());  // no row yet
    (db.*s.off)();                      // nothing held: nothing done
    EXPECT_FALSE(db.GetGeCtrlNumberExists(s.id));
    ASSERT_TRUE((db.*s.on)());          // makes the row
    EXPECT_TRUE(db.GetGeCtrlNumberExists(s.id));
    EXPECT_FALSE((db.*s.on)());         // held already
    (db.*s.off)();
    EXPECT_FALSE((db.*s.inProcess)());
    {
      // The lock is on the semaphore's own record, found by its key in index 1 of the number
      // settings. While it is held, "on" must fail and "in process" must answer true; after
      // Release both turn round.
      test::HeldResource other =
          test::HoldRecordLock(company.File(u"GECTRLN"), 1, GetGeCtrlNumberKey(s.id));
      EXPECT_FALSE((db.*s.on)());
      EXPECT_TRUE((db.*s.inProcess)());
      other.Release();
      EXPECT_FALSE((db.*s.inProcess)());
      EXPECT_TRUE((db.*s.on)());
    }
    (db.*s.off)();
  }
}

// Each child writes a file of its own, so their lines can't mix. DrawInTwoProcesses builds the
// same name to read it: path, dot, child number.
std::string OutputOf(int child) {
  return std::string(std::getenv("CHILD_OUT")) + "." + std::to_string(child);
}

// Both children start drawing at the same moment.
void WaitForTheStart() {
  // The start is a wall-clock time in milliseconds because both processes must read it alike. If
  // it has already passed, the sleep returns at once.
  const auto start = std::chrono::system_clock::time_point(
      std::chrono::milliseconds(std::stoll(std::getenv("CHILD_START_MS"))));
  std::this_thread::sleep_until(start);
}

// The body of a child process, which also appears as a test in an ordinary run and skips itself
// there.
TEST(TradeDrawsChild, Draw) {
  bool done = false;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process tests only";
    WaitForTheStart();
    std::ofstream out(OutputOf(test::ChildIndex()));
    const bool journals = std::string(std::getenv("CHILD_DRAW")) == "journal";
    for (int i = 0; i < kDraws; ++i) {
      // One value to a line; the parent counts lines to see that no draw is missing.
      out << (journals ? std::to_string(db.PojGetPOJournalFixedNumber())
                       : ToUtf8(db.ReturnNextFabricationBatch()))
          << "\n";
    }
    done = true;
  }
  // The block above has ended, so the output file is closed and the database gone before the
  // registry shuts down. Both must happen by then, since _Exit runs no destructors and would lose
  // unwritten lines.
  ShutdownDatabaseRegistry();
  std::_Exit(done ? 0 : 3);
}

// Runs two drawing children at once; every line they wrote.
std::vector<std::string> DrawInTwoProcesses(const test::NumberingCompany& company,
                                            const std::string& what, const std::string& out) {
  // Two seconds ahead, to let both children start and connect before either draws.
  const auto start = std::chrono::system_clock::now() + std::chrono::seconds(2);
  const std::string startMs = std::to_string(
      std::chrono::duration_cast<std::chrono::milliseconds>(start.time_since_epoch()).count());
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value.
  EXPECT_TRUE(test::RunChildren(company, 2, "TradeDrawsChild.Draw",
                                {{"CHILD_START_MS", startMs}, {"CHILD_DRAW", what},
                                 {"CHILD_OUT", out}}));
  std::vector<std::string> lines;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(out + "." + std::to_string(child));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

TEST(TradeDraws, TwoProcessesNeverDrawTheSameJournalNumberOrBatchCode) {
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  const String folder = company.installation.DataFolder();
  {
    // The settings are written in a block of their own, and the registry is shut down after it, so
    // this process has no database open while the children draw.
    TvqDefaultDatabase db;
    company.Connect(db);
    db.SetGeCtrlString(24667, u"");  // the codes are the counter alone
    db.SetGeCtrlString(24668, u"0000");
  }
  ShutdownDatabaseRegistry();
  const std::string out = ToUtf8(folder) + "draws";
  const std::vector<std::string> numbers = DrawInTwoProcesses(company, "journal", out + "-j");
  const std::set<std::string> distinctNumbers(numbers.begin(), numbers.end());
  // The first count catches missing draws, the second repeated ones; either alone would miss a
  // case.
  EXPECT_EQ(numbers.size(), 2u * kDraws);
  EXPECT_EQ(distinctNumbers.size(), 2u * kDraws);
  EXPECT_EQ(distinctNumbers.count("1"), 1u);  // the counter row was made once
  const std::vector<std::string> codes = DrawInTwoProcesses(company, "batch", out + "-b");
  const std::set<std::string> distinctCodes(codes.begin(), codes.end());
  EXPECT_EQ(codes.size(), 2u * kDraws);
  EXPECT_EQ(distinctCodes.size(), 2u * kDraws);
  TvqDefaultDatabase db;
  company.Connect(db);
  // Journal numbers start at 1, so after 16 draws the next is 17. Batch codes start at 0, so the
  // 16 used were 0000 to 0015 and the next is 0016.
  EXPECT_EQ(db.PojGetPOJournalFixedNumber(), 2 * kDraws + 1);
  EXPECT_EQ(ToUtf8(db.ReturnNextFabricationBatch()), "00" + std::to_string(2 * kDraws));
}

}  // namespace
}  // namespace brennic
