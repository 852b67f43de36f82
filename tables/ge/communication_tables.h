// The communication log, in the company folder; its code tables are in
// communication_code_tables.h. Binds its record definition; the rules come with the general
// tables.
#pragma once

#include "db/table/table.h"
#include "tables/ge/communication_code_tables.h"

namespace brennic {

class GECommunicationObject;

class TTableGECommunication : public TvqTable {
 public:
  TTableGECommunication();
  GECommunicationObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGECommunication"; }

 private:
  GECommunicationObject* fObj = nullptr;
};

}  // namespace brennic
