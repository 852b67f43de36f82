/*
 * Builds the fields and runs the checks for the item group, discount group and price change
 * tables. Each DoCreateFields lets the base class make the fields first and only then hides, keeps
 * or formats them. The two Validate methods collect messages in a local TValidationMessages and
 * end with RaiseIfAny, so later checks still run after an earlier one has failed.
 */
#include "tables/in/item_reference_tables.h"

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using inventory::CompanyOf;

// Makes the total of a column an average, since adding up prices or percentages says nothing: 100
// and 120 give 110, not 220.
void AverageTotals(std::initializer_list<TvqField*> fields) {
  for (TvqField* field : fields) field->FieldOptions = foSumKindAVG;
}

}  // namespace

TTableInGroup::TTableInGroup() : TBoundTable(u"COMPANY", IDTABLEINGROUPS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableInGroup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InGroupObject* obj = Obj();
  fGroupId = obj->GroupId();
  fDescription = obj->Description();
  for (TvqField* field : {obj->MaxProfit(), obj->MinProfit(), obj->MaxProfitRatio(),
                          obj->MinProfitRatio(), obj->NextGroupNumber()}) {
    HideField(field);
  }
}

void TTableInGroup::Validate(StringList*) {
  InGroupObject* obj = Obj();
  TValidationMessages messages(*this);
  TvqField* focus = obj->GroupId();
  // The result is a message text, empty when the code passes, so it is tested before it is added.
  const String selection = ValidateForSelection(*obj->GroupId(), focus);
  if (!selection.empty()) messages.FailFormatted(selection, focus);
  if (OnlySpaces(obj->GroupId()->GetAsString())) {
    messages.Fail(u"Slá verður inn vöruflokk.", 3011145, obj->GroupId());
  }
  // Equal limits pass, two zeros among them; the ratios are not compared.
  if (obj->MinProfit()->GetAsFloat() > obj->MaxProfit()->GetAsFloat()) {
    messages.Fail(u"Hámarksframlegð verður að vera meiri en lágmarksframlegð", 3041956,
                  obj->MaxProfit());
  }
  messages.RaiseIfAny();
}

void TTableInDiscGroups::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->MinimalGaranty());
}

void TTableInDiscGroups::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlySpaces(Obj()->GroupId()->GetAsString())) {
    messages.Fail(u"Slá verður inn afsláttaflokk.", 3011165, Obj()->GroupId());
  }
  messages.RaiseIfAny();
}

void TTableInPriceTran::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InPriceTranObject* obj = Obj();
  AverageTotals({obj->Price(), obj->Vat(), obj->VatRation(), obj->PriceWithVat(), obj->Margin(),
                 obj->MarginRatio(), obj->Profit(), obj->ProfitRatio(), obj->CostPrice(),
                 obj->Exchange(), obj->NOTUSED_ForeignPrice(), obj->PurchasePrice(),
                 obj->PurchaseDiscountRation(), obj->TransferCost(), obj->Purchasefactor()});
  TvqDefaultDatabase* company = CompanyOf(*this);
  // The averages above need no company, but the decimals are set through it, so without one the
  // fields keep the decimals they had.
  if (company == nullptr) return;
  company->SetCostPriceDecimals(obj->CostPrice(), false);
  company->SetUnitPriceDecimals(obj->Price(), false);
  company->SetPercentDecimals(obj->ProfitRatio());
  company->SetPercentDecimals(obj->MarginRatio());
  company->SetExchangeDecimals(obj->Exchange());
  company->SetPurchaseDecimals(obj->PurchasePrice());
  company->SetAmountDecimals(obj->PriceWithVat(), true);
}

}  // namespace brennic
