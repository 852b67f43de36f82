// The bank-collection claims: heads (ARBSHEAD) and lines (ARBSLINE) and their posted forms
// (ARPBSHEA, ARPBSLIN), which share the record layouts byte for byte. Deleting a head deletes
// its memos and lines in one transaction. Deleting an unposted line gives its receivable
// transaction its claim status back (0) and clears the invoice's claim number and date, unless
// DoNotMarkArtransOnDelete was set for that one delete. A head keeps the bank's error report as
// its memo; a line shows the invoice and settlement of the transaction it claims.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARBankServiceLine;

class TTableARBankServiceHead : public TBoundTable<ARBankServiceHeadObject> {
 public:
  TTableARBankServiceHead() : TTableARBankServiceHead(IDTABLEARBANKSYSTEMHEAD) {}
  ~TTableARBankServiceHead() override;
  // One-shot: the next delete leaves the receivable transactions as they are; cleared by it.
  bool DoNotMarkArtransOnDelete = false;
  // Every memo of the current head, all pages and kinds.
  void DeleteMemo();

 protected:
  explicit TTableARBankServiceHead(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARBankServiceHead"; }

 private:
  friend class TTableARBankServiceLine;
  // The bank's error report: the head's memo.
  String ErrorReport();
  void DeleteLines(int32_t headId, bool marksTransactions);
  void DeleteEachLine(TTableARBankServiceLine& lines, bool marksTransactions);
  // The line object bound for browsing (LinkMaster); not owned.
  TTableARBankServiceLine* fLinkedLines = nullptr;
};

class TTableARPostedBankServiceHead : public TTableARBankServiceHead {
 public:
  TTableARPostedBankServiceHead();

 protected:
  String ClassName() const override { return u"_TTableARPostedBankServiceHead"; }
};

class TTableARBankServiceLine : public TBoundTable<ARBankServiceLineObject> {
 public:
  TTableARBankServiceLine() : TTableARBankServiceLine(IDTABLEARBANKSYSTEMLINE) {}
  ~TTableARBankServiceLine() override;
  // One-shot, as on the head.
  bool DoNotMarkArtransOnDelete = false;
  // Follows the head's scrolling (its lines only); null unbinds. The head's own after-scroll
  // handler still runs after the lines are ranged.
  void LinkMaster(TTableARBankServiceHead* head);
  void AfterMasterScroll(DataSetCore& dataSet);
  TTableARBankServiceHead* Master() const { return fTableARBankServiceHeadMaster; }

 protected:
  explicit TTableARBankServiceLine(int32_t tableId);
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARBankServiceLine"; }

 private:
  void ReleaseTransaction(int32_t transactionId);
  TTableARBankServiceHead* fTableARBankServiceHeadMaster = nullptr;
  DataSetCore::DataSetEvent fMasterAfterScroll;
};

class TTableARPostedBankServiceLine : public TTableARBankServiceLine {
 public:
  TTableARPostedBankServiceLine();

 protected:
  String ClassName() const override { return u"_TTableARPostedBankServiceLine"; }
};

}  // namespace brennic
