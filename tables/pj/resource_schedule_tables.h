// The resource schedules (PJSCHEAD) and their lines (PJSCLINE): how many bookings a resource
// group may take per booking period. The head shows the total booked amount of its lines, read
// through a private line table of its own.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PJResourceScheduleHeadObject;
class PJResourceScheduleLineObject;
class TTablePJResourceScheduleLine;

class TTablePJResourceScheduleHead : public BaseHeadTable {
 public:
  TTablePJResourceScheduleHead();
  ~TTablePJResourceScheduleHead() override;
  PJResourceScheduleHeadObject* Obj() const { return fObj; }
  TvqField* SumField() const { return fSumField; }
  void CreateExtraLineTable();
  void RefreshCalcFields() { DoCalculateFields(); }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoOnCalcFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePJResourceScheduleHead"; }

 private:
  PJResourceScheduleHeadObject* fObj = nullptr;
  TvqField* fSumField = nullptr;
  // The sum's own cursor: its posts refresh no head.
  TTablePJResourceScheduleLine* fExtraLines = nullptr;
};

class TTablePJResourceScheduleLine : public BaseLineTable {
 public:
  TTablePJResourceScheduleLine();
  PJResourceScheduleLineObject* Obj() const { return fObj; }
  TTablePJResourceScheduleHead* AccessMasterTable();
  // The line takes the head's period group.
  void RefreshHead(BaseHeadTable* master) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePJResourceScheduleLine"; }

 private:
  PJResourceScheduleLineObject* fObj = nullptr;
};

}  // namespace brennic
