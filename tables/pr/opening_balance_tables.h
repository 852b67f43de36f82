// Opening balances of a company that starts payroll in the middle of a year: amounts and units
// per pay code under a head per employee and year (PROSHEAD.DAT, PROSLINE.DAT), the monthly
// social-security tax bases already reported (PROSTRGS.DAT, one row per year), the leave balances
// of an employee (PROSLEAV.DAT, one row per employee) and other balances per employee and year
// (PROSOTHR.DAT). A leave or other-balances row that the pay calculation has taken onto a pay
// slip (LineFlag 1) can no longer be deleted.
#pragma once

#include <array>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PrOpeningSaldoHeadObject;
class PrOpeningSaldoLineObject;
class PrOpeningSaldoTrgjaldObject;
class PrOpeningSaldoLeaveObject;
class PrOpeningSaldoOtherObject;

class TTablePrOpeningSaldoHead : public BaseHeadTable {
 public:
  TTablePrOpeningSaldoHead();
  PrOpeningSaldoHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  // The lines go with the head, in one transaction.
  void InternalDelete() override;
  // A new employee brings the name.
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOpeningSaldoHead"; }

 private:
  PrOpeningSaldoHeadObject* fObj = nullptr;
};

class TTablePrOpeningSaldoLine : public BaseLineTable {
 public:
  TTablePrOpeningSaldoLine();
  PrOpeningSaldoLineObject* Obj() const { return fObj; }

 protected:
  // A new pay code brings its description.
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOpeningSaldoLine"; }

 private:
  PrOpeningSaldoLineObject* fObj = nullptr;
};

class TTablePrOpeningSaldoTrgjald : public TvqTable {
 public:
  TTablePrOpeningSaldoTrgjald();
  PrOpeningSaldoTrgjaldObject* Obj() const { return fObj; }
  // The base of month 1 to 12; 0 for any other month.
  double TryggingagjaldsStofn(int32_t month) const;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOpeningSaldoTrgjald"; }

 private:
  PrOpeningSaldoTrgjaldObject* fObj = nullptr;
  std::array<TvqField*, 12> fMonths{};
};

class TTablePrOpeningSaldoLeave : public TvqTable {
 public:
  TTablePrOpeningSaldoLeave();
  PrOpeningSaldoLeaveObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOpeningSaldoLeave"; }

 private:
  PrOpeningSaldoLeaveObject* fObj = nullptr;
};

class TTablePrOpeningSaldoOther : public TvqTable {
 public:
  TTablePrOpeningSaldoOther();
  PrOpeningSaldoOtherObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOpeningSaldoOther"; }

 private:
  PrOpeningSaldoOtherObject* fObj = nullptr;
};

}  // namespace brennic
