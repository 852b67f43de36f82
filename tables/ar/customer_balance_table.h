// The monthly customer balances (ARCBAL): one row per (AccountPeriod, Customer, RecordType, Dim)
// holding the debit and credit of each month of the period, split by kind. Rows are made by the
// first amount added and never deleted here. The month map holds the debit and credit per
// calendar month ("YYYYMM") of the last PrepareMap.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/balance_month_map.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARCustomerBalance : public TBoundTable<ARCustomerBalanceObject> {
 public:
  TTableARCustomerBalance() : TBoundTable(u"ARCBAL.DAT", u"COMPANY", IDTABLEARCUSTOMERBALANCE) {}

  // The key fields by field number.
  TvqField* Customer() const { return vqFields(6); }
  TvqField* AccountPeriod() const { return vqFields(7); }
  TvqField* RecordType() const { return vqFields(8); }
  TvqField* Dim() const { return vqFields(9); }
  // The field of month 1 to 12 of each group; another month raises error 10013 naming the
  // group's first field.
  TvqField* GetDebet(int32_t month) const { return MonthOf(u"Debet", month); }
  TvqField* GetCredit(int32_t month) const { return MonthOf(u"Credit", month); }
  TvqField* GetDebetJournal(int32_t month) const { return MonthOf(u"DebetJournal", month); }
  TvqField* GetCreditJournal(int32_t month) const { return MonthOf(u"CreditJournal", month); }
  TvqField* GetDebetInvoice(int32_t month) const { return MonthOf(u"DebetInvoice", month); }
  TvqField* GetCreditInvoice(int32_t month) const { return MonthOf(u"CreditInvoice", month); }
  TvqField* GetReturnInvoice(int32_t month) const { return MonthOf(u"ReturnInvoice", month); }
  TvqField* GetInterest(int32_t month) const { return MonthOf(u"Interest", month); }

  // Adds one amount to the balance row of the key, making the row when missing. Nothing for an
  // amount below 0.0001 or a dimension that is switched off. month 1 to 12.
  void UpdateBalance(const String& aAccountPeriod, const String& aCustomer, int32_t aRecordType,
                     const String& aDim, int32_t month, double aAmount, int32_t debCred,
                     int32_t aRRecordType);
  // Fills the month map from the customer's rows for the selector.
  void PrepareMap(const String& customer, int32_t recordType, const String& dim);
  // The totals of the date's month from the map; 0 and 0 when it holds none.
  void GetFromMap(int32_t aDate, double& debet, double& credit) const {
    fMonthMap.Get(aDate, debet, credit);
  }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARCustomerBalance"; }

 private:
  TvqField* MonthOf(const char16_t* group, int32_t month) const;

  TBalanceMonthMap fMonthMap;
};

}  // namespace brennic
