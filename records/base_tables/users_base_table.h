// The installation's users file: USERS.DAT in the SYSTEM folder, shared by every company and not
// country dependent. Binds UserObject; the users table class derives from it.
#pragma once

#include "db/table/table.h"

namespace brennic {

class UserObject;

class TBaseTableUsers : public TvqTable {
 public:
  TBaseTableUsers();
  // The bound record definition, while the table has its fields.
  UserObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableUsers"; }

 private:
  UserObject* fObj = nullptr;
};

}  // namespace brennic
