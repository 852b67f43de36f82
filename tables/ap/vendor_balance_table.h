// The monthly vendor balances (APVBAL): one row per (AccountPeriod, Vendor, RecordType, Dim)
// holding the debit and credit of each month of the period, split by kind. The month map holds
// the debit and credit per calendar month of the last PrepareMap.
#pragma once

#include <array>
#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/balance_month_map.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPVendorBalance : public TBoundTable<APVendorBalanceObject> {
 public:
  TTableAPVendorBalance() : TBoundTable(u"APVBAL.DAT", u"COMPANY", IDTABLEAPVENDORBALANCE) {}

  // The field of month 1 to 12 of each group; another month raises error 10013.
  TvqField* GetDebet(int32_t month) const { return MonthOf(kDebet, month); }
  TvqField* GetCredit(int32_t month) const { return MonthOf(kCredit, month); }
  TvqField* GetDebetJournal(int32_t month) const { return MonthOf(kDebetJournal, month); }
  TvqField* GetCreditJournal(int32_t month) const { return MonthOf(kCreditJournal, month); }
  TvqField* GetDebetInvoice(int32_t month) const { return MonthOf(kDebetInvoice, month); }
  TvqField* GetCreditInvoice(int32_t month) const { return MonthOf(kCreditInvoice, month); }
  TvqField* GetInvoicePayment(int32_t month) const { return MonthOf(kInvoicePayment, month); }

  // Adds one movement of the month (1 to 12) to the row of the key, making the row when missing;
  // a credit (debCred 1) is added negative. Nothing for a zero amount. apRecordType picks the
  // kind group: below 2 journal entries, 2 debit invoices, 3 credit invoices, 4 payments.
  void UpdateBalance(const String& aAccountPeriod, const String& aVendor, int32_t apRecordType,
                     int32_t debCred, double aAmount, int32_t month, const String& aDim,
                     int32_t aRecordType);
  // Fills the month map from the vendor's rows for the selector.
  void PrepareMap(const String& vendor, int32_t recordType, const String& dim);
  // The totals of the date's month from the map; 0 and 0 when it holds none.
  void GetFromMap(int32_t aDate, double& debet, double& credit) const {
    fMonthMap.Get(aDate, debet, credit);
  }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPVendorBalance"; }

 private:
  enum Group { kDebet, kCredit, kDebetJournal, kCreditJournal, kDebetInvoice, kCreditInvoice,
               kInvoicePayment, kGroupCount };
  static constexpr int kMonths = 12;
  TvqField* MonthOf(Group group, int32_t month) const;

  std::array<std::array<TvqField*, kMonths>, kGroupCount> fMonths{};
  TBalanceMonthMap fMonthMap;
};

}  // namespace brennic
