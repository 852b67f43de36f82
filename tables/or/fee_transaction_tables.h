// The member fee transactions (ORMEMFTR.DAT, numbered on index 0 under their batch, HeadId) and
// their batches (ORMEMFTH.DAT). A line table linked to a batch table shows the lines of the
// batch it stands on; a line table that has a batch (linked, or opened by TheHeadTable) keeps
// the count and total of each line's own batch in step with its posts and deletes, inside their
// transaction. A line's text and extra identification number are memo pages of the line.
// The card numbers of a line are plain record fields: they are never logged or shown in texts.
#pragma once

#include <cstdint>
#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TTableORMemberFeeTransHead;

class TTableORMemberFeeTrans : public TBoundTable<ORMemberFeeTransObject> {
 public:
  TTableORMemberFeeTrans();
  ~TTableORMemberFeeTrans() override;

  // Shows the lines of the batch the head table stands on; null unlinks, and the head's
  // after-scroll handler is then cleared.
  void LinkMaster(TTableORMemberFeeTransHead* head);
  // Ranges the lines on the linked head's current batch, then runs the head's kept handler.
  void AfterMasterScroll(TvqTable& dataSet);
  // The batch of the current line: the linked head table, or one the line table opens for
  // itself (and keeps as its batch from then on), positioned on HeadId when it can be.
  TTableORMemberFeeTransHead& TheHeadTable();
  // The line's memo page 100 and 200; nothing while a line is inserted. A line without a LineId
  // raises.
  void RefreshMemoText();
  void RefreshExtraIDText();

  // The calculated fields; null until the first open builds the fields. Inactive until a
  // caller that shows them switches them on.
  TvqField* PayerName() const { return fPayerName; }
  TvqField* PayedIt() const { return fPayedIt; }
  TvqField* MemoText() const { return fMemoText; }
  TvqField* ExtraIDNumber() const { return fExtraIDNumber; }
  TCRMPerson& CRMPerson() { return *fCRMPerson; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  // Files with the 22 indexes of older layouts get the index by campaign and member.
  void DoAfterOpen() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORMemberFeeTrans"; }

 private:
  friend class TTableORMemberFeeTransHead;
  // The batch of the line whose count and total this table keeps, on the line's own row; null
  // when the table has none or the row is missing.
  TTableORMemberFeeTransHead* HeadToAdjust(int32_t headId);
  void RangeOnHead(int32_t headId);
  double StoredAmount();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TTableORMemberFeeTransHead* fHeadTableMaster = nullptr;  // linked; not owned
  TTableORMemberFeeTransHead* fOwnHead = nullptr;          // opened by TheHeadTable; owned
  NotifyEvent fAfterScroll;
  // Set while this table moves its linked head itself: the head's scroll must not re-range the
  // lines in the middle of their own post or delete.
  bool fDoNotScroll = false;
  TvqField* fPayerName = nullptr;
  TvqField* fPayedIt = nullptr;
  TvqField* fMemoText = nullptr;
  TvqField* fExtraIDNumber = nullptr;
};

class TTableORMemberFeeTransHead : public TBoundTable<ORMemberFeeTransHeadObject> {
 public:
  TTableORMemberFeeTransHead();
  ~TTableORMemberFeeTransHead() override;
  // A delete then removes only the batch row and leaves its lines.
  bool DoNotDeleteLines = false;
  // The line table linked to this batch table; null when none.
  TTableORMemberFeeTrans* LinkedLines() const { return fTableORMemberFeeTrans; }

 protected:
  void DoCreateFields() override;
  // The batch's lines, each through the line table's own delete, then the batch: one
  // transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORMemberFeeTransHead"; }

 private:
  friend class TTableORMemberFeeTrans;
  TTableORMemberFeeTrans* fTableORMemberFeeTrans = nullptr;
  // While the batch deletes its lines their deletes leave its count and total: the batch goes.
  bool fDeletingLines = false;
};

}  // namespace brennic
