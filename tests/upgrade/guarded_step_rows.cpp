#include "upgrade/guarded_step_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "support/pinned_clock.h"
#include "tables/ge/ge_memo_table.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_installation.h"
#include "upgrade/data_update.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kApprovedByCount = 74;  // "AP-APPROVEDBYCOUNT": the company's approval levels

// FORN of the full sample alone, every table of the definitions written.
std::unique_ptr<StepInstallation> FornAlone() {
  sample::InstallationPlan plan = sample::SamplePlan();
  sample::CompanyPlan forn;
  for (const sample::CompanyPlan& company : plan.companies) {
    if (company.id == u"FORN") forn = company;
  }
  plan.companies.clear();
  for (const sample::SampleTableDef& table : sample::SampleTables()) {
    plan.tables.push_back(table.tableName);
  }
  return std::make_unique<StepInstallation>(std::move(plan), std::move(forn));
}

std::unique_ptr<TvqTable> Open(StepInstallation& forn, int32_t tableId) {
  std::unique_ptr<TvqTable> table = forn.database.Factory(tableId, u"COMPANY");
  table->SetBoolProp(tbpDoNotCalcFields, true);
  return table;
}

// (line table, head, misc id, text) of every project-line memo.
using Memo = std::tuple<int32_t, int32_t, int32_t, String>;
std::vector<Memo> ProjectLineMemos(StepInstallation& forn) {
  const auto memos = forn.database.Factory<TTableGEMemo>();
  memos->SetIndexNumber(1);
  std::vector<Memo> rows;
  for (memos->First(); !memos->Eof(); memos->Next()) {
    const int32_t table = memos->vqFieldByName(u"TableId")->GetAsInteger();
    if (table != IDTABLEPJJOURNALLINE && table != IDTABLEPJPOSTEDJOURNALLINE) continue;
    rows.emplace_back(table, memos->vqFieldByName(u"TableRecordId")->GetAsInteger(),
                      memos->vqFieldByName(u"MiscId")->GetAsInteger(),
                      memos->MemoField()->GetAsString());
  }
  return rows;
}

}  // namespace

void ExpectStep480RowsOnFornWithItsGuard() {
  SCOPED_TRACE("step 480 alone on FORN");
  const auto forn = FornAlone();
  {
    // Release 504 stamped before FORN's lines were changed (10.1.2024).
    const test_support::PinnedClock stampedAt(EncodeDate(2023, 6, 1) + 0.5);
    forn->database.SetSystemCtrlIntNumber(kReleaseStampId, 504);
  }
  forn->database.SetGeCtrlNumber(kRepairCounterId, 10);
  const std::vector<Memo> before = ProjectLineMemos(*forn);
  forn->Run(480);
  // The memos of heads 7501 (open) and 7601 (posted) under the lines' fixed numbers, the one
  // under no line of its head gone; the other heads' memos as they were.
  std::vector<Memo> expected = {{IDTABLEPJJOURNALLINE, 7501, 1, u"Lina 11\r\n"},
                                {IDTABLEPJJOURNALLINE, 7501, 2, u"Lina 12\r\n"},
                                {IDTABLEPJPOSTEDJOURNALLINE, 7601, 4, u"Bokud lina 21\r\n"}};
  for (const Memo& memo : before) {
    if (std::get<1>(memo) != 7501 && std::get<1>(memo) != 7601) expected.push_back(memo);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ProjectLineMemos(*forn), expected);
  EXPECT_EQ(forn->database.GetGeCtrlNumber(kRepairCounterId), 11);
  EXPECT_TRUE(FileExists(forn->installation.CompanyFolder(u"FORN") + u"GEMEMO_AFRIT.DAT"));
}

void ExpectStep488RowsOnFornWithItsGuard() {
  SCOPED_TRACE("step 488 alone on FORN");
  const auto forn = FornAlone();
  forn->database.SetGeCtrlNumber(kApprovedByCount, 1);
  forn->database.SetGeCtrlNumber(kRepairCounterId, 19);
  // FORN's approving vendor V20 (5 levels), its open invoice A-1 (approved by EMP2, both later
  // levels' statuses set) and the two approvers, EMP1 the vendor's.
  const auto rows = [&] {
    std::map<String, int32_t> values;
    auto vendors = Open(*forn, IDTABLEAPVENDORS);
    for (vendors->First(); !vendors->Eof(); vendors->Next()) {
      if (Trim(vendors->vqFieldByName(u"Number")->GetAsString()) != u"V20") continue;
      values[u"V20 levels"] = vendors->vqFieldByName(u"Approve")->GetAsInteger();
    }
    auto heads = Open(*forn, IDTABLEAPINVOICEHEAD);
    for (heads->First(); !heads->Eof(); heads->Next()) {
      if (heads->vqFieldByName(u"InvoiceNumber")->GetAsString() != u"A-1") continue;
      values[u"A-1 status 2"] = heads->vqFieldByName(u"ApprovedStatus2")->GetAsInteger();
      values[u"A-1 status 3"] = heads->vqFieldByName(u"ApprovedStatus3")->GetAsInteger();
    }
    auto employees = Open(*forn, IDTABLEGEEMPLOYEES);
    for (employees->First(); !employees->Eof(); employees->Next()) {
      const String number = Trim(employees->vqFieldByName(u"Number")->GetAsString());
      if (number != u"EMP1" && number != u"EMP2") continue;
      values[number + u" owner"] = employees->vqFieldByName(u"Owner")->GetAsBoolean();
    }
    return values;
  };
  ASSERT_EQ(rows(), (std::map<String, int32_t>{{u"V20 levels", 5},
                                               {u"A-1 status 2", 1},
                                               {u"A-1 status 3", 1},
                                               {u"EMP1 owner", 0},
                                               {u"EMP2 owner", 0}}));
  forn->Run(488);
  // The vendor takes the company's levels, the invoice keeps no status of a level without its
  // approver, and both approvers own.
  EXPECT_EQ(rows(), (std::map<String, int32_t>{{u"V20 levels", 2},
                                               {u"A-1 status 2", 0},
                                               {u"A-1 status 3", 0},
                                               {u"EMP1 owner", 1},
                                               {u"EMP2 owner", 1}}));
  EXPECT_EQ(forn->database.GetGeCtrlNumber(kRepairCounterId), 20);
}

}  // namespace brennic::test
