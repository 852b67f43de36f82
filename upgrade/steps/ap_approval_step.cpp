// Step 488: the approval levels of AP invoices. Vendors that approve get the company's number
// of approval levels; open invoices of those vendors drop the approval statuses of levels they
// do not have; and every employee who approves (for a vendor, a recent posted invoice or an
// open one) becomes an owner. A one-off fix of the company's batch counter: it runs only while
// that counter is below 20 and leaves it at 20.
#include <algorithm>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"

namespace brennic {
namespace {

constexpr int32_t kApprovalsBatch = 20;
constexpr int32_t kCodeWidth = 12;
constexpr const char16_t* kLevelSuffixes[] = {u"", u"2", u"3"};

class TApprovers {
 public:
  void Add(const String& code) {
    if (std::find(fCodes.begin(), fCodes.end(), code) == fCodes.end()) fCodes.push_back(code);
  }
  void AddApprovedBy(TvqTable& head) {
    for (const char16_t* suffix : kLevelSuffixes) {
      Add(FieldOf(head, u"ApprovedBy" + String(suffix)).GetAsString());
    }
  }
  const std::vector<String>& Codes() const { return fCodes; }

 private:
  std::vector<String> fCodes;  // in the order found, each once
};

std::unique_ptr<TvqTable> OpenById(TvqDefaultDatabase& database, int32_t tableId) {
  std::unique_ptr<TvqTable> table = database.Factory(tableId, u"COMPANY");
  table->SetBoolProp(tbpDoNotCalcFields, true);
  return table;
}

void SetVendorLevels(TvqTable& vendors, int32_t levels, TApprovers& approvers) {
  TvqField& approve = FieldOf(vendors, u"Approve");
  vendors.SetIndexNumber(0);
  for (vendors.First(); !vendors.Eof(); vendors.Next()) {
    if (approve.GetAsBoolean()) {
      vendors.Edit();
      approve.SetAsInteger(levels);
      vendors.Post();
    }
    for (const char16_t* suffix : kLevelSuffixes) {
      approvers.Add(FieldOf(vendors, u"Approverer" + String(suffix)).GetAsString());
    }
  }
}

void AddRecentApprovers(TvqTable& postedHeads, TApprovers& approvers) {
  const uint32_t today = DateTimeToDateRec(NowUtc());
  postedHeads.SetIndexNumber(2);
  postedHeads.SetRange({Variant::Date(DateRecToDateTime(DecMonths(today, 3)))},
                       {Variant::Date(DateRecToDateTime(today))});
  for (postedHeads.First(); !postedHeads.Eof(); postedHeads.Next()) {
    approvers.AddApprovedBy(postedHeads);
  }
}

// Clears the statuses of the levels beyond the vendor's, and of its levels 2 and 3 that have no
// approver on the invoice.
void DropUnusedLevels(TvqTable& head, int32_t levels) {
  auto clear = [&](const char16_t* status) { FieldOf(head, status).SetAsInteger(0); };
  auto hasApprover = [&](const char16_t* approvedBy) {
    return !FieldOf(head, approvedBy).GetAsString().empty();
  };
  head.Edit();
  if (levels == 1 || !hasApprover(u"ApprovedBy2")) clear(u"ApprovedStatus2");
  if (levels != 3 || !hasApprover(u"ApprovedBy3")) clear(u"ApprovedStatus3");
  head.Post();
}

void UpdateOpenInvoices(TvqDefaultDatabase& database, TvqTable& heads, TvqTable& vendors,
                        TApprovers& approvers) {
  vendors.SetIndexNumber(1);
  TvqField& approve = FieldOf(vendors, u"Approve");
  heads.SetIndexNumber(2);
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (database.isRecordLocked(heads, false, true)) continue;
    const String vendor = RightJustified(FieldOf(heads, u"Vendor").GetAsString(), kCodeWidth);
    if (!vendors.Findkey({Variant::Str(vendor)})) continue;
    const int32_t levels = approve.GetAsInteger();
    if (approve.GetAsBoolean() && levels >= 1 && levels <= 3) DropUnusedLevels(heads, levels);
    approvers.AddApprovedBy(heads);
  }
}

void MakeOwners(TvqTable& employees, const TApprovers& approvers) {
  employees.SetIndexNumber(1);
  TvqField& owner = FieldOf(employees, u"Owner");
  for (const String& code : approvers.Codes()) {
    if (code.empty()) continue;
    if (!employees.Findkey({Variant::Str(RightJustified(code, kCodeWidth))})) continue;
    if (owner.GetAsBoolean()) continue;
    employees.Edit();
    owner.SetAsBoolean(true);
    employees.Post();
  }
}

}  // namespace

void Step488ApApprovals(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (database.GetGeCtrlNumber(kRepairCounterId) >= kApprovalsBatch) return;
  const int32_t levels = database.GetGeCtrlNumber(kApprovedByCountId) + 1;
  TApprovers approvers;
  const std::unique_ptr<TvqTable> vendors = OpenById(database, IDTABLEAPVENDORS);
  SetVendorLevels(*vendors, levels, approvers);
  AddRecentApprovers(*OpenById(database, IDTABLEAPPOSTEDINVOICEHEAD), approvers);
  UpdateOpenInvoices(database, *OpenById(database, IDTABLEAPINVOICEHEAD), *vendors, approvers);
  MakeOwners(*OpenById(database, IDTABLEGEEMPLOYEES), approvers);
  database.SetGeCtrlNumber(kRepairCounterId, kApprovalsBatch);
}

}  // namespace brennic
