/*
 * Adds calculated settlement fields to the posted journal heads and fills them from receivables,
 * payment and bank tables. The fields are defined, then found by name and given an activation
 * handler, and DoOnCalcFields computes the active ones for the current row. Its order matters: the
 * status search runs before the voucher look-up, which may reuse the transaction that search
 * found. Helper tables are held in members from row to row and released in the destructor.
 */
#include "tables/or/posted_journal_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/trace.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/payment_batch_line_link_table.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/index_layout_check.h"
#include "tables/or/bank_transfer_tables.h"
#include "tables/or/me_tables.h"
#include "tables/system/bank_transfer_setup_table.h"

namespace brennic {
namespace {

// PERSISTENT: the value lists of the settle and claim status and the index numbers read.
constexpr int32_t kSettleStatusList = 26;
constexpr int32_t kClaimStatusList = 45;
constexpr int32_t kReportCreateType = 5;
constexpr int32_t kPostedTransByOriginHead = 1;
constexpr int32_t kPaymentHeadsByReference = 3;
constexpr int32_t kTransSetupByPaymentHead = 1;
constexpr int32_t kBankLinksByBatch = 1;
constexpr int32_t kPaymentLinksBySource = 1;
constexpr int32_t kPaymentLinesByLineId = 1;
constexpr int32_t kPaymentLinesByLink = 5;
constexpr int32_t kPostedHeadsByPeriodEnd = 12;
constexpr int32_t kBankTransLinkType = 0;

struct SettlementCalcField {
  const char16_t* name;
  const char16_t* label;
  int32_t messageId;
  TFieldType type;
  int32_t size;
};
// DoCreateFields finds these fields by name, so the names have to agree in both places.
constexpr SettlementCalcField kSettlementCalcFields[] = {
    {u"SettleStatus", u"Staða jöfnunar", 3022778, ftInteger, 4},
    {u"ClaimStatus", u"Kröfustaða", 3018326, ftInteger, 4},
    {u"LastPaymentDate", u"Greiðsludags.", 3049998, ftDate, 4},
    {u"Voucher", u"Fylgiskjal", 3025660, ftString, 11},
    {u"PaidToUnion", u"Greitt til stéttaf.", 3032059, ftDate, 4},
    {u"CreditJournal", u"Bakfærsluskilagr.", 3032172, ftInteger, 4},
};

bool SamePostedJournalText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

void TracePaidToUnionFailure(int32_t batchId, const String& message) {
  TraceText(TraceLevel::Warning,
            u"PaidToUnion of posted journal " + IntToStr(batchId) + u" left empty: " + message);
}

}  // namespace

TTableORPostedJournalHead::TTableORPostedJournalHead() {
  SetUpPostedJournalTable(*this, IDTABLEORPOSTEDJOURNALHEAD);
}

TTableORPostedJournalHead::~TTableORPostedJournalHead() {
  TvqDatabase* database = Database();
  crm::FreeOwned(fTrans, database);
  crm::FreeOwned(fSettled, database);
  crm::FreeOwned(fBankLinks, database);
  crm::FreeOwned(fPaymentLines, database);
  crm::FreeOwned(fPaymentLineLinks, database);
  crm::FreeOwned(fTransSetup, database);
  crm::FreeOwned(fPaymentHeads, database);
  crm::FreeOwned(fOtherHeads, database);
}

// The same table object is handed out on each call, so the row one search leaves current is the
// row the next reader sees. VoucherOfJournal depends on this.
TTableARTrans& TTableORPostedJournalHead::ReceivablesTransactions() {
  return *OpenTableForDatabase(Database(), fTrans, false);
}

void TTableORPostedJournalHead::DoCreateCalcFields() {
  TTableORJournalHead::DoCreateCalcFields();
  for (const SettlementCalcField& field : kSettlementCalcFields) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.messageId), field.type,
                   field.size, nullptr, false, 0, 0);
  }
}

void TTableORPostedJournalHead::DoCreateFields() {
  TTableORJournalHead::DoCreateFields();
  fSettleStatus = vqFieldByName(u"SettleStatus", true);
  fClaimStatus = vqFieldByName(u"ClaimStatus", true);
  fLastPaymentDate = vqFieldByName(u"LastPaymentDate", true);
  fVoucher = vqFieldByName(u"Voucher", true);
  fPaidToUnion = vqFieldByName(u"PaidToUnion", true);
  fCreditJournal = vqFieldByName(u"CreditJournal", true);
  fSettleStatus->SetComboKey(kSettleStatusList);
  fClaimStatus->SetComboKey(kClaimStatusList);
  // It shows the transaction's voucher, which that class keeps right-justified in 12: held
  // right-justified in its own 10, the number comes over whole instead of cut to its blanks.
  fVoucher->StringRJust = true;
  for (TvqField* field : {fSettleStatus, fClaimStatus, fVoucher, fLastPaymentDate}) {
    field->OnActivate = [this](TvqField&) { SettlementFieldActivate(); };
  }
}

// The calculations read BatchId, which a caller that asks only for the added fields may not
// have made active.
void TTableORPostedJournalHead::SettlementFieldActivate() {
  for (TvqField* field :
       {fSettleStatus, fClaimStatus, fLastPaymentDate, fVoucher, fPaidToUnion, fCreditJournal}) {
    // One active field is enough to need the batch number, so the loop ends at the first.
    if (field != nullptr && field->Active()) {
      Obj()->BatchId()->SetActive(true);
      return;
    }
  }
}

void TTableORPostedJournalHead::DoOnCalcFields() {
  TTableORJournalHead::DoOnCalcFields();
  // CreditJournalBatch sets this flag on its second head table. Without it, each row passed there
  // would start its own calculations, including another search for a credit journal.
  if (DoSkipLookupAndCalcFields) return;
  bool pictureFound = false;
  // One search answers all three fields, so it runs once if at least one of them is active.
  if (fSettleStatus->Active() || fClaimStatus->Active() || fLastPaymentDate->Active()) {
    int32_t settle = 0, claim = 0, lastPayment = 0;
    pictureFound = FindSettleClaimLastPaymentStatus(settle, claim, lastPayment);
    fSettleStatus->SetAsInteger(settle);
    fClaimStatus->SetAsInteger(claim);
    // Zero stands for no payment date; the field is then left without a value.
    if (lastPayment != 0) fLastPaymentDate->SetAsDate(static_cast<uint32_t>(lastPayment));
  }
  if (fVoucher->Active()) fVoucher->SetAsString(VoucherOfJournal(pictureFound));
  if (fPaidToUnion->Active()) {
    if (const uint32_t paid = PaidToUnionDate(); paid != 0) fPaidToUnion->SetAsDate(paid);
  }
  // A counterpart is recognised by a total that cancels this one. A journal with total zero would
  // match any other zero journal of the same period and parties, so it is not searched for.
  if (fCreditJournal->Active() && !IsZeroAmount(Obj()->TotalAmount()->GetAsFloat())) {
    if (const int32_t credit = CreditJournalBatch(); credit != 0) {
      fCreditJournal->SetAsInteger(credit);
    }
  }
}

// When the status search succeeded, the transaction table already stands on the row wanted and no
// new search is made. Otherwise the transaction is sought by the journal's batch number, and the
// result is empty if there is none.
String TTableORPostedJournalHead::VoucherOfJournal(bool pictureFound) {
  TTableARTrans& trans = ReceivablesTransactions();
  if (!pictureFound) {
    trans.SetIndexNumber(kPostedTransByOriginHead);
    if (!trans.Findkey({Variant::Integer(18), Variant::Integer(Obj()->BatchId()->GetAsInteger()),
                        Variant::Integer(0)})) {
      return String();
    }
  }
  return trans.Obj()->Voucher()->GetAsString();
}

// Chooses the route by how the journal was created: type 5 goes through the payment head, the
// others through the bank link. Zero means no date was found. Only the payment head route has its
// errors caught here; those of the bank link route reach the caller.
uint32_t TTableORPostedJournalHead::PaidToUnionDate() {
  if (Obj()->JournalCreateType()->GetAsInteger() != kReportCreateType) {
    return PaidToUnionByBankLink();
  }
  // The field is a convenience of the list: a failed look-up leaves it empty, and the trace
  // keeps the failure with the journal's batch number. A payment file laid out otherwise is no
  // failed look-up: every journal would show no date, so its error goes to the caller.
  try {
    // Handlers are tried in the order written, so the one for the index layout has to stand before
    // the general one to let that error through.
    return PaidToUnionByPaymentHead();
  } catch (const EIndexLayoutError&) {
    throw;
  } catch (const Exception& error) {
    TracePaidToUnionFailure(Obj()->BatchId()->GetAsInteger(), error.Message());
  } catch (const std::exception& error) {
    TracePaidToUnionFailure(Obj()->BatchId()->GetAsInteger(), FromUtf8(error.what()));
  }
  return 0;
}

// Follows the journal's reference to a posted payment head and that head's record id to its
// transfer set-up, which holds the actual payment date. A missing link on the way gives 0.
uint32_t TTableORPostedJournalHead::PaidToUnionByPaymentHead() {
  TTableMEPostedPaymentHead& heads = *OpenTableForDatabase(Database(), fPaymentHeads, false);
  heads.SetIndexNumber(kPaymentHeadsByReference);
  RequireIndexFields(heads, kPaymentHeadsByReference,
                     {{u"JournalFixedSeqNumber", KeyValueKind::kAny}});
  // The reference is read as an integer; a number kept as text is searched as the integer's text,
  // so that the search never leans on the key field's conversion of another type.
  const int32_t reference = StrToIntDef(Trim(Obj()->Reference()->GetAsString()), 0);
  // A reference " 0042 " becomes 42 and is sought as the text "42" or the number 42, depending on
  // the type of the key field. A reference that is not a number becomes 0, and the search is still
  // made.
  const TvqField& key = *heads.IndexFieldsList(kPaymentHeadsByReference).Fields(0);
  const Variant value =
      key.DataType() == ftString ? Variant::Str(IntToStr(reference)) : Variant::Integer(reference);
  if (!heads.Findkey({value})) return 0;
  TTableBATransSetup& setup = *OpenTableForDatabase(Database(), fTransSetup, false);
  setup.SetIndexNumber(kTransSetupByPaymentHead);
  if (!setup.Findkey({Variant::Integer(heads.Obj()->RecordId()->GetAsInteger())})) return 0;
  return setup.ActualPaymentDate()->GetAsDate();
}

// Goes from the batch to its bank transfer and from there to a payment line, whose payment date is
// the result. It gives 0 when the batch has no link or no line is found.
uint32_t TTableORPostedJournalHead::PaidToUnionByBankLink() {
  const int32_t batchId = Obj()->BatchId()->GetAsInteger();
  TTableORJournalBankTransLink& links = *OpenTableForDatabase(Database(), fBankLinks, false);
  links.SetIndexNumber(kBankLinksByBatch);
  // At or after the batch: the answer says only whether the key matched exactly.
  links.FindNearest({Variant::Integer(batchId)}, true);
  // The nearest row can belong to a later batch. With links for batches 38 and 43, a search for 40
  // stops at 43, and the comparison turns that into no date.
  if (links.Eof() || links.Obj()->JournalBatchID()->GetAsInteger() != batchId) return 0;
  const int32_t bankTrans = links.Obj()->BankTransRecordId()->GetAsInteger();
  TTableGePaymentBatchLineLink& lineLinks =
      *OpenTableForDatabase(Database(), fPaymentLineLinks, false);
  TTableGePaymentBatchLine& lines = *OpenTableForDatabase(Database(), fPaymentLines, false);
  lineLinks.SetIndexNumber(kPaymentLinksBySource);
  bool found = false;
  // A link row names the payment line by its id; without a link row, the line is sought directly
  // by the bank transfer. If the link row exists but its line does not, the second way is not
  // tried.
  if (lineLinks.Findkey({Variant::Integer(kBankTransLinkType), Variant::Integer(bankTrans)})) {
    lines.SetIndexNumber(kPaymentLinesByLineId);
    found =
        lines.Findkey({Variant::Integer(lineLinks.Obj()->PaymentBatchLineID()->GetAsInteger())});
  } else {
    lines.SetIndexNumber(kPaymentLinesByLink);
    found = lines.Findkey({Variant::Integer(bankTrans)});
  }
  return found ? lines.Obj()->PaymentDate()->GetAsDate() : 0;
}

// Finds the journal that cancels this one: same period, customer, workplace and membership
// company, another batch, and a total of opposite sign. For batch 100 with total 5000 and batch
// 120 with -5000, batch 100 gets 120 and batch 120 gets 100. Zero means there is none.
int32_t TTableORPostedJournalHead::CreditJournalBatch() {
  const ORJournalHeadObject& head = *Obj();
  TTableORPostedJournalHead& others = *OpenTableForDatabase(Database(), fOtherHeads, true);
  others.DoSkipLookupAndCalcFields = true;
  // Bound once before the loop; its fields show whichever row the cursor stands on after each
  // step.
  const ORJournalHeadObject& other = *others.Obj();
  const uint32_t dateTo = head.DateTo()->GetAsDate();
  const String customer = head.Customer()->GetAsString();
  const String workplace = head.WorkplaceId()->GetAsString();
  const String membership = head.MembershipCompany()->GetAsString();
  const int32_t batchId = head.BatchId()->GetAsInteger();
  const double total = head.TotalAmount()->GetAsFloat();
  others.SetIndexNumber(kPostedHeadsByPeriodEnd);
  // Starts at the first journal with this period end and these parties. The index keeps equal keys
  // together, so the loop can stop at the first row that differs in one of them.
  others.FindNearest({Variant::Integer(static_cast<int32_t>(dateTo)), Variant::Str(customer),
                      Variant::Str(workplace), Variant::Str(membership)},
                     true);
  int32_t credit = 0;
  for (; !others.Eof(); others.Next()) {
    if (other.DateTo()->GetAsDate() != dateTo ||
        !SamePostedJournalText(other.MembershipCompany()->GetAsString(), membership) ||
        !SamePostedJournalText(other.WorkplaceId()->GetAsString(), workplace) ||
        !SamePostedJournalText(other.Customer()->GetAsString(), customer)) {
      break;
    }
    // The start date is not among the search values, so it is compared here. The totals are
    // floating-point numbers, hence the test that their sum counts as zero instead of an exact
    // comparison. The loop goes on after a match, so of several matches the last in index order is
    // returned.
    if (other.BatchId()->GetAsInteger() != batchId &&
        other.DateFrom()->GetAsDate() == head.DateFrom()->GetAsDate() &&
        IsZeroAmount(other.TotalAmount()->GetAsFloat() + total)) {
      credit = other.BatchId()->GetAsInteger();
    }
  }
  return credit;
}

// The lines get the same posted set-up as the heads, under their own table id.
TTableORPostedJournalLine::TTableORPostedJournalLine() {
  SetUpPostedJournalTable(*this, IDTABLEORPOSTEDJOURNALLINE);
}

}  // namespace brennic
