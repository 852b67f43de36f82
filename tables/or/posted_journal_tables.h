// The posted dues-remittance journals (ORPJHEAD.DAT and ORPJLINE.DAT in the company folder): the
// open journal's head and line with the posted flag, which switches the inherited rules into
// their posted behaviour (a line's save updates the member register, a head's delete takes its
// receivables transactions and ledger journal). The head adds the settlement picture of the
// remitted amount, read from the journal's receivables transactions (origin 18, head id the
// batch number): settle and claim status, last payment date, voucher, the date the money was paid
// on to the union and a reversing journal. Each is computed only while its field is active.
//
// Ownership: the head's private tables are opened on its database on first use and freed with
// the head unless the database is itself being destroyed.
#pragma once

#include <cstdint>

#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"

namespace brennic {

class TTableARSettled;
class TTableARTrans;
class TTableBATransSetup;
class TTableGePaymentBatchLine;
class TTableGePaymentBatchLineLink;
class TTableMEPostedPaymentHead;
class TTableORJournalBankTransLink;

class TTableORPostedJournalHead : public TTableORJournalHead {
 public:
  TTableORPostedJournalHead();
  ~TTableORPostedJournalHead() override;

  // The settlement picture of the current head; all three start at 0. True only when a single
  // matching receivables transaction was found for a journal of JournalCreateType 5; the
  // receivables table then stands on it. The receivables table's active fields and range are as
  // before afterwards, also when a read fails.
  bool FindSettleClaimLastPaymentStatus(int32_t& settleStatus, int32_t& claimStatus,
                                        int32_t& lastPaymentDate);
  // The private receivables table (opened when first asked).
  TTableARTrans& ReceivablesTransactions();

 protected:
  void DoOnCalcFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORPostedJournalHead"; }

 private:
  void SettlementFieldActivate();
  bool ReadRemittanceTransactions(int32_t& settleStatus, int32_t& claimStatus,
                                  int32_t& lastPaymentDate);
  bool ReadReportTransaction(int32_t& settleStatus, int32_t& claimStatus);
  uint32_t SettlementDate(int32_t settlementId);
  String VoucherOfJournal(bool pictureFound);
  // An empty answer leaves the field empty.
  uint32_t PaidToUnionDate();
  uint32_t PaidToUnionByPaymentHead();
  uint32_t PaidToUnionByBankLink();
  int32_t CreditJournalBatch();

  TTableARTrans* fTrans = nullptr;
  TTableARSettled* fSettled = nullptr;
  TTableORJournalBankTransLink* fBankLinks = nullptr;
  TTableGePaymentBatchLine* fPaymentLines = nullptr;
  TTableGePaymentBatchLineLink* fPaymentLineLinks = nullptr;
  TTableBATransSetup* fTransSetup = nullptr;
  TTableMEPostedPaymentHead* fPaymentHeads = nullptr;
  TTableORPostedJournalHead* fOtherHeads = nullptr;
  TvqField *fSettleStatus = nullptr, *fClaimStatus = nullptr, *fLastPaymentDate = nullptr,
           *fVoucher = nullptr, *fPaidToUnion = nullptr, *fCreditJournal = nullptr;
};

class TTableORPostedJournalLine : public TTableORJournalLine {
 public:
  TTableORPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTableORPostedJournalLine"; }
};

}  // namespace brennic
