/*
 * Reads and updates the monthly columns of the balance rows, whose fields are named by a prefix
 * and a two-digit number. GetDebet, GetCredit and UpdateBalance reach them through ColumnField, so
 * the range check on the month sits in one place. UpdateBalance finds or makes the row for its
 * key, changes one column and posts the row.
 */
#include "tables/gl/ledger_balance_tables.h"

#include <cmath>
#include <vector>

#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic {
namespace {


// The column field "<prefix>00" .. "<prefix>12".
// A column outside 0 to 12 raises error 10013.
TvqField* ColumnField(const TvqTable& table, const char16_t* prefix, int month) {
  CheckPeriodIndex(month, *table.vqFieldByName(String(prefix) + u"00"));
  // Single digits get a leading zero: month 7 with prefix Debet gives Debet07, month 12 gives
  // Debet12.
  const String number = IntToStr(month);
  return table.vqFieldByName(prefix + (month < 10 ? u"0" + number : number));
}

double Column(const TvqTable& table, const char16_t* prefix, int month) {
  return ColumnField(table, prefix, month)->GetAsFloat();
}

constexpr int32_t kBalancesByPeriodAndAccount =
    3;  // (AccountPeriod, AccountNumber, RecordType, Dim)
constexpr int32_t kOpeningEntry = 3;
constexpr double kSmallestAmount = 0.0001;

}  // namespace

double TTableGLAccBalance::GetDebet(int month) const { return Column(*this, u"Debet", month); }

double TTableGLAccBalance::GetCredit(int month) const { return Column(*this, u"Credit", month); }

void TTableGLAccBalance::UpdateBalance(const String& accountPeriod, const String& account,
                                       int32_t lineCode, int32_t debCred, double amount, int month,
                                       const String& dim, int32_t recordType) {
  if (std::fabs(amount) < kSmallestAmount) return;
  SetIndexNumber(kBalancesByPeriodAndAccount);
  const std::vector<Variant> key{Variant::Str(accountPeriod), Variant::Str(account),
                                 Variant::Integer(recordType), Variant::Str(dim)};
  if (Findkey(key)) {
    Edit();
  } else {
    Insert();
    // A new row must carry the four key values, or the next posting with the same key would not
    // find it and would make another row.
    vqFieldByName(u"AccountPeriod")->SetAsString(accountPeriod);
    vqFieldByName(u"AccountNumber")->SetAsString(account);
    vqFieldByName(u"RecordType")->SetAsInteger(recordType);
    vqFieldByName(u"Dim")->SetAsString(dim);
  }
  const int column = lineCode == kOpeningEntry ? 0 : month;
  if (debCred != 0) {
    // With an amount of -250 on a column at 1000 the subtraction gives 1250; a positive amount on
    // the credit side lowers the column.
    TvqField* credit = ColumnField(*this, u"Credit", column);
    credit->SetAsFloat(credit->GetAsFloat() - amount);
  } else {
    TvqField* debit = ColumnField(*this, u"Debet", column);
    debit->SetAsFloat(debit->GetAsFloat() + amount);
  }
  Post();
}

}  // namespace brennic
