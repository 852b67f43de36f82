// The approval levels of AP invoices: vendors, open invoices and the employees who approve.
#include <gtest/gtest.h>

#include <map>

#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Seeds vendors, invoices and employees in a company at version 487, runs the step to 488 and
// compares what the step left in those tables. The control number for the approval count sets how
// many levels the company keeps, and the repair counter decides whether the step does its work at
// all. The Add helpers write the starting rows, and Statuses, Owners and VendorLevels read the
// result through newly opened tables. The last test needs an installation without the employees
// table, so it builds its own.
constexpr int32_t kApprovedByCount = 74;

// Vendor and employee numbers are stored right-justified in 12 places, so V1 becomes ten spaces
// and V1. Invoices and the vendors' approver fields get the bare code here, and the step still has
// to match the two.
String Code(const String& code) { return RightJustified(code, 12); }

struct InvoiceHead {
  String vendor, approvedBy, approvedBy2, approvedBy3;
  uint32_t date = PackDateRec(2024, 3, 1);
};

class ApApprovalStep : public ::testing::Test {
 protected:
  // Noon on 20 May 2024, fixed because the step's choice of posted invoices depends on the current
  // date.
  ApApprovalStep() : clock(EncodeDate(2024, 5, 20) + 0.5) { SetClock(&clock); }
  // The clock is a member of this fixture, so the global pointer to it must be cleared before the
  // member goes away.
  ~ApApprovalStep() override { SetClock(nullptr); }

  std::unique_ptr<TvqTable> Open(int32_t tableId) {
    return alfa.database.Factory(tableId, u"COMPANY");
  }
  void AddVendor(const String& number, int32_t approve, const String& approverer,
                 const String& approverer2 = u"") {
    alfa.AddRow(*Open(IDTABLEAPVENDORS), {{u"Number", Code(number)},
                                          {u"Approve", IntToStr(approve)},
                                          {u"Approverer", approverer},
                                          {u"Approverer2", approverer2}});
  }
  // Both statuses start at 1, so a 0 after the run shows that the step cleared it. The date is set
  // in a second edit of the row just added, because AddRow is given texts.
  void AddHead(int32_t tableId, const InvoiceHead& head) {
    auto heads = Open(tableId);
    alfa.AddRow(*heads, {{u"Vendor", head.vendor}, {u"ApprovedBy", head.approvedBy},
                         {u"ApprovedBy2", head.approvedBy2}, {u"ApprovedBy3", head.approvedBy3},
                         {u"ApprovedStatus2", u"1"}, {u"ApprovedStatus3", u"1"}});
    heads->Edit();
    heads->vqFieldByName(u"InvoiceDate")->SetAsDate(head.date);
    heads->Post();
  }
  void AddEmployees(std::initializer_list<const char16_t*> numbers) {
    auto employees = Open(IDTABLEGEEMPLOYEES);
    for (const char16_t* number : numbers) alfa.AddRow(*employees, {{u"Number", Code(number)}});
  }
  // Each open invoice's (ApprovedStatus2, ApprovedStatus3), in record order.
  std::vector<std::pair<int32_t, int32_t>> Statuses() {
    auto heads = Open(IDTABLEAPINVOICEHEAD);
    std::vector<std::pair<int32_t, int32_t>> statuses;
    for (heads->First(); !heads->Eof(); heads->Next()) {
      statuses.emplace_back(heads->vqFieldByName(u"ApprovedStatus2")->GetAsInteger(),
                            heads->vqFieldByName(u"ApprovedStatus3")->GetAsInteger());
    }
    return statuses;
  }
  std::vector<String> Owners() {
    auto employees = Open(IDTABLEGEEMPLOYEES);
    std::vector<String> owners;
    employees->SetIndexNumber(1);
    for (employees->First(); !employees->Eof(); employees->Next()) {
      if (!employees->vqFieldByName(u"Owner")->GetAsBoolean()) continue;
      owners.push_back(Trim(employees->vqFieldByName(u"Number")->GetAsString()));
    }
    return owners;
  }
  // Keyed by the trimmed number, so the expected values can use the bare codes whatever the record
  // order.
  std::map<String, int32_t> VendorLevels() {
    auto vendors = Open(IDTABLEAPVENDORS);
    std::map<String, int32_t> levels;
    for (vendors->First(); !vendors->Eof(); vendors->Next()) {
      levels[Trim(vendors->vqFieldByName(u"Number")->GetAsString())] =
          vendors->vqFieldByName(u"Approve")->GetAsInteger();
    }
    return levels;
  }

  FixedClock clock;
  StepInstallation alfa{AlfaAt(487),
                        {u"APVEND", u"APPIHEAD", u"APIHEAD", u"GEEMPL", u"CURHEADS", u"GELINKS"}};
};

TEST_F(ApApprovalStep, VendorsInvoicesAndApproversGetTheCompanysLevels) {
  alfa.database.SetGeCtrlNumber(kApprovedByCount, 1);
  AddVendor(u"V1", 1, u"E1", u"E2");
  AddVendor(u"V2", 0, u"E3");
  // Three months before the fixed clock is 20 February 2024. An invoice of that day still counts
  // and makes E4 an owner, while the one a day older leaves E5 out.
  AddHead(IDTABLEAPPOSTEDINVOICEHEAD, {u"V1", u"E4", u"", u"", PackDateRec(2024, 2, 20)});
  AddHead(IDTABLEAPPOSTEDINVOICEHEAD, {u"V1", u"E5", u"", u"", PackDateRec(2024, 2, 19)});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"E6", u"", u""});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"", u"E7", u"E7"});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V2", u"E8", u"", u""});
  // No vendor V9 is stored, so this invoice keeps its statuses and E9 does not become an owner.
  AddHead(IDTABLEAPINVOICEHEAD, {u"V9", u"E9", u"", u""});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"E10", u"", u""});
  AddEmployees({u"E1", u"E2", u"E3", u"E4", u"E5", u"E6", u"E7", u"E8", u"E9", u"E10"});
  // Another user works on the last invoice.
  std::unique_ptr<TvqDefaultDatabase> other = alfa.database.Factory(u"ALFA", true);
  std::unique_ptr<TvqTable> held = other->Factory(IDTABLEAPINVOICEHEAD, u"COMPANY");
  // The last record is E10's invoice. The lock is held through the run, and the step must pass
  // over that invoice instead of failing.
  held->Last();
  held->Lock(lmS_NOWAIT_LOCK);

  alfa.Run(488);
  held->UnLock(0);
  EXPECT_EQ(VendorLevels(), (std::map<String, int32_t>{{u"V1", 2}, {u"V2", 0}}));
  // At level 1 the first invoice loses both statuses, and the second keeps status 2 for its
  // approver E7 but loses status 3 although E7 stands there too. V2 does not approve, V9 is not
  // stored and the last invoice is locked, so those three stay at 1 and 1.
  EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>>{
                            {0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}}));
  // E3 and E8 are owners although their vendor V2 has Approve 0. E5, E9 and E10 are missing for
  // the old date, the unknown vendor and the lock.
  EXPECT_EQ(Owners(), (std::vector<String>{u"E1", u"E2", u"E3", u"E4", u"E6", u"E7", u"E8"}));
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kRepairCounterId), 20);
}

// A status survives only if its approver is filled in and the level reaches it. With only E3 as
// third approver, level 1 gives 0 and 0, while level 2 gives 0 and 1.
TEST_F(ApApprovalStep, ALevelKeepsTheStatusesOfItsApprovers) {
  const struct {
    int32_t approvedByCount;
    std::vector<std::pair<int32_t, int32_t>> statuses;
  } cases[] = {
      {0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {1, {{0, 0}, {1, 0}, {0, 0}, {1, 0}}},
      {2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
  };
  AddVendor(u"V1", 1, u"");
  // Without approvers, with the second, with the third, with both.
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"", u"", u""});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"", u"E2", u""});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"", u"", u"E3"});
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"", u"E2", u"E3"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.approvedByCount);
    alfa.database.SetGeCtrlNumber(kApprovedByCount, c.approvedByCount);
    // The previous pass left the counter at the batch's number, and with that the step would skip
    // its work.
    alfa.database.SetGeCtrlNumber(kRepairCounterId, 0);
    auto heads = Open(IDTABLEAPINVOICEHEAD);
    for (heads->First(); !heads->Eof(); heads->Next()) {
      heads->Edit();
      heads->vqFieldByName(u"ApprovedStatus2")->SetAsInteger(1);
      heads->vqFieldByName(u"ApprovedStatus3")->SetAsInteger(1);
      heads->Post();
    }
    alfa.Run(488);
    EXPECT_EQ(Statuses(), c.statuses);
  }
}

// The counter stands at 25, past the 20 that the batch writes. The rows stay as seeded and the
// counter is not lowered to 20.
TEST_F(ApApprovalStep, ACounterAtTheBatchOrBeyondChangesNothing) {
  alfa.database.SetGeCtrlNumber(kRepairCounterId, 25);
  AddVendor(u"V1", 1, u"E1");
  AddHead(IDTABLEAPINVOICEHEAD, {u"V1", u"E1", u"", u""});
  AddEmployees({u"E1"});
  alfa.Run(488);
  EXPECT_EQ(VendorLevels(), (std::map<String, int32_t>{{u"V1", 1}}));
  EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_TRUE(Owners().empty());
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kRepairCounterId), 25);
}

TEST(ApApprovalStepFailure, AMissingEmployeesTableRollsBackVendorsInvoicesAndCounter) {
  StepInstallation alfa(AlfaAt(487), {u"APVEND", u"APPIHEAD", u"APIHEAD", u"CURHEADS", u"GELINKS"});
  auto vendors = alfa.database.Factory(IDTABLEAPVENDORS, u"COMPANY");
  alfa.AddRow(*vendors, {{u"Number", Code(u"V1")}, {u"Approve", u"1"}});
  auto heads = alfa.database.Factory(IDTABLEAPINVOICEHEAD, u"COMPANY");
  alfa.AddRow(*heads, {{u"Vendor", u"V1"}, {u"ApprovedStatus2", u"1"}});
  alfa.database.SetGeCtrlNumber(kApprovedByCount, 1);
  try {
    alfa.Run(488);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_NE(error.Message().find(u"GEEMPL"), String::npos) << ToUtf8(error.Message());
  }
  // This table was opened before the run, so the row is fetched again before its value is
  // compared.
  vendors->First();
  EXPECT_EQ(vendors->vqFieldByName(u"Approve")->GetAsInteger(), 1);
  heads->First();
  // At level 1 an invoice without a second approver would get 0 here, so the 1 shows that the
  // change was rolled back.
  EXPECT_EQ(heads->vqFieldByName(u"ApprovedStatus2")->GetAsInteger(), 1);
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kRepairCounterId), 0);
}

}  // namespace
}  // namespace brennic::test
