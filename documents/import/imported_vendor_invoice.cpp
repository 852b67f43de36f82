/*
 * Gives a new invoice its starting approval statuses, enters approvers level by level and tells
 * whether the recognised fields are complete. Both the statuses and the number of levels come from
 * the calling thread's company database, so that has to be available before an invoice is created.
 */
#include "documents/import/imported_vendor_invoice.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

// PERSISTENT: the company's control numbers.
constexpr int32_t kApprovedStatus = 75;    // "AP-APPROVEDSTATUS"
constexpr int32_t kApprovedByCount = 74;   // "AP-APPROVEDBYCOUNT"

}  // namespace

TvqImportedVendorInvoice::TvqImportedVendorInvoice() {
  const auto status = static_cast<Status>(ThreadDatabase().GetGeCtrlNumber(kApprovedStatus));
  ApprovedStatus1 = ApprovedStatus2 = ApprovedStatus3 = status;
}

void TvqImportedVendorInvoice::SetEmployeeAsApprover(const String& employeeNumber,
                                                     Status approveStatus) {
  if (employeeNumber.empty()) return;
  // A count of 1 gives two levels: the first two employees take levels 1 and 2, a third takes
  // level 3, and a fourth replaces the first.
  const int32_t levels = ThreadDatabase().GetGeCtrlNumber(kApprovedByCount) + 1;
  // Holds references, so writing through the chosen level changes the invoice's own fields.
  struct Level {
    String& approver;
    Status& status;
    TDateTime& from;
  };
  Level level1{ApprovedBy, ApprovedStatus1, FromApprovement};
  Level level2{ApprovedBy2, ApprovedStatus2, FromApprovement2};
  Level level3{ApprovedBy3, ApprovedStatus3, FromApprovement3};
  Level* chosen = nullptr;
  if (ApprovedBy.empty() && levels >= 1) {
    chosen = &level1;
  } else if (ApprovedBy2.empty() && levels >= 2) {
    chosen = &level2;
  } else if (ApprovedBy3.empty()) {
    chosen = &level3;
  } else if (levels >= 1) {
    chosen = &level1;
  }
  if (chosen == nullptr) return;
  chosen->approver = employeeNumber;
  chosen->status = approveStatus;
  // Any other status clears the level's date to 0.
  const bool dated = approveStatus == Status::_cbApApproved || approveStatus == Status::_cbApUnApproved;
  chosen->from = dated ? Date() : 0;
}

bool TvqImportedVendorInvoice::AllOCRFieldsAssigned() const {
  return !VendorNumber.empty() && !InvoiceNumber.empty() && !VendorSSNumber.empty() &&
         IsValidDate(InvoiceDate) && IsValidDate(DueDate) && IsNonZeroAmount(Amount);
}

}  // namespace brennic
