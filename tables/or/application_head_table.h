// The grant applications: ORAPHEAD.DAT in the company folder, index 1 by application number.
// Binds ORApplicationHeadObject; the rules come with the member-organisation module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ORApplicationHeadObject;

class TTableORApplicationHead : public TvqTable {
 public:
  TTableORApplicationHead();
  ORApplicationHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORApplicationHead"; }

 private:
  ORApplicationHeadObject* fObj = nullptr;
};

}  // namespace brennic
