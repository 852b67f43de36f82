/*
 * Keeps monthly vendor balances through a grid of field pointers that is filled when the fields
 * are created. UpdateBalance finds or inserts the row of a key, adds the amount to the debit or
 * credit of the month and to the group of its kind, and posts. The month map is separate:
 * GetFromMap answers from what the last PrepareMap loaded.
 */
#include "tables/ap/vendor_balance_table.h"

#include <cmath>
#include <vector>

#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "platform/variant.h"
#include "tables/ap/ap_codes.h"

namespace brennic {
namespace {

// PERSISTENT: index 3 (AccountPeriod, Vendor, RecordType, Dim).
constexpr int32_t kBalancesByKey = 3;
// PERSISTENT: the record position of Debet01; the seven groups of twelve follow one another.
constexpr int kFirstMonthField = 10;
constexpr double kZeroAmount = 1e-12;

}  // namespace

TvqField* TTableAPVendorBalance::MonthOf(Group group, int32_t month) const {
  CheckMonthIndex(month, *fMonths[group][0]);
  return fMonths[group][month - 1];
}

void TTableAPVendorBalance::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Vendor()->StringRJust = true;
  for (int group = 0; group < kGroupCount; ++group) {
    for (int month = 0; month < kMonths; ++month) {
      // The position follows from group and month: the credit of March is 10 + 1 * 12 + 2 = 24.
      // The order of the Group values must therefore match the record layout.
      fMonths[group][month] = vqFields(kFirstMonthField + group * kMonths + month);
    }
  }
}

void TTableAPVendorBalance::UpdateBalance(const String& aAccountPeriod, const String& aVendor,
                                          int32_t apRecordType, int32_t debCred, double aAmount,
                                          int32_t month, const String& aDim, int32_t aRecordType) {
  if (std::fabs(aAmount) <= kZeroAmount) return;
  // Checked before the row is touched, so that a bad month leaves no new row behind.
  MonthOf(kDebet, month);
  SetIndexNumber(kBalancesByKey);
  const std::vector<Variant> key{Variant::Str(aAccountPeriod), Variant::Str(aVendor),
                                 Variant::Integer(aRecordType), Variant::Str(aDim)};
  if (Findkey(key)) {
    Edit();
  } else {
    Insert();
    Obj()->Vendor()->SetAsString(aVendor);
    Obj()->AccountPeriod()->SetAsString(aAccountPeriod);
    Obj()->RecordType()->SetAsInteger(aRecordType);
    Obj()->Dim()->SetAsString(aDim);
  }
  try {
    // The sign is turned for a credit: with debCred 1, an aAmount of -250 raises the month's
    // credit by 250.
    const double amount = debCred != 0 ? -aAmount : aAmount;
    auto add = [&](Group group) {
      TvqField& field = *MonthOf(group, month);
      field.SetAsFloat(field.GetAsFloat() + amount);
    };
    add(debCred == 0 ? kDebet : kCredit);
    // Journal entries have a group for each side, while kinds 2 to 4 have one group whatever
    // debCred is. Any other kind changes only the main debit or credit.
    switch (apRecordType) {
      case 0:
      case 1: add(debCred == 0 ? kDebetJournal : kCreditJournal); break;
      case 2: add(kDebetInvoice); break;
      case 3: add(kCreditInvoice); break;
      case 4: add(kInvoicePayment); break;
      default: break;
    }
    Post();
  } catch (...) {
    // Leaves edit or insert state, so that the table can be used again after the caller has
    // handled the error.
    Cancel();
    throw;
  }
}

void TTableAPVendorBalance::PrepareMap(const String& vendor, int32_t recordType,
                                       const String& dim) {
  fMonthMap.Prepare(*this, ap::kBalancesByVendor, vendor, recordType, dim);
}

}  // namespace brennic
