// The VAT codes that the sales and purchase ledger codes' accounts carry: a new item's default
// ledger codes, the ledger code for a VAT percent, and the purchase account of an item from a
// vendor.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// The sales or purchase side of the ledger codes.
struct LedgerCodeSide {
  TvqTable& (*table)(TvqDefaultDatabase&);
  const char16_t* code;          // SalesLedgerCode
  const char16_t* taxedAccount;  // SalesAccountVSK
  const char16_t* freeAccount;   // SalesAccountNoVSK
  const char16_t* noCode;        // the VAT code of a zero percent without one
};

const LedgerCodeSide kSales{&tables::InSalesLedgerCodesTable, u"SalesLedgerCode",
                            u"SalesAccountVSK", u"SalesAccountNoVSK", u"U0"};
const LedgerCodeSide kPurchases{&tables::INPurchaseLedgerCodesTable, u"PurchaseLedgerCode",
                                u"PurchaseAccountVSK", u"PurchaseAccountNoVSK", u""};

// A percent passed in counts as zero within 1e-12; two percents match within 1e-16.
bool IsZeroPercent(double percent) { return percent >= -1e-12 && percent <= 1e-12; }
bool PercentsMatch(double a, double b) { return a - b >= -1e-16 && a - b <= 1e-16; }

// The account's own TaxCode, as GetTaxCode left the account table.
String AccountsTaxCode(TvqDefaultDatabase& database) {
  return TextOf(tables::GLAccountTable(database), u"TaxCode");
}

bool DefaultTaxAndLedgerCode(TvqDefaultDatabase& database, const LedgerCodeSide& side,
                             String& taxCode, String& ledgerCode) {
  taxCode.clear();
  ledgerCode.clear();
  TvqTable& codes = side.table(database);
  codes.SetIndexNumber(1);
  codes.First();
  if (codes.Eof()) return false;
  String account = TextOf(codes, side.taxedAccount);
  if (account.empty()) account = TextOf(codes, side.freeAccount);
  if (database.GetTaxCode(account).empty()) return false;
  taxCode = AccountsTaxCode(database);
  ledgerCode = TextOf(codes, side.code);
  return true;
}

bool TaxAndLedgerCode(TvqDefaultDatabase& database, const LedgerCodeSide& side, double percent,
                      String& taxCode, String& ledgerCode) {
  taxCode.clear();
  ledgerCode.clear();
  const bool zero = IsZeroPercent(percent);
  TvqTable& codes = side.table(database);
  codes.SetIndexNumber(1);
  for (codes.First(); !codes.Eof(); codes.Next()) {
    const String code = database.GetTaxCode(TextOf(codes, zero ? side.freeAccount : side.taxedAccount));
    if (!code.empty() && PercentsMatch(database.GetVatPercent(code, 0), percent)) {
      taxCode = AccountsTaxCode(database);
    } else if (code.empty() && zero) {
      taxCode = side.noCode;
    } else {
      continue;
    }
    ledgerCode = TextOf(codes, side.code);
    return true;
  }
  return false;
}

}  // namespace

bool TvqDefaultDatabase::DefaultTaxAndSalesLedgerCode(String& salesTaxcode,
                                                      String& salesLedgerCode) {
  return DefaultTaxAndLedgerCode(*this, kSales, salesTaxcode, salesLedgerCode);
}

bool TvqDefaultDatabase::DefaultTaxAndPurchaseLedgerCode(String& purchaseTaxcode,
                                                         String& purchaseLedgerCode) {
  return DefaultTaxAndLedgerCode(*this, kPurchases, purchaseTaxcode, purchaseLedgerCode);
}

bool TvqDefaultDatabase::TaxAndSalesLedgerCode(double percent, String& salesTaxcode,
                                               String& salesLedgerCode) {
  return TaxAndLedgerCode(*this, kSales, percent, salesTaxcode, salesLedgerCode);
}

bool TvqDefaultDatabase::TaxAndPurchaseLedgerCode(double percent, String& purchaseTaxcode,
                                                  String& purchaseLedgerCode) {
  return TaxAndLedgerCode(*this, kPurchases, percent, purchaseTaxcode, purchaseLedgerCode);
}

String TvqDefaultDatabase::GetPurchaseAccount(const String& itemCode, const String& vendor,
                                              bool withTax) {
  if (!ItemCodeExists(itemCode, false) || !VendorExists(vendor, false)) return String();
  TvqTable& codes = tables::INPurchaseLedgerCodesTable(*this);
  codes.SetIndexNumber(1);
  if (!codes.Findkey({Variant::Str(TextOf(tables::InItemsTable(*this), u"PurchaseLedgerCode")),
                      Variant::Str(TextOf(tables::APVendorTable(*this), u"LedgerCode"))})) {
    return String();
  }
  return TextOf(codes, withTax ? kPurchases.taxedAccount : kPurchases.freeAccount);
}

}  // namespace brennic
