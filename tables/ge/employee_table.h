// The employees: the lookup's file and fields, open for writing, with the employee's memo in the
// calculated field MemoText. A new employee is paid into a bank; post codes and country codes are
// kept in capitals; a legal entity's identification number makes it a company (gender 2); a new
// employee found in the national registry takes its name and address from there. Validate checks
// the register's codes, and for the projects and payroll modules their own settings; an employee
// with rows in the payroll, projects, time clock and the other registers is not deleted, and a
// delete takes the employee's own payroll settings, contacts and memo pages with it.
#pragma once

#include <cstdint>

#include "tables/ge/employee_lookup_table.h"

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;

class TTableGeEmpl : public TTableGeEmplLookup {
 public:
  // PERSISTENT: the module ids a caller sets in fModule.
  static constexpr int32_t kModuleProjects = 0x17000;
  static constexpr int32_t kModulePayroll = 0x18000;

  TTableGeEmpl();
  // The calling module's id; other values than the two above leave the module checks out.
  int32_t fModule = 0;
  // The calculated memo field; null until the first open builds the fields.
  TvqField* MemoText() const { return fMemoText; }
  // The contractual hours of a weekday, 1 Sunday .. 7 Saturday; another day raises.
  double GetWorkHours(int32_t day) const;
  void SetWorkHours(int32_t day, double value);
  void HideSalaryFields();
  void Validate(StringList* warningMessage) override;
  // False with errorText naming the first table, in a fixed order, that holds a row of the
  // employee, and that row's key values.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  // The employee's own rows, its memo pages and the row, in one transaction of its database.
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeEmpl"; }

 private:
  TvqField* WorkHoursField(int32_t day, int32_t messageId) const;
  // A new employee takes the registry's person; true when the number was found.
  bool TakeFromNationalRegistry(const String& number);
  void ValidateProjectsModule(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidatePayrollModule(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidatePayrollPayment(TvqDefaultDatabase& company, TValidationMessages& messages);

  TvqField* fMemoText = nullptr;
};

}  // namespace brennic
