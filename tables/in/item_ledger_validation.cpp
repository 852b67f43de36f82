// The item's ledger-code rows with the accounts and VAT codes behind them, its fee item, unit
// links and the codes it names in other tables. The ledger-code tables are the validation's own,
// opened for it and freed with it on every way out. In the ledger-code texts the "%s" after the
// codes are line feeds.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/in/item_validation_rules.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kLedgerCodeRows = 1;  // PERSISTENT: index 1 of both ledger-code tables
const String kItemLedgerLineFeed = u"\n";

String Text(const TvqField* field) { return field->GetAsString(); }
// A text of nothing but spaces counts as not filled: "   " loses its blanks and becomes empty,
// while " 12" still leaves "12".
bool FilledWithoutBlanks(const String& text) { return !RemoveChar(text, u' ').empty(); }
bool FilledWithoutBlanks(const TvqField* field) { return FilledWithoutBlanks(Text(field)); }
String RowText(TvqTable& rows, const char16_t* name) {
  return rows.vqFieldByName(name)->GetAsString();
}

// Walks the rows of one ledger code; the range goes with the walk.
template <class Visit>
bool ForEachLedgerRow(TvqTable& rows, const String& code, const Visit& visit) {
  // The index goes first, because the range is matched against the columns of the index in use.
  // One value bounds its first column alone, so all rows under the code are walked.
  rows.SetIndexNumber(kLedgerCodeRows);
  rows.SetRange({Variant::Str(code)});
  // The guard follows the range at once, so that both returns, and an exception from a visit, lift
  // it again.
  RestoreOnExit cancel([&rows] { rows.CancelRange(); });
  rows.First();
  if (rows.Eof()) return false;
  // The visit gets no argument: the callers' lambdas read the current row from the table they
  // captured. A return inside a lambda ends the work on that row, not the walk.
  for (; !rows.Eof(); rows.Next()) visit();
  return true;
}

}  // namespace

// Failures are collected and do not end the walk, so one item can get messages from several rows,
// each pointing at the sales ledger code field.
void TItemValidation::SalesLedgerRows() {
  TvqField* focus = item.SalesLedgerCode();
  const String code = Text(focus);
  const auto rows = company.Factory<TTableInSalesLedgerCodes>();
  const bool any = ForEachLedgerRow(*rows, code, [&] {
    const String customerCode = RowText(*rows, u"CustomerLedgerCode");
    if (customerCode.empty()) {
      messages.Fail(u"Villa í sölubókunarflokki %s%sVantar að tilgreina bókunarflokk skuldunauta.",
                    {code, kItemLedgerLineFeed}, 3006410, focus);
    } else if (!company.CustomerLedgerCodeExists(customerCode, false)) {
      messages.Fail(
          u"Villa í sölubókunarflokki %s%sInnsleginn bókunarflokkur skuldunauta er "
          u"ekki til.",
          {code, kItemLedgerLineFeed}, 3006411, focus);
    }
    // The account with VAT matters when the item has a sales VAT percentage. With salesPercent 0 a
    // row without SalesAccountVSK passes, but its SalesAccountNoVSK is still checked.
    if (IsNonZeroAmount(salesPercent)) {
      SalesAccountWithVat(code, customerCode, RowText(*rows, u"SalesAccountVSK"));
    }
    SalesAccountWithoutVat(code, customerCode, RowText(*rows, u"SalesAccountNoVSK"));
  });
  if (!any) messages.Fail(u"Bókunarflokkur sölu er ekki til.", 3006409, focus);
}

// The checks build on each other: account given, account known, its VAT code known. The first of
// these to fail ends the method; the last two checks compare VAT codes independently and can both
// report.
void TItemValidation::SalesAccountWithVat(const String& code, const String& customerCode,
                                          const String& account) {
  TvqField* focus = item.SalesLedgerCode();
  // The prefix uses the first four values: the two codes and two line feeds. The fifth fills the
  // extra "%s" of the texts that break the line once more, so a text with yet another break needs
  // another value here.
  const FormatArgs where = {code, customerCode, kItemLedgerLineFeed, kItemLedgerLineFeed,
                            kItemLedgerLineFeed};
  const String prefix =
      u"Villa í sölubókunarflokki %s sem er tengdur bókunarflokki skuldunauta %s%s%s";
  if (account.empty()) {
    messages.Fail(prefix + u"Vantar að tilgreina bókhaldslykil fyrir sölutekjur með VSK.", where,
                  3006412, focus);
    return;
  }
  if (!company.AccountExists(account, false)) {
    messages.Fail(prefix + u"Innsleginn bókhaldslykill fyrir sölutekjur með VSK er ekki til.",
                  where, 3006413, focus);
    return;
  }
  // No search is made here: the row read is the one AccountExists has just found, so no other
  // account lookup may come between.
  TvqTable& accounts = tables::GLAccountTable(company);
  const String accountTax = RowText(accounts, u"TaxCode");
  const bool vatChanges = accounts.vqFieldByName(u"GLJournalVATChanges")->GetAsBoolean();
  if (TaxCode(accountTax) == nullptr) {
    messages.Fail(prefix + u"Valinn bókhaldslykill fyrir sölutekjur með VSK verður%sað vera "
                           u"tengdur VSK flokki sem er útskattsflokkur.",
                  where, 3006414, focus);
    return;
  }
  const String itemTax = Text(item.SalesTaxCode());
  if (!company.CompatibleTaxCodes(accountTax, itemTax)) {
    messages.Fail(u"Misræmi er í VSK flokki sölu og VSK flokki sölutekna bókunarflokks.", 3006415,
                  focus);
  }
  // Outside Iceland the account's VAT code must equal the item's unless the account allows VAT
  // changes. With code A on the account and B on the item, this fails when vatChanges is false and
  // passes when it is true.
  if (country != _scIceland && CompareTextIcelandic(accountTax, itemTax) != 0 && !vatChanges) {
    messages.Fail(prefix + u"Valinn bókhaldslykill fyrir sölutekjur með VSK leyfir ekki "
                           u"breytingar á%sVSK flokki og VSK flokkur vöru er annar en VSK "
                           u"flokkur bókhaldslykils.",
                  where, 3015241, focus);
  }
}

// Runs for each ledger row whatever the item's VAT percentage, so this account is required even
// where the one with VAT is checked too.
void TItemValidation::SalesAccountWithoutVat(const String& code, const String& customerCode,
                                             const String& account) {
  TvqField* focus = item.SalesLedgerCode();
  const FormatArgs where = {code,
                            customerCode,
                            kItemLedgerLineFeed,
                            kItemLedgerLineFeed,
                            kItemLedgerLineFeed,
                            kItemLedgerLineFeed};
  const String prefix =
      u"Villa í sölubókunarflokki %s sem er tengdur bókunarflokki skuldunauta %s%s%s";
  if (!FilledWithoutBlanks(account)) {
    messages.Fail(prefix + u"Vantar að tilgreina bókhaldslykil fyrir sölutekjur án VSK.", where,
                  3006416, focus);
    return;
  }
  if (!company.AccountExists(account, false)) {
    messages.Fail(prefix + u"Innsleginn bókhaldslykill fyrir sölutekjur án VSK er ekki til.",
                  where, 3006417, focus);
    return;
  }
  const String accountTax = RowText(tables::GLAccountTable(company), u"TaxCode");
  if (accountTax.empty()) return;  // an account without a VAT code is accepted
  TvqTable* tax = TaxCode(accountTax);
  // TaxType 1 is the output side. Type 1 at 0 percent passes; type 1 at 24 percent and type 0 at 0
  // percent both give 3006419. The null test must come first, as the next condition reads from the
  // row.
  if (tax == nullptr) {
    messages.Fail(prefix + u"Valinn bókhaldslykill fyrir sölutekjur án VSK er%stengdur VSK "
                           u"flokki sem er ekki til.",
                  where, 3006418, focus);
  } else if (tax->vqFieldByName(u"TaxType")->GetAsInteger() != 1 ||
             !IsZeroAmount(tax->vqFieldByName(u"Percent")->GetAsFloat())) {
    messages.Fail(prefix + u"Valinn bókhaldslykill fyrir sölutekjur án VSK verður annað hvort%s"
                           u"að vera tengdur VSK flokki sem er útskattsflokkur (og með 0%% VSK%s"
                           u"prósentu) eða tengjast ekki neinum VSK flokki.",
                  where, 3006419, focus);
  }
}

// The purchase VAT code and ledger code are judged together. A VAT code alone fails; having
// neither fails for a stock item and passes for other classes; a ledger code leads on to its rows
// either way.
void TItemValidation::PurchaseRules() {
  TvqField* focus = item.PurchaseTaxCode();
  const bool withVatCode = FilledWithoutBlanks(focus);
  if (withVatCode) {
    TvqTable* tax = TaxCode(Text(focus));
    if (tax == nullptr) {
      messages.Fail(u"VSK flokkur innkaupa er ekki til.", 3006420, focus);
    } else {
      // Stored before the type is checked, so a code of the wrong type still leaves its percentage
      // here. With no code or an unknown one, purchasePercent keeps the value it had.
      purchasePercent = tax->vqFieldByName(u"Percent")->GetAsFloat();
      if (tax->vqFieldByName(u"TaxType")->GetAsInteger() != 0) {
        messages.Fail(u"VSK flokkur innkaupa verður að vera innskattsflokkur.", 3006421, focus);
      }
    }
  }
  const bool withLedgerCode = FilledWithoutBlanks(item.PurchaseLedgerCode());
  if (withVatCode && !withLedgerCode) {
    messages.Fail(u"Vantar að tilgreina bókunarflokk innkaupa.", 3006423, focus);
  }
  if (!withVatCode && !withLedgerCode &&
      item.ItemClass()->GetAsInteger() == inventory::kStockItem) {
    messages.Fail(u"Þegar tegund vöru er lagervara verður að tilgreina bókunarflokk innkaupa.",
                  3006431, focus);
  }
  // An unknown VAT code still counts as given: it gets 3006420 above, and the rows are then
  // checked for the accounts with VAT.
  if (withLedgerCode) PurchaseLedgerRows(withVatCode);
}

// With a purchase VAT code the accounts with VAT are checked, without one those without VAT.
void TItemValidation::PurchaseLedgerRows(bool withVatCode) {
  TvqField* focus = item.PurchaseTaxCode();
  const String code = Text(item.PurchaseLedgerCode());
  const bool iceland = country == _scIceland;
  const String prefix =
      u"Villa í innkaupabókunarflokki %s sem er tengdur bókunarflokki lánardrottna %s%s%s";
  const auto rows = company.Factory<TTableINPurchaseLedgerCodes>();
  const bool any = ForEachLedgerRow(*rows, code, [&] {
    const String vendorCode = RowText(*rows, u"VendorLedgerCode");
    if (vendorCode.empty()) {
      // The same fault has two numbers, the one without a VAT code being eight higher: 3006425
      // becomes 3006433 here, and 3006424 becomes 3006432 when there are no rows.
      messages.Fail(
          u"Villa í innkaupabókunarflokki %s%sVantar að tilgreina bókunarflokk "
          u"lánardrottna.",
          {code, kItemLedgerLineFeed}, withVatCode ? 3006425 : 3006433, focus);
    } else if (!company.VendorLedgerCodeExists(vendorCode, false)) {
      messages.Fail(
          u"Villa í innkaupabókunarflokki %s%sInnsleginn bókunarflokkur lánardrottna "
          u"er ekki til.",
          {code, kItemLedgerLineFeed}, withVatCode ? 3006426 : 3006434, focus);
    }
    const FormatArgs where = {code, vendorCode, kItemLedgerLineFeed, kItemLedgerLineFeed,
                              kItemLedgerLineFeed};
    const String account = RowText(*rows, withVatCode ? u"PurchaseAccountVSK"
                                                      : u"PurchaseAccountNoVSK");
    const char16_t* kind = withVatCode ? u"með" : u"án";
    // Only Iceland demands an account. Elsewhere a blank one is accepted, and the return is needed
    // there as well, or the blank would go on to the existence check.
    if (!FilledWithoutBlanks(account)) {
      if (iceland) {
        messages.Fail(prefix + u"Vantar að tilgreina bókhaldslykil fyrir innkaup " + kind +
                          u" VSK.",
                      where, withVatCode ? 3006427 : 3006435, focus);
      }
      return;
    }
    if (!company.AccountExists(account, false)) {
      messages.Fail(prefix + u"Innsleginn bókhaldslykill fyrir innkaup " + kind +
                        u" VSK er ekki til.",
                    where, withVatCode ? 3006428 : 3006436, focus);
      return;
    }
    const String accountTax = RowText(tables::GLAccountTable(company), u"TaxCode");
    // Without a purchase VAT code the account may not have one either, in any country, not even
    // one of 0 percent as the sales side allows. With one, the account's code is checked for
    // Iceland alone.
    if (!withVatCode) {
      if (!accountTax.empty()) {
        messages.Fail(prefix + u"Valinn bókhaldslykill fyrir innkaup án VSK er tengdur VSK "
                               u"flokki.",
                      where, 3006437, focus);
      }
    } else if (iceland && TaxCode(accountTax) == nullptr) {
      messages.Fail(prefix + u"Valinn bókhaldslykill fyrir innkaup með VSK verður%sað vera "
                             u"tengdur VSK flokki sem er innskattsflokkur.",
                    where, 3006429, focus);
    } else if (iceland && CompareTextIcelandic(accountTax, Text(item.PurchaseTaxCode())) != 0) {
      messages.Fail(u"Misræmi er í VSK flokki innkaupa og VSK flokki innkaupa bókunarflokks.",
                    3006430, focus);
    }
  });
  if (!any) {
    messages.Fail(u"Bókunarflokkur innkaupa er ekki til.", withVatCode ? 3006424 : 3006432,
                  focus);
  }
}

// An empty code means no fee item and passes. Only a known code is compared with the item's own,
// by Icelandic collation rather than character by character.
void TItemValidation::FeeItemRule() {
  TvqField* field = item.ExtraFeeItemCode();
  const String feeItem = Text(field);
  if (feeItem.empty()) return;
  const FormatArgs shown = {field->DisplayLabel(), field->GetText(true)};
  if (!company.ItemCodeExists(feeItem, false)) {
    messages.Fail(u"%s \"%s\" er ekki til!", shown, 3030263, field);
  } else if (CompareTextIcelandic(feeItem, Text(item.ItemCode())) == 0) {
    messages.Fail(u"%s \"%s\" má ekki vera það sama og vörunúmerið!", shown, 3030264, field);
  }
}

// Only the first unit without a link is named.
void TItemValidation::UnitLinkRule() {
  if (!company.InItemUnitCodesVisible()) return;
  const String itemCode = Text(item.ItemCode());
  // The order of this list decides which unit is named: if both SaleUnitCode and
  // InputPriceUnitCode lack a link, the message is about SaleUnitCode.
  for (TvqField* unit : {item.PurchaseUnitCode(), item.SaleUnitCode(), item.EdiBackorderUnitCode(),
                         item.InputPriceUnitCode(), item.vqPosUnitCode()}) {
    if (Text(unit).empty() || company.InItemUnitCodeLinkExists(itemCode, Text(unit), false)) {
      continue;
    }
    messages.Fail(u"Ekki er til tenging við eininguna %s fyrir %s",
                  {Text(unit), unit->DisplayLabel()}, 3030595, unit);
    return;
  }
}

void TItemValidation::CodeRules() {
  using Exists = bool (TvqDefaultDatabase::*)(const String&, bool);
  // Each row pairs a field with the member function that looks up its code and the message for a
  // miss. Unlike the unit links, every failing row is reported.
  const struct {
    TvqField* field;
    bool inUse;
    Exists exists;
    const char16_t* text;
    int32_t id;
  } rules[] = {
      {item.OriginCountry(), true, &TvqDefaultDatabase::CountryExists, u"Upprunaland er ekki til.",
       3006439},
      {item.ImportCode(), true, &TvqDefaultDatabase::CustomItemExists,
       u"Tollskrárnúmer er ekki til.", 3006440},
      {item.Dim1(), company.Dim1Visible(), &TvqDefaultDatabase::Dim1Exists, u"Deild er ekki til.",
       3006441},
      {item.Dim2(), company.Dim2Visible(), &TvqDefaultDatabase::Dim2Exists,
       u"Verkefni er ekki til.", 3006442},
      {item.Dim3(), company.Dim3Visible(), &TvqDefaultDatabase::Dim3Exists,
       u"Viðfangsefni er ekki til.", 3006443},
  };
  for (const auto& rule : rules) {
    // The lookup comes last: a dimension that is not visible is skipped even if it holds an
    // unknown code, and a blank field means no code.
    if (rule.inUse && FilledWithoutBlanks(rule.field) &&
        !(company.*rule.exists)(Text(rule.field), false)) {
      messages.Fail(rule.text, rule.id, rule.field);
    }
  }
}

}  // namespace brennic
