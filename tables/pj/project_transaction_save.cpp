// Saving and deleting a project transaction. Everything a save or delete writes (the next
// goods-receipt number, the job's first date, the inventory row, the balance rows, the memo)
// goes in one transaction with the row itself, so a failure leaves none of it behind.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/items_table.h"
#include "tables/pj/job_table.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/project_transaction_tables.h"

namespace brennic {
namespace {

constexpr int32_t kGoodsReceiptNumbers = 12;  // the control number of goods-receipt rows
constexpr int32_t kProjectTransInTransByOrigin = 1;  // INTRANS (Origin, HeadId, SequenceNumber)
// Each share goes to the rows of both record types with the same amounts.
constexpr int32_t kBalanceRecordTypes[] = {0, 1};

// PERSISTENT: the drive units of value list 62.
enum : int32_t { kKilometres, kTrips };

// The balance field a transaction of the type and drive unit moves; null for none.
const char16_t* BalanceFieldOf(int32_t jobType, int32_t driveUnit) {
  switch (jobType) {
    case pj::kDayTime:
      return u"DayTime";
    case pj::kOverTime:
      return u"OverTime";
    case pj::kDrive:
      // Any other drive unit gives no field, so the transaction moves only TotalCost.
      if (driveUnit == kKilometres) return u"DriveKm";
      return driveUnit == kTrips ? u"DriveTrip" : nullptr;
    case pj::kDayPay:
      return u"DayPayUnits";
    case pj::kCost:
      return u"ItemCost";
    case pj::kPaidCost:
      return u"ExternalCost";
    default:
      return nullptr;
  }
}

}  // namespace

// Reads through the row's field objects, so the table's state decides which values come back;
// StoredShare relies on this.
TTablePJTrans::BalanceShare TTablePJTrans::CurrentShare() {
  const PJTransObject& row = *Obj();
  return {row.EmployeeNumber()->GetAsString(), row.JobNumber()->GetAsString(),
          row.JournalDate()->GetAsDate(),      row.JobType()->GetAsInteger(),
          row.DriveUnit()->GetAsInteger(),     row.Quantity()->GetAsFloat(),
          row.TotalCost()->GetAsFloat()};
}

// Under dsOldValue the fields answer with their values from before the edit. The guard puts the
// state back even when a read throws.
TTablePJTrans::BalanceShare TTablePJTrans::StoredShare() {
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return CurrentShare();
}

// Must run before the row is posted, while the state is still dsEdit and the stored values can be
// read. Example: a row edited from 5 hours to 8 on an unchanged key takes a balance of 20 to 15
// and then to 23.
void TTablePJTrans::UpdateJobBalance(bool add) {
  if (!add) {
    MoveBalance(CurrentShare(), -1);
    return;
  }
  // The stored amounts leave the rows of the stored key before the new ones reach the new key.
  if (State() == dsEdit) MoveBalance(StoredShare(), -1);
  MoveBalance(CurrentShare(), 1);
}

void TTablePJTrans::MoveBalance(const BalanceShare& share, double sign) {
  // Period 0 means that no accounting period covers the date, and the throw comes before this
  // share touches a row. An edit passes here twice, so both the stored date and the new one need a
  // period.
  const int32_t period = Company().AccountPeriodIdForDate(share.date);
  if (period == 0) {
    throw Exception(
        FormatCatalogMessage(u"Fann ekki bókhaldstímabil fyrir dagsetningu %s á verkfærslu.",
                             {FromAnsi(DateRecToStr(share.date))}, 3049654));
  }
  for (const int32_t recordType : kBalanceRecordTypes) {
    MoveBalanceRow(recordType, IntToStr(period), share, sign);
  }
}

// A row that is not found is inserted whatever the sign, so a subtraction can also create one.
void TTablePJTrans::MoveBalanceRow(int32_t recordType, const String& period,
                                   const BalanceShare& share, double sign) {
  TTablePjJobBalance& balances = *fBalances;
  PjJobBalanceObject& balance = *balances.Obj();
  if (balances.Findkey({Variant::Integer(recordType), Variant::Str(share.employee),
                        Variant::Str(share.job), Variant::Str(period)})) {
    balances.Edit();
  } else {
    balances.Insert();
    balance.JobNumber()->SetAsString(share.job);
    balance.AccountPeriod()->SetAsString(period);
    balance.RecordType()->SetAsInteger(recordType);
    balance.Employee()->SetAsString(share.employee);
  }
  // Cost types count money in their own field, the others count units. Day time of 3 hours costing
  // 24000 adds 3 to DayTime and 24000 to TotalCost; a cost row of 5000 adds 5000 to both ItemCost
  // and TotalCost.
  const bool isCost = share.jobType == pj::kCost || share.jobType == pj::kPaidCost;
  if (const char16_t* name = BalanceFieldOf(share.jobType, share.driveUnit)) {
    TvqField& field = *balances.vqFieldByName(name);
    field.SetAsFloat(field.GetAsFloat() + sign * (isCost ? share.totalCost : share.quantity));
  }
  balance.TotalCost()->SetAsFloat(balance.TotalCost()->GetAsFloat() + sign * share.totalCost);
  balances.Post();
}

// Draws a number only while HeadId and SequenceNumber are both 0, so saving a numbered receipt
// again keeps its number.
void TTablePJTrans::TakeNextSequenceNumber() {
  PJTransObject& row = *Obj();
  if (row.Origin()->GetAsInteger() != pj::kOriginGoodsReceipt) return;
  if (row.HeadId()->GetAsInteger() != 0 || row.SequenceNumber()->GetAsInteger() != 0) return;
  row.SequenceNumber()->SetAsInteger(Company().GetNextGeCtrlNumber(kGoodsReceiptNumbers));
}

void TTablePJTrans::SetPricesWithTax() {
  PJTransObject& row = *Obj();
  fItems->SetIndexNumber(pj::kItemsByNumber);
  // An unknown item leaves both tax fields as they were.
  if (!fItems->Findkey({Variant::Str(row.ItemNumber()->GetAsString())})) return;
  TvqDefaultDatabase& company = Company();
  const double unit = company.ItemUnitPriceWithTax(
      row.UnitAmount()->GetAsFloat(), fItems->Obj()->SalesTaxCode()->GetAsString(),
      static_cast<int32_t>(row.JournalDate()->GetAsDate()));
  row.UnitAmountWithTax()->SetAsFloat(unit);
  // Only the total is rounded here, not the unit price: with 0 decimals, 3 units at 33.4 give
  // 100.2, stored as 100.
  row.TotalAmountWithTax()->SetAsFloat(RoundToDecimals(
      static_cast<int16_t>(company.CompanyDecimals()), unit * row.SaleQuantity()->GetAsFloat()));
}

void TTablePJTrans::MoveJobBeginning() {
  const PJTransObject& row = *Obj();
  TTablePJJob& jobs = *fJobs;
  if (!jobs.Findkey({Variant::Str(row.JobNumber()->GetAsString())})) return;
  TvqField& begins = *jobs.Obj()->ActualBeginingDate();
  const uint32_t date = row.JournalDate()->GetAsDate();
  const uint32_t first = begins.GetAsDate();
  // The date only moves backwards, and 0 counts as not set. A later transaction changes nothing,
  // and deleting the earliest one does not move the date forward again.
  if (first != 0 && first <= date) return;
  jobs.Edit();
  begins.SetAsVariant(Variant::UInt32(date));
  jobs.Post();
}

void TTablePJTrans::WriteMemo() {
  const auto place = MemoPlace();
  if (!place) return;
  Company().InsertUpdateGeMemo(place->tableId, place->recordId, place->miscId, pj::kMemoPage,
                               fMemoText->GetAsString(), pj::kMemoNoAction, Database());
}

// The number, prices and balances come before the inherited post, since they fill fields of the
// row or need its edit state. The memo comes after it, because a goods receipt's memo is kept
// under the row's own record id.
void TTablePJTrans::InternalPost() {
  RunInTransaction(*Database(), [&] {
    TakeNextSequenceNumber();
    SetPricesWithTax();
    MoveJobBeginning();
    UpdateJobBalance(true);
    // Read before the post because DoLookupFields clears this flag whenever it loads a memo.
    const bool memoModified = fMemoText != nullptr && fMemoText->Active() && fMemoText->Modified();
    TBoundTable::InternalPost();
    if (memoModified) WriteMemo();
  });
}

void TTablePJTrans::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    const PJTransObject& row = *Obj();
    TvqTable& inTrans = tables::IntransTable(Company());
    inTrans.SetIndexNumber(kProjectTransInTransByOrigin);
    // Without a number the inventory step is skipped and the delete still goes on. The lookup
    // needs the row's origin, head and sequence, so it precedes the inherited delete.
    const std::optional<int32_t> number = InventoryRowNumber();
    if (number && inTrans.Findkey({Variant::Integer(row.Origin()->GetAsInteger()),
                                   Variant::Integer(row.HeadId()->GetAsInteger()),
                                   Variant::Integer(*number)})) {
      inTrans.Delete();
    }
    UpdateJobBalance(false);
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
