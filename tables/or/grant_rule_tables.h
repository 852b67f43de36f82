// The grant rules of the member organisation: the rule heads (ORGRRUHE.DAT, index 0 = RecordId),
// the fund and grant pairs each rule covers (ORGRRULI.DAT, index 0 = HeadId, SequenceNumber,
// index 2 = FundCode, Grant) and the monthly accrual rates of a rule whose allowance is an
// accumulated right (ORGRRUAR.DAT, index 0 = HeadId, SequenceNumber).
//
// A head keeps its period length in days and its fixed-period start in line with its rule type
// and interval on every post, so a stored rule always agrees with them. A head's delete takes its
// lines and accumulated rights with it, all or nothing.
//
// Ownership: the line table a head knows is set by the line table's LinkMaster and is not owned;
// each side lets go of the other when it is freed. The private tables of a head and of an
// accumulated-right table are made on first need and freed with their owner unless its database
// is freeing its tables.
#pragma once

#include <cstdint>

#include "records/base/detail_link.h"
#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrantRuleLine;
class TTableORGrantRuleAccumulatedRight;

// A packed date moved back (Dec) or on (Inc) by interval units of intervalType: 2 years,
// 1 months, any other days.
uint32_t DecDateByInterval(uint32_t date, int32_t intervalType, int32_t interval);
uint32_t IncDateByInterval(uint32_t date, int32_t intervalType, int32_t interval);

class TTableORGrantRuleHead : public TBoundTable<ORGrantRuleHeadObject> {
 public:
  TTableORGrantRuleHead();
  ~TTableORGrantRuleHead() override;

  // The date moved back (Dec) or on (Inc) by the current rule's Interval in its IntervalType's
  // unit: 2 years, 1 months, any other days.
  uint32_t DecByInterval(uint32_t date) const;
  uint32_t IncByInterval(uint32_t date) const;

  // The hand-linked line table follows the head through this list.
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  // Stores (null: forgets) the line table that follows this head.
  void LinkLineDetail(TTableORGrantRuleLine* lines) { fLines = lines; }
  TTableORGrantRuleLine* LinkedLines() const { return fLines; }

  // The tables a delete clears when no line table is linked, and the accumulated rights it
  // always clears; open on return.
  TTableORGrantRuleLine& OwnLines();
  TTableORGrantRuleAccumulatedRight& AccumulatedRights();

  void Validate(StringList* warningMessage) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORGrantRuleHead"; }

 private:
  TTableORGrantRuleLine* fLines = nullptr;
  TTableORGrantRuleLine* fOwnLines = nullptr;
  TTableORGrantRuleAccumulatedRight* fAccumulatedRights = nullptr;
  TDetailLinks fDetailLinks{*this};
};

class TTableORGrantRuleLine : public TBoundTable<ORGrantRuleLineObject> {
 public:
  TTableORGrantRuleLine();
  ~TTableORGrantRuleLine() override;

  // Follows head (ranged on its RecordId on every scroll); the same head again changes nothing,
  // null unlinks.
  void LinkMaster(TTableORGrantRuleHead* head) { fHeadLink.Link(head); }
  TTableORGrantRuleHead* Master() const { return fHeadLink.Master(); }
  // Ranges the lines on the linked head and goes to the first; nothing without a head.
  void AfterMasterScroll(TvqTable& dataSet);

  TvqField* GrantDescription() const { return fGrantDescription; }
  TvqField* FundDescription() const { return fFundDescription; }

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGrantRuleLine"; }

 private:
  TvqField* fGrantDescription = nullptr;
  TvqField* fFundDescription = nullptr;
  TRegisteredDetailLink<TTableORGrantRuleHead, TTableORGrantRuleLine,
                        &TTableORGrantRuleHead::LinkLineDetail>
      fHeadLink{*this, [this](TvqTable& head) { AfterMasterScroll(head); }};
};

class TTableORGrantRuleAccumulatedRight : public TBoundTable<ORGrantRuleAccumulatedRightObject> {
 public:
  TTableORGrantRuleAccumulatedRight();
  ~TTableORGrantRuleAccumulatedRight() override;

  // The head id new rows receive; set by the user of the table.
  int32_t LinkToHeadID = 0;
  // The private head table, opened with the table and put on LinkToHeadID's head by each new
  // row (it stays where it was when that head is missing); null before the first open.
  TTableORGrantRuleHead* Head() const { return fHeads; }

 protected:
  void DoOnNewRecord() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableORGrantRuleAccumulatedRight"; }

 private:
  TTableORGrantRuleHead* fHeads = nullptr;
};

}  // namespace brennic
