// The time clock: open stamps ("GEOTC", stamped in and not yet out), completed stamps
// ("GETCTRNS") and posted stamps ("GEPTCTRN"). Each row shows its employee's name and its stamp
// type as calculated fields and keeps a free-text memo in the memo register, shown in
// MemoText; a post of a row whose Text is set adds a line of the stamp-in date and time and that
// text to the memo.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeOpenTimeClockObject;
class GeTimeClockTransObject;
class TvqDefaultDatabase;

// The calculated fields both kinds of stamp show; null until the first open builds the fields.
struct TimeClockStampFields {
  TvqField* fMemoText = nullptr;
  TvqField* fEmployeeName = nullptr;
  TvqField* fTransTypeDesc = nullptr;
  TvqField* fTransTypeColor = nullptr;
  TvqField* fTransTypePaymCode = nullptr;
  TvqField* fTransTypeDim1 = nullptr;
};

class TTableGEOpenTimeClock : public TvqTable {
 public:
  TTableGEOpenTimeClock();
  // The bound record definition; null until the first open builds the fields.
  GeOpenTimeClockObject* Obj() const { return fObj; }
  const TimeClockStampFields& Calculated() const { return fCalc; }
  TvqField* MemoText() const { return fCalc.fMemoText; }
  // Shown only while the time clock uses departments, projects, jobs and phases.
  TvqField* Dim1Name() const { return fDim1Name; }
  TvqField* Dim2Name() const { return fDim2Name; }
  TvqField* JobName() const { return fJobName; }
  TvqField* PhaseName() const { return fPhaseName; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalOpen() override;
  // Writes the memo only when the post added a line to it: a changed memo alone is not kept.
  void InternalPost() override;
  // The row and all its memo pages, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGEOpenTimeClock"; }

 private:
  GeOpenTimeClockObject* fObj = nullptr;
  TimeClockStampFields fCalc;
  TvqField *fDim1Name = nullptr, *fDim2Name = nullptr, *fJobName = nullptr,
           *fPhaseName = nullptr;
};

class TTableGETimeClockTrans : public TvqTable {
 public:
  TTableGETimeClockTrans();
  // The bound record definition; null until the first open builds the fields.
  GeTimeClockTransObject* Obj() const { return fObj; }
  const TimeClockStampFields& Calculated() const { return fCalc; }
  TvqField* MemoText() const { return fCalc.fMemoText; }
  // WorkingTime in decimal hours.
  TvqField* WorkingTimeDouble() const { return fWorkingTimeDouble; }
  // The next post leaves the memo as it is: a post that only re-applies the rules must not
  // lengthen it.
  void LeaveMemoLineOutOfNextPost() { fLeaveMemoLineOut = true; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  // Writes the memo whenever it changed, by the caller or by the added line.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGETimeClockTrans"; }

 private:
  GeTimeClockTransObject* fObj = nullptr;
  TimeClockStampFields fCalc;
  TvqField* fWorkingTimeDouble = nullptr;
  bool fLeaveMemoLineOut = false;
};

// The posted stamps ("GEPTCTRN"): the completed stamps' rules over their own file.
class TTableGEPTimeClockTrans : public TTableGETimeClockTrans {
 public:
  TTableGEPTimeClockTrans();

 protected:
  String ClassName() const override { return u"_TTableGEPTimeClockTrans"; }
};

// A packed time (hours, minutes, seconds, hundredths) in decimal hours.
double PackedTimeInHours(uint32_t packedTime);

}  // namespace brennic
