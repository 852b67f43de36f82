// Terms documents attached to a record of another table (GETERM), their text lines (GETERMDA,
// numbered on index 0), the consents persons give to them (GETERMCO), and typed values hung under
// a record of any table (GEMISC, numbered on index 1).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeTerm : public TBoundTable<GeTermObject> {
 public:
  TTableGeTerm() : TBoundTable(u"COMPANY", IDTABLEGETERM) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTerm"; }
};

class TTableGeTermData : public TBoundTable<GeTermDataObject> {
 public:
  TTableGeTermData() : TBoundTable(u"COMPANY", IDTABLEGETERMDATA) { SetSeqNumberIndexNumber(0); }

 protected:
  String ClassName() const override { return u"_TTableGeTermData"; }
};

class TTableGeTermConsent : public TBoundTable<GeTermConsentObject> {
 public:
  TTableGeTermConsent() : TBoundTable(u"COMPANY", IDTABLEGETERMCONSENT) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTermConsent"; }
};

class TTableGeMisc : public TBoundTable<GEMiscObject> {
 public:
  TTableGeMisc() : TBoundTable(u"COMPANY", IDTABLEGEMISC) { SetSeqNumberIndexNumber(1); }

 protected:
  String ClassName() const override { return u"_TTableGeMisc"; }
};

}  // namespace brennic
