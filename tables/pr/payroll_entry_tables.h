// The payroll entry of an employee in a pay run: a head (PRPIHEAD.DAT; index 3 on the run's
// number and year) with the period, pay day and totals, and lines (PRPILINE.DAT, index 0 on the
// head) with pay code, pay table, units, rate and dimensions. A posted run keeps its heads in
// PRPPIHEA.DAT; their lines have no table class here.
#pragma once

#include <memory>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PrPaymentInfoHeadObject;
class PrPaymentInfoLineObject;
class PrPostedPaymentInfoHeadObject;

// A helper of the pay-slip calculation that an entry head may own; nothing here makes one.
class TPrDropTimeHelper {
 public:
  virtual ~TPrDropTimeHelper() = default;
};

class TTablePrPaymentInfoHead : public BaseHeadTable {
 public:
  TTablePrPaymentInfoHead();
  ~TTablePrPaymentInfoHead() override;
  PrPaymentInfoHeadObject* Obj() const { return fObj; }
  // Owned by the head and freed with it; null unless a caller gave it one.
  const TPrDropTimeHelper* DropTimeHelper() const { return fDropTimeHelper.get(); }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTablePrPaymentInfoHead"; }
  void DoCreateFields() override;
  // The memo, the employee's pay slips of this run, the lines and, with the payment system, the
  // employee's unpaid transfers of the run, then the head: all or nothing.
  void InternalDelete() override;

 private:
  PrPaymentInfoHeadObject* fObj = nullptr;
  std::unique_ptr<TPrDropTimeHelper> fDropTimeHelper;
};

// A posted head is history: its delete takes its memo and itself and touches no open table.
class TTablePrPostedPaymentInfoHead : public TTablePrPaymentInfoHead {
 public:
  TTablePrPostedPaymentInfoHead();
  PrPostedPaymentInfoHeadObject* PostedObj() const { return fPostedObj; }

 protected:
  String ClassName() const override { return u"_TTablePrPostedPaymentInfoHead"; }
  void DoCreateFields() override;
  void InternalDelete() override;

 private:
  PrPostedPaymentInfoHeadObject* fPostedObj = nullptr;
};

class TTablePrPaymentInfoLine : public BaseLineTable {
 public:
  TTablePrPaymentInfoLine();
  PrPaymentInfoLineObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;
  // A new line takes the head's period and dimensions, without field-change events.
  void RefreshHead(BaseHeadTable* master) override;

 protected:
  String ClassName() const override { return u"_TTablePrPaymentInfoLine"; }
  void DoCreateFields() override;
  // The pay code, the pay table or the end date bring the code's text and the rate the pay
  // table has for it at the end date.
  void DoFieldChange(TvqField& field) override;

 private:
  void TakePayCodeAndRate();
  // The entry head the line belongs to.
  TTablePrPaymentInfoHead* EntryHead();

  PrPaymentInfoLineObject* fObj = nullptr;
};

}  // namespace brennic
