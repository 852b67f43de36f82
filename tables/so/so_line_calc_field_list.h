// The sales line's own calculated fields, in the order the line adds them after the inherited
// ones, and their numbers in that order: the line keeps each field as its name finds it once its
// fields are made, and its shown values read them by number for every record instead of
// searching their names again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/dataset/field_types.h"

namespace brennic::so {

inline constexpr int32_t kFloatSize = 8, kIntegerSize = 4, kBooleanSize = 1;
inline constexpr int32_t kNoLabel = -1, kNoMessageId = 0;

struct CalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;  // nullptr: the linked field's label
  int32_t labelId;
  int32_t comboKey;
};
// PERSISTENT order: the fields are added in this order after the inherited ones.
inline constexpr CalcField kLineCalcFields[] = {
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

// A field of kLineCalcFields by its number there, told from its name as the program is compiled:
// a name that is not one of them does not compile.
class LineCalcField {
 public:
  // Not explicit on purpose: a field is named as a name, Shown(u"CustomerName").
  consteval LineCalcField(const char16_t* name) : fNumber(NumberOf(name)) {}
  size_t Number() const { return fNumber; }
  const char16_t* Name() const { return kLineCalcFields[fNumber].name; }

 private:
  static consteval size_t NumberOf(std::u16string_view name) {
    for (size_t i = 0; i < std::size(kLineCalcFields); ++i) {
      if (name == kLineCalcFields[i].name) return i;
    }
    throw "not a calculated field of the sales line";
  }
  size_t fNumber;
};

}  // namespace brennic::so
