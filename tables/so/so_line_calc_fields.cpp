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
#include "tables/so/so_line_calc_field_list.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// Serves both as the shown LineTextPageId and as the page in the key RefreshMemoText reads the
// text by, so the two agree.
constexpr int32_t kLineTextPage = 101;

// A field without a label of its own starts with an empty one; for the input fields
// SetInputAndDisplayFields fills it from the linked field.
String LabelOf(const so::CalcField& field) {
  if (field.label == nullptr) return String();
  return FormatCatalogMessage(field.label, {}, field.labelId);
}

// The fields the line works out from its own record, in the order of kOwnValues.
enum OwnValue {
  kPriceUnit, kLineTextPageId, kCostAmount, kCostPerPackage, kINUnitPriceWithDiscount, kSumPrice,
  kCalcNetCurAmountWithTax, kCalcBruttoCurAmountWithTax, kCalcBruttoCurAmount, kCostPerPriceUnit,
  kCalcAlcoholUnitPrice, kCalcAlcoholTotalAmount, kOwnValueCount
};
// Must follow the order of OwnValue, because BindCalcFields fills fOwnValues from this list and
// DoOnCalcFields indexes it by the enumerators.
constexpr const char16_t* kOwnValues[] = {
    u"PriceUnit",     u"LineTextPageId",          u"CostAmount",
    u"CostPerPackage", u"INUnitPriceWithDiscount", u"SumPrice",
    u"CalcNetCurAmountWithTax", u"CalcBruttoCurAmountWithTax", u"CalcBruttoCurAmount",
    u"CostPerPriceUnit", u"CalcAlcoholUnitPrice", u"CalcAlcoholTotalAmount"};
// Checks only the count. Two names swapped would still compile and put each value in the other's
// field.
static_assert(std::size(kOwnValues) == kOwnValueCount);

// The pairs in the order they are linked.
constexpr const char16_t* kInputFields[] = {u"InputQuantity", u"InputQuantityDelivered",
                                            u"InputUnitPrice", u"DisplayAmount"};
// Indexed in step with kInputFields and fInput, so an entry added to one needs its counterpart in
// the others.
constexpr const char16_t* kSelfLinkTexts[] = {
    u"SoLine:fInputQuantity = QuantityField", u"SoLine:fInputQuantityDelivered = QuantityDeliveredField",
    u"SoLIne:fInputUnitPrice = UnitPriceField", u"SoLine:fDisplayAmount = AmountDisplayField"};

}  // namespace

// The inherited fields come first; BindCalcFields can look the names up only after this has added
// them.
void TTableSoLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  for (const so::CalcField& field : so::kLineCalcFields) {
    AddLookupField(field.name, LabelOf(field), field.type, field.size, nullptr, false,
                   field.comboKey, 0);
  }
}

// Keeps the field pointers so that per-record code need not search by name. The position in
// fCalcFields equals the number LineCalcField gives, so the list must be filled in table order. It
// must run again whenever the fields are made anew, as the old pointers would then be stale.
void TTableSoLine::BindCalcFields() {
  fCalcFields.clear();
  for (const so::CalcField& field : so::kLineCalcFields)
    fCalcFields.push_back(vqFieldByName(field.name, true));
  fOwnValues.clear();
  for (const char16_t* name : kOwnValues) fOwnValues.push_back(vqFieldByName(name, true));
  for (size_t i = 0; i < fInput.size(); ++i) {
    fInput[i] = vqFieldByName(kInputFields[i], true);
    // Binding drops the links, so SetInputAndDisplayFields has to be called after this, not
    // before.
    fInputSource[i] = nullptr;
  }
  fInput[0]->RecordModifiedOnChange = true;
  // Values of the line's own side rows: typing one is a change of the line.
  for (const char16_t* name :
       {u"MemoText", u"CustItemCode", u"EDIOrderNumber", u"Location", u"SIAmount", u"TheriakDoctor"}) {
    if (TvqField* field = vqFieldByName(name, true)) field->RecordModifiedOnChange = true;
  }
  // Kept apart because DoLookupFields asks on each lookup whether it is active.
  fMemoText = vqFieldByName(u"MemoText", true);
}

// Links each input field to the field it mirrors; DoLookupFields then copies from the linked
// sources.
void TTableSoLine::SetInputAndDisplayFields(TvqField* quantityField, TvqField* unitPriceField,
                                            TvqField* amountDisplayField,
                                            TvqField* quantityDeliveredField) {
  // Reordered to match fInput: the delivered quantity is the last parameter but the second slot.
  TvqField* const sources[] = {quantityField, quantityDeliveredField, unitPriceField,
                               amountDisplayField};
  for (size_t i = 0; i < fInput.size(); ++i) {
    // A field linked to itself would be its own source. The throw leaves the pairs before this one
    // already linked.
    if (sources[i] == fInput[i]) throw Exception(kSelfLinkTexts[i]);
    fInputSource[i] = sources[i];
    // A null source removes the link; the input field keeps the label and decimals it had.
    if (sources[i] == nullptr) continue;
    fInput[i]->SetDisplayLabel(sources[i]->DisplayLabel());
    fInput[i]->Decimals = sources[i]->Decimals;
  }
}

// Does its reading only when at least one calculated field is active and the head is not being
// posted, which spares the lookups when nobody looks at the values.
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

// Loads the line's text by table, head, line identifier and page. A line being inserted is
// skipped, so text typed on it is not overwritten.
void TTableSoLine::RefreshMemoText() {
  if (State() == dsInsert) return;
  TvqField& identifier = *fObj->LineIdentifier();
  const int32_t lineIdentifier = identifier.GetAsInteger();
  // Zero would make a key that does not point to one line, so it is an error here; a posted table
  // is let through with it.
  if (lineIdentifier == 0 && !BoolProp(tbpIsPostedTable)) {
    RaiseDatabaseError(u"RefreshMemoText - LineIdentifier er 0", {TableName()},
                       kErrFieldValueInvalid, &identifier);
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  AssignValueNoChangeEvent(fMemoText,
                           Variant::Str(company->GetGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                                           lineIdentifier, kLineTextPage)));
  // MemoText marks the record modified when it changes, and text that was just read must not pass
  // for typed text.
  fMemoText->SetModified(false);
}


// A master that is missing or is not a sales head counts as not posting.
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
  // With no packages the division is skipped and CostPerPackage is not set.
  if (packages != 0) fOwnValues[kCostPerPackage]->SetAsFloat(costAmount / packages);
  // A discount of 25 percent on a price of 200 gives (100 - 25) / 100 * 200 = 150.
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

// Kept behind its own checks for active fields, because these values ask the company database and
// the item, while the others need only the line.
void TTableSoLine::CalculateItemUnitValues() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  const SOLineObject& line = *fObj;
  const String itemCode = line.ItemCode()->GetAsString();
  if (fOwnValues[kCostPerPriceUnit]->Active()) {
    const String priceUnit = line.INItemPriceUnitCode()->GetAsString();
    double cost = line.CostPrice()->GetAsFloat();
    // Without a price unit the line's cost price is shown unconverted.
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
  // Only the total is rounded, to whole units: a fee of 12.4 on a quantity of 3 is 37.2 and shows
  // as 37, while the unit fee keeps its decimals.
  fOwnValues[kCalcAlcoholTotalAmount]->SetAsFloat(
      RoundToDecimals(0, fee * line.Quantity()->GetAsFloat()));
}

}  // namespace brennic
