#include "tables/ar/customer_balance_table.h"

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tables/ge/account_period_table.h"

namespace brennic {
namespace {

// PERSISTENT: index 2 (Customer, RecordType, Dim), 3 (AccountPeriod, Customer, RecordType,
// Dim); accounting periods index 1 PeriodId.
constexpr int32_t kBalancesByCustomer = 2, kBalancesByKey = 3;
constexpr int32_t kPeriodsById = 1;
constexpr int32_t kErrIndexOutOfRange = 10013;

String MonthField(const char16_t* group, int32_t month) {
  return Format(u"%s%.2d", {String(group), month});
}

// The kind column of the month by ARRecordType; null for a kind without one.
const char16_t* KindColumn(int32_t aRRecordType, int32_t debCred) {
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

uint32_t YearOfRec(uint32_t date) { return DateRecParts(date).Year; }
int32_t MonthOfRec(uint32_t date) { return DateRecParts(date).Month; }

String MonthKey(uint32_t year, int32_t month) { return Format(u"%d%.2d", {int32_t(year), month}); }

}  // namespace

void TTableARCustomerBalance::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

void TTableARCustomerBalance::UpdateBalance(const String& aAccountPeriod, const String& aCustomer,
                                            int32_t aRecordType, const String& aDim,
                                            int32_t month, double aAmount, int32_t debCred,
                                            int32_t aRRecordType) {
  if (month < 1 || month > 12) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field \"%s\" in table \"%s\"",
                       {month, String(u"Debet01"), TableName()}, kErrIndexOutOfRange);
  }
  if (IsZeroAmount(aAmount)) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if ((aRecordType == 1 && !company.Dim1Visible()) || (aRecordType == 2 && !company.Dim2Visible()) ||
      (aRecordType == 3 && !company.Dim3Visible())) {
    return;
  }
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
  try {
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
  fMonthMap.clear();
  TTableGeAccountPeriod periods;
  periods.SetDatabase(Database());
  periods.Open();
  periods.SetIndexNumber(kPeriodsById);
  SetIndexNumber(kBalancesByCustomer);
  SetRange({Variant::Str(customer), Variant::Integer(recordType), Variant::Str(dim)});
  try {
    for (First(); !Eof(); Next()) {
      if (!periods.Findkey({Variant::Str(Obj()->AccountPeriod()->GetAsString())})) continue;
      const uint32_t from = periods.vqFieldByName(u"FromDate")->GetAsDate();
      const uint32_t to = periods.vqFieldByName(u"ToDate")->GetAsDate();
      const int32_t s = MonthOfRec(from), e = MonthOfRec(to);
      auto put = [&](uint32_t year, int32_t m) {
        fMonthMap[MonthKey(year, m)] = {vqFieldByName(MonthField(u"Debet", m))->GetAsFloat(),
                                        vqFieldByName(MonthField(u"Credit", m))->GetAsFloat()};
      };
      if (e < s) {
        for (int32_t m = s; m <= 12; ++m) put(YearOfRec(from), m);
        for (int32_t m = 1; m <= e; ++m) put(YearOfRec(to), m);
      } else {
        for (int32_t m = s; m <= e; ++m) put(YearOfRec(to), m);
      }
    }
  } catch (...) {
    CancelRange();
    throw;
  }
  CancelRange();
}

void TTableARCustomerBalance::GetFromMap(int32_t aDate, double& debet, double& credit) const {
  debet = 0;
  credit = 0;
  const uint32_t date = static_cast<uint32_t>(aDate);
  const auto found = fMonthMap.find(MonthKey(YearOfRec(date), MonthOfRec(date)));
  if (found == fMonthMap.end()) return;
  debet = found->second.debet;
  credit = found->second.credit;
}

}  // namespace brennic
