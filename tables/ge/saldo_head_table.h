// The balance heads: GESALDOH.DAT in the company folder, index 1 by balance type. Binds
// GeSaldoHeadObject; the lines and rules come with the general tables.
#pragma once

#include "records/base/base_head_table.h"

namespace brennic {

class GeSaldoHeadObject;

class TTableGeSaldoHead : public BaseHeadTable {
 public:
  TTableGeSaldoHead();
  GeSaldoHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeSaldoHead"; }

 private:
  GeSaldoHeadObject* fObj = nullptr;
};

}  // namespace brennic
