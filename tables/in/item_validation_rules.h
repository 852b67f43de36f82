// The rules of an item's validation, shared by the files that hold them (item_validation.cpp:
// number, VAT, ranges, movements, settings and attachments; item_ledger_validation.cpp: the
// ledger-code rows, fee item, unit links and codes of other tables). One object per validation.
#pragma once

#include <cstdint>

#include "foundation/locale_manager.h"
#include "tables/validation_messages.h"

namespace brennic {

class InItemObject;
class TTableINItems;
class TvqDefaultDatabase;

struct TCatalogText {
  const char16_t* text;
  int32_t id;
};

class TItemValidation {
 public:
  explicit TItemValidation(TTableINItems& items);
  void Run();

 private:
  bool FoundAnotherItem();
  TvqTable* TaxCode(const String& code);
  void NumberRules();
  void SalesVatRules();
  void SalesLedgerRows();
  void SalesAccountWithVat(const String& ledgerCode, const String& customerCode,
                           const String& account);
  void SalesAccountWithoutVat(const String& ledgerCode, const String& customerCode,
                              const String& account);
  void PurchaseRules();
  void PurchaseLedgerRows(bool withVatCode);
  void FeeItemRule();
  void UnitLinkRule();
  void CodeRules();
  void RangeRules();
  void MovementRules();
  void SettingRules();
  void AttachmentRule(TvqField* field, const TCatalogText& unknown, const TCatalogText& ownNumber);

  TTableINItems& table;
  TvqDefaultDatabase& company;
  InItemObject& item;
  TValidationMessages messages;
  TvqSupportedCountries country;
  double salesPercent = 0, purchasePercent = 0;
};

}  // namespace brennic
