// The sales lines: open lines (SOLINE.DAT), posted lines (SOPLINE.DAT) and delivered backorder
// lines (SOPLBQ.DAT), the last two under the definition of SOLINE, in the company folder. Line
// tables of the head/line link; each binds SOLineObject. The rules come with the sales module.
#pragma once

#include "records/base/base_line_table.h"

namespace brennic {

class SOLineObject;

class TTableSoLine : public BaseLineTable {
 public:
  TTableSoLine();
  SOLineObject* Obj() const { return fObj; }
  // 9: the head's currency totals are left as they stand when this line is stored.
  int32_t FixedFieldsFromHeadChange = 0;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSoLine"; }

 private:
  SOLineObject* fObj = nullptr;
};

class TTableSoPostedLine : public TTableSoLine {
 public:
  TTableSoPostedLine();

 protected:
  String ClassName() const override { return u"_TTableSoPostedLine"; }
};

// The lines of the delivered backorders (SOPLBQ.DAT, under the definition of SOLINE).
class TTableSOPostedLineBQ : public TTableSoLine {
 public:
  TTableSOPostedLineBQ();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLineBQ"; }
};

// The database's shared read-only view of the posted sales lines.
class TTableSoPostedLineLookup : public TTableSoPostedLine {
 protected:
  String ClassName() const override { return u"_TTableSoPostedLineLookup"; }
};

}  // namespace brennic
