// The settlement picture of a posted dues-remittance journal, read from its receivables
// transactions (origin 18). A journal made from an employer's report (JournalCreateType 5) has
// one transaction, found by the report's reference or by date, customer and reference; another
// journal's transactions are walked on (origin, head id) with only five fields active.
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/or/posted_journal_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the origin of the journals' transactions, the index numbers and the statuses.
constexpr int32_t kSettlementOrigin = 18;
constexpr int32_t kSettlementTransByOriginHead = 1;
constexpr int32_t kSettlementTransByDate = 4;
constexpr int32_t kSettlementsById = 1;
constexpr int32_t kReportJournalType = 5;
constexpr int32_t kFullySettled = 2;
constexpr int32_t kNotYetRead = 99;

// Every field of the table active again and no range, whatever the walk left.
void RestoreSettlementTransactions(TvqTable& trans) noexcept {
  try {
    for (int i = 0; i < trans.vqFieldCount(); ++i) trans.vqFields(i)->SetActive(true);
    trans.CancelRange();
  } catch (...) {
    // Restoring runs on the way out of a failed read, whose error is the one to see.
  }
}

}  // namespace

bool TTableORPostedJournalHead::FindSettleClaimLastPaymentStatus(int32_t& settleStatus,
                                                                 int32_t& claimStatus,
                                                                 int32_t& lastPaymentDate) {
  settleStatus = claimStatus = lastPaymentDate = 0;
  if (Obj()->MervikPayed()->GetAsBoolean()) {
    settleStatus = kFullySettled;
    return false;
  }
  if (Obj()->JournalCreateType()->GetAsInteger() == kReportJournalType) {
    return ReadReportTransaction(settleStatus, claimStatus);
  }
  return ReadRemittanceTransactions(settleStatus, claimStatus, lastPaymentDate);
}

bool TTableORPostedJournalHead::ReadReportTransaction(int32_t& settleStatus, int32_t& claimStatus) {
  TTableARTrans& trans = ReceivablesTransactions();
  ARTransObject& row = *trans.Obj();
  const ORJournalHeadObject& head = *Obj();
  const String customer = TrimLeftChar(head.Customer()->GetAsString(), u' ');
  const String reference = head.Reference()->GetAsString();
  const auto take = [&] {
    settleStatus = row.SettledType()->GetAsInteger();
    claimStatus = row.ClaimStatus()->GetAsInteger();
    return true;
  };
  const int32_t referenceNumber = StrToIntDef(Trim(reference), 0);
  if (referenceNumber != 0) {
    trans.SetIndexNumber(kSettlementTransByOriginHead);
    if (trans.Findkey({Variant::Integer(kSettlementOrigin), Variant::Integer(referenceNumber),
                       Variant::Integer(0)}) &&
        CompareTextIcelandic(TrimLeftChar(row.Customer()->GetAsString(), u' '), customer) == 0) {
      return take();
    }
  }
  RestoreOnExit cancelRange([&trans] { RestoreSettlementTransactions(trans); });
  trans.SetIndexNumber(kSettlementTransByDate);
  trans.SetRange({Variant::Integer(static_cast<int32_t>(head.JournalDate()->GetAsDate())),
                  Variant::Str(head.Customer()->GetAsString()),
                  Variant::Integer(kSettlementOrigin)});
  const double total = head.TotalAmount()->GetAsFloat();
  for (trans.First(); !trans.Eof(); trans.Next()) {
    if (row.Reference()->GetAsString() == reference &&
        IsZeroAmount(row.CurAmount()->GetAsFloat() - total)) {
      return take();
    }
  }
  if (referenceNumber == 0) settleStatus = kFullySettled;
  return false;
}

bool TTableORPostedJournalHead::ReadRemittanceTransactions(int32_t& settleStatus,
                                                           int32_t& claimStatus,
                                                           int32_t& lastPaymentDate) {
  settleStatus = claimStatus = kNotYetRead;
  TTableARTrans& trans = ReceivablesTransactions();
  ARTransObject& row = *trans.Obj();
  {
    RestoreOnExit restore([&trans] { RestoreSettlementTransactions(trans); });
    for (int i = 0; i < trans.vqFieldCount(); ++i) trans.vqFields(i)->SetActive(false);
    for (TvqField* field :
         {row.SettledType(), row.HeadId(), row.Origin(), row.ClaimStatus(), row.SettledId()}) {
      field->SetActive(true);
    }
    const int32_t batchId = Obj()->BatchId()->GetAsInteger();
    trans.SetIndexNumber(kSettlementTransByOriginHead);
    trans.SetRange({Variant::Integer(kSettlementOrigin), Variant::Integer(batchId)});
    for (trans.First(); !trans.Eof(); trans.Next()) {
      claimStatus = std::min(claimStatus, row.ClaimStatus()->GetAsInteger());
      const int32_t settled = row.SettledType()->GetAsInteger();
      if (settled > settleStatus) continue;
      settleStatus = settled;
      if (settled != kFullySettled) {
        lastPaymentDate = 0;
        break;
      }
      lastPaymentDate = std::max<int32_t>(
          lastPaymentDate, static_cast<int32_t>(SettlementDate(row.SettledId()->GetAsInteger())));
    }
  }
  if (settleStatus == kNotYetRead) settleStatus = 0;
  if (claimStatus == kNotYetRead) claimStatus = 0;
  return false;
}

// The journal date of the settlement; 0 for id 0 or a missing settlement.
uint32_t TTableORPostedJournalHead::SettlementDate(int32_t settlementId) {
  if (settlementId == 0) return 0;
  TTableARSettled& settled = *OpenTableForDatabase(Database(), fSettled, true);
  settled.SetIndexNumber(kSettlementsById);
  settled.SetRange({Variant::Integer(settlementId)});
  settled.First();
  const uint32_t date = settled.Eof() ? 0 : settled.JournalDate()->GetAsDate();
  settled.CancelRange();
  return date;
}

}  // namespace brennic
