// The payments of a batch (GEPAYBAL.DAT), numbered on index 0 under their batch (HeadId). A line
// keeps its batch's counts, total and status in step, and the payroll and lottery rows it pays
// (LinkID, by the batch's type); deleting the last line deletes the batch. Each change of a line
// with its batch and linked rows is one transaction.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGePaymentBatch;

class TTableGePaymentBatchLine : public TBoundTable<GePaymentBatchLineObject> {
 public:
  TTableGePaymentBatchLine();
  ~TTableGePaymentBatchLine() override;

  // Keep the batch's counts, total and status in step.
  bool UpdateHead = true;
  // Keep the rows of other modules that the lines pay in step.
  bool UpdateLinkedRecords = true;

  // Shows the lines of the batch the user scrolls to; null unlinks.
  void LinkMaster(TTableGePaymentBatch* batch);
  // Ranges the lines on the linked batch (unless a lookup of the batch moves it), then runs the
  // batch's own after-scroll handler. dataSet null: only the range.
  void AfterMasterScroll(TvqTable* dataSet);
  // The batch of the current line: the linked one, or one opened on the line's database,
  // positioned on HeadId. Raises "Finn ekki greiðslubunka með auðkennið %s" when there is none.
  TTableGePaymentBatch& PaymentBatchOfLine();

  // The calculated fields; null until the first open builds the fields.
  TvqField* MemberShip() const { return fMemberShip; }
  TvqField* ExtraInfo() const { return fExtraInfo; }

  // The other modules' tables, opened on first use on the line's database.
  TvqTable& TableGePaymentBatchLineLink();
  TvqTable& TablePrBankTransactionsRecords();
  TvqTable& TablePrDeduction();

  // A paid or booked line stays.
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGePaymentBatchLine"; }

 private:
  TvqTable& LotteryTrans();
  int32_t OldInteger(TvqField& field);
  double OldFloat(TvqField& field);
  // The linked rows of the deleted line by the batch's type.
  void ReleaseLinkedRow(int32_t batchType, int32_t linkId);

  TTableGePaymentBatch* fMaster = nullptr;
  NotifyEvent fMasterAfterScroll;
  bool fDoNotScroll = false;
  TTableGePaymentBatch* fOwnBatch = nullptr;
  TvqTable* fLineLinks = nullptr;
  TvqTable* fBankTransactions = nullptr;
  TvqTable* fDeductions = nullptr;
  TvqTable* fLotteryTrans = nullptr;
  TvqField* fMemberShip = nullptr;
  TvqField* fExtraInfo = nullptr;
};

}  // namespace brennic
