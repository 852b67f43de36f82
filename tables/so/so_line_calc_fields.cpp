// The sales line's calculated fields and the values it works out from its own record.
#include <cmath>
#include <iterator>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kFloatSize = 8, kIntegerSize = 4, kBooleanSize = 1;
constexpr int32_t kNoLabel = -1, kNoMessageId = 0;
constexpr int32_t kLineTextPage = 101;

// PERSISTENT order: the fields are added in this order after the inherited ones.
struct CalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;  // nullptr: the linked field's label
  int32_t labelId;
  int32_t comboKey;
};
constexpr CalcField kCalcFields[] = {
    {u"MemoText", ftString, 2001, u"Texti með línu", 3031296, 0},
    {u"InputQuantity", ftFloat, kFloatSize, nullptr, kNoLabel, 0},
    {u"InputQuantityDelivered", ftFloat, kFloatSize, nullptr, kNoLabel, 0},
    {u"InputUnitPrice", ftFloat, kFloatSize, nullptr, kNoLabel, 0},
    {u"DisplayAmount", ftFloat, kFloatSize, nullptr, kNoLabel, 0},
    {u"CustItemCode", ftString, 21, u"Vörunr. skuldunautar", 3031335, 0},
    {u"EDIOrderNumber", ftString, 21, u"EDI pöntun", 119677, 0},
    {u"UNDOrderNumber", ftInteger, kIntegerSize, u"UND númer", 3041449, 0},
    {u"TheriakDoctor", ftString, 6, u"Læknir", 3049086, 0},
    {u"LineTextPageId", ftInteger, kIntegerSize, nullptr, kNoLabel, 0},
    {u"CalcNetCurAmountWithTax", ftFloat, kFloatSize, u"Samtals erl. m/VSK", 3031404, 0},
    {u"CalcBruttoCurAmount", ftFloat, kFloatSize, u"Brúttó erl.", 3031405, 0},
    {u"CalcBruttoCurAmountWithTax", ftFloat, kFloatSize, u"Brúttó erl m/VSK", 3031406, 0},
    {u"BarcodeNewest", ftString, 21, u"Strikamerki nýjasta", 3041245, 0},
    {u"HeadOrigin", ftInteger, kIntegerSize, u"Uppruni sölureiknings", 3052137, 74},
    {u"HeadReference", ftString, 12, u"Tilvísun úr haus", 3025272, 0},
    {u"HeadTotalAmount", ftFloat, kFloatSize, u"Samtals úr haus", 3054672, 0},
    {u"CustomerAddress1", ftString, 30, u"Heimili skuldunautar", 3042531, 0},
    {u"CustomerGroup", ftString, 7, u"Skuldunautaflokkur", 3048031, 0},
    {u"HeadTypeOfSalesOrder", ftInteger, kIntegerSize, u"Tegund sölu", 3037463, 0},
    {u"HeadZipCode", ftString, 11, u"Póstnúmer", 3037464, 0},
    {u"HeadCountryCode", ftString, 3, u"Land", 3047790, 0},
    {u"HeadARGroup", ftString, 7, u"Skuldun.fl reikn.", 3050275, 0},
    {u"SumPrice", ftFloat, kFloatSize, u"Samtals einingarverð", 3023026, 0},
    {u"HeadInvoiceNumber", ftInteger, kIntegerSize, u"Númer", 3025273, 0},
    {u"ColumCMPercent", ftFloat, kFloatSize, u"Hlutfall CM", 3025401, 0},
    {u"InventOnHand", ftFloat, kFloatSize, u"Á lager", 3026534, 0},
    {u"Goodsmarking", ftString, 31, u"Vörumerking", 3030527, 0},
    {u"CostAmount", ftFloat, kFloatSize, u"Kostnaðarupphæð", 3031175, 0},
    {u"CostPerPackage", ftFloat, kFloatSize, u"Kostnaður á einingu", 3031176, 0},
    {u"INUnitPriceWithDiscount", ftFloat, kFloatSize, u"Einingarverð með afslætti", 3031407, 0},
    {u"PriceUnit", ftString, 7, u"PriceUnit", kNoMessageId, 0},
    {u"CostPerPriceUnit", ftFloat, kFloatSize, u"Costprice per PriceUnit", kNoMessageId, 0},
    {u"INWHLocationCode", ftString, 41, u"Staðsetning skuldunauts", 3033655, 0},
    {u"Location", ftString, 41, u"Staðsetning", 3033943, 0},
    {u"AliasItemCode", ftString, 21, u"Leitarnúmer", 3036525, 0},
    {u"SubstituteItemCode", ftString, 21, u"Varanúmer", 3044103, 0},
    {u"ItemClass", ftInteger, kIntegerSize, u"Tegund vöru", 3046169, 0},
    {u"ItemUnitQuantity", ftFloat, kFloatSize, u"Einingarmagn vöru", 3050920, 0},
    {u"ItemUnitQuantityTotal", ftFloat, kFloatSize, u"Einingarmagn * magn", 3050942, 0},
    {u"CustomerTag", ftString, 21, u"Merking", 3037221, 0},
    {u"CalcAlcoholUnitPrice", ftFloat, kFloatSize, u"Áfengisgjald ein.", 3044566, 0},
    {u"CalcAlcoholTotalAmount", ftFloat, kFloatSize, u"Áfengisgjald samt.", 3044567, 0},
    {u"ProjectNumber", ftString, 13, u"Verknúmer", 3050527, 0},
    {u"RecurringOrderGroup", ftString, 11, u"Áskriftarflokkur", 3051682, 0},
    {u"SalesAccountLedger", ftString, 8, u"Bókunarlykill", 3051873, 0},
    {u"SalesAccountLedgerDescription", ftString, 40, u"Bókunarlykill lýsing", 3051874, 0},
    {u"CustomerMobile", ftString, 21, u"Farsími", 3050385, 0},
    {u"CustomerEMail", ftString, 101, u"Netfang", 3050476, 0},
    {u"IsInvoicePaid", ftBoolean, kBooleanSize, u"Reikn. greiddur", 3045388, 0},
    {u"CustomerName", ftString, 30, u"Heiti skuldunautar", 3054938, 0},
    {u"PurchaseOrderNumber", ftInteger, kIntegerSize, u"Innkauppöntun", 3054939, 0},
    {u"HeadText1", ftString, 2001, u"Skýringartexti 1 úr haus", kNoMessageId, 0},
    {u"HeadText2", ftString, 2001, u"Skýringartexti 2 úr haus", kNoMessageId, 0},
    {u"SIAmount", ftFloat, kFloatSize, u"Hluti SÍ", 3052277, 0},
};

String LabelOf(const CalcField& field) {
  if (field.label == nullptr) return String();
  return FormatCatalogMessage(field.label, {}, field.labelId);
}

// The fields the line works out from its own record, in the order of kOwnValues.
enum OwnValue {
  kPriceUnit, kLineTextPageId, kCostAmount, kCostPerPackage, kINUnitPriceWithDiscount, kSumPrice,
  kCalcNetCurAmountWithTax, kCalcBruttoCurAmountWithTax, kCalcBruttoCurAmount, kCostPerPriceUnit,
  kCalcAlcoholUnitPrice, kCalcAlcoholTotalAmount, kOwnValueCount
};
constexpr const char16_t* kOwnValues[] = {
    u"PriceUnit",     u"LineTextPageId",          u"CostAmount",
    u"CostPerPackage", u"INUnitPriceWithDiscount", u"SumPrice",
    u"CalcNetCurAmountWithTax", u"CalcBruttoCurAmountWithTax", u"CalcBruttoCurAmount",
    u"CostPerPriceUnit", u"CalcAlcoholUnitPrice", u"CalcAlcoholTotalAmount"};
static_assert(std::size(kOwnValues) == kOwnValueCount);

// The pairs in the order they are linked.
constexpr const char16_t* kInputFields[] = {u"InputQuantity", u"InputQuantityDelivered",
                                            u"InputUnitPrice", u"DisplayAmount"};
constexpr const char16_t* kSelfLinkTexts[] = {
    u"SoLine:fInputQuantity = QuantityField", u"SoLine:fInputQuantityDelivered = QuantityDeliveredField",
    u"SoLIne:fInputUnitPrice = UnitPriceField", u"SoLine:fDisplayAmount = AmountDisplayField"};

}  // namespace

void TTableSoLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  for (const CalcField& field : kCalcFields) {
    AddLookupField(field.name, LabelOf(field), field.type, field.size, nullptr, false,
                   field.comboKey, 0);
  }
}

void TTableSoLine::BindCalcFields() {
  fCalcFields.clear();
  for (const CalcField& field : kCalcFields) fCalcFields.push_back(vqFieldByName(field.name, true));
  fOwnValues.clear();
  for (const char16_t* name : kOwnValues) fOwnValues.push_back(vqFieldByName(name, true));
  for (size_t i = 0; i < fInput.size(); ++i) {
    fInput[i] = vqFieldByName(kInputFields[i], true);
    fInputSource[i] = nullptr;
  }
  fInput[0]->RecordModifiedOnChange = true;
  // Values of the line's own side rows: typing one is a change of the line.
  for (const char16_t* name :
       {u"MemoText", u"CustItemCode", u"EDIOrderNumber", u"Location", u"SIAmount", u"TheriakDoctor"}) {
    if (TvqField* field = vqFieldByName(name, true)) field->RecordModifiedOnChange = true;
  }
  fMemoText = vqFieldByName(u"MemoText", true);
}

void TTableSoLine::SetInputAndDisplayFields(TvqField* quantityField, TvqField* unitPriceField,
                                            TvqField* amountDisplayField,
                                            TvqField* quantityDeliveredField) {
  TvqField* const sources[] = {quantityField, quantityDeliveredField, unitPriceField,
                               amountDisplayField};
  for (size_t i = 0; i < fInput.size(); ++i) {
    if (sources[i] == fInput[i]) throw Exception(kSelfLinkTexts[i]);
    fInputSource[i] = sources[i];
    if (sources[i] == nullptr) continue;
    fInput[i]->SetDisplayLabel(sources[i]->DisplayLabel());
    fInput[i]->Decimals = sources[i]->Decimals;
  }
}

void TTableSoLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  bool anyActive = false;
  for (const TvqField* field : fCalcFields) anyActive = anyActive || field->Active();
  if (!anyActive || HeadInPosting()) return;
  ReadExtendedRow();
  for (TvqField* source : fInputSource) {
    if (source != nullptr) CopyToInputFields(*source);
  }
  if (fMemoText->Active()) RefreshMemoText();
  ReadSalesLedger();
  if (!NoCalc) ReadHeadAndCustomerFields();
}

void TTableSoLine::RefreshMemoText() {
  if (State() == dsInsert) return;
  TvqField& identifier = *fObj->LineIdentifier();
  const int32_t lineIdentifier = identifier.GetAsInteger();
  if (lineIdentifier == 0 && !BoolProp(tbpIsPostedTable)) {
    RaiseDatabaseError(u"RefreshMemoText - LineIdentifier er 0", {TableName()},
                       kErrFieldValueInvalid, &identifier);
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  AssignValueNoChangeEvent(fMemoText,
                           Variant::Str(company->GetGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                                           lineIdentifier, kLineTextPage)));
  fMemoText->SetModified(false);
}


bool TTableSoLine::HeadInPosting() const {
  const auto* head = dynamic_cast<const TTableSoHead*>(MasterTable());
  return head != nullptr && head->InPosting;
}

void TTableSoLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  bool anyActive = false;
  for (const TvqField* field : fOwnValues) anyActive = anyActive || field->Active();
  // A walk over lines with no view asks no head.
  if (!anyActive || HeadInPosting()) return;
  const SOLineObject& line = *fObj;
  auto value = [](const TvqField* field) { return field->GetAsFloat(); };
  fOwnValues[kPriceUnit]->SetAsString(line.INItemPriceUnitCode()->GetAsString());
  fOwnValues[kLineTextPageId]->SetAsInteger(kLineTextPage);
  const double costAmount = value(line.CostPrice()) * value(line.Quantity());
  fOwnValues[kCostAmount]->SetAsFloat(costAmount);
  const double packages = value(line.NumberOfPackages());
  if (packages != 0) fOwnValues[kCostPerPackage]->SetAsFloat(costAmount / packages);
  fOwnValues[kINUnitPriceWithDiscount]->SetAsFloat((100 - value(line.DiscountPercent())) / 100 *
                                                   value(line.INItemUNCUnitPrice()));
  fOwnValues[kSumPrice]->SetAsFloat(value(line.UnitPrice()) * value(line.Quantity()));
  fOwnValues[kCalcNetCurAmountWithTax]->SetAsFloat(value(line.NetCurAmount()) +
                                                    value(line.CurTaxAmount()));
  fOwnValues[kCalcBruttoCurAmountWithTax]->SetAsFloat(value(line.UnitPriceForeignWithTax()) *
                                                       value(line.Quantity()));
  fOwnValues[kCalcBruttoCurAmount]->SetAsFloat(value(line.UnitPriceForeign()) *
                                                value(line.Quantity()));
  CalculateItemUnitValues();
}

void TTableSoLine::CalculateItemUnitValues() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  const SOLineObject& line = *fObj;
  const String itemCode = line.ItemCode()->GetAsString();
  if (fOwnValues[kCostPerPriceUnit]->Active()) {
    const String priceUnit = line.INItemPriceUnitCode()->GetAsString();
    double cost = line.CostPrice()->GetAsFloat();
    if (!priceUnit.empty()) {
      cost *= company->GetInItemUnitCodeUnitPriceRatio(itemCode, priceUnit) *
              company->GetInItemUnitCodeQuantity(itemCode, line.INItemUnitCode()->GetAsString(),
                                                 priceUnit, 1);
    }
    fOwnValues[kCostPerPriceUnit]->SetAsFloat(cost);
  }
  const bool feeShown =
      fOwnValues[kCalcAlcoholUnitPrice]->Active() || fOwnValues[kCalcAlcoholTotalAmount]->Active();
  if (!feeShown || !company->InItemAcloholFeeVisible()) return;
  const String importCode = Initemsobj().ImportCode()->GetAsString();
  const double fee = company->InExtraFeeAmount(itemCode, importCode, 0);
  fOwnValues[kCalcAlcoholUnitPrice]->SetAsFloat(fee);
  fOwnValues[kCalcAlcoholTotalAmount]->SetAsFloat(
      RoundToDecimals(0, fee * line.Quantity()->GetAsFloat()));
}

}  // namespace brennic
