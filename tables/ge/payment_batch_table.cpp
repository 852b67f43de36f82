#include "tables/ge/payment_batch_table.h"

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/payment_batch_line_table.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kBatchStatusList = 430;

}  // namespace

TTableGePaymentBatch::TTableGePaymentBatch() : TBoundTable(u"COMPANY", IDTABLEGEPAYMENTBATCH) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGePaymentBatch::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqField& old = *Obj()->NotUsed_BatchNumber();
  old.SetSystemState(old.SystemState() | SystemStateBit(sfsNOTVisible));
}

void TTableGePaymentBatch::WithLines(
    const std::function<void(TTableGePaymentBatchLine&)>& work) {
  if (fLines != nullptr) {
    fLines->AfterMasterScroll(nullptr);
    work(*fLines);
    return;
  }
  TTableGePaymentBatchLine lines;
  lines.SetDatabase(Database());
  lines.Open();
  lines.SetIndexNumber(ge::kPaymentBatchLinesByHead);
  lines.SetRange({Variant::Integer(Obj()->RecordId()->GetAsInteger())});
  work(lines);
}

bool TTableGePaymentBatch::CanDelete(String& errorText) {
  const int32_t status = Obj()->BatchStatus()->GetAsInteger();
  if (Obj()->PaymentCount()->GetAsInteger() != 0 && status != kBatchStatusUnsent &&
      status != kBatchStatusCancelled) {
    errorText = FormatCatalogMessage(u"Greiðslubunka með bunkastöðuna %s má ekki fella.",
                                     {ValueListText(kBatchStatusList, status, false)}, 3028723);
    return false;
  }
  bool allowed = true;
  WithLines([&](TTableGePaymentBatchLine& lines) {
    for (lines.First(); allowed && !lines.Eof(); lines.Next()) {
      String lineText;
      if (lines.CanDelete(lineText)) continue;
      allowed = false;
      errorText = FormatCatalogMessage(u"Ekki er hægt að fella greiðslubunka.", {}, 3029935) +
                  u"\n" + lineText;
    }
  });
  return allowed;
}

void TTableGePaymentBatch::InternalDelete() {
  if (DoNotDeleteLines) {
    DoNotDeleteLines = false;
    TBoundTable::InternalDelete();
    return;
  }
  RunInTransaction(*Database(), [this] {
    WithLines([](TTableGePaymentBatchLine& lines) {
      // The head goes with its lines: they leave its counts alone.
      lines.UpdateHead = false;
      for (lines.First(); !lines.Eof(); lines.First()) lines.Delete();
    });
    TBoundTable::InternalDelete();
  });
}

void TTableGePaymentBatch::UpdateBatchCounters(int32_t oldStatus, int32_t newStatus,
                                               int32_t count) {
  GePaymentBatchObject& batch = *Obj();
  auto add = [](TvqField* counter, int32_t amount) {
    counter->SetAsInteger(counter->GetAsInteger() + amount);
  };
  auto counterOf = [&](int32_t status) -> TvqField* {
    switch (status) {
      case kLineStatusError:
        return batch.ErrorCount();
      case kLineStatusPaid:
        return batch.PaidCount();
      case kLineStatusBooked:
        return batch.BookedCount();
      default:
        return nullptr;
    }
  };
  if (oldStatus != newStatus) {
    // A paid line that is booked stays counted as paid.
    const bool staysPaid = oldStatus == kLineStatusPaid && newStatus == kLineStatusBooked;
    if (TvqField* counter = counterOf(oldStatus); counter != nullptr && !staysPaid) {
      add(counter, -count);
    }
  }
  if (TvqField* counter = counterOf(newStatus)) add(counter, count);

  const int32_t payments = batch.PaymentCount()->GetAsInteger();
  const int32_t status = batch.BatchStatus()->GetAsInteger();
  if (batch.BookedCount()->GetAsInteger() >= payments && payments != 0) {
    if (status != kBatchStatusBooked) batch.BatchStatus()->SetAsInteger(kBatchStatusBooked);
    batch.BookedCount()->SetAsInteger(payments);
  } else if (batch.ErrorCount()->GetAsInteger() == 0 &&
             batch.PaidCount()->GetAsInteger() >= payments) {
    const int32_t done = payments == 0 ? kBatchStatusCancelled : kBatchStatusDone;
    if (status != done) batch.BatchStatus()->SetAsInteger(done);
    batch.PaidCount()->SetAsInteger(payments);
  } else if (status == kBatchStatusDone && batch.PaidCount()->GetAsInteger() < payments) {
    const int32_t back = payments == 0 ? kBatchStatusCancelled : kBatchStatusUnsent;
    if (back != status) {
      batch.BatchStatus()->SetAsInteger(back);
      batch.DatePaid()->Clear();
    }
  }
}

}  // namespace brennic
