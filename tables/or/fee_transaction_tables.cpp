/*
 * Keeps member fee lines and their batches consistent while either table is scrolled, posted or
 * deleted. A linked batch table calls back into the line table on each scroll, and the line table
 * then narrows its range to that batch. In the other direction, line posts and deletes edit the
 * batch's count and total, so two flags break the loops: one stops the re-ranging while the line
 * table moves the batch, the other stops the adjusting while a batch deletes its lines. The link
 * is held by raw pointers on both sides, and each destructor undoes it. Payer name, paid mark and
 * the two texts are worked out per row, only while their fields are active.
 */
#include "tables/or/fee_transaction_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kFeeLinesByHead = 0;  // HeadId, SequenceNumber
constexpr int32_t kFeeHeadsByRecordId = 0;
// The files of older layouts have these indexes; the index by campaign and member comes next.
constexpr int32_t kFeeLineIndexesBeforeCampaign = 22;
// PERSISTENT: where a line keeps its text and its extra identification number.
constexpr int32_t kFeeLineMemoPage = 100;
constexpr int32_t kFeeLineExtraIdPage = 200;
constexpr int32_t kFeeLineMemoSize = 2001;
constexpr int32_t kFeeLineMemoAction = 1;
constexpr int32_t kFeeLinePayerNameSize = 31;
// PERSISTENT: the payer types and the link type of the member's person fields.
constexpr int32_t kFeePayerRelative = 8;
constexpr int32_t kFeePayerMember = 11;
constexpr int32_t kFeeMemberLink = 11;
// PERSISTENT: the batch status whose lines are paid, and the acquirer that pays an unsent one.
constexpr int32_t kFeeBatchPaid = 4;
constexpr const char16_t* kFeeBatchPaidAcquirer = u"D";
// PERSISTENT: the statuses of a claim head that still may go with its line.
constexpr int32_t kClaimHeadNew = 0, kClaimHeadReady = 1;
constexpr int32_t kFeeViewMembers = 10569;
constexpr int32_t kFeeViewItems = 9216;
constexpr int32_t kFeeViewPaymentModes = 8455;

// The moves of a linked head that this line table makes itself.
struct FeeTransFlagSet {
  // Sets the flag for the life of the object and puts back the value it had, also when an
  // exception leaves the scope. Because the old value is restored and not simply cleared, a nested
  // guard does not lift the outer one.
  explicit FeeTransFlagSet(bool& flag) : flag(flag), saved(flag) { flag = true; }
  ~FeeTransFlagSet() { flag = saved; }
  bool& flag;
  bool saved;
};

}  // namespace

TTableORMemberFeeTrans::TTableORMemberFeeTrans()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERFEETRANS),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  // New lines are numbered on the index of batch and sequence number, the same one that lists a
  // batch's lines.
  SetSeqNumberIndexNumber(kFeeLinesByHead);
  fCRMPerson->DoMemberExtra = false;
}

TTableORMemberFeeTrans::~TTableORMemberFeeTrans() {
  // Unlinking comes first: the batch table's scroll handler holds a pointer to this object and
  // must be gone before the object is.
  LinkMaster(nullptr);
  crm::FreeOwned(fOwnHead, Database());
}

void TTableORMemberFeeTrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The fields added from here on are found again by name in DoCreateFields, so the names must
  // agree in both places.
  fCRMPerson->DoCreateCalcFields(u"_", String());
  AddLookupField(u"PayerName", FormatCatalogMessage(u"Nafn greiðanda", {}, 3024808), ftString,
                 kFeeLinePayerNameSize, nullptr, false, 0, 0);
  AddLookupField(u"PayedIt", FormatCatalogMessage(u"Greiddi", {}, 3026174), ftBoolean, 1,
                 nullptr, false, 0, 0);
  AddLookupField(u"ExtraIDNumber", FormatCatalogMessage(u"Auðkenningarnúmer", {}, 3054653),
                 ftString, kFeeLineMemoSize, nullptr, false, 0, 0);
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Miðar", {}, 3054077), ftString,
                 kFeeLineMemoSize, nullptr, false, 0, 0);
}

void TTableORMemberFeeTrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fCRMPerson->DoCreateFields();
  for (CrmPersonField hidden : {CrmPersonField::Attributes, CrmPersonField::AttributesLookup}) {
    if (TvqField* field = fCRMPerson->Field(hidden)) HideField(field);
  }
  ORMemberFeeTransObject& line = *Obj();
  // Member and payer numbers are right-justified, which is why the payer is stripped of leading
  // spaces before it is used in the claim lookup.
  line.Member()->StringRJust = true;
  line.Member()->Viewid = kFeeViewMembers;
  line.Payer()->StringRJust = true;
  line.Payer()->Viewid = kFeeViewMembers;
  line.ItemNumber()->Viewid = kFeeViewItems;
  line.PaymentMode()->Viewid = kFeeViewPaymentModes;
  line.Reference()->SetDisplayLabel(FormatCatalogMessage(u"Miði", {}, 3053863));
  line.CampaignId()->SetDisplayLabel(FormatCatalogMessage(u"Útdráttur", {}, 3053864));
  fPayerName = vqFieldByName(u"PayerName", true);
  fPayedIt = vqFieldByName(u"PayedIt", true);
  fExtraIDNumber = vqFieldByName(u"ExtraIDNumber", true);
  fExtraIDNumber->SetDisplayLabel(FormatCatalogMessage(u"Auðkenningarnúmer", {}, 3054654));
  fMemoText = vqFieldByName(u"MemoText", true);
  // Each costs reads of other tables per row: only a caller that shows them pays for them.
  for (TvqField* field : {fPayerName, fPayedIt, fExtraIDNumber, fMemoText}) {
    field->SetActive(false);
  }
  // These texts are not part of the line's own record. Changing one still has to mark the row as
  // modified, so that a post follows and InternalPost can store the text.
  fExtraIDNumber->RecordModifiedOnChange = true;
  fMemoText->RecordModifiedOnChange = true;
}

void TTableORMemberFeeTrans::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  // The engine adds a key only outside a transaction, and a read-only open leaves the file.
  if (IndexCount() != kFeeLineIndexesBeforeCampaign || Database()->TransactionActive() ||
      OpenMode() == omREADONLY) {
    return;
  }
  CreateIndex({u"CampaignId", u"Member"}, false, kFeeLineIndexesBeforeCampaign, true, true, false,
              true);
}

void TTableORMemberFeeTrans::LinkMaster(TTableORMemberFeeTransHead* head) {
  // Linking the same head again must stop here. Otherwise this table's own handler would be kept
  // as the previous one and would call itself without end.
  if (head == fHeadTableMaster) return;
  if (fHeadTableMaster != nullptr) {
    fHeadTableMaster->fTableORMemberFeeTrans = nullptr;
    fHeadTableMaster->InternalAfterScroll = nullptr;
    fHeadTableMaster = nullptr;
    fAfterScroll = nullptr;
  }
  if (head == nullptr) return;
  // A head shows one line table: one linked before lets go of it.
  if (head->fTableORMemberFeeTrans != nullptr) head->fTableORMemberFeeTrans->LinkMaster(nullptr);
  fHeadTableMaster = head;
  head->fTableORMemberFeeTrans = this;
  // The handler found on the head is kept and run after the range is set. If another line table
  // was linked just before, its unlinking has already cleared the handler and nothing is kept.
  fAfterScroll = head->InternalAfterScroll;
  head->InternalAfterScroll = [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); };
}

void TTableORMemberFeeTrans::RangeOnHead(int32_t headId) {
  SetIndexNumber(kFeeLinesByHead);
  // Both bounds give only the first part of the index, so the range covers the whole batch in
  // sequence order.
  SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  First();
}

void TTableORMemberFeeTrans::AfterMasterScroll(TvqTable& dataSet) {
  if (fHeadTableMaster == nullptr) return;
  const int32_t headId = fHeadTableMaster->Obj()->RecordId()->GetAsInteger();
  // A head without a record id leaves the lines on their present range, and the kept handler is
  // not run either.
  if (headId == 0) return;
  // The flag holds back only the range; the kept handler still runs.
  if (!fDoNotScroll) RangeOnHead(headId);
  if (fAfterScroll) fAfterScroll(dataSet);
}

TTableORMemberFeeTransHead& TTableORMemberFeeTrans::TheHeadTable() {
  TTableORMemberFeeTransHead* head = fHeadTableMaster;
  if (head == nullptr) head = OpenTableForDatabase(Database(), fOwnHead, false);
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  // The head is searched only when it is not already on the line's batch, so reading several lines
  // of one batch costs one search.
  if (head->Obj()->RecordId()->GetAsInteger() != headId || head->Eof()) {
    // The search may scroll a linked head. Without the guard that would re-range the lines while
    // one of them is still being looked up.
    const FeeTransFlagSet guard(fDoNotScroll);
    head->SetIndexNumber(kFeeHeadsByRecordId);
    head->Findkey({Variant::Integer(headId)});
  }
  return *head;
}

TTableORMemberFeeTransHead* TTableORMemberFeeTrans::HeadToAdjust(int32_t headId) {
  // A line table that is neither linked nor has opened a batch table gets null, and its posts and
  // deletes then leave the batch figures untouched.
  TTableORMemberFeeTransHead* head = fHeadTableMaster != nullptr ? fHeadTableMaster : fOwnHead;
  if (head == nullptr || head->fDeletingLines) return nullptr;
  // Each line moves its own batch's figures, whichever batch the head table stood on. A linked
  // head stays where its user put it: another batch is reached through the table's own object.
  if (head->Obj()->RecordId()->GetAsInteger() == headId && !head->Eof() && !head->IsEmpty()) {
    return head;
  }
  // With the linked head on batch 7 and a line of batch 9, the table's own object is moved to 9
  // and the linked one stays on 7.
  if (head == fHeadTableMaster) head = OpenTableForDatabase(Database(), fOwnHead, false);
  head->SetIndexNumber(kFeeHeadsByRecordId);
  return head->Findkey({Variant::Integer(headId)}) ? head : nullptr;
}

void TTableORMemberFeeTrans::RefreshMemoText() {
  if (State() == dsInsert) return;
  const int32_t lineId = Obj()->LineId()->GetAsInteger();
  if (lineId == 0) {
    RaiseDatabaseError(u"RefreshMemoText - LineId er 0", {}, kErrFieldValueInvalid,
                       Obj()->LineId());
  }
  fMemoText->SetAsString(DefaultDatabase(*this).GetGeMemo(
      IDTABLEORMEMBERFEETRANS, Obj()->HeadId()->GetAsInteger(), lineId, kFeeLineMemoPage));
  // Filling the field from the store is not an edit. Without this reset the next post would take
  // the text as changed and write it back.
  fMemoText->SetModified(false);
}

void TTableORMemberFeeTrans::RefreshExtraIDText() {
  if (State() == dsInsert) return;
  const int32_t lineId = Obj()->LineId()->GetAsInteger();
  if (lineId == 0) {
    RaiseDatabaseError(u"RefreshExtraIDText - LineId er 0", {}, kErrFieldValueInvalid,
                       Obj()->LineId());
  }
  fExtraIDNumber->SetAsString(DefaultDatabase(*this).GetGeMemo(
      IDTABLEORMEMBERFEETRANS, Obj()->HeadId()->GetAsInteger(), lineId, kFeeLineExtraIdPage));
  // Reset for the same reason as the memo text, so that only a user's change is stored.
  fExtraIDNumber->SetModified(false);
}

void TTableORMemberFeeTrans::DoLookupFields() {
  TBoundTable::DoLookupFields();
  ORMemberFeeTransObject& line = *Obj();
  fCRMPerson->DoOnLookupfields(kFeeMemberLink, line.Member()->GetAsString(), String());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String payer = line.Payer()->GetAsString();
  if (fPayerName != nullptr && fPayerName->Active()) {
    const int32_t payerType = line.PayerType()->GetAsInteger();
    // The payer type picks the register that is searched: 11 the members, 8 the relatives, and
    // other types the customers.
    fPayerName->SetAsString(payerType == kFeePayerMember     ? company.ORMemberName(payer)
                            : payerType == kFeePayerRelative ? company.GePersonName(
                                                                   kFeePayerRelative, payer)
                                                             : company.CustomerName(payer));
  }
  if (fPayedIt != nullptr && fPayedIt->Active()) {
    TTableORMemberFeeTransHead& head = TheHeadTable();
    const int32_t claimNumber = line.ClaimNumber()->GetAsInteger();
    // In a batch with status 4 the line counts as paid when the batch has a number, or without one
    // when the acquirer is "D". In other batches the bank claim is asked, if the line has one.
    if (head.Obj()->BatchStatus()->GetAsInteger() == kFeeBatchPaid) {
      fPayedIt->SetAsBoolean(head.Obj()->BatchNumber()->GetAsInteger() != 0 ||
                             head.Obj()->AcquirersIdCode()->GetAsString() ==
                                 kFeeBatchPaidAcquirer);
    } else if (claimNumber != 0) {
      const String trimmed = TrimLeftChar(payer, u' ');
      // The claim is looked up by the payer, or by the line's own SSNumber when the payer is
      // blank.
      const String party = !trimmed.empty() ? trimmed : line.SSNumber()->GetAsString();
      fPayedIt->SetAsBoolean(company.ARBankServiceClaimPayed(claimNumber, party, false));
    }
  }
  if (fMemoText != nullptr && fMemoText->Active()) RefreshMemoText();
  if (fExtraIDNumber != nullptr && fExtraIDNumber->Active()) RefreshExtraIDText();
}

double TTableORMemberFeeTrans::StoredAmount() {
  // In this state the field reads the value from before the edit. The real state has to return on
  // both paths, or the post would go on in the wrong one.
  const TDataSetState saved = SetTempState(dsOldValue);
  double amount = 0;
  try {
    amount = Obj()->Amount()->GetAsFloat();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return amount;
}

void TTableORMemberFeeTrans::InternalPost() {
  const bool editing = State() == dsEdit;
  const bool inserting = State() == dsInsert;
  // The write reads the row back into the buffer: the edited texts are taken before it.
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const bool extraChanged = fExtraIDNumber != nullptr && fExtraIDNumber->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  const String extra = extraChanged ? fExtraIDNumber->GetAsString() : String();
  // An inserted line has no earlier amount, so its full amount is added to the batch.
  const double oldAmount = editing ? StoredAmount() : 0;
  RunInTransaction(*Database(), [&] {
    ORMemberFeeTransObject& line = *Obj();
    const int32_t headId = line.HeadId()->GetAsInteger();
    const double amount = line.Amount()->GetAsFloat();
    if (!BoolProp(tbpIsPostedTable) && (editing || inserting)) {
      if (TTableORMemberFeeTransHead* head = HeadToAdjust(headId)) {
        const FeeTransFlagSet guard(fDoNotScroll);
        head->Edit();
        ORMemberFeeTransHeadObject& batch = *head->Obj();
        if (inserting) batch.Count_()->SetAsInteger(batch.Count_()->GetAsInteger() + 1);
        // Only the difference is added: with a total of 1000, a line changed from 300 to 450 gives
        // 1150. A new line of 450 gives 1450 and raises the count by one.
        batch.Amount()->SetAsFloat(batch.Amount()->GetAsFloat() + amount - oldAmount);
        head->Post();
      }
    }
    // The line is written after its batch in the same transaction, so a failure here also takes
    // back the new count and total.
    TBoundTable::InternalPost();
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    // The memo pages are stored under this id, so they are written after the line itself.
    const int32_t lineId = line.LineId()->GetAsInteger();
    // A blank text deletes the page.
    if (memoChanged) {
      company.InsertUpdateGeMemo(IDTABLEORMEMBERFEETRANS, headId, lineId, kFeeLineMemoPage, memo,
                                 kFeeLineMemoAction, Database());
    }
    if (extraChanged) {
      company.InsertUpdateGeMemo(IDTABLEORMEMBERFEETRANS, headId, lineId, kFeeLineExtraIdPage,
                                 extra, kFeeLineMemoAction, Database());
    }
  });
}

void TTableORMemberFeeTrans::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    ORMemberFeeTransObject& line = *Obj();
    const int32_t headId = line.HeadId()->GetAsInteger();
    const int32_t claimNumber = line.ClaimNumber()->GetAsInteger();
    // The claim's status is read straight after this call, which therefore has to leave the claims
    // table on that claim.
    if (claimNumber != 0 && company.ARBankServiceHeadExist(claimNumber)) {
      TvqTable& claims = tables::ARBankServiceHeadTable(company);
      const int32_t status = claims.vqFieldByName(u"ClaimStatus")->GetAsInteger();
      // Only a claim head with status 0 or 1 is deleted with the line; with another status it
      // stays.
      if (status == kClaimHeadNew || status == kClaimHeadReady) claims.Delete();
    }
    // Null while the linked batch deletes its own lines, so the batch row is not edited once per
    // line just before it goes.
    if (TTableORMemberFeeTransHead* head = HeadToAdjust(headId)) {
      const FeeTransFlagSet guard(fDoNotScroll);
      head->Edit();
      ORMemberFeeTransHeadObject& batch = *head->Obj();
      batch.Count_()->SetAsInteger(batch.Count_()->GetAsInteger() - 1);
      batch.Amount()->SetAsFloat(batch.Amount()->GetAsFloat() - line.Amount()->GetAsFloat());
      head->Post();
    }
    // Every page of the line goes with it, whether or not its text was shown.
    company.DeleteGeMemo(IDTABLEORMEMBERFEETRANS, headId, Database(),
                         line.LineId()->GetAsInteger(), -1);
    // The row goes last, because the claim, the batch figures and the memo pages are all reached
    // through its fields.
    TBoundTable::InternalDelete();
  });
}

TTableORMemberFeeTransHead::TTableORMemberFeeTransHead()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERFEETRANSHEAD) {}

TTableORMemberFeeTransHead::~TTableORMemberFeeTransHead() {
  // Clears the line table's pointer to this batch table, which it would otherwise follow on its
  // next post or delete.
  if (fTableORMemberFeeTrans != nullptr) fTableORMemberFeeTrans->LinkMaster(nullptr);
}

void TTableORMemberFeeTransHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->PaymentMode()->Viewid = kFeeViewPaymentModes;
}

void TTableORMemberFeeTransHead::InternalDelete() {
  if (DoNotDeleteLines) {
    TBoundTable::InternalDelete();
    return;
  }
  // Read before the lines are deleted, as it is the key of their range.
  const int32_t headId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    const FeeTransFlagSet deleting(fDeletingLines);
    TTableORMemberFeeTrans* lines = fTableORMemberFeeTrans;
    TTableORMemberFeeTrans* own = nullptr;
    // Without a linked line table one is opened for this delete only. With a linked one, own stays
    // null and the user's table is the one that is moved.
    if (lines == nullptr) lines = OpenTableForDatabase(Database(), own, false);
    try {
      lines->RangeOnHead(headId);
      crm::DeleteAllInRange(*lines);
    } catch (...) {
      // A line that cannot be deleted ends the whole delete: the temporary table is freed and the
      // error goes on to roll back the lines already removed.
      crm::FreeOwned(own, Database());
      throw;
    }
    crm::FreeOwned(own, Database());
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
