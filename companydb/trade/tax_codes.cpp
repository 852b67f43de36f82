// The VAT code of a ledger account, and whether two VAT codes are of one type or may stand
// together.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"

namespace brennic {
namespace {

// What CompatibleTaxCodes compares of a code's row.
struct TaxCodeTerms {
  int32_t type;
  double percent;
  String account;
  bool inUse, onVatReport, mixedBusiness, reconciled;
  String retailClass;        // the 3-character class code of one retail system
  int32_t retailClassNumber; // the integer class code of the other
  String reverseAccount;
  double shareOfVat;
};

// The struct holds copies, so the values outlast the move of the shared code table to another
// code.
TaxCodeTerms TermsOf(const TvqTable& codes) {
  auto flag = [&](const char16_t* name) { return codes.vqFieldByName(name)->GetAsBoolean(); };
  auto number = [&](const char16_t* name) { return codes.vqFieldByName(name)->GetAsFloat(); };
  // Values go in by position and must follow the order of the struct's fields; two swapped flags
  // would still compile.
  return {codes.vqFieldByName(u"TaxType")->GetAsInteger(),
          number(u"Percent"),
          TextOf(codes, u"AccountNumber"),
          flag(u"InUse"),
          flag(u"OnRSK1009"),
          flag(u"UseWhenMixedBusiness"),
          flag(u"Reconciliate"),
          TextOf(codes, u"OrvantTaxCode"),
          codes.vqFieldByName(u"SelkinTaxCode")->GetAsInteger(),
          TextOf(codes, u"ReverseAccountNumber"),
          number(u"PercentageOfVAT")};
}

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

}  // namespace

// Works through two shared tables: AccountExists puts the ledger table on the account,
// TaxCodeExists the code table on its code. The text returned is the code row's own Number, not
// the account's TaxCode.
String TvqDefaultDatabase::GetTaxCode(const String& account) {
  if (!AccountExists(account, false)) return String();
  const String code = TextOf(tables::GLAccountTable(*this), u"TaxCode");
  if (code.empty() || !TaxCodeExists(code, false)) return String();
  return TextOf(tables::GeTaxCodesTable(*this), u"Number");
}

String TvqDefaultDatabase::GetTaxCodeAccount(const String& account) {
  // GetTaxCode is called for its side effect too: a non-empty answer means the code table stands
  // on the code whose account is read next.
  if (GetTaxCode(account).empty()) return String();
  return TextOf(tables::GeTaxCodesTable(*this), u"AccountNumber");
}

// A department with SkipVAT set gives 0 whatever the account; an empty or unknown department
// leaves the decision to the account's code.
double TvqDefaultDatabase::GetTaxPercent(const String& account, uint32_t aDate,
                                         const String& dim1) {
  if (!dim1.empty() && Dim1Exists(dim1, false) &&
      tables::GEDim1Table(*this).vqFieldByName(u"SkipVAT")->GetAsBoolean()) {
    return 0;
  }
  const String code = GetTaxCode(account);
  return code.empty() ? 0 : GetVatPercent(code, aDate);
}

bool TvqDefaultDatabase::SameTaxType(const String& taxCode1, const String& taxCode2) {
  TvqTable& codes = tables::GeTaxCodesTable(*this);
  if (!GeTaxCodeExists(taxCode1)) return false;
  // Kept before the second lookup, which moves the same table off the first code.
  const int32_t type = codes.vqFieldByName(u"TaxType")->GetAsInteger();
  return GeTaxCodeExists(taxCode2) && codes.vqFieldByName(u"TaxType")->GetAsInteger() == type;
}

bool TvqDefaultDatabase::CompatibleTaxCodes(const String& taxCode1, const String& taxCode2) {
  TvqTable& codes = tables::GeTaxCodesTable(*this);
  if (!GeTaxCodeExists(taxCode1)) return false;
  const TaxCodeTerms a = TermsOf(codes);
  if (!GeTaxCodeExists(taxCode2)) return false;
  const TaxCodeTerms b = TermsOf(codes);
  if (a.type != b.type || !AmountsEqual(a.percent, b.percent)) return false;
  if (!SameText(a.account, b.account)) return false;
  if (a.inUse != b.inUse || a.onVatReport != b.onVatReport) return false;
  if (GeTaxMixedBuisness() && a.mixedBusiness != b.mixedBusiness) return false;
  if (!SameText(a.retailClass, b.retailClass) || a.retailClassNumber != b.retailClassNumber) {
    return false;
  }
  const TvqSupportedCountries country = SystemCountry();
  // Iceland's answer ends with the reconciliation flag, and reverse accounts are not compared
  // there. Elsewhere they must agree, and in Denmark the share of VAT too, so codes differing only
  // in PercentageOfVAT are compatible in Iceland but not in Denmark.
  if (country == _scIceland) return a.reconciled == b.reconciled;
  if (!SameText(a.reverseAccount, b.reverseAccount)) return false;
  return country != _scDenmark || AmountsEqual(a.shareOfVat, b.shareOfVat);
}

}  // namespace brennic
