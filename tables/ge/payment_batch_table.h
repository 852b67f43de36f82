// The payment batches sent to the banks (GEPAYBAT.DAT): a head per batch whose counts, total and
// status follow its lines (payment_batch_line_table.h). Deleting a batch deletes its lines first.
#pragma once

#include <cstdint>
#include <functional>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGePaymentBatchLine;

// BatchStatus (value list 430). PERSISTENT.
inline constexpr int32_t kBatchStatusUnsent = 0;
inline constexpr int32_t kBatchStatusDone = 2;
inline constexpr int32_t kBatchStatusCancelled = 4;
inline constexpr int32_t kBatchStatusBooked = 7;
// Status of a line (value list 431). PERSISTENT.
inline constexpr int32_t kLineStatusUnpaid = 0;
inline constexpr int32_t kLineStatusError = 1;
inline constexpr int32_t kLineStatusPaid = 3;
inline constexpr int32_t kLineStatusBooked = 4;

class TTableGePaymentBatch : public TBoundTable<GePaymentBatchObject> {
 public:
  TTableGePaymentBatch();
  // The next delete leaves the lines alone; that delete clears it.
  bool DoNotDeleteLines = false;
  // The line table that shows this batch's lines; null forgets it.
  void LinkLineDetail(TTableGePaymentBatchLine* lines) { fLines = lines; }
  // A batch with lines may go only while unsent or cancelled, and only when each line may go.
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;
  // count lines (-1: one taken out) move from oldStatus to newStatus: the counters and the status
  // they give. The batch is in edit; the caller posts it.
  void UpdateBatchCounters(int32_t oldStatus, int32_t newStatus, int32_t count);

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGePaymentBatch"; }

 private:
  // work on the batch's lines: the linked line table ranged on the batch again, or a temporary
  // one ranged the same way.
  void WithLines(const std::function<void(TTableGePaymentBatchLine&)>& work);

  TTableGePaymentBatchLine* fLines = nullptr;
};

}  // namespace brennic
