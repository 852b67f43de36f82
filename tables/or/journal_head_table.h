// The heads of the dues-remittance journals (ORJHEAD.DAT in the company folder; index 0 on
// RecordId, 1 on BatchId, 12 on DateTo first): an employer's remittance for one period, with ten
// fund slots whose codes and headings name the ten amount columns of every line. The posted
// journals are this class with the posted flag set over their own files.
//
// Ownership: the two person look-ups and the private head copy are owned; the linked line table
// is not (its LinkMaster sets and clears it), and the head unlinks it when freed.
#pragma once

#include <functional>
#include <memory>

#include "records/base/detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TTableORJournalLine;
class TvqDefaultDatabase;

// The number of fund slots of a journal; slots are numbered 1 to kJournalFundSlots.
inline constexpr int32_t kJournalFundSlots = 10;

class TTableORJournalHead : public TBoundTable<ORJournalHeadObject> {
 public:
  // Asked before the ledger journal of a posted head is deleted with it; clearing doDelete keeps
  // the ledger journal. Unassigned: it is deleted.
  using DeleteGlJournalEvent = std::function<void(TvqTable& glHeads, bool& doDelete)>;

  TTableORJournalHead();
  ~TTableORJournalHead() override;

  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }
  // Skips look-ups and calculated fields (private copies for mass work).
  bool DoSkipLookupAndCalcFields = false;
  // Keeps the import hash of the originating report when the head is deleted.
  bool DoNotDeleteMD5Hash = false;
  // The caller sets BatchId of a new posted head itself.
  bool BatchIdPreset = false;
  DeleteGlJournalEvent OnDeleteGlJournal;

  // The slot's fund code and heading fields (1..10); error 10013 on FundId1 for another index.
  TvqField* GetFundId(int32_t index) const;
  TvqField* GetFundHeadText(int32_t index) const;
  // The first slot whose fund code equals fundCode; raises when no slot carries it.
  int32_t FundIndex(const String& fundCode) const;
  // The same, -1 when no slot carries it; with stopAtEmptySlot the first empty slot ends the
  // search.
  int32_t FundSlot(const String& fundCode, bool stopAtEmptySlot) const;
  // Fills the ten slots from the fund settings (null: empties them).
  void LoadFunds(TvqDefaultDatabase* database);
  String LookupCustomerName();

  // The line protocol: a line's post or delete puts the head in edit state, resets its Status
  // and posts it, leaving a head that was being edited in edit state again.
  void EditFromLine();
  void PostFromLine();
  void SetJournalLineTable(TTableORJournalLine* line) { fTableORJournalLine = line; }
  TTableORJournalLine* JournalLineTable() const { return fTableORJournalLine; }
  // The lines linked by hand follow the head's scrolling through this list.
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  TCRMPerson& CRMPersonWorkPlace() { return *fCRMPersonWorkPlace; }

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // Memos, the import hash, for a posted head its receivables transactions and ledger journal,
  // the lines and the head, in one transaction.
  void InternalDelete() override;
  // The record, then its two memos, in one transaction.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORJournalHead"; }

 private:
  void ClearFunds();
  void FilterFundsForMembershipCompany(TvqDefaultDatabase& company);
  void FundsFromFundTable(TvqDefaultDatabase& company);
  void DrawReference(TvqDefaultDatabase& company);
  void TakeLastJournalPeriod();
  void TakeOwnMembershipCompany(TvqDefaultDatabase& company);
  bool KeyFieldsChanged();
  void DeletePostedLedgerRows(TvqDefaultDatabase& company, int32_t batchId);
  void DeleteLines(int32_t recordId);

  std::unique_ptr<TCRMPerson> fCRMPerson, fCRMPersonWorkPlace;
  TTableORJournalLine* fTableORJournalLine = nullptr;
  TDetailLinks fDetailLinks{*this};
  bool fMasterInEditMode = false;
  // Read for the period of a new head; never this table itself, which is then inserting.
  TTableORJournalHead* fLastHeads = nullptr;
  TvqField* fMemoText = nullptr;
  TvqField* fErrorText = nullptr;
  TvqField* fErrorTextPreview = nullptr;
  TvqField* fMembershipCompanyName = nullptr;
  TvqField* fOriginIdentifier = nullptr;
  TvqField* fSenderEmail = nullptr;
};

// Configures table, before it opens, for the posted files of its kind: the file of postedTableId
// and the posted flag.
void SetUpPostedJournalTable(TvqTable& table, int32_t postedTableId);

}  // namespace brennic
