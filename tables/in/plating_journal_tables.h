// The plating journals: heads (INPLATHE.DAT, posted INPPLATH.DAT) naming the vendor the items go
// to, with the running weight totals of their lines, and lines (INPLATLI.DAT, posted
// INPPLATL.DAT) pairing an out side with an in side. While an open line is stored its out side is
// one negative inventory transaction (Origin 42, HeadId = LineId, SequenceNumber 0) and its
// quantity is counted in the WOP quantity of the item's stock row.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class INPlatingHeadObject;
class INPlatingLineObject;

class TTableInPlatingJournalHead : public BaseHeadTable {
 public:
  TTableInPlatingJournalHead();
  INPlatingHeadObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }
  // The head's memo of memoId (negative: the memo of "Text1").
  String LoadMemoText(int32_t memoId);
  // The origin of the lines' transactions: 45 for a posted head, 42 otherwise.
  int32_t INTransOriginType() const;

  const TableClassInfo* DetailTableClass() const override;
  // Keeps the weight totals (not the line counters) for the line inserted, edited or deleted.
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoBeforePost() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInPlatingJournalHead"; }

 private:
  void VendorChanged();

  INPlatingHeadObject* fObj = nullptr;
  TvqField* fText1 = nullptr;
  bool fInVendorChange = false;
};

class TTableInPostedPlatingJournalHead : public TTableInPlatingJournalHead {
 public:
  TTableInPostedPlatingJournalHead();

 protected:
  String ClassName() const override { return u"_TTableInPostedPlatingJournalHead"; }
};

class TTableInPlatingJournalLine : public BaseLineTable {
 public:
  TTableInPlatingJournalLine();
  INPlatingLineObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }

  // Writes, updates or removes the open line's out transaction with its WOP quantity.
  void InternalUpdateInTrans(bool deleting, bool fromPostOut);
  void RefreshHead(BaseHeadTable* master) override;
  // Open lines only, while the head is not rewriting them (plating_line_rules.cpp).
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  // The weights, quantities and costs of both sides (plating_line_rules.cpp); open lines only.
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInPlatingJournalLine"; }

 private:
  TTableInPlatingJournalHead* Head();

  INPlatingLineObject* fObj = nullptr;
  TvqField* fCostBaseTypeInput = nullptr;
};

class TTableInPostedPlatingJournalLine : public TTableInPlatingJournalLine {
 public:
  TTableInPostedPlatingJournalLine();

 protected:
  String ClassName() const override { return u"_TTableInPostedPlatingJournalLine"; }
};

}  // namespace brennic
