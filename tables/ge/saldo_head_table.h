// The opening balances: heads (GESALDOH.DAT in the company folder, index 1 by balance type) and
// their lines (GESALDOL.DAT, numbered on index 0), one per receivables or payables account. The
// line table serves customers or vendors by its SaldoType, set before it opens.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class GeSaldoHeadObject;
class GeSaldoLineObject;
class TvqDefaultDatabase;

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

class TTableGeSaldoLine : public BaseLineTable {
 public:
  TTableGeSaldoLine();
  GeSaldoLineObject* Obj() const { return fObj; }
  TComboBox_GeSaldoType SaldoType() const { return fSaldoType; }
  // Before the open: the fields are set up for it. A value other than the two types fails the
  // open.
  void SetSaldoType(TComboBox_GeSaldoType value) { fSaldoType = value; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableGeSaldoLine"; }

 private:
  bool ForVendors() const { return fSaldoType == TComboBox_GeSaldoType::_cbAPSaldo; }

  GeSaldoLineObject* fObj = nullptr;
  TComboBox_GeSaldoType fSaldoType = TComboBox_GeSaldoType::_cbARSaldo;
  // The customer's or the vendor's name, chosen at field set-up.
  String (TvqDefaultDatabase::*fNameFunction)(const String&) = nullptr;
};

}  // namespace brennic
