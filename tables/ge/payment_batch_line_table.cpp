#include "tables/ge/payment_batch_line_table.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/registered_table.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: where a line keeps its extra text, and the memo's size.
constexpr int32_t kExtraInfoPage = 101;
constexpr int32_t kExtraInfoSize = 2001;
constexpr int32_t kMemberShipSize = 7;
constexpr int32_t kLineStatusList = 431;
constexpr int32_t kByRecordId = 0;
constexpr int32_t kLinksByLine = 3;
// BatchType (value list 439). PERSISTENT.
constexpr int32_t kBatchTypePayRoll = 1;
constexpr int32_t kBatchTypePayRollPensionLabour = 2;
constexpr int32_t kBatchTypePrDeduction = 7;
constexpr int32_t kBatchTypePayRollLeave = 8;
constexpr int32_t kBatchTypePayMaternity = 9;
constexpr int32_t kBatchTypePayStateTax = 10;
constexpr int32_t kBatchTypeOrLottery = 12;
// The lottery transactions' payment status: in a batch, and ready for one.
constexpr int32_t kLotteryInBatch = 2;
constexpr int32_t kLotteryReady = 1;

TvqField& F(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

bool PaysBankTransfers(int32_t batchType) {
  return batchType == kBatchTypePayRoll || batchType == kBatchTypePayRollPensionLabour ||
         batchType == kBatchTypePayRollLeave || batchType == kBatchTypePayMaternity ||
         batchType == kBatchTypePayStateTax;
}

// The reference without its trailing digits and leading blanks, and without the "-" that then
// ends it: "1234-5" gives "1234".
String MemberShipOf(const String& reference) {
  size_t end = reference.size();
  while (end > 0 && reference[end - 1] >= u'0' && reference[end - 1] <= u'9') --end;
  size_t begin = 0;
  while (begin < end && reference[begin] == u' ') ++begin;
  String result = reference.substr(begin, end - begin);
  if (!result.empty() && result.back() == u'-') result.pop_back();
  return result;
}

bool FindByRecordId(TvqTable& table, int32_t recordId) {
  table.SetIndexNumber(kByRecordId);
  return table.Findkey({Variant::Integer(recordId)});
}

}  // namespace

TTableGePaymentBatchLine::TTableGePaymentBatchLine()
    : TBoundTable(u"COMPANY", IDTABLEGEPAYMENTBATCHLINE) {
  SetBoolProp(tbpUseDefaultRec, true);
  SetSeqNumberIndexNumber(ge::kPaymentBatchLinesByHead);
}

TTableGePaymentBatchLine::~TTableGePaymentBatchLine() {
  LinkMaster(nullptr);
  delete fOwnBatch;
  delete fLineLinks;
  delete fBankTransactions;
  delete fDeductions;
  delete fLotteryTrans;
}

void TTableGePaymentBatchLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"MemberShip", String(), ftString, kMemberShipSize, nullptr, false, 0, 0);
  AddLookupField(u"ExtraInfo", FormatCatalogMessage(u"Auka upplýsingar", {}, 3054931), ftString,
                 kExtraInfoSize, nullptr, false, 0, 0);
}

void TTableGePaymentBatchLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fMemberShip = vqFieldByName(u"MemberShip", true);
  fMemberShip->SetActive(true);
  fExtraInfo = vqFieldByName(u"ExtraInfo", true);
  fExtraInfo->RecordModifiedOnChange = true;
  fExtraInfo->SetActive(true);
  Obj()->PaymentDate()->FieldOptions = foSumKindNone;
}

void TTableGePaymentBatchLine::LinkMaster(TTableGePaymentBatch* batch) {
  if (batch == fMaster) return;
  if (fMaster != nullptr) {
    fMaster->LinkLineDetail(nullptr);
    fMaster->InternalAfterScroll = fMasterAfterScroll;
    fMaster = nullptr;
    fMasterAfterScroll = nullptr;
  }
  if (batch == nullptr) return;
  fMaster = batch;
  batch->LinkLineDetail(this);
  fMasterAfterScroll = batch->InternalAfterScroll;
  batch->InternalAfterScroll = [this](TvqTable& dataSet) { AfterMasterScroll(&dataSet); };
}

void TTableGePaymentBatchLine::AfterMasterScroll(TvqTable* dataSet) {
  if (fDoNotScroll || fMaster == nullptr) return;
  SetIndexNumber(ge::kPaymentBatchLinesByHead);
  SetRange({Variant::Integer(fMaster->Obj()->RecordId()->GetAsInteger())});
  First();
  if (dataSet != nullptr && fMasterAfterScroll) fMasterAfterScroll(*dataSet);
}

TTableGePaymentBatch& TTableGePaymentBatchLine::PaymentBatchOfLine() {
  TTableGePaymentBatch* batch =
      fMaster != nullptr ? fMaster : OpenTableForDatabase(Database(), fOwnBatch, false);
  const int32_t headId = Obj()->HeadId()->GetAsInteger();
  if (batch->Obj()->RecordId()->GetAsInteger() == headId && !batch->Eof()) return *batch;
  fDoNotScroll = true;
  bool found = false;
  try {
    found = FindByRecordId(*batch, headId);
  } catch (...) {
    fDoNotScroll = false;
    throw;
  }
  fDoNotScroll = false;
  if (!found) {
    throw Exception(FormatCatalogMessage(u"Finn ekki greiðslubunka með auðkennið %s",
                                         {IntToStr(headId)}, 3025436));
  }
  return *batch;
}

TvqTable& TTableGePaymentBatchLine::TableGePaymentBatchLineLink() {
  return OpenRegisteredTable(Database(), fLineLinks, u"_TTableGePaymentBatchLineLink");
}

TvqTable& TTableGePaymentBatchLine::TablePrBankTransactionsRecords() {
  return OpenRegisteredTable(Database(), fBankTransactions, u"_TTablePrBankTransactionsRecords");
}

TvqTable& TTableGePaymentBatchLine::TablePrDeduction() {
  return OpenRegisteredTable(Database(), fDeductions, u"_TTablePrDeduction");
}

TvqTable& TTableGePaymentBatchLine::LotteryTrans() {
  if (fLotteryTrans == nullptr) {
    const TableClassInfo* lottery = FindTableClassByName(u"_TTableORLotteryTrans");
    if (lottery != nullptr) {
      fLotteryTrans = lottery->create();
      fLotteryTrans->SetBoolProp(tbpDoNotCalcFields, true);
    }
  }
  TvqTable& lottery = OpenRegisteredTable(Database(), fLotteryTrans, u"_TTableORLotteryTrans");
  lottery.SetIndexNumber(kByRecordId);
  return lottery;
}

bool TTableGePaymentBatchLine::CanDelete(String& errorText) {
  const int32_t status = Obj()->Status()->GetAsInteger();
  if (status != kLineStatusPaid && status != kLineStatusBooked) return true;
  errorText = FormatCatalogMessage(u"Ekki er hægt að eyða greiðslulínu með stöðuna \"%s\"",
                                   {ValueListText(kLineStatusList, status, false)}, 3023683);
  return false;
}

int32_t TTableGePaymentBatchLine::OldInteger(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  int32_t value = 0;
  try {
    value = field.GetAsInteger();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return value;
}

double TTableGePaymentBatchLine::OldFloat(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  double value = 0;
  try {
    value = field.GetAsFloat();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return value;
}

void TTableGePaymentBatchLine::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field != Obj()->PaymentDate() || !UpdateHead || field.GetAsInteger() == 0) return;
  TTableGePaymentBatch& batch = PaymentBatchOfLine();
  if (batch.Obj()->DatePaid()->GetAsInteger() != 0) return;
  batch.Edit();
  batch.Obj()->DatePaid()->SetAsInteger(field.GetAsInteger());
  batch.Post();
}

void TTableGePaymentBatchLine::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fMemberShip != nullptr && fMemberShip->Active()) {
    fMemberShip->SetAsString(MemberShipOf(Obj()->Reference()->GetAsString()));
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (fExtraInfo == nullptr || !fExtraInfo->Active() || company == nullptr) return;
  fExtraInfo->SetAsString(company->GetGeMemo(IDTABLEGEPAYMENTBATCHLINE,
                                             Obj()->HeadId()->GetAsInteger(),
                                             Obj()->SequenceNumber()->GetAsInteger(),
                                             kExtraInfoPage));
  fExtraInfo->SetModified(false);
}

void TTableGePaymentBatchLine::InternalPost() {
  const bool editing = State() == dsEdit;
  const bool inserting = State() == dsInsert;
  const int32_t oldStatus = editing ? OldInteger(*Obj()->Status()) : 0;
  const double oldAmount = editing ? OldFloat(*Obj()->Amount()) : 0;
  if (BoolProp(tbpIsPostedTable)) {
    TBoundTable::InternalPost();
    return;
  }
  const bool extraChanged = fExtraInfo != nullptr && fExtraInfo->Modified();
  // The write reads the row back into the buffer: the text is taken before it.
  const String extra = extraChanged ? fExtraInfo->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    GePaymentBatchLineObject& line = *Obj();
    const int32_t status = line.Status()->GetAsInteger();
    const double amount = line.Amount()->GetAsFloat();
    if (editing) {
      // A changed amount moves the total with it, or the batch's total drifts from its lines.
      if (UpdateHead && (status != oldStatus || amount != oldAmount)) {
        TTableGePaymentBatch& batch = PaymentBatchOfLine();
        batch.Edit();
        if (status != oldStatus) batch.UpdateBatchCounters(oldStatus, status, 1);
        TvqField& total = *batch.Obj()->TotalAmount();
        total.SetAsFloat(total.GetAsFloat() + amount - oldAmount);
        batch.Post();
      }
      const int32_t linkId = line.LinkID()->GetAsInteger();
      if (UpdateLinkedRecords && linkId != 0) {
        const int32_t type = PaymentBatchOfLine().Obj()->BatchType()->GetAsInteger();
        TvqTable& transfers = TablePrBankTransactionsRecords();
        if ((type == kBatchTypePayRoll || type == kBatchTypePayRollPensionLabour) &&
            FindByRecordId(transfers, linkId)) {
          transfers.Edit();
          for (const char16_t* name :
               {u"SSNumber", u"BankCode", u"BankAccGroup", u"BankAccount", u"Amount"}) {
            F(transfers, name).SetAsVariant(F(*this, name).GetAsVariant());
          }
          transfers.Post();
        }
      }
    } else if (inserting && UpdateHead) {
      // The new line is counted in its status too: a line inserted as paid or on error would
      // otherwise keep the batch from "Lokið", and its delete would take it out of a counter it
      // was never in.
      TTableGePaymentBatch& batch = PaymentBatchOfLine();
      batch.Edit();
      TvqField& count = *batch.Obj()->PaymentCount();
      count.SetAsInteger(count.GetAsInteger() + 1);
      TvqField& total = *batch.Obj()->TotalAmount();
      total.SetAsFloat(total.GetAsFloat() + amount);
      batch.UpdateBatchCounters(status, status, 1);
      batch.Post();
    }
    // Kept as the system does: a cleared text leaves the stored memo.
    auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
    if (extraChanged && !extra.empty() && company != nullptr) {
      company->InsertUpdateGeMemo(IDTABLEGEPAYMENTBATCHLINE, line.HeadId()->GetAsInteger(),
                                  line.SequenceNumber()->GetAsInteger(), kExtraInfoPage, extra,
                                  ge::kMemoPrintWithLine, Database());
    }
  });
}

void TTableGePaymentBatchLine::ReleaseLinkedRow(int32_t batchType, int32_t linkId) {
  if (PaysBankTransfers(batchType)) {
    TvqTable& transfers = TablePrBankTransactionsRecords();
    if (FindByRecordId(transfers, linkId)) transfers.Delete();
  } else if (batchType == kBatchTypePrDeduction) {
    TvqTable& deductions = TablePrDeduction();
    if (FindByRecordId(deductions, linkId)) {
      deductions.Edit();
      F(deductions, u"PaymentStatus").SetAsInteger(0);
      deductions.Post();
    }
  } else if (batchType == kBatchTypeOrLottery) {
    TvqTable& lottery = LotteryTrans();
    if (FindByRecordId(lottery, linkId) &&
        F(lottery, u"PaymentStatus").GetAsInteger() == kLotteryInBatch &&
        F(lottery, u"PaymentDate").GetAsInteger() == 0) {
      lottery.Edit();
      F(lottery, u"PaymentStatus").SetAsInteger(kLotteryReady);
      lottery.Post();
    }
  }
}

void TTableGePaymentBatchLine::InternalDelete() {
  if (BoolProp(tbpIsPostedTable)) {
    TBoundTable::InternalDelete();
    return;
  }
  GePaymentBatchLineObject& line = *Obj();
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  const int32_t lineId = line.LineId()->GetAsInteger();
  const int32_t status = line.Status()->GetAsInteger();
  const int32_t linkId = line.LinkID()->GetAsInteger();
  const double amount = line.Amount()->GetAsFloat();
  RunInTransaction(*Database(), [&] {
    TTableGePaymentBatch& batch = PaymentBatchOfLine();
    if (UpdateLinkedRecords && linkId != 0) {
      ReleaseLinkedRow(batch.Obj()->BatchType()->GetAsInteger(), linkId);
    }
    if (UpdateHead) {
      batch.Edit();
      TvqField& count = *batch.Obj()->PaymentCount();
      count.SetAsInteger(count.GetAsInteger() - 1);
      TvqField& total = *batch.Obj()->TotalAmount();
      total.SetAsFloat(total.GetAsFloat() - amount);
      batch.UpdateBatchCounters(status, status, -1);
      batch.Post();
      // The batch of the last line goes with it. A batch deleting its own lines (UpdateHead
      // off) is not deleted from under itself.
      if (batch.Obj()->PaymentCount()->GetAsInteger() == 0) {
        batch.DoNotDeleteLines = true;
        fDoNotScroll = true;
        try {
          batch.Delete();
        } catch (...) {
          fDoNotScroll = false;
          throw;
        }
        fDoNotScroll = false;
      }
    }
    // A line without an id owns no links: id 0 would take every unlinked row with it.
    if (lineId != 0) {
      TvqTable& links = TableGePaymentBatchLineLink();
      links.SetIndexNumber(kLinksByLine);
      links.SetRange({Variant::Integer(lineId)});
      try {
        for (links.First(); !links.Eof(); links.First()) links.Delete();
      } catch (...) {
        links.CancelRange();
        throw;
      }
      links.CancelRange();
    }
    if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
      company->DeleteGeMemo(IDTABLEGEPAYMENTBATCHLINE, headId, Database(), sequence, -1);
    }
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
