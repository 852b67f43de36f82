/*
 * Guards and cascades the delete of a grant payment batch, and lets its lines change the head
 * without ending an edit already under way. Lines call EditFromLine, alter the counters and call
 * PostFromLine, in that order; fMasterInEditMode carries the earlier state from the first call to
 * the second. A delete removes the lines first, through the linked line table or a temporary one,
 * and then the head.
 */
#include "tables/or/grant_payment_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "tables/or/grant_payment_lines.h"

namespace brennic {
namespace {

using grant_payments::kBatchStatusList;
using grant_payments::kBatchNotSent;
using grant_payments::kBatchCancelled;

// Starts again at the first line after each delete, as the deleted record no longer marks a place
// to go on from. The loop ends only when the range is empty, so each delete has to remove its line
// or raise.
void DeleteEveryRangedLine(TvqTable& lines) {
  for (lines.First(); !lines.Eof() && !lines.IsEmpty(); lines.First()) lines.Delete();
}

}  // namespace

TTableORGrantPaymentHead::TTableORGrantPaymentHead()
    : TTableORGrantPaymentHead(IDTABLEORGRANTPAYMENTHEAD) {}

TTableORGrantPaymentHead::TTableORGrantPaymentHead(int32_t tableId)
    : TBoundTable(u"COMPANY", tableId) {}

TTableORGrantPaymentHead::~TTableORGrantPaymentHead() {
  // A line table may outlive its head; without this its Master() would return a freed pointer.
  if (fLineDetail != nullptr) fLineDetail->LinkMaster(nullptr);
}

void TTableORGrantPaymentHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"FundDescription", FormatCatalogMessage(u"Nafn sjóðs", {}, 3022796), ftString,
                 41, nullptr, false, 0, 0);
}

void TTableORGrantPaymentHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  DefaultDatabase(*this).SetAmountDecimals(Obj()->TotalAmount(), false);
  fFundDescription = vqFieldByName(u"FundDescription", true);
  fFundDescription->SetDisplayLabel(FormatCatalogMessage(u"Nafn sjóðs", {}, 3022796));
  HideField(Obj()->NotUsed_BatchNumber());
}

void TTableORGrantPaymentHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fFundDescription->Active()) {
    fFundDescription->SetAsString(DefaultDatabase(*this).DoFundName(Obj()->FundCode()->GetAsString()));
  }
}

bool TTableORGrantPaymentHead::CanDelete(String& errorText) {
  const int32_t status = Obj()->BatchStatus()->GetAsInteger();
  if (status != kBatchNotSent && status != kBatchCancelled) {
    String statusText;
    EnumValueText(kBatchStatusList, status, false, statusText, true);
    errorText = FormatCatalogMessage(u"Greiðslubunka með bunkastöðuna %s má ekki fella.",
                                     {statusText}, 3028724);
    return false;
  }
  return DefaultDatabase(*this).OrGrantPaymentHead_CanDelete(Obj()->RecordId()->GetAsInteger(),
                                                             errorText);
}

void TTableORGrantPaymentHead::EditFromLine() {
  // The same test as in PostFromLine, so that both halves of the pair are skipped together.
  if (InPostProcess() || InDeleteProcess()) return;
  if (State() == dsEdit || State() == dsInsert) {
    fMasterInEditMode = true;
  } else {
    Edit();
  }
}

void TTableORGrantPaymentHead::PostFromLine() {
  if (InPostProcess() || InDeleteProcess()) return;
  {
    // InLinePost() is true only while this Post runs; the scope ends it also when Post throws.
    FlagScope inLinePost(fInLinePost, true);
    Post();
  }
  if (fMasterInEditMode) {
    // Cleared before the head is reopened, so that the next EditFromLine notes the state afresh.
    fMasterInEditMode = false;
    Edit();
  }
}

void TTableORGrantPaymentHead::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    DeleteLines();
    TBoundTable::InternalDelete();
  });
}

void TTableORGrantPaymentHead::DeleteLines() {
  if (fLineDetail != nullptr) {
    // The loop deletes whatever the range holds, so the linked table is first ranged on this head
    // again.
    fLineDetail->AfterMasterScroll(*this);
    DeleteEveryRangedLine(*fLineDetail);
    return;
  }
  std::unique_ptr<TTableORGrantPaymentLine> own;
  // The lines have to come from the file that belongs to the head, open or posted.
  if (BoolProp(tbpIsPostedTable)) {
    own = std::make_unique<TTableORGrantPostedPaymentLine>();
  } else {
    own = std::make_unique<TTableORGrantPaymentLine>();
  }
  own->SetDatabase(Database());
  own->Open();
  // Linked for the duration, so that its deletes see the head being deleted.
  own->LinkMaster(this);
  // Declared after own, so it runs before own is freed, and also when a delete throws.
  RestoreOnExit unlink([&] { own->LinkMaster(nullptr); });
  own->SetIndexNumber(grant_payments::kLinesByHead);
  own->SetRange({Variant::Integer(Obj()->RecordId()->GetAsInteger())});
  DeleteEveryRangedLine(*own);
}

TTableORGrantPostedPaymentHead::TTableORGrantPostedPaymentHead()
    : TTableORGrantPaymentHead(IDTABLEORGRANTPOSTEDPAYMENTHEAD) {
  SetBoolProp(tbpIsPostedTable, true);
}

void TTableORGrantPostedPaymentHead::DoCreateFields() {
  TTableORGrantPaymentHead::DoCreateFields();
  // The posted definition is bound beside the base one, so PostedObj() is null until the fields
  // are built.
  BindRecordObject(*this, fPostedObj);
  HideField(fPostedObj->NotUsed_BatchNumber());
}

}  // namespace brennic
