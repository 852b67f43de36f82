// Mix-and-match offers: a head (INMMHEAD, change log by Code) with the code, the validity, the
// discount and who may use it, and its lines (INMMLINE, index 0 = HeadId, RecId; no RecordId)
// listing the items, item groups or discount groups of the offer. A line table bound to a head
// table follows the head's moves and stamps the head on every change of a line.
#pragma once

#include "db/table_ids.h"
#include "records/base/after_scroll_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInMixAndMatchLine;

class TTableInMixAndMatchHead : public TBoundTable<InMixAndMatchHeadObject> {
 public:
  TTableInMixAndMatchHead();
  // A past end date is a warning in the caller's list, not a refusal.
  void Validate(StringList* warningMessage) override;
  // The line table that follows this head; null when none does.
  void LinkLineDetail(TTableInMixAndMatchLine* lines) { fLineDetail = lines; }
  TTableInMixAndMatchLine* LineDetail() const { return fLineDetail; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  // With all its lines, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInMixAndMatchHead"; }

 private:
  TTableInMixAndMatchLine* fLineDetail = nullptr;
};

class TTableInMixAndMatchLine : public TBoundTable<InMixAndMatchLineObject> {
 public:
  TTableInMixAndMatchLine();
  ~TTableInMixAndMatchLine() override;
  // Binds the lines to head (null: unbinds), putting back the head's former after-scroll
  // handler on unbinding so that other details of the head keep following it.
  void LinkMaster(TTableInMixAndMatchHead* head);
  TTableInMixAndMatchHead* Master() const { return fHead; }
  // The head moved: the lines of its row, on the first; then the head's former handler.
  void AfterMasterScroll(TvqTable& dataSet);
  // The look-up view of Number follows ItemPriceType: items, item groups or discount groups.
  void UpdateNumberFieldViewID();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  // Each stamps the linked head in the same transaction.
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInMixAndMatchLine"; }

 private:
  void StampHead();
  // The code of the line's type: what Number shows.
  TvqField* CodeOfType() const;

  TTableInMixAndMatchHead* fHead = nullptr;
  TAfterScrollLink fScrollLink;
  TvqField* fNumber = nullptr;
};

}  // namespace brennic
