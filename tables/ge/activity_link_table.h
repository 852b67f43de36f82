// Links of activities to other rows: GEACTLNK.DAT in the company folder. Binds GeActivityLinkObject.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeActivityLinkObject;

class TTableGeActivityLink : public TvqTable {
 public:
  TTableGeActivityLink();
  GeActivityLinkObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeActivityLink"; }

 private:
  GeActivityLinkObject* fObj = nullptr;
};

}  // namespace brennic
