// Who is selling: the user's invoice date, the employee behind a user and its dimensions, the
// sales person of an employee or a customer, and the sales options of the control numbers.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/process_identity.h"

namespace brennic {
namespace {

constexpr int32_t kUserCompaniesByUserIndex = 1;  // UserId, Company
constexpr int32_t kSalesPersonsByEmployee = 2;
constexpr int32_t kCustomerSalesPersonInFront = 24589;  // "SO-ARCUSTOMERSALESPERSONINFRONT"
constexpr int32_t kDecimalCalculations = 31;            // "SO-DECIMALCALCULATIONS"
constexpr int32_t kAmountWithoutDecimals = 24950;       // "SOCALCAMOUNTWITHOUTDECIMALS"
constexpr int32_t kSalesOrdersUnitPrice = 7;            // "SO-SALESORDERSUNITPRICE"
constexpr int32_t kRetailUnitSalesOrdersUnitPrice = 99;  // "SO-RETAILUNITSOUNITPRICE"

// The sales person row of the employee on the sales persons' index 2, when there is one.
bool FindSalesPersonOf(TvqDefaultDatabase& database, const String& employee) {
  return lookups::FindExact(tables::GeSalesPersonTable(database), kSalesPersonsByEmployee,
                            {Variant::Str(employee)});
}

}  // namespace

int32_t TvqDefaultDatabase::UserInvoiceDate(bool returnMachineDateIfNull) {
  TvqTable& userCompanies = tables::UserCompanyTable(*this);
  userCompanies.SetIndexNumber(kUserCompaniesByUserIndex);
  int32_t date = 0;
  if (userCompanies.Findkey({Variant::Str(UserId), Variant::Str(Company())})) {
    date = static_cast<int32_t>(userCompanies.vqFieldByName(u"DefaultInvoiceDate")->GetAsDate());
  }
  if (date == 0 && returnMachineDateIfNull) date = static_cast<int32_t>(UtcTodayRec());
  return date;
}

String TvqDefaultDatabase::EmployeeSSNumber(const String& userId) {
  const String employee = Employee(userId);
  if (employee.empty() || !GeEmployeeExists(employee, false)) return String();
  return lookups::FieldText(tables::GeEmployeeTable(*this), u"SSNumber");
}

String TvqDefaultDatabase::EmployeeDim(TComboBox_DimensionType dimType, const String& userId) {
  const String employee = Employee(userId);
  if (employee.empty() || !GeEmployeeExists(employee, false)) return String();
  const char16_t* field = nullptr;
  switch (dimType) {
    case TComboBox_DimensionType::_cbDim1:
      if (Dim1Visible()) field = u"Dim1";
      break;
    case TComboBox_DimensionType::_cbDim2:
      if (Dim2Visible()) field = u"Dim2";
      break;
    case TComboBox_DimensionType::_cbDim3:
      if (Dim3Visible()) field = u"Dim3";
      break;
    case TComboBox_DimensionType::_cbNoDimensions:
      break;
  }
  if (field == nullptr) return String();
  return lookups::FieldText(tables::GeEmployeeTable(*this), field);
}

String TvqDefaultDatabase::SalesPersonsNumber(const String& aEmployee) {
  // Keyed by an employee number, so that "this user's employee" never answers for another user.
  const String employee = aEmployee.empty() ? Employee(String()) : aEmployee;
  // Sales persons tied to no employee are not the sales person of a user without one.
  if (employee.empty()) return String();
  if (!fLastSalesPersonNumber.empty() && CompareTextIcelandic(employee, fLastEmployee) == 0) {
    return fLastSalesPersonNumber;
  }
  if (!FindSalesPersonOf(*this, employee)) return String();
  fLastEmployee = employee;
  fLastSalesPersonNumber = lookups::FieldText(tables::GeSalesPersonTable(*this), u"Number");
  return fLastSalesPersonNumber;
}

String TvqDefaultDatabase::SalesPersonsWarehouse(const String& aEmployee) {
  const String employee = aEmployee.empty() ? Employee(String()) : aEmployee;
  if (employee.empty() || !FindSalesPersonOf(*this, employee)) return String();
  return lookups::FieldText(tables::GeSalesPersonTable(*this), u"Warehouse");
}

String TvqDefaultDatabase::SalesPerson(const String& customer) {
  String number = SalesPersonsNumber(String());
  if (GetGeCtrlNumber(kCustomerSalesPersonInFront) == 1) number.clear();
  if (!number.empty() || customer.empty() || !CustomerExists(customer, false)) return number;
  return lookups::FieldText(tables::ARCustomerTable(*this), u"SalesPerson");
}

bool TvqDefaultDatabase::SODecimalCalculations() {
  return GetGeCtrlNumber(kDecimalCalculations) != 0;
}

bool TvqDefaultDatabase::SoCalcAmountWithoutDecimals() {
  return GetGeCtrlNumber(kAmountWithoutDecimals) != 0;
}

TSOSalesOrdersUnitPrice TvqDefaultDatabase::GetSalesOrdersUnitPrice() {
  const bool registerComputer =
      SORetailUnitVisible() && SOComputersInRegisterExists(GetTerminalClientName(), false);
  const int32_t value =
      GetGeCtrlNumber(registerComputer ? kRetailUnitSalesOrdersUnitPrice : kSalesOrdersUnitPrice);
  return value == 1 ? TSOSalesOrdersUnitPrice::_ctSalesOrdersUnitPriceWithTax
                    : TSOSalesOrdersUnitPrice::_ctSalesOrdersUnitPriceWithoutTax;
}

}  // namespace brennic
