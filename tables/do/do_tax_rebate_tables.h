// The gift-aid tax-rebate runs: heads ("DOTRHEAD.DAT") and lines ("DOTRLINE.DAT"), each line
// pointing at the donation transaction it claims for. Deleting a line releases its transaction;
// deleting a head deletes its lines through their own delete, all in one transaction.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class DoTaxRebateHeadObject;
class DoTaxRebateLineObject;
class TTableDoTransaction;

class TTableDoTaxRebateHead : public BaseHeadTable {
 public:
  TTableDoTaxRebateHead();
  DoTaxRebateHeadObject* Obj() const { return fObj; }
  // None: the lines are reached through their HeadId.
  const TableClassInfo* DetailTableClass() const override { return nullptr; }

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableDoTaxRebateHead"; }

 private:
  DoTaxRebateHeadObject* fObj = nullptr;
};

class TTableDoTaxRebateLine : public BaseLineTable {
 public:
  TTableDoTaxRebateLine();
  ~TTableDoTaxRebateLine() override;
  DoTaxRebateLineObject* Obj() const { return fObj; }
  // The lookup fields; null until the first open builds the fields.
  TvqField* SupporterName() const { return fSupporterName; }
  TvqField* FundName() const { return fFundName; }
  // The line's own transaction table on its database, made and opened on first use.
  TTableDoTransaction& TransactionTable();

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  // Releases the line's transaction from the claim and deletes the line: one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableDoTaxRebateLine"; }

 private:
  DoTaxRebateLineObject* fObj = nullptr;
  TvqField* fSupporterName = nullptr;
  TvqField* fFundName = nullptr;
  TTableDoTransaction* fTransactions = nullptr;
};

}  // namespace brennic
