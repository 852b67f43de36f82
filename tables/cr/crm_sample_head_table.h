// CRM samples: CRSAMPHE.DAT in the company folder, one row per named selection of parties with
// its count of lines. The selection text (the criteria the sample was made from) lives in the
// company memo store; the lines in CRSAMPLI.DAT. A delete takes the lines, the action-log rows
// of the sample and of its lines, and the memo with it, in one transaction.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableCRSampleLine;
class TTableGeActionLogg;

// PERSISTENT: the selection memo's kind and page, the action log's link type of samples (a
// sample's own rows have LinkLineId 0, a line's its RecordId) and the log's index on them.
inline constexpr int32_t kCrmSampleMemoKind = 0, kCrmSampleMemoPage = 500;
inline constexpr int32_t kCrmSampleLogLink = 3, kCrmSampleLogIndex = 1;

class TTableCRSampleHead : public TBoundTable<CRSampleHeadObject> {
 public:
  TTableCRSampleHead();
  ~TTableCRSampleHead() override;

  // Calculated from the memo; a change of it marks the row modified and is stored with the row.
  TvqField* SelectionText() const { return fSelectionText; }
  bool SkipInActive() const { return fSkipInActive; }
  // True shows only the active samples.
  void SetSkipInActive(bool value);
  // Called by the line table's ActiveMaster; null forgets.
  void SetLineSlave(TTableCRSampleLine* line) { fTableCRSampleLineSlave = line; }
  TTableCRSampleLine* LineSlave() const { return fTableCRSampleLineSlave; }
  // A linked line's change of the count: puts the head into edit mode (noting an edit already
  // under way), then stores it and gives an edit under way its edit mode back.
  void EditMaster();
  void PostMaster();

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCRSampleHead"; }

 private:
  TvqField* fSelectionText = nullptr;
  TTableCRSampleLine* fTableCRSampleLine = nullptr;
  TTableGeActionLogg* fTableGeActionLogg = nullptr;
  TTableCRSampleLine* fTableCRSampleLineSlave = nullptr;
  bool fSkipInActive = false;
  bool fInLinePost = false;
  bool fInOwnPost = false;
  bool fMasterInEditMode = false;
};

}  // namespace brennic
