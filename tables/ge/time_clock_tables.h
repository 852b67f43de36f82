// The time clock's completed stamps ("GETCTRNS"). Each row keeps a free-text memo in the memo
// register, shown in the calculated field MemoText; every post of a row whose Text is set adds a
// line of the stamp-in date and time and that text to it, unless the caller leaves it out of
// that post.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeTimeClockTransObject;

class TTableGETimeClockTrans : public TvqTable {
 public:
  TTableGETimeClockTrans();
  // The bound record definition; null until the first open builds the fields.
  GeTimeClockTransObject* Obj() const { return fObj; }
  // The calculated memo field; null until the first open builds the fields.
  TvqField* MemoText() const { return fMemoText; }
  // The next post leaves the memo as it is: a post that only re-applies the rules must not
  // lengthen it.
  void LeaveMemoLineOutOfNextPost() { fLeaveMemoLineOut = true; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGETimeClockTrans"; }

 private:
  GeTimeClockTransObject* fObj = nullptr;
  TvqField* fMemoText = nullptr;
  bool fLeaveMemoLineOut = false;
};

// The posted stamps ("GEPTCTRN"): the completed stamps' rules over their own file.
class TTableGEPTimeClockTrans : public TTableGETimeClockTrans {
 public:
  TTableGEPTimeClockTrans();

 protected:
  String ClassName() const override { return u"_TTableGEPTimeClockTrans"; }
};

}  // namespace brennic
