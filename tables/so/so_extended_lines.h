// The sales lines' extra data, one row per line under the line's key: open lines (SOLINEX.DAT),
// posted lines (SOPLINEX.DAT) and delivered backorder lines (SOPLBQEX.DAT), the last two under
// the definition of SOLINEX, in the company folder. Each binds SOExtendedLineObject.
#pragma once

#include "db/table/table.h"

namespace brennic {

class SOExtendedLineObject;

class TTableSoLineExtended : public TvqTable {
 public:
  TTableSoLineExtended();
  SOExtendedLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSoLineExtended"; }
  // Another file of the table id under the definition of SOLINEX.
  void UseFileOf(int32_t tableId, bool posted);

 private:
  SOExtendedLineObject* fObj = nullptr;
};

class TTableSoPostedLineExtended : public TTableSoLineExtended {
 public:
  TTableSoPostedLineExtended();

 protected:
  String ClassName() const override { return u"_TTableSoPostedLineExtended"; }
};

class TTableSOPostedLineBQEx : public TTableSoLineExtended {
 public:
  TTableSOPostedLineBQEx();

 protected:
  String ClassName() const override { return u"_TTableSOPostedLineBQEx"; }
};

}  // namespace brennic
