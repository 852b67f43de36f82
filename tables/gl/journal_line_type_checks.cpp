// The checks of a journal line's sub-ledger by its journal type, run once after the line's own
// account: the customer and vendor blocks and the vendor's payment slip here, the other blocks in
// journal_line_project_checks.cpp and journal_line_member_checks.cpp.
#include <cmath>

#include "companydb/generated/ge_tables.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/gl/journal_line_type_rules.h"

namespace brennic {
namespace journal_line_rules {
namespace {

// --- customer ---

TvqField* OnCustLedgerCode(TypeContext& c) { return c.line.CustLedgerCode(); }
FormatArgs ArgCustLedgerCode(TypeContext& c) { return {c.Text(c.line.CustLedgerCode())}; }
// Decides which ledger code the rules below check: the one on the journal line when on, the one on
// the customer row when off. Each ledger code rule tests it, so only one of the two groups
// applies.
bool Municipal(TypeContext& c) { return c.company.GLSveitMultiCustLedgerCodes(); }
// Reads whatever ledger code row is current and looks nothing up. The rules that use it must
// therefore stand behind the one that finds the line's code and stops when it is unknown.
TvqField* LedgerDim1(TypeContext& c) {
  return c.Row(tables::ARLedgerCodesTable(c.company), u"LedgerDim1");
}

// The first two rules stop because later ones read the customer row that CustomerExists has found.
// The currency rule goes on, so the same customer can also be reported as blocked or without a
// ledger code.
constexpr Rule kCustomerRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Skuldunaut vantar", 3000778, OnSubaccount,
     NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.CustomerExists(c.S, false); },
     u"Skuldunauturinn %s er ekki til", 0, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) {
       return c.CurrencyJournal() && !c.Customer(u"UseCurrency")->GetAsBoolean();
     },
     u"Skuldunauturinn %s er ekki gjaldmiðlamerktur", 0, OnSubaccount, ArgS},
    {[](TypeContext& c) {
       // For a blocked customer, 500 is refused here and ends the block, while -500 or 0 falls to
       // the next rule, which only warns. Both rules stop, so a blocked customer's ledger code is
       // not checked.
       return c.Customer(u"Blocked")->GetAsBoolean() && c.CurAmount() >= kZeroAmount;
     },
     u"Skuldunauturinn %s er lokaður og því má ekki bóka á hann", 0, OnSubaccount, ArgS,
     OnFail::kStop},
    {[](TypeContext& c) { return c.Customer(u"Blocked")->GetAsBoolean(); },
     u"Athugið að skuldunauturinn %s er lokaður.", 0, OnSubaccount, ArgS, OnFail::kStop,
     Kind::kWarn},
    {[](TypeContext& c) { return Municipal(c) && c.Text(c.line.CustLedgerCode()).empty(); },
     u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk í dagbókarlínu með "
     u"skuldunaut.",
     3042472, OnCustLedgerCode, NoArgs, OnFail::kStop},
    {[](TypeContext& c) {
       return Municipal(c) &&
              !c.company.CustomerLedgerCodeExists(c.Text(c.line.CustLedgerCode()), false);
     },
     u"Bókunarflokkur %s er ekki til", 3042473, OnCustLedgerCode, ArgCustLedgerCode, OnFail::kStop},
    {[](TypeContext& c) { return Municipal(c) && c.Text(LedgerDim1(c)).empty(); },
     u"Deild vantar á bókunarflokk %s", 3042474, OnCustLedgerCode, ArgCustLedgerCode,
     OnFail::kStop},
    {[](TypeContext& c) {
       return Municipal(c) && !c.company.Dim1Exists(c.Text(LedgerDim1(c)), false);
     },
     u"Deild á bókunarflokki %s er ekki til", 3042475, OnCustLedgerCode, ArgCustLedgerCode,
     OnFail::kStop},
    {[](TypeContext& c) { return !Municipal(c) && c.Text(c.Customer(u"LedgerCode")).empty(); },
     u"Vantar að tilgreina bókunarflokk fyrir skuldunautinn %s", 0, OnSubaccount, ArgS,
     OnFail::kStop},
    {[](TypeContext& c) {
       return !Municipal(c) &&
              !c.company.CustomerLedgerCodeExists(c.Text(c.Customer(u"LedgerCode")), false);
     },
     u"Bókunarflokkur skuldunautar %s er ekki til", 0, OnSubaccount, ArgS},
};

// --- vendor ---

bool InvoiceAlreadyPosted(TypeContext& c) {
  const String invoice = c.Text(c.line.InvoiceNumber());
  // The outcome can only be a warning, so without a warning list the invoice lookup is skipped.
  if (c.v.warnings == nullptr || invoice.empty()) return false;
  double invoiceAmount = 0;
  // The lookup must run first, since it fills invoiceAmount for the product. The product is
  // positive only for opposite signs: -1000 on the line against 1000 found gives 1000000 and
  // warns, 1000 against 1000 gives -1000000 and stays silent.
  return c.company.APInvoiceExists(invoice, c.S, 0,
                                   static_cast<int32_t>(c.line.JournalDate()->GetAsDate()), false,
                                   &invoiceAmount) &&
         c.CurAmount() * -invoiceAmount > 0;
}

// Only a missing or unknown vendor ends the block. The second rule also keeps its result in found,
// which VendorId needs later in the payment slip checks.
constexpr Rule kVendorRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Lánardrottin má ekki vanta", 3000780,
     OnSubaccount, NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !(c.found = c.company.VendorExists(c.S, false)); },
     u"Lánardrottinn %s er ekki til", 0, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) {
       return c.CurrencyJournal() && !c.Vendor(u"UseCurrency")->GetAsBoolean();
     },
     u"Lánardrottinn %s er ekki gjaldmiðlamerktur", 0, OnSubaccount, ArgS},
    {[](TypeContext& c) { return c.Vendor(u"Blocked")->GetAsBoolean(); },
     u"Lánardrottinn %s er lokaður og því má ekki bóka á hann", 0, OnSubaccount, ArgS},
    {[](TypeContext& c) {
       // The blocked rule does not stop the block, so this rule and the next test Blocked
       // themselves; otherwise a blocked vendor would also be reported for its ledger code.
       return !c.Vendor(u"Blocked")->GetAsBoolean() && c.Text(c.Vendor(u"LedgerCode")).empty();
     },
     u"Vantar að tilgreina bókunarflokk fyrir lánardrottinn %s", 0, OnSubaccount, ArgS},
    {[](TypeContext& c) {
       const String code = c.Text(c.Vendor(u"LedgerCode"));
       return !c.Vendor(u"Blocked")->GetAsBoolean() && !code.empty() &&
              !c.company.VendorLedgerCodeExists(code, false);
     },
     u"Bókunarflokkur (%s) lánardrottins %s er ekki til", 0, OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       return {c.Text(c.Vendor(u"LedgerCode")), c.S};
     }},
    {InvoiceAlreadyPosted, u"Þegar er búið að bóka reikning %s á lánardrottinn %s.", 0,
     OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       return {c.Text(c.line.InvoiceNumber()), c.S};
     },
     OnFail::kGoOn, Kind::kWarn},
};

// --- the vendor's payment slip, by TypeOfPaymentSlip ---

constexpr size_t kBankWidth = 4;

// Pads with zeros on the left for the bank lookup: "12" becomes "0012", and longer text is not
// cut. Empty text would become "0000", so BankUnknown tests for empty before calling this.
String PaddedBank(TypeContext& c) {
  String bank = c.Text(c.line.OCRBank());
  if (bank.size() < kBankWidth) bank.insert(0, kBankWidth - bank.size(), u'0');
  return bank;
}
// Reads the vendor row only when this line's vendor was found, as the cursor may otherwise stand
// on another vendor. The empty result then differs from any filled reference.
String VendorId(TypeContext& c) { return c.found ? c.Text(c.Vendor(u"SSNumber")) : String(); }
String Reference(TypeContext& c) { return c.Text(c.line.OCRPaymentReference()); }
TvqField* OnPaymentReference(TypeContext& c) { return c.line.OCRPaymentReference(); }
TvqField* OnBank(TypeContext& c) { return c.line.OCRBank(); }
TvqField* OnAccType(TypeContext& c) { return c.line.OCRBankAccType(); }
TvqField* OnAccount(TypeContext& c) { return c.line.OCRBankAccount(); }
TvqField* OnSlip(TypeContext& c) { return c.line.OCRSlipNumber(); }
FormatArgs ArgBank(TypeContext& c) { return {c.Text(c.line.OCRBank())}; }
bool Empty(TypeContext& c, TvqField* field) { return c.Text(field).empty(); }
// The ledger of the slip's bank account is a number: 0 counts as none, 66 is the company's.
constexpr int32_t kCompanyAccType = 66;
bool CompanyAccType(TypeContext& c) {
  return c.line.OCRBankAccType()->GetAsInteger() == kCompanyAccType;
}

// Compares exact text, so a hyphen in just one of the two counts as a difference. The message
// names the vendor's account, not the number expected.
constexpr Rule kRefIsVendorId = {[](TypeContext& c) { return Reference(c) != VendorId(c); },
                                 u"Í tilvísun/kennitala í OCR skal vera kennitala lánardrottins %s",
                                 0, OnPaymentReference, ArgS};
constexpr Rule kBankEmpty = {[](TypeContext& c) { return Empty(c, c.line.OCRBank()); },
                             u"Banka í OCR má ekki vanta", 3000896, OnBank, NoArgs};
bool BankUnknown(TypeContext& c) {
  return !Empty(c, c.line.OCRBank()) && !c.company.BankExists(PaddedBank(c), false);
}
constexpr Rule kBankUnknown = {BankUnknown, u"Banki %s í OCR er ekki til", 0, OnBank, ArgBank};
constexpr Rule kAccTypeEmpty = {
    [](TypeContext& c) { return c.line.OCRBankAccType()->GetAsInteger() == 0; },
    u"Höfuðbók í OCR má ekki vanta", 3000898, OnAccType, NoArgs};
constexpr Rule kAccountEmpty = {[](TypeContext& c) { return Empty(c, c.line.OCRBankAccount()); },
                                u"Reikningsnúmer í OCR má ekki vanta", 3000899, OnAccount, NoArgs};
constexpr Rule kSlipEmpty = {[](TypeContext& c) { return Empty(c, c.line.OCRSlipNumber()); },
                             u"Seðilnúmer í OCR má ekki vanta", 3000901, OnSlip, NoArgs};

// The slip rules keep the default of going on, so one run reports every gap in the slip. This type
// asks for neither a slip number nor a due date.
constexpr Rule kSlipType0[] = {
    kRefIsVendorId,
    kBankEmpty,
    {BankUnknown, u"Bankinn %s í OCR er ekki til", 0, OnBank, ArgBank},
    kAccTypeEmpty,
    kAccountEmpty,
};
constexpr Rule kSlipType1[] = {
    {[](TypeContext& c) {
       // With ledger 66 the reference must be the company's own number; with any other ledger, 0
       // included, the next rule asks for the vendor's. At most one of the two fails.
       return CompanyAccType(c) &&
              Reference(c) != c.company.CurrentGeCompanyObject().SSNumber()->GetAsString();
     },
     u"Í tilvísun/kennitala í OCR skal vera kennitala fyrirtækisins", 3000900, OnPaymentReference,
     NoArgs},
    {[](TypeContext& c) { return !CompanyAccType(c) && Reference(c) != VendorId(c); },
     kRefIsVendorId.text, 0, OnPaymentReference, ArgS},
    kSlipEmpty,
    kBankEmpty,
    kBankUnknown,
    kAccTypeEmpty,
    {[](TypeContext& c) { return c.line.OCRDate()->GetAsDate() == 0; },
     u"Gjalddaga í OCR má ekki vanta", 3000902, [](TypeContext& c) { return c.line.OCRDate(); },
     NoArgs},
};
constexpr Rule kSlipType2[] = {
    {[](TypeContext& c) { return Reference(c).empty(); }, u"Tilvísun/kennitala í OCR má ekki vanta",
     3000903, OnPaymentReference, NoArgs},
    kSlipEmpty,
    kBankEmpty,
    kBankUnknown,
    kAccTypeEmpty,
    kAccountEmpty,
};
// Unlike type 1, the ledger makes no difference here: the reference is compared with the vendor's
// number even for ledger 66.
constexpr Rule kSlipType3[] = {
    {[](TypeContext& c) { return Reference(c) != VendorId(c); },
     u"Í tilvísun/kennitala í OCR skal vera kennitala lánardrottins", 3000895, OnPaymentReference,
     NoArgs},
    kSlipEmpty,
    kBankEmpty,
    kBankUnknown,
    kAccTypeEmpty,
    kAccountEmpty,
};

// Runs even when the vendor rules stopped early, so the slip of an unknown vendor is still
// checked. A slip type outside 0 to 3 has no rules.
void RunPaymentSlipChecks(TypeContext& c) {
  if (!c.line.UseOCR()->GetAsBoolean()) return;
  switch (c.line.TypeOfPaymentSlip()->GetAsInteger()) {
    case 0:
      RunRules(c, kSlipType0);
      break;
    case 1:
      RunRules(c, kSlipType1);
      break;
    case 2:
      RunRules(c, kSlipType2);
      break;
    case 3:
      RunRules(c, kSlipType3);
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace journal_line_rules

void JournalLineValidation::RunJournalTypeChecks() {
  using namespace journal_line_rules;
  // One context serves all blocks of the line: found starts as false, and what the vendor rules
  // set in it carries over to the payment slip checks.
  TypeContext c{*this, line, company, line.SubAccount()->GetAsString()};
  switch (line.JournalType()->GetAsInteger()) {
    case kCustomerJournalType:
      RunRules(c, kCustomerRules);
      break;
    case kVendorJournalType:
      RunRules(c, kVendorRules);
      RunPaymentSlipChecks(c);
      break;
    case kJobJournalType:
      RunJobChecks(c);
      break;
    case kAssetJournalType:
      RunAssetChecks(c);
      break;
    case kDonationJournalType:
      RunDonationChecks(c);
      break;
    case kLotteryDrawJournalType:
    case kLotteryPrizeJournalType:
      RunLotteryChecks(c);
      break;
    default:
      break;
  }
}

}  // namespace brennic
