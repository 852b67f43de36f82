/*
 * Prepares the fields of the ledger-code tables: the base class makes them, look-up views are then
 * attached to the code, account and department fields, and fields whose company setting is off are
 * hidden. Each DoCreateFields calls its base first, because the lines after it reach the fields
 * through Obj(). The settings are read at that moment only, so a later change is not picked up
 * here until the fields are made again. Which values are allowed is decided in the Validate
 * methods.
 */
#include "tables/in/ledger_code_tables.h"

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/in/inventory_settings.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up views and the company switches the fields follow.
constexpr int32_t kViewAccounts = 8192;
constexpr int32_t kViewCustomerLedgerCodes = 8450;
constexpr int32_t kViewVendorLedgerCodes = 8706;
constexpr int32_t kViewProjectLedgerCodes = 9742;
constexpr int32_t kViewDepartments = 10242;
constexpr int32_t kViewSalesLedgerCodes = 9217;
constexpr int32_t kViewWarehouses = 9221;
constexpr int32_t kPlating = 25743;          // "INPLATING"

void SetViews(std::initializer_list<TvqField*> fields, int32_t view) {
  for (TvqField* field : fields) field->Viewid = view;
}

// Works one way: a true condition hides the fields, a false one leaves them as they are and shows
// nothing again.
void HideWhen(bool hidden, std::initializer_list<TvqField*> fields) {
  if (!hidden) return;
  for (TvqField* field : fields) HideField(field);
}

}  // namespace

void TTableInSalesLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InSalesLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  obj->CustomerLedgerCode()->Viewid = kViewCustomerLedgerCodes;
  obj->SalesDim1()->Viewid = kViewDepartments;
  SetViews({obj->SalesAccountVSK(), obj->SalesAccountNoVSK(), obj->ConsumptionAccount(),
            obj->InventoryAccount(), obj->ExtraTransAccount(), obj->SpecialSalesGLAccount()},
           kViewAccounts);
  HideWhen(!company.Dim1Visible(), {obj->SalesDim1()});
  // Only zero hides these two accounts, while Validate checks them only when the same number is
  // exactly 1.
  HideWhen(company.GetGeCtrlNumber(inventory::kInventoryHandling) == 0,
           {obj->ConsumptionAccount(), obj->InventoryAccount()});
  // Hidden under every setting, although it was given the accounts view above.
  HideField(obj->SpecialSalesGLAccount());
}

void TTableInSalesLedgerCodesWH::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InSalesLedgerCodesWHObject* obj = Obj();
  obj->SalesLedgerCode()->Viewid = kViewSalesLedgerCodes;
  obj->CustomerLedgerCode()->Viewid = kViewCustomerLedgerCodes;
  obj->Warehouse()->Viewid = kViewWarehouses;
}

void TTableINPurchaseLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  INPurchaseLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  obj->VendorLedgerCode()->Viewid = kViewVendorLedgerCodes;
  obj->PurchaseDim1()->Viewid = kViewDepartments;
  SetViews({obj->PurchaseAccountVSK(), obj->PurchaseAccountNoVSK(), obj->InventoryAccount(),
            obj->ReturnFeeAccount(), obj->HandleFeeAccount(), obj->TransportFeeAccount()},
           kViewAccounts);
  HideWhen(!company.Dim1Visible(), {obj->PurchaseDim1()});
  // Zero hides both type fields; another value leaves them as the base class made them.
  HideWhen(company.GetGeCtrlNumber(kPlating) == 0, {obj->POTypeWOP(), obj->POTypeWOPPending()});
}

void TTableInJobAccountingLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InJobLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  obj->JobLedgerCode()->Viewid = kViewProjectLedgerCodes;
  SetViews({obj->ExpectedSalesAccount(), obj->WorkInProgressAccount(),
            obj->CostPriceDebitAccount(), obj->CostPriceCreditAccount()},
           kViewAccounts);
  // Each dimension switch governs its own four source fields: with dimensions 1 and 3 visible and
  // 2 not, just the four Dim2 sources are hidden.
  HideWhen(!company.Dim1Visible(),
           {obj->ExpectedSalesDim1Source(), obj->WorkInProgressDim1Source(),
            obj->CostPriceDebitDim1Source(), obj->CostPriceCreditDim1Source()});
  HideWhen(!company.Dim2Visible(),
           {obj->ExpectedSalesDim2Source(), obj->WorkInProgressDim2Source(),
            obj->CostPriceDebitDim2Source(), obj->CostPriceCreditDim2Source()});
  HideWhen(!company.Dim3Visible(),
           {obj->ExpectedSalesDim3Source(), obj->WorkInProgressDim3Source(),
            obj->CostPriceDebitDim3Source(), obj->CostPriceCreditDim3Source()});
}

}  // namespace brennic
