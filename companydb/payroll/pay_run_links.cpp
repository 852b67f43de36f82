// What links records to a pay run (PayRunYear, PayRunNumber): deleting a run with its fishing
// links, marking deductions, and removing an employee's unpaid bank transfers of a run.
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "foundation/value_lists.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/ge/payment_batch_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the pay-run types that pay fishing trips and fishing prepayment periods.
constexpr int32_t kFishingTripRun = 1;
constexpr int32_t kFishingPrepayRun = 2;
constexpr int32_t kLinkedByPayRun = 6;  // PayRunYear, PayRunNumber
constexpr int32_t kDeductionsByEmployeeAndRun = 9;
constexpr int32_t kTransfersByRunAndEmployee = 8;
constexpr int32_t kBatchLinesByLink = 5;

// Edits the current row with change and posts it; an error cancels the edit.
template <class Change>
void PostChanged(TvqTable& table, Change change) {
  table.Edit();
  try {
    change();
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

void ClearRunLink(TvqTable& table, bool refreshPending) {
  table.vqFieldByName(u"PayRunYear")->SetAsString(String());
  table.vqFieldByName(u"PayRunNumber")->SetAsInteger(0);
  if (refreshPending) table.vqFieldByName(u"PayRunRefreshPending")->SetAsBoolean(false);
}

// Unlinks every row of the range; each row leaves the range when it is posted, so the walk
// reads the range's first row again until none is left.
void UnlinkRange(TvqTable& table, int32_t indexNumber, const std::vector<Variant>& key,
                 bool refreshPending) {
  table.SetIndexNumber(indexNumber);
  table.SetRange(key);
  for (table.First(); !table.Eof(); table.First()) {
    PostChanged(table, [&] { ClearRunLink(table, refreshPending); });
  }
}

void ClearRunLinks(TvqDefaultDatabase& database, TvqTable& linked, const String& year,
                   int32_t number) {
  if (year.empty() || number == 0) return;
  const std::vector<Variant> key = {Variant::Str(year), Variant::Integer(number)};
  RunInTransaction(database, [&] {
    UnlinkRange(linked, kLinkedByPayRun, key, true);
    UnlinkRange(tables::PrDeductionTable(database), kLinkedByPayRun, key, false);
  });
}

// Turns a batch line's updating of the payroll rows it pays off while it lives.
class LinkedRecordsOff {
 public:
  explicit LinkedRecordsOff(TTableGePaymentBatchLine& lines)
      : fLines(lines), fSaved(lines.UpdateLinkedRecords) {
    lines.UpdateLinkedRecords = false;
  }
  ~LinkedRecordsOff() { fLines.UpdateLinkedRecords = fSaved; }
  LinkedRecordsOff(const LinkedRecordsOff&) = delete;
  LinkedRecordsOff& operator=(const LinkedRecordsOff&) = delete;

 private:
  TTableGePaymentBatchLine& fLines;
  bool fSaved;
};

bool IsUnpaid(int32_t status) { return status == 0 || status == 1; }

struct TransferRow {
  int32_t recordId;
  TBookmark position;  // a position: nothing to free
  bool unpaid;
};

// Deletes the unpaid transfers of the range (with the batch line that pays each, which must not
// delete the transfer itself); the sum of the paid ones that stay. The range is read whole
// before anything is deleted, so that where a delete leaves the cursor cannot make a transfer
// count twice; each unpaid one is then reached by its position, which leaves the table on the
// index and range its caller set (callers rely on both).
double DeleteUnpaidTransfers(TvqTable& transfers, TTableGePaymentBatchLine& lines) {
  double paid = 0;
  std::vector<TransferRow> rows;
  for (transfers.First(); !transfers.Eof(); transfers.Next()) {
    const bool unpaid = IsUnpaid(lookups::FieldInteger(transfers, u"Status"));
    if (!unpaid) paid += lookups::FieldFloat(transfers, u"Amount");
    rows.push_back({lookups::FieldInteger(transfers, u"RecordId"), transfers.GetBookmark(), unpaid});
  }
  for (const TransferRow& row : rows) {
    if (!row.unpaid) continue;
    if (lookups::FindExact(lines, kBatchLinesByLink, {Variant::Integer(row.recordId)})) {
      const LinkedRecordsOff own(lines);
      lines.Delete();
    }
    transfers.GotoBookmark(row.position);
    transfers.Delete();
  }
  return paid;
}

String PaidWarning(const String& employee, double paid) {
  return FormatCatalogMessage(
      u"Búið var að greiða launþega %s %s kr og því ekki hægt að fella hann úr greiðslubunka.",
      {FormatArg(TrimLeftChar(employee, u' ')), FormatArg(FromAnsi(FormatFloatText(0, false, true, paid)))},
      3025473);
}

}  // namespace

bool TvqDefaultDatabase::PrDeletePayRun(const String& year, int32_t number) {
  PrPayRunExists(number, year, true);
  TvqTable& runs = tables::PrPayRunTable(*this);
  RunInTransaction(*this, [&] {
    const int32_t runType = lookups::FieldInteger(runs, u"PayRunType");
    if (runType == kFishingTripRun) PrClearFishingTripLink(year, number);
    if (runType == kFishingPrepayRun) PrClearFishingPrepayLink(year, number);
    runs.Delete();
  });
  return true;
}

void TvqDefaultDatabase::PrClearFishingTripLink(const String& payrunYear, int32_t payrunNumber) {
  ClearRunLinks(*this, tables::PrFishingTripsTable(*this), payrunYear, payrunNumber);
}

void TvqDefaultDatabase::PrClearFishingPrepayLink(const String& payrunYear,
                                                  int32_t payrunNumber) {
  ClearRunLinks(*this, tables::PrFishingPrepayTable(*this), payrunYear, payrunNumber);
}

void TvqDefaultDatabase::PrMarkDeduction(int32_t deductionRecordID, const String& payrunYear,
                                         int32_t payrunNumber) {
  TvqTable& deductions = tables::PrDeductionTable(*this);
  if (!lookups::FindExact(deductions, 0, {Variant::Integer(deductionRecordID)})) {
    throw Exception(FormatCatalogMessage(u"Finn ekki frádráttarlínu með auðkennið %s",
                                         {FormatArg(IntToStr(deductionRecordID))}, 3029947));
  }
  PostChanged(deductions, [&] {
    deductions.vqFieldByName(u"PayRunYear")->SetAsString(payrunYear);
    deductions.vqFieldByName(u"PayRunNumber")->SetAsInteger(payrunNumber);
  });
}

void TvqDefaultDatabase::DeleteEmployeeBankTrans(int32_t payRunNumber, const String& year,
                                                 const String& employee,
                                                 TMessageListStringList* theMessages) {
  const double paid = RunInTransaction(*this, [&] {
    auto& lines = dynamic_cast<TTableGePaymentBatchLine&>(tables::GePaymentBatchLineTable(*this));
    lines.SetIndexNumber(kBatchLinesByLink);
    TvqTable& transfers = tables::PrBankTransactionsRecordsTable(*this);
    transfers.CancelRange();
    transfers.SetIndexNumber(kTransfersByRunAndEmployee);
    transfers.SetRange({Variant::Str(year), Variant::Integer(payRunNumber), Variant::Str(employee)});
    const double paidAmount = DeleteUnpaidTransfers(transfers, lines);
    UnlinkRange(tables::PrDeductionTable(*this), kDeductionsByEmployeeAndRun,
                {Variant::Str(employee), Variant::Str(year), Variant::Integer(payRunNumber)},
                false);
    return paidAmount;
  });
  if (theMessages != nullptr && paid != 0) {
    theMessages->InsertMessage(0, PaidWarning(employee, paid), _Warning);
  }
}

}  // namespace brennic
