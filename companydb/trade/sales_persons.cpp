// The sales settings of the company's sales users.
#include "companydb/default_database.h"
#include "foundation/process_identity.h"

namespace brennic {
namespace {

constexpr int32_t kSalesOrdersUnitPrice = 7;
constexpr int32_t kRegisterUnitPrice = 99;
constexpr int32_t kCalcAmountWithoutDecimals = 24950;  // SOCALCAMOUNTWITHOUTDECIMALS

}  // namespace

bool TvqDefaultDatabase::SoCalcAmountWithoutDecimals() {
  // Any value other than 0 switches it on, negative ones included.
  return GetGeCtrlNumber(kCalcAmountWithoutDecimals) != 0;
}

TSOSalesOrdersUnitPrice TvqDefaultDatabase::GetSalesOrdersUnitPrice() {
  int32_t setting = GetGeCtrlNumber(kSalesOrdersUnitPrice);
  // The register lookup runs only when the retail module is visible. For a registered computer
  // control number 99 replaces 7 entirely, even when it is 0; any value other than 1 then means
  // prices without VAT.
  if (SORetailUnitVisible() && SOComputersInRegisterExists(GetTerminalClientName(), false)) {
    setting = GetGeCtrlNumber(kRegisterUnitPrice);
  }
  return setting == 1 ? TSOSalesOrdersUnitPrice::_ctSalesOrdersUnitPriceWithTax
                      : TSOSalesOrdersUnitPrice::_ctSalesOrdersUnitPriceWithoutTax;
}

}  // namespace brennic
