#include "tables/ge/tax_code_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "platform/string_functions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: "GL-TPMIXEDBUISNESS" and "GL-TPWEEKTAXREPORT".
constexpr int32_t kMixedBusiness = 16657;
constexpr int32_t kWeekTaxReport = 16661;
// The VAT type of output VAT; mixed business is for input VAT only.
constexpr int32_t kOutputVat = 1;
constexpr double kFullVat = 100;

}  // namespace

TTableGETaxCodes::TTableGETaxCodes() : TBoundTable(u"COMPANY", IDTABLEGETAXCODES) {
  SetBoolProp(tbpUseDefaultRec, true);
}

TTableGETaxOldPercent::TTableGETaxOldPercent() : TBoundTable(u"COMPANY", IDTABLEGETAXOLDPERCENT) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGETaxCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GETaxObject* obj = Obj();
  obj->AccountNumber()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  obj->ReverseAccountNumber()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  obj->Percent()->StringRJust = true;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const TvqSupportedCountries country =
      company ? company->SystemCountry() : TheLocaleManager.SystemCountry();
  if (company == nullptr || company->GetGeCtrlNumber(kMixedBusiness) == 0) {
    HideField(obj->UseWhenMixedBusiness());
  }
  HideField(obj->OrvantTaxCode());
  HideField(obj->SelkinTaxCode());
  if (country == _scIceland) HideField(obj->ReverseAccountNumber());
  if (country != _scDenmark) HideField(obj->PercentageOfVAT());
  if (country != _scIceland) {
    HideField(obj->Reconciliate());
    HideField(obj->InTaxType());
  }
  if (company == nullptr || company->GetGeCtrlNumber(kWeekTaxReport) != 1) {
    HideField(obj->OnRSKWeekReport());
    HideField(obj->OnRSKWeekReportBoughtOther());
    HideField(obj->OnRSKWeekReportInTaxCorrection());
  }
}

void TTableGETaxCodes::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  GETaxObject* obj = Obj();
  obj->InUse()->SetAsBoolean(true);
  obj->OnRSK1009()->SetAsBoolean(true);
  obj->Reconciliate()->SetAsBoolean(true);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr && company->SystemCountry() == _scDenmark) {
    obj->PercentageOfVAT()->SetAsFloat(kFullVat);
  }
}

void TTableGETaxCodes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  GETaxObject* obj = Obj();
  TValidationMessages messages(*this);
  if (Trim(obj->Number()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn auðkenni VSK flokks.", 3011169, obj->Number());
  }
  if (DefaultDatabase(*this).GetGeCtrlNumber(kMixedBusiness) == 1 &&
      obj->TaxType()->GetAsInteger() == kOutputVat && obj->UseWhenMixedBusiness()->GetAsBoolean()) {
    messages.Fail(u"Blönduð starfssemi er einungis leyfð á innskatti.", 3011170, obj->TaxType());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
