// The bank-collection claims: heads (ARBSHEAD) and lines (ARBSLINE) and their posted forms
// (ARPBSHEA, ARPBSLIN), which share the record layouts byte for byte. Deleting a head deletes
// its memos and lines in one transaction. Deleting an unposted line gives its receivable
// transaction its claim status back (0) and clears the invoice's claim number and date, unless
// DoNotMarkArtransOnDelete was set for that one delete.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARBankServiceHead : public TBoundTable<ARBankServiceHeadObject> {
 public:
  TTableARBankServiceHead() : TTableARBankServiceHead(IDTABLEARBANKSYSTEMHEAD) {}
  // One-shot: the next delete leaves the receivable transactions as they are; cleared by it.
  bool DoNotMarkArtransOnDelete = false;

 protected:
  explicit TTableARBankServiceHead(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARBankServiceHead"; }

 private:
  void DeleteLines(int32_t headId, bool marksTransactions);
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
  // One-shot, as on the head.
  bool DoNotMarkArtransOnDelete = false;

 protected:
  explicit TTableARBankServiceLine(int32_t tableId);
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARBankServiceLine"; }

 private:
  void ReleaseTransaction(int32_t transactionId);
};

class TTableARPostedBankServiceLine : public TTableARBankServiceLine {
 public:
  TTableARPostedBankServiceLine();

 protected:
  String ClassName() const override { return u"_TTableARPostedBankServiceLine"; }
};

}  // namespace brennic
