// Checking, posting and deleting register payments: a payment is written with its memos and
// deleted with its card authorisations and memos, each in one transaction.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/stock_messages.h"
#include "platform/variant.h"
#include "tables/so/paper_table.h"
#include "tables/so/payment_authorisation_table.h"
#include "tables/so/payment_memos.h"
#include "tables/so/payment_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Index numbers of the tables searched below; the key values passed must follow the field order of
// the index.
constexpr int32_t kAuthorisationsByParent = 3;
constexpr int32_t kPaperByRecordId = 0;
constexpr int32_t kCreditNote = 8;
constexpr int32_t kMemoAction = 0;

}  // namespace

void TTableSORUPayment::AssignObjValues(const TvqFieldList& fromObj,
                                        const TvqFieldList& currentHeadObj) {
  AssignValues(fromObj, -1);
  // The head id is set after the copy, so that a head id brought over from the source row cannot
  // remain.
  AssignValueNoChangeEvent(Obj()->HeadId(),
                           Variant::Integer(currentHeadObj.FieldByName(u"RecordId", true)
                                                ->GetAsInteger()));
}

void TTableSORUPayment::Validate(StringList* warningMessage) {
  TTableSORUPaymentLookup::Validate(warningMessage);
  SORUPaymentObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  TvqField* mode = row.PaymentTypeId();
  // The exists call also positions the company's payment mode table, from which RegisterId is read
  // below.
  if (!company.SORUPaymentModeExists(mode->GetAsInteger(), false)) {
    messages.FailFormatted(FormatNotExistsMessage(mode->DisplayLabel(), mode->GetText(true)), mode);
  } else if (!OnlySpaces(LinkToRegisterId)) {
    const String modeRegister =
        tables::SORUPaymentModeTable(company).vqFieldByName(u"RegisterId")->GetAsString();
    // A mode without a register fits every register, and the whole test falls away when the caller
    // has set no LinkToRegisterId.
    if (!OnlySpaces(modeRegister) && CompareTextIcelandic(modeRegister, LinkToRegisterId) != 0) {
      messages.Fail(u"Þessi greiðslumáti er ekki tengdur þessum kassa: %s",
                    {FormatArg(LinkToRegisterId)}, 3031418, mode);
      // The refusal is raised at once: if the amount were also checked and failed, it would be the
      // last failing field and be named instead of the mode. A mode that does not exist does go on
      // to the amount check.
      messages.RaiseIfAny();
      return;
    }
  }
  // The size counts, not the sign: 0.00005 is refused as zero, while -500 passes.
  if (std::fabs(row.Amount()->GetAsFloat()) < 0.0001) {
    messages.Fail(u"Upphæð má ekki vera 0", 3031419, row.Amount());
  }
  messages.RaiseIfAny();
}

// A changed memo alone must still reach the store: the buffer check would call the unchanged row
// a post with nothing to write, so it stays off for such a post.
void TTableSORUPayment::InternalPost() {
  SORUPaymentObject& row = *Obj();
  // A rate of 0 becomes 1 before the write. No change event fires, so the amounts stay as they
  // were entered.
  if (row.Exchange()->GetAsFloat() == 0) AssignValueNoChangeEvent(row.Exchange(), Variant::Double(1));
  struct MemoWrite {
    TvqField* field;
    int32_t kind;
    bool modified;
    String text;
  };
  // Flags and texts are taken before the row is written, so the memo writes do not depend on the
  // state the post leaves the fields in.
  MemoWrite memos[] = {{fGiftCardTransactionIdMemo, kGiftCardTransactionMemo, false, {}},
                       {fGTWPaperNumber, kGiftToWalletMemo, false, {}}};
  bool anyMemo = false;
  for (MemoWrite& memo : memos) {
    // The field pointer can be null, in which case the memo counts as unchanged. A memo the user
    // has emptied counts as modified, and its empty text is passed on.
    memo.modified = memo.field != nullptr && memo.field->Modified();
    if (memo.modified) memo.text = memo.field->GetAsString();
    anyMemo = anyMemo || memo.modified;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool bufferCheck = SameBufferCheckOnEditPost;
  if (anyMemo) SameBufferCheckOnEditPost = false;
  try {
    RunInTransaction(*Database(), [&] {
      // The row goes first and RecordId is read after it, so the memos are stored under the id of
      // the written row. A failing memo write takes the row back with it.
      TTableSORUPaymentLookup::InternalPost();
      for (const MemoWrite& memo : memos) {
        if (!memo.modified) continue;
        company.InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), memo.kind,
                                   kPaymentMemoPage, memo.text, kMemoAction, Database());
      }
    });
  } catch (...) {
    // The setting is restored on failure as well as on success; otherwise one failed memo post
    // would leave the check off for later posts of this table object.
    SameBufferCheckOnEditPost = bufferCheck;
    throw;
  }
  SameBufferCheckOnEditPost = bufferCheck;
}

// Works on a paper table of its own, released on return. When the paper is not found it returns
// quietly and the payment's deletion goes on. The paper becomes valid again and the traces of its
// use are set to 0.
void TTableSORUPayment::ReleaseCreditNote() {
  std::unique_ptr<TTableSOPapers> papers = DefaultDatabase(*this).Factory<TTableSOPapers>();
  papers->SetIndexNumber(kPaperByRecordId);
  if (!papers->Findkey({Variant::Integer(Obj()->PaperRecordId()->GetAsInteger())})) return;
  SOPapersObject& paper = *papers->Obj();
  papers->Edit();
  paper.Valid()->SetAsBoolean(true);
  paper.UsedDate()->SetAsInteger(0);
  paper.DestinationInvoiceRecordID()->SetAsInteger(0);
  paper.UsedOnTill()->SetAsInteger(0);
  paper.RecordStatus()->SetAsInteger(0);
  papers->Post();
}

// The authorisations, the credit note's use and the payment's own memos go with the row.
void TTableSORUPayment::InternalDelete() {
  SORUPaymentObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The id is kept before anything is deleted, because the authorisations and memos are both found
  // by it.
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // The key follows index 3: parent type, head, payment. Payment 57 of head 12 deletes the rows
    // under 2, 12, 57.
    company.TableDeleteTransactions(
        &NewTable<TTableSOPaymentAuthorisations>, kAuthorisationsByParent,
        {Variant::Integer(TTableSOPaymentAuthorisations::kRegisterPaymentParent),
         Variant::Integer(row.HeadId()->GetAsInteger()), Variant::Integer(recordId)});
    const int32_t paper = row.PaperRecordId()->GetAsInteger();
    // The note is released only for a positive amount of type 8 whose paper still exists, and not
    // while a document is being posted. Deleting a payment of 500 frees its note; deleting one of
    // -500 leaves it alone.
    if (!InPosting && row.PaymentType()->GetAsInteger() == kCreditNote &&
        row.Amount()->GetAsFloat() > 0 && company.SOPaperExists(paper, false)) {
      ReleaseCreditNote();
    }
    // The value -1 for both kind and page covers every memo of this payment. The row itself goes
    // last, after what hangs on it.
    company.DeleteGeMemo(TableID(), recordId, Database(), kEveryMemo, kEveryMemo);
    TTableSORUPaymentLookup::InternalDelete();
  });
}

}  // namespace brennic
