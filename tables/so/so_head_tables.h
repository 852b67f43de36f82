// The sales heads: open heads (SOHEAD.DAT), open heads of distribution sales (SOHEADDB.DAT),
// posted heads (SOPHEAD.DAT) and the posted heads kept apart (SOPHBQ.DAT), all in the company folder with the definition of SOHEAD. Head tables of
// the head/line link; each binds SOHeadObject. The rules come with the sales module.
#pragma once

#include "records/base/base_head_table.h"

namespace brennic {

class SOHeadObject;

class TTableSoHead : public BaseHeadTable {
 public:
  TTableSoHead();
  SOHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSoHead"; }
  // Posted heads live in a file of their own under the open heads' definition.
  void UseFileOf(int32_t tableId);

 private:
  SOHeadObject* fObj = nullptr;
};

class TTableSoHeadDB : public TTableSoHead {
 public:
  TTableSoHeadDB();

 protected:
  String ClassName() const override { return u"_TTableSoHeadDB"; }
};

class TTableSoPostedHead : public TTableSoHead {
 public:
  TTableSoPostedHead();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableSoPostedHead"; }
};

// The database's shared read-only view of the posted sales heads, without calculated values.
class TTableSoPostedHeadLookup : public TTableSoPostedHead {
 public:
  TTableSoPostedHeadLookup() { SetBoolProp(tbpDoNotCalcFields, true); }

 protected:
  String ClassName() const override { return u"_TTableSoPostedHeadLookup"; }
};

class TTableSoPostedHeadBQ : public TTableSoHead {
 public:
  TTableSoPostedHeadBQ();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableSoPostedHeadBQ"; }
};

}  // namespace brennic
