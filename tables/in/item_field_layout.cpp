// The item's field layout: look-up views, captions, value lists, what the company's settings and
// the user's rights hide, the closed price levels of the user's sales person, and decimals.
#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// Shapes the item's fields for display and entry. DoCreateFields drives it: the calculated fields
// are bound first, then passes set views, captions, starting states, company settings, the sales
// person's closed prices and decimals. The order matters, because a later pass can hide or relabel
// what an earlier one showed. Item fields are looked up by name and a missing one is skipped, so
// the same passes serve tables that lack some of them. Without a company database only the general
// views, captions and states are applied.
constexpr int32_t kUseIsbnAsPublisher = 158;  // "IN-USEISBN-AS"
constexpr int32_t kRoundingRules23 = 24852;   // "USEROUNDINGRULE23"
constexpr int32_t kUnitCodeLinksView = 9263;
constexpr int32_t kUnitsView = 9219;

struct ViewDef {
  // The list only points at its names. That holds for kViews because aggregate initialization
  // gives the backing array the lifetime of the object, here the whole program. A ViewDef filled
  // by later assignment would be left pointing at a destroyed array.
  std::initializer_list<const char16_t*> fields;
  int32_t view;
};

const ViewDef kViews[] = {
    {{u"Group"}, 9220},
    {{u"UNSPSCid"}, 12144},
    {{u"SalesTaxCode", u"PurchaseTaxCode"}, 10241},
    {{u"SalesLedgerCode"}, 9217},
    {{u"PurchaseLedgerCode"}, 9218},
    {{u"Dim1"}, 10242},
    {{u"Dim2"}, 10243},
    {{u"Dim3"}, 10244},
    {{u"SubstituteItemCode", u"AttachmentItemCode", u"AttachmentItemCode2", u"ExtraFeeItemCode"},
     9216},
    {{u"UnitCode", u"PackageCode"}, kUnitsView},
    {{u"ImportCode"}, 12069},
    {{u"OriginCountry"}, 12033},
    {{u"CurrencyCode"}, 12046},
    {{u"DiscountGroupId"}, 9239},
    {{u"PrimarySupplier"}, 8704},
    {{u"Variation"}, 9255},
    {{u"PriceRoundingRule1", u"PriceRoundingRule2", u"PriceRoundingRule3"}, 10306},
    {{u"JobLedgerCode"}, 9283},
    {{u"MainPackaging"}, 12154},
    {{u"String2Field"}, 8502},
};

// Units of one item: offered from the item's own unit-code links when the company keeps them.
const char16_t* const kItemUnitFields[] = {u"NetWeightUnitCode", u"EdiBackorderUnitCode",
                                           u"PurchaseUnitCode",  u"SaleUnitCode",
                                           u"InputPriceUnitCode", u"vqPosUnitCode"};

const char16_t* const kCostPriceFields[] = {
    u"PurchasePrice", u"CurrencyCode", u"Exchange",     u"Purchasefactor", u"CostPrice",
    u"MarginRatio1",  u"MarginRatio2", u"MarginRatio3", u"Margin1",        u"Margin2",
    u"Margin3",       u"ProfitRatio1", u"ProfitRatio2", u"ProfitRatio3"};

}  // namespace

// Takes names rather than fields so that callers can list fields only some tables have. Hiding
// lasts until ShowField is called for the field, so a pass that shows one must run after the pass
// that hides it.
void TTableINItems::HideFields(std::initializer_list<const char16_t*> names) {
  for (const char16_t* name : names) {
    if (TvqField* field = OwnField(name)) HideField(field);
  }
}

void TTableINItems::Caption(const char16_t* name, const String& caption) {
  if (TvqField* field = OwnField(name)) field->SetDisplayLabel(caption);
}

void TTableINItems::DoCreateFields() {
  TTableINItemsLookup::DoCreateFields();
  // Must come before the passes below: the starting states, the OnActivate handler of the medicine
  // text and the stock decimals all work on the pointers bound here, and a null pointer is
  // silently skipped.
  BindCalcFields();
  // All five start hidden. SetLookupViews then shows String2Field and SetCaptions shows
  // String1Field, so moving this line below those calls would hide the two again.
  HideFields({u"String1Field", u"String2Field", u"String3Field", u"String4Field", u"Double1Field"});
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  SetLookupViews(company);
  SetCaptions(company);
  SetCalcFieldStates();
  if (company != nullptr) {
    HideBySettings(*company);
    CloseSalesPersonPriceLevels(*company);
  }
  // These three cannot be switched off: the handler turns the field on again. DoOnCalcFields
  // depends on it, since it reads ItemCode and ItemClass for each record to decide which figures
  // to work out.
  for (const char16_t* name : {u"ItemCode", u"Inactive", u"ItemClass"}) {
    if (TvqField* field = OwnField(name)) {
      field->OnActivate = [this](TvqField& f) { KeepFieldActive(f); };
    }
  }
  if (fMedicineInfoText != nullptr) {
    fMedicineInfoText->OnActivate = [this](TvqField& f) { ActivateMedicineInfoSources(f); };
  }
  if (company != nullptr) SetFieldDecimals(*company);
  // These values are stored by the post, so entering one makes the record changed.
  for (TvqField* field :
       {fExtraDesc1, fExtraDesc2, fOldISBN, fOldISBNDesc, fFeePercent, fFeeDateFrom}) {
    if (field != nullptr) field->RecordModifiedOnChange = true;
  }
  // The field-change rules hear what is entered in the input fields.
  for (TvqField* field : {fBarcode, fVendor, fWarehouse, fPicture, fUnitPrice1WTaxAndHotelStayFee,
                          fUnitPrice2WTaxAndHotelStayFee, fUnitPrice3WTaxAndHotelStayFee}) {
    if (field != nullptr) field->DataChangeEvent = true;
  }
}

void TTableINItems::SetLookupViews(TvqDefaultDatabase* company) {
  for (const ViewDef& def : kViews) {
    for (const char16_t* name : def.fields) {
      if (TvqField* field = OwnField(name)) field->Viewid = def.view;
    }
  }
  // With unit-code links in use, all six unit fields offer the units linked to this item.
  // Otherwise only NetWeightUnitCode keeps that view, and HideBySettings hides it in that case;
  // the other five offer the general unit list.
  const bool unitLinks = company != nullptr && company->InItemUnitCodesVisible();
  for (const char16_t* name : kItemUnitFields) {
    TvqField* field = OwnField(name);
    if (field == nullptr) continue;
    if (unitLinks || String(name) == u"NetWeightUnitCode") {
      field->Viewid = kUnitCodeLinksView;
      // Narrows the view to the links of the item in the current row, by a range on the view's
      // index 1. Without the link the user would be offered the units of other items as well.
      field->LinkToField = Obj()->ItemCode();
      field->LinkToFieldRangeIndex = 1;
    } else {
      field->Viewid = kUnitsView;
    }
  }
  // WebCondition and UnGroup share view 10336 and differ only in SubViewid, 44 against 49, so the
  // sub-view must be set along with the view.
  if (TvqField* web = OwnField(u"WebCondition")) {
    web->Viewid = 10336;
    web->SubViewid = 44;
    web->FieldOptions = foFieldWithColorLink;
  }
  if (TvqField* group = OwnField(u"UnGroup")) {
    group->Viewid = 10336;
    group->SubViewid = 49;
  }
  if (TvqField* doctor = OwnField(u"String2Field")) {
    doctor->SetViewHidden(false);
    ShowField(doctor);
    doctor->SetDisplayLabel(u"Læknir");
  }
  // With this setting at 1 the Publisher field holds a supplier, so it gets the same view as
  // PrimarySupplier and a 12-character input limit. SetCaptions tests the same setting to rename
  // the field and hide PrimarySupplier; the two tests must stay alike.
  if (company != nullptr && company->GetGeCtrlNumber(kUseIsbnAsPublisher) == 1) {
    if (TvqField* publisher = OwnField(u"Publisher")) {
      publisher->Viewid = 8704;
      publisher->MaxInputLength = 12;
    }
  }
}

void TTableINItems::SetCaptions(TvqDefaultDatabase* company) {
  Caption(u"InputPriceUnitCode", u"Price unit");
  Caption(u"ZeroPriceForNegativeQuantity",
          FormatCatalogMessage(u"Ekkert verð fyrir neikvætt magn", {}, 3045991));
  Caption(u"vqPosBookSaleImmediately",
          FormatCatalogMessage(u"Bóka sölu strax og vöru bætt við", {}, 3045992));
  // Labels the calculated fields from their definition tables, also when there is no company
  // database, which is why it stands before the return below.
  SetCalcFieldCaptions();
  if (TvqField* doctorSale = OwnField(u"String1Field")) {
    doctorSale->SetDisplayLabel(u"Bóka sölu á lækni");
    ShowField(doctorSale);
    doctorSale->FieldOptions = foLookup;
  }
  if (company == nullptr) return;
  if (company->GetGeCtrlNumber(kUseIsbnAsPublisher) == 1) {
    Caption(u"Publisher", FormatCatalogMessage(u"Birgi", {}, 3040828));
    Caption(u"Author", FormatCatalogMessage(u"Nafn birgis", {}, 3040829));
    Caption(u"PublishDate", FormatCatalogMessage(u"Síðustu innkaup", {}, 3040830));
    HideFields({u"ISBN", u"PrimarySupplier"});
  }
  // Runs after the setting above on purpose: if both apply, this caption for PublishDate replaces
  // the one just given.
  if (company->GetCompany() == u"ruzuviva") {
    if (TvqField* date = OwnField(u"PublishDate")) {
      ShowField(date);
      date->SetDisplayLabel(u"Í leigu til");
    }
  }
  for (const char16_t* name : {u"BenefitCardValueType", u"BenefitCardCostType"}) {
    if (TvqField* field = OwnField(name)) field->SetComboKey(496);
  }
  if (TvqField* wholesaler = OwnField(u"WholeSalerType")) wholesaler->SetComboKey(1146);
  // The value list is needed in Iceland only; for other countries HideBySettings hides
  // CustomPPCode.
  if (company->SystemCountry() == _scIceland) {
    if (TvqField* packaging = OwnField(u"CustomPPCode")) packaging->SetComboKey(1120);
  }
}

void TTableINItems::HideBySettings(TvqDefaultDatabase& company) {
  if (!company.PjGJournalInCompanyVisible()) HideFields({u"JobLedgerCode"});
  // The test is not negated like its neighbours: the item's own location field goes away when the
  // company does show warehouses.
  if (company.InWarehouseVisible()) HideFields({u"ItemLocationInWarehouse"});
  if (!company.Dim1Visible()) HideFields({u"Dim1"});
  if (!company.Dim2Visible()) HideFields({u"Dim2"});
  if (!company.Dim3Visible()) HideFields({u"Dim3"});
  HidePriceLevels(company);
  if (!company.InUseBatch()) HideFields({u"UseBatchStock"});
  if (company.SystemCountry() == _scIceland) {
    HideFields({u"CustomPPWeight", u"CustomPLCode", u"CustomPLWeight"});
    Caption(u"CustomPPCode", SafeFormat(u"Umbúða meðhöndlun", {}));
    Caption(u"MainPackaging", SafeFormat(u"Megin söluumbúðir", {}));
  } else {
    HideFields({u"CustomPPCode", u"CustomPPWeight", u"CustomPLCode", u"CustomPLWeight",
                u"PrimarySupplier"});
  }
  // The two ways of stating units exclude each other: with unit-code links the plain quantity
  // fields go, without them the three fields that need a linked unit go.
  if (company.InItemUnitCodesVisible()) {
    HideFields({u"UnitQuantity", u"PurchaseUnitQuantity"});
  } else {
    HideFields({u"vqPosUnitCode", u"NetWeightUnitCode", u"EdiBackorderUnitCode"});
  }
  // Comes on top of the branch for countries other than Iceland above, which has already run for a
  // company in the USA.
  if (company.SystemCountry() == _scUSA) {
    HideFields({u"SalesTaxCode", u"PurchaseTaxCode", u"UnitPrice1WithTax", u"UnitPrice2WithTax",
                u"UnitPrice3WithTax", u"CostPriceWTax"});
  }
  if (company.UserNoCostPriceInfoRights()) {
    // HideFields takes an initializer_list, which an array does not convert to, so the names are
    // passed one at a time.
    for (const char16_t* name : kCostPriceFields) HideFields({name});
  }
}

void TTableINItems::HidePriceLevels(TvqDefaultDatabase& company) {
  // Level 1 has no visibility setting here and always stays. A hidden level 2 loses UnitPrice2,
  // MarginRatio2, Margin2, ProfitRatio2, UnitPrice2WithTax and PriceRoundingRule2. A visible level
  // 2 loses only its rounding rule, and only while the rounding setting is 0.
  for (int32_t level = 2; level <= 3; ++level) {
    const String n = IntToStr(level);
    if (company.GetPriceVisible(level)) {
      if (level == 2 && company.GetGeCtrlNumber(kRoundingRules23) == 0) {
        HideFields({u"PriceRoundingRule2"});
      }
      continue;
    }
    for (const String& name : {u"UnitPrice" + n, u"MarginRatio" + n, u"Margin" + n,
                               u"ProfitRatio" + n, u"UnitPrice" + n + u"WithTax",
                               u"PriceRoundingRule" + n}) {
      if (TvqField* field = vqFieldByName(name, true)) HideField(field);
    }
  }
}

// Set directly, not through HideField: the sales person's closing is no layout choice.
void TTableINItems::CloseSalesPersonPriceLevels(TvqDefaultDatabase& company) {
  // A user without a sales person number, or with one not found in the table, has no level closed.
  // The lookup is the company's registered one and is left standing on the sales person's row.
  const String salesPerson = company.UserSalesPersonNumber();
  if (salesPerson.empty()) return;
  auto& persons = company.RegisterLookupTable<TTableGeSalesPersonLookup>();
  persons.SetIndexNumber(1);
  if (!persons.Findkey({Variant::Str(salesPerson)})) return;
  // Unlike HidePriceLevels this covers level 1 too, and closes only the two prices of a level:
  // SPPrice2Closed hides UnitPrice2 and UnitPrice2WithTax but leaves the margins of level 2 alone.
  for (int32_t level = 1; level <= 3; ++level) {
    const String n = IntToStr(level);
    if (!persons.vqFieldByName(u"SPPrice" + n + u"Closed")->GetAsBoolean()) continue;
    for (const String& name : {u"UnitPrice" + n, u"UnitPrice" + n + u"WithTax"}) {
      if (TvqField* field = vqFieldByName(name, true)) {
        field->SetSystemState(SystemStateBit(sfsNOTVisible));
      }
    }
  }
}

void TTableINItems::SetFieldDecimals(TvqDefaultDatabase& company) {
  auto each = [this](std::initializer_list<const char16_t*> names, auto&& set) {
    for (const char16_t* name : names) {
      if (TvqField* field = OwnField(name)) set(field);
    }
  };
  each({u"CostPrice"}, [&](TvqField* f) { company.SetCostPriceDecimals(f, false); });
  each({u"UnitPrice1", u"UnitPrice2", u"UnitPrice3", u"DirectUnitPrice", u"PropositionPrice"},
       [&](TvqField* f) { company.SetUnitPriceDecimals(f, false); });
  each({u"MarginRatio1", u"MarginRatio2", u"MarginRatio3", u"ProfitRatio1", u"ProfitRatio2",
        u"ProfitRatio3"},
       [&](TvqField* f) { company.SetPercentDecimals(f); });
  each({u"Margin1", u"Margin2", u"Margin3"},
       [&](TvqField* f) { company.SetAmountDecimals(f, false); });
  each({u"UnitPrice1WithTax", u"UnitPrice2WithTax", u"UnitPrice3WithTax", u"CostPriceWTax"},
       [&](TvqField* f) { company.SetAmountDecimals(f, true); });
  each({u"PurchasePrice"}, [&](TvqField* f) { company.SetPurchaseDecimals(f); });
  each({u"Exchange", u"Purchasefactor"}, [&](TvqField* f) { company.SetExchangeDecimals(f); });
  each({u"NetWeight", u"CustomPPWeight", u"CustomPLWeight"},
       [&](TvqField* f) { company.SetNetWeightDecimals(f); });
  each({u"UnitVolume"}, [&](TvqField* f) { company.SetNumberOfPackagesDecimals(f); });
  each({u"PurchaseUnitQuantity", u"DefaultSaleQuantity"},
       [&](TvqField* f) { company.SetQuantityDecimals(f); });
  // Must stay last: it copies the decimals that DefaultSaleQuantity was given just above. Run
  // earlier, it would copy whatever the field had before.
  SetStockFieldDecimals();
}

}  // namespace brennic
