// An employee's standing payroll data: fixed pay codes, lines under the employee row that recur
// in every pay run (PRFXDPC.DAT, index 0 on HeadId, the employee's RecordId); work periods
// (PREMPWP.DAT); absences, shown with the employee's name, a caption, the calendar type's colour
// and kind of absence (PREMPAB.DAT); estimated salaries per year (PRESEMPL.DAT); and the
// guaranteed monthly wage of seamen by code (PRKAUPTR.DAT, index 1 on Code).
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrFixedPaymentCodes : public TBoundTable<PrFixedPaymentCodesObject> {
 public:
  TTablePrFixedPaymentCodes();

 protected:
  // A new line takes the employee's own dimensions where they are in use and still empty.
  void DoOnNewRecord() override;
  // A pay code brings its description; an unknown one empties it.
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrFixedPaymentCodes"; }
};

class TTablePrEmployeeWorkPeriod : public TBoundTable<PrEmployeeWorkPeriodObject> {
 public:
  TTablePrEmployeeWorkPeriod();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrEmployeeWorkPeriod"; }
};

// TypeOfAbsence is empty for an absence without a calendar type or with one that does not exist.
class TTablePrEmployeeAbsence : public TBoundTable<PrEmployeeAbsenceObject> {
 public:
  TTablePrEmployeeAbsence();
  TvqField* EmployeeName() const { return fEmployeeName; }
  TvqField* Caption() const { return fCaption; }
  TvqField* LabelColor() const { return fLabelColor; }
  TvqField* TypeOfAbsence() const { return fTypeOfAbsence; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrEmployeeAbsence"; }

 private:
  TvqField* fEmployeeName = nullptr;
  TvqField* fCaption = nullptr;
  TvqField* fLabelColor = nullptr;
  TvqField* fTypeOfAbsence = nullptr;
};

class TTablePrEstimatedSalaries : public TBoundTable<PrEstimatedSalariesObject> {
 public:
  TTablePrEstimatedSalaries();
  // The income-tax base of month 1 to 12; another month raises the kernel's index error.
  TvqField* MonthField(int32_t month) const;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrEstimatedSalaries"; }

 private:
  std::array<TvqField*, 12> fMonths{};
};

class TTablePrKauptrygging : public TBoundTable<PrKauptryggingObject> {
 public:
  TTablePrKauptrygging();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrKauptrygging"; }
};

}  // namespace brennic
