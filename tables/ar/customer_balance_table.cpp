/*
 * Adds amounts to the monthly balance rows and reaches their columns by group and month. Column
 * names are composed at run time, so the group texts here must match the field names of the record
 * definition. UpdateBalance finds or makes the row, adds to the debit or credit total and to the
 * column of the kind, and posts. The month map is a separate copy filled by PrepareMap;
 * UpdateBalance does not change it.
 */
#include "tables/ar/customer_balance_table.h"

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: index 2 (Customer, RecordType, Dim), 3 (AccountPeriod, Customer, RecordType,
// Dim).
constexpr int32_t kBalancesByCustomer = 2, kBalancesByKey = 3;
constexpr int32_t kErrIndexOutOfRange = 10013;

// The month always takes two digits: Debet and 3 give Debet03.
String MonthField(const char16_t* group, int32_t month) {
  return Format(u"%s%.2d", {String(group), month});
}

// The kind column of the month by ARRecordType; null for a kind without one.
const char16_t* KindColumn(int32_t aRRecordType, int32_t debCred) {
  // Only types 0 and 1 choose the column by side. Types 2 to 5 have one column each, whatever
  // debCred says.
  switch (aRRecordType) {
    case 0:
    case 1:
      return debCred == 0 ? u"DebetJournal" : u"CreditJournal";
    case 2:
      return u"DebetInvoice";
    case 3:
      return u"CreditInvoice";
    case 4:
      return u"ReturnInvoice";
    case 5:
      return u"Interest";
    default:
      return nullptr;
  }
}

}  // namespace

TvqField* TTableARCustomerBalance::MonthOf(const char16_t* group, int32_t month) const {
  CheckMonthIndex(month, *vqFieldByName(MonthField(group, 1)));
  return vqFieldByName(MonthField(group, month));
}

void TTableARCustomerBalance::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

void TTableARCustomerBalance::UpdateBalance(const String& aAccountPeriod, const String& aCustomer,
                                            int32_t aRecordType, const String& aDim,
                                            int32_t month, double aAmount, int32_t debCred,
                                            int32_t aRRecordType) {
  // Nothing is added for a zero amount, so an entry without a journal date (month 0) and
  // without an amount is no error.
  if (IsZeroAmount(aAmount)) return;
  // Checked before the row is looked for, so a bad month never leaves a row in edit or insert
  // state.
  if (month < 1 || month > 12) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field \"%s\" in table \"%s\"",
                       {month, String(u"Debet01"), TableName()}, kErrIndexOutOfRange);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A dimension that is not visible is passed over silently; record type 0 is never stopped here.
  if ((aRecordType == 1 && !company.Dim1Visible()) || (aRecordType == 2 && !company.Dim2Visible()) ||
      (aRecordType == 3 && !company.Dim3Visible())) {
    return;
  }
  // The key values below must stand in the order of this index, as all four together identify one
  // row.
  SetIndexNumber(kBalancesByKey);
  const std::vector<Variant> key{Variant::Str(aAccountPeriod), Variant::Str(aCustomer),
                                 Variant::Integer(aRecordType), Variant::Str(aDim)};
  if (Findkey(key)) {
    Edit();
  } else {
    Insert();
    Obj()->AccountPeriod()->SetAsString(aAccountPeriod);
    Obj()->Customer()->SetAsString(aCustomer);
    Obj()->RecordType()->SetAsInteger(aRecordType);
    Obj()->Dim()->SetAsString(aDim);
  }
  // A failure while adding or posting cancels the edit or the new row, so the table is not left in
  // that state, and the caller still gets the exception.
  try {
    // Credits change sign: -250 with debCred 1, month 3 and type 3 adds 250 to both Credit03 and
    // CreditInvoice03. Debits are added as they come.
    const double a = debCred == 1 ? -aAmount : aAmount;
    auto add = [&](const String& name) {
      TvqField& field = *vqFieldByName(name);
      field.SetAsFloat(field.GetAsFloat() + a);
    };
    add(MonthField(debCred == 0 ? u"Debet" : u"Credit", month));
    if (const char16_t* kind = KindColumn(aRRecordType, debCred)) add(MonthField(kind, month));
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

void TTableARCustomerBalance::PrepareMap(const String& customer, int32_t recordType,
                                         const String& dim) {
  // This index has no account period in its key, so one key reaches the customer's rows of all
  // periods.
  fMonthMap.Prepare(*this, kBalancesByCustomer, customer, recordType, dim);
}

}  // namespace brennic
