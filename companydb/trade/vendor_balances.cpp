// Vendor numbering and balances, whether a vendor is settled, and the balances in one currency
// of vendors and customers.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/document_numbering.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/holder_balance.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/vendor_balance_table.h"

namespace brennic {
namespace {

constexpr int32_t kAutoVendorNumber = 53;  // "AP-CURRENTAUTOVENDORNUMBER"
// PERSISTENT: transactions 2 (Customer or Vendor, JournalDate).
constexpr int32_t kTransactionsByHolder = 2;
constexpr const char16_t* kEveryCurrency = u"***";

// Reads only the fields the walk needs; every field is read again on every way out.
class FewFields {
 public:
  FewFields(TvqTable& table, std::initializer_list<const char16_t*> names) : fTable(table) {
    fTable.SetAllFields(false);
    for (const char16_t* name : names) fTable.vqFieldByName(name)->SetActive(true);
  }
  ~FewFields() {
    try {
      fTable.SetAllFields(true);
    } catch (...) {
      // The walk's own error, if any, is the one to report.
    }
  }
  FewFields(const FewFields&) = delete;
  FewFields& operator=(const FewFields&) = delete;

 private:
  TvqTable& fTable;
};

// Calculated fields off for the walk, back as they were on every way out.
class NoCalculatedFields {
 public:
  explicit NoCalculatedFields(TvqTable& table)
      : fTable(table), fBefore(table.BoolProp(tbpDoNotCalcFields)) {
    fTable.SetBoolProp(tbpDoNotCalcFields, true);
  }
  ~NoCalculatedFields() { fTable.SetBoolProp(tbpDoNotCalcFields, fBefore); }
  NoCalculatedFields(const NoCalculatedFields&) = delete;
  NoCalculatedFields& operator=(const NoCalculatedFields&) = delete;

 private:
  TvqTable& fTable;
  const bool fBefore;
};

// The holder's transactions from one date to another in the currency (kEveryCurrency: all):
// debits add CurAmount to debet, credits take it off credit. True when some row was of the
// currency. The range stays on the table.
bool CurrencyBalance(TvqTable& transactions, int32_t fromDate, int32_t toDate,
                     const String& holder, const String& currencyCodes, double& debetAmount,
                     double& creditAmount) {
  debetAmount = 0;
  creditAmount = 0;
  bool found = false;
  const FewFields few(transactions, {u"CurAmount", u"CurrencyCode", u"DebCred"});
  transactions.SetIndexNumber(kTransactionsByHolder);
  transactions.SetRange({Variant::Str(holder), Variant::UInt32(static_cast<uint32_t>(fromDate))},
                        {Variant::Str(holder), Variant::UInt32(static_cast<uint32_t>(toDate))});
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    if (currencyCodes != kEveryCurrency &&
        lookups::FieldText(transactions, u"CurrencyCode") != currencyCodes) {
      continue;
    }
    found = true;
    const double amount = lookups::FieldFloat(transactions, u"CurAmount");
    switch (lookups::FieldInteger(transactions, u"DebCred")) {
      case 0:
        debetAmount += amount;
        break;
      case 1:
        creditAmount -= amount;
        break;
      default:
        break;
    }
  }
  return found;
}

}  // namespace

String TvqDefaultDatabase::GetNextAPVendorNumber() { return NextAutoAccountNumber(*this, kAutoVendorNumber); }

void TvqDefaultDatabase::ApVendorBalance(const String& number, int32_t balanceFromDate,
                                         int32_t balanceToDate, const String& dim,
                                         uint8_t recordType, double& debetAmount,
                                         double& creditAmount, bool getFromJournals) {
  auto& balances = RegisterLookupTable<TTableAPVendorBalance>();
  const HolderBalanceSources sources{
      tables::APTransTable(*this),
      [&] { balances.PrepareMap(number, recordType, dim); },
      [&](int32_t month, double& debet, double& credit) { balances.GetFromMap(month, debet, credit); },
      [&] {
        const APLedgerCodesObject* code = ApLedgerCode(number);
        return code == nullptr ? String() : code->LedgerAccount()->GetAsString();
      }};
  HolderBalance(*this, sources, number, balanceFromDate, balanceToDate, dim, recordType,
                debetAmount, creditAmount, getFromJournals);
}

bool TvqDefaultDatabase::GetVendorCurBalance(int32_t balanceFromDate, int32_t balanceToDate,
                                             const String& theVendor,
                                             const String& theCurrencyCodes,
                                             const String& /*theDim*/, uint8_t /*theRecordType*/,
                                             double& debetAmount, double& creditAmount) {
  return CurrencyBalance(tables::APTransTable(*this), balanceFromDate, balanceToDate, theVendor,
                         theCurrencyCodes, debetAmount, creditAmount);
}

bool TvqDefaultDatabase::GetCustomerCurBalance(int32_t balanceFromDate, int32_t balanceToDate,
                                               const String& theCustomer,
                                               const String& theCurrencyCodes,
                                               const String& /*theDim*/,
                                               uint8_t /*theRecordType*/, double& debetAmount,
                                               double& creditAmount) {
  return CurrencyBalance(tables::ARTransTable(*this), balanceFromDate, balanceToDate, theCustomer,
                         theCurrencyCodes, debetAmount, creditAmount);
}

bool TvqDefaultDatabase::APVendorIsFullySettled(const String& vendorNumber,
                                                double& theVendorBalance) {
  TvqTable& transactions = tables::APTransTable(*this);
  const NoCalculatedFields noCalc(transactions);
  const RangeWalk cancel(transactions);
  return OnlyOneSideOpen(transactions, vendorNumber, u"APRecordType", theVendorBalance);
}

}  // namespace brennic
