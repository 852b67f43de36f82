// The lines of the dues-remittance journals (ORJLINE.DAT in the company folder; index 0 on
// HeadId and the sequence, 2 on HeadId and Supporter, 7 on Supporter first): one member with the
// amounts remitted for the ten fund slots of the head, the job ratio and two subgroups. A line
// table links itself to a head table by hand, follows its scrolling and relabels its amount
// columns with the head's fund headings; the posted lines are this class with the posted flag.
//
// Ownership: the linked head is not owned (the head unlinks the line when freed); the private
// head copy, the fund, log and main-company objects are owned and freed with the table unless its
// database is freeing its tables.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "records/base/detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TTableARCustomerLookup;
class TTableORJournalHead;
class TTableOrFund;
class TTableORVornakLog;
class TvqDefaultDatabase;

class TTableORJournalLine : public TBoundTable<ORJournalLineObject> {
 public:
  TTableORJournalLine();
  ~TTableORJournalLine() override;

  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }
  // Skips look-ups, defaults and head updates (copies used for mass work).
  bool DoSkipLookupAndCalcFields = false;
  bool InFixMode = false;

  // Follows head from now on (null: unlinks); the same head again changes nothing. Unlinking
  // leaves the head's own after-scroll handler and its other details in place.
  void LinkMaster(TTableORJournalHead* head);
  TTableORJournalHead* LinkedMaster() const;
  // Ranges the lines on the linked head and relabels the amount columns.
  void AfterMasterScroll(TvqTable& dataSet);
  void SetFundsDisplayLabel(TTableORJournalHead& head);
  void ShowHideFunds(bool show);
  // The slot's amount field (1..10); error 10013 on Fund1Amount for another index.
  TvqField* GetFunds(int32_t index) const;
  double GetFundsAmount(int32_t index) const;
  void SetFundsAmount(int32_t index, double value);
  // The amount of the head's slot that carries the fund; 0, and nothing set, when none does.
  double GetFundAmount(const String& fundId);
  void SetFundAmount(const String& fundId, double amount);
  // The per-fund view fields, one per row of the fund table when the fields were made.
  TvqField* GetViewFunds(int32_t index) const { return fViewFunds.at(static_cast<size_t>(index)); }
  int32_t ViewFundsCount() const { return static_cast<int32_t>(fViewFunds.size()); }
  bool HasViewFundList() const { return fHasViewFundList; }
  // The linked head, else the line's own head table positioned on HeadId.
  TTableORJournalHead& HeadMaster();
  void AssignLookupFields();

  // Record filters in front of the table's earlier one (both must accept): a non-empty member
  // keeps lines whose DateFrom is fromDate or later, an empty one removes the filter.
  void PrepareFilterHeadPeriodFilter(const String& member, uint32_t fromDate);
  // Keeps lines of heads whose DateTo lies in [fromDate, toDate] (and that carry fundCode in a
  // slot when it is given); both dates 0 remove the filter. minHeadId and maxHeadId bound the
  // head ids kept (2147483647 and 0 when none).
  void PrepareFilterHeadPeriodFilter(const String& fundCode, uint32_t fromDate, uint32_t toDate,
                                     int32_t& minHeadId, int32_t& maxHeadId);
  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  void Validate(StringList* warningMessage) override;

  // The member register seen from a posted line (journal_line_post.cpp). True when the
  // Supporter was not yet a member (no customer row, or one of record type other than 1 and 2)
  // and has now been made one.
  bool CreateMemberIfNotExists();
  // True when the line re-activates an inactive member: a blocked member outside the manually
  // marked groups, a line period starting inside the window of the settings and an amount at
  // least the minimum; with changeIt the member is unblocked. readOrMember reads the Supporter's
  // row first (none: false); otherwise the member table's current row is judged.
  bool DoMemberActiveStatusChange(bool changeIt, bool readOrMember);

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // Memos, the head's Status and the outside service's log rows go with the line, in one
  // transaction.
  void InternalDelete() override;
  // With InFixMode only the record. Otherwise, in one transaction: for a posted line with a
  // linked head the member register updates (also in the main company's transaction, when there
  // is a main company, which the main company's copy of a new member joins), the record, the linked head's Status reset and a modified memo
  // (journal_line_post.cpp). This company commits first; when the main company's commit then
  // fails, the post ends on the stored line and raises an error naming the main company.
  void InternalPost() override;
  void DoAfterPost() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORJournalLine"; }

 private:
  TTableOrFund& Funds();
  TTableARCustomerLookup& MemberTable();
  void UpdateMemberRegister(TvqDefaultDatabase* main);
  double ReactivationAmount(TvqDefaultDatabase& company);
  // The line's own head table (posted heads for posted lines), opened once without look-ups.
  TTableORJournalHead& OwnHeadTable();
  void SetUpViewFunds(TvqDefaultDatabase& company);
  void LabelHeadFields(TvqDefaultDatabase& company);
  void FillSubGroupsFromLatestLine();
  void DeleteLogRows(int32_t lineId);
  void ChainFilters();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TDetailLink fHeadLink{[this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
  TTableORJournalHead* fHead = nullptr;
  TTableORJournalHead* fOwnHeads = nullptr;
  TTableOrFund* fFunds = nullptr;
  TTableARCustomerLookup* fTableORMember = nullptr;
  TTableORVornakLog* fLog = nullptr;
  std::unique_ptr<TvqDefaultDatabase> fParentDatabase;
  // The error of a main company's failed commit, raised when the post has ended.
  String fMainCompanyNotUpdated;
  std::vector<TvqField*> fViewFunds;
  bool fHasViewFundList = false;
  TvqField* fLineTotal = nullptr;
  TvqField* fMemoText = nullptr;
  // The filters' state: the table's earlier handler, the from-date form and the head-id set.
  bool fFiltersInstalled = false;
  FilterRecordEvent fEarlierFilter;
  bool fFromDateOn = false;
  uint32_t fFromDate = 0;
  std::unique_ptr<std::set<int32_t>> fHeadIds;
};

}  // namespace brennic
