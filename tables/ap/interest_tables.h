// Interest on overdue vendor debts: the interest notes (a head with a line per ledger row
// charged) and their posted copies, the interest terms and the dated rates of each term.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPInterestHead : public BaseHeadTable {
 public:
  TTableAPInterestHead();
  APInterestHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  // A note never rewrites its lines when it is changed.
  bool CanDeleteDetailLines() override { return false; }
  bool CanDelete(String& errorText) override;
  // Clears the fixed fields of a new head and starts its line numbers at 1; zeroTotals has no
  // effect.
  void ClearHeadForInsertLines(bool zeroTotals);

 protected:
  TTableAPInterestHead(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInterestHead"; }

 private:
  APInterestHeadObject* fObj = nullptr;
};

class TTableAPPostedInterestHead : public TTableAPInterestHead {
 public:
  TTableAPPostedInterestHead();

 protected:
  String ClassName() const override { return u"_TTableAPPostedInterestHead"; }
};

class TTableAPInterestLine : public BaseLineTable {
 public:
  TTableAPInterestLine();
  ~TTableAPInterestLine() override;
  APInterestLineObject* Obj() const { return fObj; }

 protected:
  TTableAPInterestLine(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInterestLine"; }

 private:
  APInterestLineObject* fObj = nullptr;
  TTableAPInterestHead* fTableAPInterestHead = nullptr;
};

class TTableAPPostedInterestLine : public TTableAPInterestLine {
 public:
  TTableAPPostedInterestLine();

 protected:
  String ClassName() const override { return u"_TTableAPPostedInterestLine"; }
};

class TTableAPInterestTerm : public TBoundTable<APInterestTermObject> {
 public:
  TTableAPInterestTerm();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableAPInterestTerm"; }
};

class TTableAPInterestTermDate : public TBoundTable<APInterestTermDateObject> {
 public:
  TTableAPInterestTermDate();
  // An edited row does not collide with itself in the date checks.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableAPInterestTermDate"; }
};

}  // namespace brennic
