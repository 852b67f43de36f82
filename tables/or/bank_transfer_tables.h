// The member system's bank transfers (ORBATRAN.DAT): one payment for a membership company and
// fund to a bank account, with the payment batch it belongs to; and the links of a transfer to a
// posted dues-remittance journal and one of its funds (ORBALINK.DAT, index 1 on JournalBatchID),
// which show the journal's main values beside the link.
//
// Ownership: the link table owns its posted-head table; it follows the link table's open and
// close and goes with it, unless the database is freeing every table it holds anyway.
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORPostedJournalHead;

class TTableORBankTransactionsRecords : public TBoundTable<ORBankTransactionsRecordsObject> {
 public:
  TTableORBankTransactionsRecords();
  // Null until the first open builds the fields.
  TvqField* MembershipCompanyName() const { return fMembershipCompanyName; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableORBankTransactionsRecords"; }

 private:
  TvqField* fMembershipCompanyName = nullptr;
};

class TTableORJournalBankTransLink : public TBoundTable<ORJournalBankTransLinkObject> {
 public:
  // The journal values shown beside a link, in the order of their fields.
  static constexpr size_t kJournalFieldCount = 7;

  TTableORJournalBankTransLink();
  ~TTableORJournalBankTransLink() override;
  // The link table's own posted heads, opened for the link table's database on the way out.
  TTableORPostedJournalHead& TableORPostedJournalHead();
  // Null until the first open builds the fields; index in the order of kJournalFieldCount.
  TvqField* JournalField(size_t index) const { return fJournalFields.at(index); }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // The values come from the company's shared posted-head table, which the look-up moves.
  void DoOnCalcFields() override;
  void InternalOpen() override;
  void InternalClose() override;
  String ClassName() const override { return u"_TTableORJournalBankTransLink"; }

 private:
  TTableORPostedJournalHead* fPostedHeads = nullptr;
  std::array<TvqField*, kJournalFieldCount> fJournalFields{};
};

}  // namespace brennic
