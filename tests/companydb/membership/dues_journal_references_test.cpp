// The running reference of new remittance journal heads: two processes creating heads at once
// never get the same reference, and a counter that has reached its twelve characters raises
// with nothing stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "support/process_barrier.h"
#include "support/raised_message.h"
#include "tables/or/journal_head_table.h"

namespace brennic::test {
namespace {

// The tables a new head reads: its own files, the funds and the settings.
const std::vector<String> kHeadTables = {u"ORJHEAD", u"ORPJHEAD", u"DOFUNDS", u"MEMBCOMP",
                                          u"CURHEADS"};

void ReferenceCounter(sample::CompanyPlan& plan, const char16_t* reference) {
  plan.controlNumbers = {{u"ORAUTOMATICINCREFERENCE", 1}};
  plan.controlStrings = {{u"OR-CURRENTREFERENCE", reference}};
}

// Each child makes kHeads heads, each drawn when both children have met at CHILD_BARRIER, and
// writes their references to CHILD_OUT + its index.
constexpr int kHeads = 15;

TEST(DuesJournalReferenceChild, Create) {
  bool written = false;
  {
    TvqDefaultDatabase db;
    if (!ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(ChildIndex()));
    ProcessBarrier barrier(std::getenv("CHILD_BARRIER"));
    {
      TTableORJournalHead heads;
      heads.SetDatabase(&db);
      heads.Open();
      for (int i = 0; i < kHeads; ++i) {
        if (!barrier.Wait()) break;
        heads.Insert();
        out << ToUtf8(heads.Obj()->Reference()->GetAsString()) << "\n";
        heads.Post();
      }
    }
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(written ? 0 : 3);
}

TEST(DuesJournalReferences, TwoProcessesCreatingHeadsNeverShareAReference) {
  NumberingCompany company([](sample::CompanyPlan& plan) { ReferenceCounter(plan, u"SK000"); },
                           kHeadTables);
  const std::string out = ToUtf8(company.installation.Root()) + "out";
  const std::string barrier = ToUtf8(company.installation.Root()) + "heads.barrier";
  ProcessBarrier::Create(barrier, 2);
  ASSERT_TRUE(RunChildren(company, 2, "DuesJournalReferenceChild.Create",
                          {{"CHILD_OUT", out}, {"CHILD_BARRIER", barrier}}));
  std::set<std::string> references;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(out + std::to_string(child));
    for (std::string r; in >> r;) EXPECT_TRUE(references.insert(r).second) << r << " given twice";
  }
  EXPECT_EQ(references.size(), 2u * kHeads);
  EXPECT_EQ(references.count("SK030"), 1u);
}

TEST(DuesJournalReferences, ACounterAtTwelveCharactersRaisesWithNothingStored) {
  RegistryShutdown shutdown;
  struct Case {
    const char16_t* counter;
    const char16_t* next;  // null: the new head is refused
  };
  for (const Case& c : {Case{u"99999999999", u"100000000000"}, Case{u"999999999999", nullptr}}) {
    SCOPED_TRACE(ToUtf8(c.counter));
    NumberingCompany company([&](sample::CompanyPlan& plan) { ReferenceCounter(plan, c.counter); },
                             kHeadTables);
    TvqDefaultDatabase db;
    company.Connect(db);
    {
      TTableORJournalHead heads;
      heads.SetDatabase(&db);
      heads.Open();
      const String raised = RaisedMessage([&] { heads.Insert(); });
      if (c.next == nullptr) {
        EXPECT_NE(raised, kNothingRaised);
        EXPECT_EQ(db.GetGeCtrlStringEx(u"OR-CURRENTREFERENCE"), c.counter);
      } else {
        EXPECT_EQ(raised, kNothingRaised);
        EXPECT_EQ(heads.Obj()->Reference()->GetAsString(), c.next);
        EXPECT_EQ(db.GetGeCtrlStringEx(u"OR-CURRENTREFERENCE"), c.next);
        heads.Cancel();
      }
    }
  }
}

}  // namespace
}  // namespace brennic::test
