// The VAT line of a journal or payables line: the VAT code, tax group, percent and mixed-business
// share, the split of the entered amount, and the dimensions of the VAT line.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/journal_records.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/tax_code_tables.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldFloat;
using lookups::FieldInteger;
using lookups::FieldText;

constexpr int32_t kMixedBusinessRatioSource = 16658;  // "GL-TPTAXRATIOTYPE"
constexpr int32_t kRatioOfPeriod = 0;
constexpr int32_t kRatioOfDepartment = 1;
constexpr int32_t kInputVat = 0;  // TaxType
constexpr double kZeroPercent = 1e-12;

// What the split reads of the VAT code, taken while the code table stands on it.
struct VatCode {
  String number, account;
  int32_t type = 0;
  bool mixedBusiness = false;
  bool reverse = false;  // a reverse account, used outside Iceland
  double shareOfVat = 0;
};

VatCode VatCodeOf(const TvqTable& codes) {
  return {FieldText(codes, u"Number"),
          FieldText(codes, u"AccountNumber"),
          FieldInteger(codes, u"TaxType"),
          FieldBoolean(codes, u"UseWhenMixedBusiness"),
          !Trim(FieldText(codes, u"ReverseAccountNumber")).empty(),
          FieldFloat(codes, u"PercentageOfVAT")};
}

// What the VAT line is made of, once the code and the percent are settled.
struct VatLineTerms {
  String account;      // the code's VAT account
  bool reverseCharge;  // abroad with a reverse account: the VAT comes on top of the amount
  bool mixed;          // only the line's MixedBuisnessRatio of the VAT is deductible
  bool denmark;        // only the code's share of the VAT is used
};

// The VAT in the entered amount and what is left, rounded to the currency's decimals.
struct Split {
  double tax = 0, net = 0;
};

Split SplitAmount(const TTaxLineRec& org, const VatLineTerms& terms, int16_t currencyDecimals) {
  const double gross = org.InputAmount;
  const double percent = org.TaxPercent;
  const double ratio = terms.mixed ? org.MixedBuisnessRatio / 100 : 1;
  auto round = [&](double x) { return RoundToDecimals(currencyDecimals, x); };
  auto share = [&](double tax) {
    return terms.denmark && std::fabs(org.PercentageOfVATUsed - 100) >= kAmountTolerance
               ? round(tax * org.PercentageOfVATUsed / 100)
               : tax;
  };
  if (terms.reverseCharge) {
    const double tax = terms.mixed ? round(gross * percent / 100 * ratio) : round(gross * percent / 100);
    return {share(tax), gross};
  }
  const double vatInGross = gross - gross / (1 + percent / 100);
  const double tax = share(terms.mixed ? round(vatInGross * ratio) : round(vatInGross));
  return {tax, gross - tax};
}

// Department 1 of the VAT line: the institution's closing dimension in the municipal ledger,
// else the VAT account's only linked department (or its own Dim1); the account's Dim1 when it
// forces it (Dim1AllowPosting 1) on a line that has one; the line's when blank.
String VatLineDim1(TvqDefaultDatabase& db, const TvqTable& account, const TTaxLineRec& org,
                   const String& vatAccount) {
  String value = org.Dim1.Get();
  String found;
  if (db.GLSveitVisible() && db.GetDimenisionForGLSveit(org.Dim1.Get(), found)) {
    value = found;
  } else if (db.Dimension1AndGLAccountsConnected() &&
             db.OneAndOnlyOneInstanceInDimension1(vatAccount, found)) {
    value = found.empty() ? FieldText(account, u"Dim1") : found;
  }
  const String accountDim1 = FieldText(account, u"Dim1");
  if (!value.empty() && FieldInteger(account, u"Dim1AllowPosting") == 1 && !accountDim1.empty()) {
    value = accountDim1;
  }
  return Trim(value).empty() ? org.Dim1.Get() : value;
}

// Dimensions 2 and 3 of the VAT line: the VAT account's when it forces them (AllowPosting 2).
String ForcedDim(const TvqTable& account, const char16_t* dim, const char16_t* allowPosting,
                 const String& lineDim) {
  const String accountDim = FieldText(account, dim);
  return FieldInteger(account, allowPosting) == 2 && !accountDim.empty() ? accountDim : lineDim;
}

// False when the VAT account cannot be read.
bool SetVatLineDimensions(TvqDefaultDatabase& db, const TTaxLineRec& org, TTaxLineRec& vatLine,
                          const String& vatAccount) {
  const bool dim1 = db.Dim1Visible(), dim2 = db.Dim2Visible(), dim3 = db.Dim3Visible();
  if (!dim1 && !dim2 && !dim3) return true;
  if (!db.AccountExists(vatAccount, false)) return false;
  const TvqTable& account = tables::GLAccountTable(db);
  if (dim1) vatLine.Dim1.Set(VatLineDim1(db, account, org, vatAccount));
  if (dim2) vatLine.Dim2.Set(ForcedDim(account, u"Dim2", u"Dim2AllowPosting", org.Dim2.Get()));
  if (dim3) vatLine.Dim3.Set(ForcedDim(account, u"Dim3", u"Dim3AllowPosting", org.Dim3.Get()));
  return true;
}

// Items 5 to 11 of the split: the VAT line, its dimensions, the base line and, in a foreign
// currency, the one unit that rounding may leave between the gross and the two lines.
bool SplitIntoVatLine(TvqDefaultDatabase& db, TTaxLineRec& org, TTaxLineRec& vatLine,
                      const VatLineTerms& terms) {
  const auto companyDecimals = static_cast<int16_t>(db.CompanyDecimals());
  auto local = [&](double x) { return RoundToDecimals(companyDecimals, x); };
  const double gross = org.InputAmount;
  const double localGross = local(gross * org.Exchange);
  vatLine = org;
  const Split split =
      SplitAmount(org, terms, static_cast<int16_t>(db.CurrencyDecimals(org.CurrencyCode.Get())));
  vatLine.Account.Set(terms.account);
  vatLine.SubAccount.Set(terms.account);
  vatLine.JournalType = TComboBox_JournalLineType::_cbJLineGeneralLedger;
  vatLine.InputAmount = split.tax;
  vatLine.Amount = local(split.tax * org.Exchange);
  vatLine.Code = TComboBox_JournalLineCode::_cbJLineTax;
  if (!SetVatLineDimensions(db, org, vatLine, terms.account)) return false;
  org.CurAmount = split.net;
  org.Amount = local(split.net * org.Exchange);
  // A reverse-charge VAT line carries the tax in the currency too, as its Amount does; the
  // line's whole amount there would be posted twice.
  vatLine.CurAmount = terms.reverseCharge ? split.tax : gross - split.net;
  if (!terms.reverseCharge) vatLine.Amount = local(vatLine.CurAmount * org.Exchange);
  if (!db.IsLocalCurrency(org.CurrencyCode.Get())) {
    const double unit = db.CompanySmallestVisibleAmount();
    const double difference = localGross - (org.Amount + vatLine.Amount);
    if (std::fabs(local(std::fabs(difference)) - unit) < unit / 2) {
      org.Amount += difference;
      org.CurAmount = org.Amount / org.Exchange;
      vatLine.CurAmount = gross - org.CurAmount;
    }
  }
  org.Code = TComboBox_JournalLineCode::_cbJLineBaseTax;
  return true;
}

}  // namespace

bool TvqDefaultDatabase::CreateTax(TTaxLineRec& orgTaxLineRec, TTaxLineRec& extraTaxLineRec) {
  TTaxLineRec& org = orgTaxLineRec;
  org.Code = TComboBox_JournalLineCode::_cbJLineOrinary;
  if (CurrentGeCompanyObject().SkipVATIncompany()->GetAsBoolean()) return false;
  const String dim1 = org.Dim1.Get();
  if (SkipTaxInDim(dim1)) return false;
  if (!AccountExists(org.Account.Get(), false)) return false;
  const TvqSupportedCountries country = SystemCountry();
  const bool abroad = country != _scIceland;
  const String accountCode = FieldText(tables::GLAccountTable(*this), u"TaxCode");
  if (!GeTaxCodeExists(abroad ? org.TaxCode.Get() : accountCode)) return false;
  TvqTable& codes = tables::GeTaxCodesTable(*this);
  const VatCode code = VatCodeOf(codes);
  if (code.type == kInputVat && Dim1Exists(dim1, false) &&
      FieldBoolean(tables::GEDim1Table(*this), u"SkipIncomeVAT")) {
    return false;
  }
  org.TaxCode.Set(abroad ? code.number : accountCode);
  const double percent =
      ReturnVatPercent(*dynamic_cast<TTableGETaxCodes&>(codes).Obj(), org.JournalDate);

  const bool mixed = GeTaxMixedBuisness() && code.mixedBusiness;
  if (mixed) {
    const int32_t source = Dim1Visible() ? GetGeCtrlNumber(kMixedBusinessRatioSource) : 0;
    if (source == kRatioOfPeriod || source == kRatioOfDepartment) {
      const bool inPeriod = AccountPeriodIdForDate(static_cast<uint32_t>(org.JournalDate)) != 0;
      if (source == kRatioOfPeriod && !inPeriod) return false;
      TvqTable& periods = tables::GeAccountPeriodTable(*this);
      if (source == kRatioOfPeriod) {
        org.MixedBuisnessRatio = FieldFloat(periods, u"MixedBuisnessTaxRatio");
      } else {
        TvqTable& ratios = tables::GeDim1RatioTable(*this);
        const String period = inPeriod ? FieldText(periods, u"PeriodId") : String();
        org.MixedBuisnessRatio =
            lookups::FindExact(ratios, 1, {Variant::Str(dim1), Variant::Str(period)})
                ? FieldFloat(ratios, u"MixedBuisnessTaxRatio")
                : 0;
      }
    }
  }
  if (abroad) org.PercentageOfVATUsed = code.shareOfVat;
  org.TaxGroup = code.type == kInputVat ? TComboBox_TaxGroup::_cbInTaxGroup
                                        : TComboBox_TaxGroup::_cbOutTaxGroup;
  org.TaxPercent = percent;
  if (!AccountExists(code.account, false) || std::fabs(percent) <= kZeroPercent) return false;
  const VatLineTerms terms{code.account, abroad && code.reverse, mixed, country == _scDenmark};
  return SplitIntoVatLine(*this, org, extraTaxLineRec, terms);
}

}  // namespace brennic
