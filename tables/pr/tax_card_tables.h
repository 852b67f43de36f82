// An employee's tax position: the own and the spouse's tax cards (PRSKORT.DAT, PRSKORTM.DAT;
// index 1 on Employee and DateFrom), the allowance carried into a year (PRUSKORT.DAT), what each
// month's calculation used and produced (PREMPTAX.DAT), post-paid taxes that a collector claims
// month by month (PREGRSKT.DAT) and child support (PREMPML.DAT). Employee is right-justified in
// all of them.
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrSkattkort : public TBoundTable<PrSkattkortObject> {
 public:
  TTablePrSkattkort();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrSkattkort"; }
};

// The spouse's card, checked against the employee's other spouse cards only.
class TTablePrSkattkortMaka : public TBoundTable<PrSkattkortMakaObject> {
 public:
  TTablePrSkattkortMaka();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrSkattkortMaka"; }
};

class TTablePrUppsafnadSkattkort : public TBoundTable<PrUppsafnadSkattkortObject> {
 public:
  TTablePrUppsafnadSkattkort();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrUppsafnadSkattkort"; }
};

class TTablePrEmployeeTax : public TBoundTable<PrEmployeeTaxObject> {
 public:
  // PERSISTENT: the monthly series, in record order; each has the fields <series>01 to
  // <series>12.
  enum Series {
    kCalculatedFromTaxCard,
    kCalculatedFromSpouseTaxCard,
    kUnusedAllowance,
    kSeamenDays,
    kSeamenAllowance,
    kTaxAmount,
    kTaxBaseSalary,
    kTotalSalary,
    kSeriesCount
  };
  TTablePrEmployeeTax();
  // The field of the series for month 1 to 12; another month raises the kernel's index error.
  TvqField* MonthField(Series series, int32_t month) const;
  TvqField* CalculatedFromTaxCard(int32_t month) const {
    return MonthField(kCalculatedFromTaxCard, month);
  }
  TvqField* CalculatedFromSpouseTaxCard(int32_t month) const {
    return MonthField(kCalculatedFromSpouseTaxCard, month);
  }
  TvqField* UnusedAllowance(int32_t month) const { return MonthField(kUnusedAllowance, month); }
  TvqField* SeamenDays(int32_t month) const { return MonthField(kSeamenDays, month); }
  TvqField* SeamenAllowance(int32_t month) const { return MonthField(kSeamenAllowance, month); }
  TvqField* TaxAmount(int32_t month) const { return MonthField(kTaxAmount, month); }
  TvqField* TaxBaseSalary(int32_t month) const { return MonthField(kTaxBaseSalary, month); }
  TvqField* TotalSalary(int32_t month) const { return MonthField(kTotalSalary, month); }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrEmployeeTax"; }

 private:
  std::array<std::array<TvqField*, 12>, kSeriesCount> fMonths{};
};

// A row that has paid any month keeps the calculation's figures and cannot be deleted.
class TTablePrEftiragreiddirSkattar : public TBoundTable<PrEftiragreiddirSkattarObject> {
 public:
  TTablePrEftiragreiddirSkattar();
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;
  // Month 1 to 12; another month raises the kernel's index error.
  TvqField* ClaimFields(int32_t month) const;
  TvqField* PaidFields(int32_t month) const;
  double PaidAmount(int32_t month) const;
  void SetPaidAmount(int32_t month, double amount);
  bool HasPaidTransactions() const;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrEftiragreiddirSkattar"; }

 private:
  std::array<TvqField*, 12> fClaims{};
  std::array<TvqField*, 12> fPaid{};
};

class TTablePrMedlag : public TBoundTable<PrEmployeeMedlagObject> {
 public:
  TTablePrMedlag();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrMedlag"; }
};

}  // namespace brennic
