// The members' system's payments through the banks: the grant payment heads, open (ORGRPAHE.DAT)
// and posted (ORGRPPAH.DAT). A head is one batch of one fund sent to the bank; it counts its lines
// (PaymentCount) and its paid, failed and booked lines, from which its BatchStatus follows (the
// lines keep the counters, grant_payment_lines.h).
//
// Ownership: the linked line table is set by the line's own LinkMaster and not owned; the head
// unlinks it when it is freed.
#pragma once

#include <cstdint>

#include "records/base/detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrantPaymentLine;

// PERSISTENT: the batch statuses of value list 430 and the line statuses of list 431 that the
// rules use, and the lines' index by head (HeadId, SequenceNumber).
namespace grant_payments {
inline constexpr int32_t kBatchStatusList = 430;
inline constexpr int32_t kBatchNotSent = 0, kBatchFinished = 2, kBatchCancelled = 4,
                         kBatchBooked = 7;
inline constexpr int32_t kLineInError = 1, kLinePaid = 3, kLineBooked = 4;
inline constexpr int32_t kLinesByHead = 0;
}  // namespace grant_payments

class TTableORGrantPaymentHead : public TBoundTable<ORGrantPaymentHeadObject> {
 public:
  TTableORGrantPaymentHead();
  ~TTableORGrantPaymentHead() override;
  // Null until the first open builds the fields.
  TvqField* FundDescription() const { return fFundDescription; }
  using TvqTable::CanDelete;
  // Only a batch not yet sent (status 0) or given up (4), and without paid lines.
  bool CanDelete(String& errorText) override;

  // Stores (null: clears) the reference to the linked line table.
  void LinkLineDetail(TTableORGrantPaymentLine* line) { fLineDetail = line; }
  TTableORGrantPaymentLine* LineDetail() const { return fLineDetail; }
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  // A line's change of the head: puts the head into edit state (noting an edit under way), then
  // stores it and gives an edit under way its edit state back. Nothing while the head itself is
  // posting or being deleted.
  void EditFromLine();
  void PostFromLine();
  bool InLinePost() const { return fInLinePost; }
  // Every line of the head, through the linked line table or one of its own linked for the
  // duration; the head's counters are left alone since the head goes too.
  void DeleteLines();

 protected:
  explicit TTableORGrantPaymentHead(int32_t tableId);
  void DoOnCalcFields() override;
  // The lines and the head in one transaction.
  void InternalDelete() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGrantPaymentHead"; }

 private:
  TTableORGrantPaymentLine* fLineDetail = nullptr;
  TDetailLinks fDetailLinks{*this};
  TvqField* fFundDescription = nullptr;
  bool fMasterInEditMode = false;
  bool fInLinePost = false;
};

// The posted batches: the open head's rules on ORGRPPAH.DAT, its own definition bound as well.
class TTableORGrantPostedPaymentHead : public TTableORGrantPaymentHead {
 public:
  TTableORGrantPostedPaymentHead();
  ORGrantPostedPaymentHeadObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORGrantPostedPaymentHead"; }

 private:
  ORGrantPostedPaymentHeadObject* fPostedObj = nullptr;
};

}  // namespace brennic
