// The checks of a customer, member or beneficiary row before it is stored: one table of rules
// walked in order. Every rule runs, so one store can report several messages; each rule says
// whether its field takes the focus always, only while no field has it, or never.
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/product_codes.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/ar_helpers.h"
#include "tables/ar/customer_iban.h"
#include "tables/ar/customer_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the EAN every customer may share, and the bank-service condition values.
constexpr char16_t kSharedEan[] = u"9999999999999";
// Both values are compared with what ar::CollectionTerms makes of BSSCondition; a condition that
// gives any other value triggers none of the rules 36 to 38.
constexpr int32_t kGeneralCollectionTerms = 0;
constexpr int32_t kSpecialCollectionTerms = 1;

// Rules run top to bottom, so the last failing kAlways rule ends up with the focus, while kFirst
// keeps the earliest. If rule 6 fails, CountryCode gets it; rule 27 failing later moves it to
// EANNumber, and a failing rule 39 then leaves it there.
enum class Focus { kAlways, kFirst, kKept };
// Only kPlain calls fails and reads the rule's own texts and focus. The other kinds get their
// messages elsewhere, so their fails may be null; kInherited needs no field either, but the
// remaining kinds dereference theirs.
enum class RuleKind { kPlain, kInherited, kSelection, kIban };

// Built once per Validate call and shared by the rules. It holds references, so it must not
// outlive that call; edi is the licence answer taken at the start, so the EDI rules of one run all
// see the same answer.
struct RuleInput {
  TTableARCustomer& table;
  TvqDefaultDatabase& company;
  ARCustomerObject& row;
  bool edi;
};

// A value-initialised entry has a null text, which TextFor reads as no wording for that kind. The
// id travels with the text into FormatCatalogMessage.
struct CatalogText {
  const char16_t* text;
  int32_t id;
};

using FieldOf = TvqField* (ARCustomerObject::*)() const;
using Exists = bool (TvqDefaultDatabase::*)(const String&, bool);

// An aggregate filled by position in kRules, so a new member belongs at the end with a default, or
// the values of the existing rows shift. Captureless lambdas and plain functions both convert to
// fails, which is why a test gets its context through RuleInput instead of capturing it.
struct CustomerRule {
  const char* number;
  RuleKind kind;
  FieldOf field;
  Focus focus;
  // True means that the row breaks the rule and a message is due, not that it passes.
  bool (*fails)(const RuleInput&, TvqField&);
  CatalogText text;  // kinds 0 and any other kind
  CatalogText memberText = {};  // kinds 1 and 2, where the text names the kind
  CatalogText beneficiaryText = {};
  // The value of "%s"; null: the field's own value.
  String (*argument)(TvqField&) = nullptr;
};

String Text(const TvqField& field) { return field.GetAsString(); }
// A field holding only spaces counts as not given, so optional codes left blank pass the look-up
// rules.
bool Given(const TvqField& field) { return !OnlySpaces(Text(field)); }
// The payer rules 31, 32 and 35 put GetText(true) in the message instead of the GetAsString value
// used by default.
String Shown(TvqField& field) { return field.GetText(true); }

// The look-up is a template argument, not a parameter, so each instantiation is an ordinary
// function that fits the fails pointer. A blank field passes without a look-up; a given code fails
// when the company does not have it.
template <Exists exists>
bool Unknown(const RuleInput& in, TvqField& field) {
  return Given(field) && !(in.company.*exists)(Text(field), false);
}

bool IsInCollectionTerms(const RuleInput& in, int32_t condition) {
  return ar::CollectionTerms(*in.row.BSSCondition()) == condition;
}

// Numbers are compared by the Icelandic collation, not by code units, so two numbers the collation
// ranks as equal count as one customer.
bool SameCustomer(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// Editing a customer finds its own number in the file, so a hit alone is no failure; only a hit
// with a different RecordId is.
bool OtherCustomerHasNumber(const RuleInput& in, TvqField& number) {
  if (!in.company.CustomerExists(Text(number), false)) return false;
  // The RecordId is read from the company's customer table after CustomerExists, so this relies on
  // that call leaving the table on the row it found; keep the two together and in this order.
  return tables::ARCustomerTable(in.company).vqFieldByName(u"RecordId")->GetAsInteger() !=
         in.table.RecordId()->GetAsInteger();
}

// Serves rules 25 and 26 with a different field each: it fails when EDI is licensed, the customer
// is set to get invoices by EDI and the field is blank.
bool EdiInvoiceWithout(const RuleInput& in, TvqField& field) {
  return in.edi && in.row.SendEDIInvoice()->GetAsBoolean() && !Given(field);
}

// No customer holding the EAN gives an empty number: that is no other customer.
bool OtherCustomerHasEan(const RuleInput& in, TvqField& ean) {
  // The shared EAN is let through before the look-up, so several customers may carry it; it still
  // has to meet the digit count of rule 28.
  if (!in.edi || !Given(ean) || Text(ean) == kSharedEan) return false;
  const String holder = in.company.CustomerNumberFromEAN(Text(ean));
  // The customer itself may already hold the EAN when it is edited, so a holder with the same
  // number is no conflict. The comparison is by number, not by RecordId as in rule 4.
  return !holder.empty() && !SameCustomer(holder, Text(*in.row.Number()));
}

// Lets rule 34 look at PayerNumber while its own field, and so its focus, is PayerGroup.
bool PayerGiven(const RuleInput& in) { return Given(*in.row.PayerNumber()); }

// The array order is the order in which rules run and messages are collected, and with it decides
// which field ends up with the focus. A rule does not shield the later ones: a blank number that
// fails rule 3 is still handed to rules 4 and 5.
constexpr const CustomerRule kRules[] = {
    {"1", RuleKind::kInherited, nullptr, Focus::kKept, nullptr, {}},
    {"2", RuleKind::kSelection, &ARCustomerObject::Number, Focus::kFirst, nullptr, {}},
    {"3", RuleKind::kPlain, &ARCustomerObject::Number, Focus::kAlways,
     [](const RuleInput&, TvqField& f) { return !Given(f); },
     {u"Slá verður inn númer skuldunautar.", 3006153},
     {u"Slá verður inn númer félaga.", 3021921},
     {u"Slá verður inn númer styrkþega.", 3021922}},
    {"4", RuleKind::kPlain, &ARCustomerObject::Number, Focus::kAlways, OtherCustomerHasNumber,
     {u"Þegar er til skuldunautur með þessu númeri.", 3006161},
     {u"Þegar er til félagi með þessu númeri.", 3021923},
     {u"Þegar er til styrkþegi með þessu númeri.", 3021924}},
    // Whatever CheckIfProspectExists says: the conversion of a prospect stores without this.
    {"5", RuleKind::kPlain, &ARCustomerObject::Number, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) { return in.company.CRProspectExists(Text(f), false); },
     {u"Þegar er til mögulegur viðskiptavinur með þessu númeri.", 3021235}},
    {"6", RuleKind::kPlain, &ARCustomerObject::CountryCode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::CountryExists>, {u"Landið %s er ekki til.", 3037066}},
    {"7", RuleKind::kPlain, &ARCustomerObject::CountyCode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::CountyExists>, {u"Sveitarfélagið %s er ekki til.", 3037067}},
    {"8", RuleKind::kPlain, &ARCustomerObject::Group, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::CustomerGroupExists>, {u"Flokkurinn %s er ekki til.", 3037068}},
    // An empty address list is no address at all, which every customer may have.
    {"9", RuleKind::kPlain, &ARCustomerObject::Email, Focus::kFirst,
     [](const RuleInput&, TvqField& f) { return Given(f) && !IsValidEmailList(Text(f)); },
     {u"Netfangið \"%s\" er ekki löglegt.", 3024189}},
    {"10", RuleKind::kPlain, &ARCustomerObject::ISATNumber, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::Isat2008Exists>, {u"ISAT númerið %s er ekki til.", 3037069}},
    {"11", RuleKind::kPlain, &ARCustomerObject::LedgerCode, Focus::kFirst,
     [](const RuleInput& in, TvqField& f) {
       // While this setting is on, a ledger code is refused whether it exists or not; rule 11a
       // covers the setting being off, so at most one of the two can fail.
       return Given(f) && in.company.GLSveitMultiCustLedgerCodes();
     },
     {u"Í sveitarfélagaútgáfu verður bókunarflokkur viðskiptamanns að vera tómur.", 3042450}},
    {"11a", RuleKind::kPlain, &ARCustomerObject::LedgerCode, Focus::kFirst,
     [](const RuleInput& in, TvqField& f) {
       // The setting is tested first so that a code refused by rule 11 is not reported as unknown
       // too.
       return !in.company.GLSveitMultiCustLedgerCodes() &&
              Unknown<&TvqDefaultDatabase::CustomerLedgerCodeExists>(in, f);
     },
     {u"Bókunarflokkurinn %s er ekki til.", 3037070}},
    {"12", RuleKind::kPlain, &ARCustomerObject::SalesPerson, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::SalesPersonExists>, {u"Sölumaðurinn %s er ekki til.", 3037071}},
    {"13", RuleKind::kPlain, &ARCustomerObject::Warehouse, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::WarehouseExists>, {u"Birgðageymslan %s er ekki til.", 3037072}},
    {"14", RuleKind::kPlain, &ARCustomerObject::Deliverer, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARDelivererExists>,
     {u"Flutningsaðilinn %s er ekki til.", 3037073}},
    {"15", RuleKind::kPlain, &ARCustomerObject::TermOfDelivery, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARDeliveryTermsExists>,
     {u"Afhendingarskilmálinn %s er ekki til.", 3037074}},
    {"16", RuleKind::kPlain, &ARCustomerObject::DeliveryMode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARDeliveryModesExists>,
     {u"Afhendingarmátinn %s er ekki til.", 3037075}},
    {"17", RuleKind::kPlain, &ARCustomerObject::InterestTerm, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARInterestTermExists>,
     {u"Vaxtaskilmálinn %s er ekki til.", 3037076}},
    {"18", RuleKind::kPlain, &ARCustomerObject::PaymentTerm, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARPaymentTermsExists>,
     {u"Greiðsluskilmálinn %s er ekki til.", 3037077}},
    {"19", RuleKind::kPlain, &ARCustomerObject::PaymentMode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARPaymentModesExists>,
     {u"Greiðslumátinn %s er ekki til.", 3037078}},
    {"20", RuleKind::kPlain, &ARCustomerObject::TermOfCollection, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::ARTermsOfCollectionExists>,
     {u"Innheimtuskilmálinn %s eru ekki til.", 3037079}},
    {"21", RuleKind::kPlain, &ARCustomerObject::Vendor, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::VendorExists>, {u"Lánardrottinn %s er ekki til.", 3037080}},
    {"22", RuleKind::kPlain, &ARCustomerObject::CurrencyCode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::CurrencyExists>, {u"Gjaldmiðillinn %s er ekki til.", 3037081}},
    {"23", RuleKind::kIban, &ARCustomerObject::IBANNumber, Focus::kKept, nullptr, {}},
    {"24", RuleKind::kPlain, &ARCustomerObject::BankCode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::BankExists>, {u"Bankinn %s er ekki til.", 3037082}},
    {"25", RuleKind::kPlain, &ARCustomerObject::X400Address, Focus::kAlways, EdiInvoiceWithout,
     {u"X400 addressu má ekki vanta, því hakað er við að senda sölureikning með EDI.", 3006154}},
    {"26", RuleKind::kPlain, &ARCustomerObject::EANNumber, Focus::kAlways, EdiInvoiceWithout,
     {u"EAN kennitala má ekki vanta, því hakað er við að senda sölureikning með EDI.", 3006155}},
    {"27", RuleKind::kPlain, &ARCustomerObject::EANNumber, Focus::kAlways, OtherCustomerHasEan,
     {u"Annar skuldunautur er með sömu EAN kennitölu.", 3006156}},
    {"28", RuleKind::kPlain, &ARCustomerObject::EANNumber, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // A blank EAN passes here; rule 26 refuses it when invoices go by EDI. A given one of
       // twelve digits fails.
       return in.edi && Given(f) && !IsThirteenDigits(ToAnsi(Text(f)));
     },
     {u"EAN kennitala skal innihalda 13 tölustafi.", 3006157}},
    {"29", RuleKind::kPlain, &ARCustomerObject::X400Address, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) { return in.edi && !IsValidX400Address(Text(f)); },
     {u"X400 addressa %s er ekki lögleg.", 3028482}},
    {"30", RuleKind::kPlain, &ARCustomerObject::VATNumber, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // Applies only when the system country is not Iceland: a customer exempt from tax must then
       // have a VAT number.
       return !in.company.SystemCountryIsIceLand() && in.row.DisableTax()->GetAsBoolean() &&
              !Given(f);
     },
     {u"Vinsamlegast athugið að þegar valið er að sleppa VSK, þá þarf að gefa upp VSK númer",
      3013001}},
    {"31", RuleKind::kPlain, &ARCustomerObject::PayerNumber, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // Without the Given test a blank payer on a row with a blank number would compare as equal
       // and be reported here as well.
       return Given(f) && SameCustomer(Text(f), Text(*in.row.Number()));
     },
     {u"Greiðandi \"%s\" má ekki vera sá sami og skuldunautur.", 3014047}, {}, {}, Shown},
    {"32", RuleKind::kPlain, &ARCustomerObject::PayerNumber, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       return Given(f) && !in.company.CustomerExists(Text(f), false);
     },
     {u"Greiðandi \"%s\" er ekki til.", 3013832}, {}, {}, Shown},
    {"33", RuleKind::kPlain, &ARCustomerObject::PayerGroup, Focus::kAlways,
     Unknown<&TvqDefaultDatabase::ARPayerGExists>, {u"Greiðandhópur \"%s\" er ekki til.", 3028177}},
    {"34", RuleKind::kPlain, &ARCustomerObject::PayerGroup, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) { return Given(f) && !PayerGiven(in); },
     {u"Ekki má skrá greiðandahóp ef enginn greiðandi er skráður.", 3028178}},
    {"35", RuleKind::kPlain, &ARCustomerObject::PayerNumber, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // There is no Given test here, unlike in rule 32: with the link flag on, a blank payer is
       // looked up as well.
       return in.row.RIIsLinkWith()->GetAsBoolean() && !in.company.CustomerExists(Text(f), false);
     },
     {u"Greiðandi \"%s\" er ekki til.", 3013832}, {}, {}, Shown},
    {"36", RuleKind::kPlain, &ARCustomerObject::BSSID, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // Special terms need an id and general terms must not have one: rules 36 and 38 are the two
       // sides of the same NoBankServiceId test.
       return IsInCollectionTerms(in, kSpecialCollectionTerms) && ar::NoBankServiceId(f);
     },
     {u"Nauðsynlegt að fylla út auðkenni við sérstaka skilmála innheimtukerfis.", 3014049}},
    {"37", RuleKind::kPlain, &ARCustomerObject::BSSID, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       // The look-up has no blank test of its own, so a missing id goes through it too after
       // failing rule 36.
       return IsInCollectionTerms(in, kSpecialCollectionTerms) &&
              !in.company.ARBankServiceIDExists(Text(f), false);
     },
     {u"Auðkenni \"%s\" er ekki til.", 3014050}},
    {"38", RuleKind::kPlain, &ARCustomerObject::BSSID, Focus::kAlways,
     [](const RuleInput& in, TvqField& f) {
       return IsInCollectionTerms(in, kGeneralCollectionTerms) && !ar::NoBankServiceId(f);
     },
     {u"Auðkenni má ekki að nota við almenna skilmála innheimtukerfis.", 3014048}},
    {"39", RuleKind::kPlain, &ARCustomerObject::SecondaryCountryCode, Focus::kFirst,
     Unknown<&TvqDefaultDatabase::CountryExists>, {u"Landið %s er ekki til.", 3037084}},
    {"40", RuleKind::kPlain, &ARCustomerObject::Dim1, Focus::kFirst,
     [](const RuleInput& in, TvqField& f) {
       // A dimension that is not visible is not checked, so a code left in its field does not stop
       // the store. Rules 41 and 42 treat their dimensions the same way.
       return in.company.Dim1Visible() && Unknown<&TvqDefaultDatabase::Dim1Exists>(in, f);
     },
     {u"Deildin %s er ekki til.", 3037085}},
    {"41", RuleKind::kPlain, &ARCustomerObject::Dim2, Focus::kFirst,
     [](const RuleInput& in, TvqField& f) {
       return in.company.Dim2Visible() && Unknown<&TvqDefaultDatabase::Dim2Exists>(in, f);
     },
     {u"Verkefnið %s er ekki til.", 3037086}},
    {"42", RuleKind::kPlain, &ARCustomerObject::Dim3, Focus::kFirst,
     [](const RuleInput& in, TvqField& f) {
       return in.company.Dim3Visible() && Unknown<&TvqDefaultDatabase::Dim3Exists>(in, f);
     },
     {u"Viðfangsefnið %s er ekki til.", 3037087}},
};

// Each text gets its own part of the number for "%s": the country text the first two characters,
// the check digit text the next two, the length and checksum texts the whole. A number starting
// with "IS14" gives "IS" and "14".
constexpr CatalogText kIbanCountry{u"Land %s í IBAN-númeri finnst ekki", 3054613};
constexpr CatalogText kIbanCheckDigits{u"Vartala er óleyfileg %s í IBAN-númeri", 3054614};
constexpr CatalogText kIbanLength{u"IBAN-númer %s er ekki af réttri lengd", 3054615};
constexpr CatalogText kIbanChecksum{u"IBAN-númer %s stenst ekki vartöluprófun", 3054616};

// The collected messages and the field that has the focus so far.
class CustomerMessages {
 public:
  explicit CustomerMessages(TvqTable& table) : fTable(table) {}

  // Settles the focus for one failed rule and hands the message to the table. own is that rule's
  // field; with kKept it is ignored.
  void Fail(const CatalogText& text, const String& argument, TvqField* own, Focus focus) {
    // Callers pass an argument whatever the wording, so it is dropped here for a text without
    // "%s", such as those of rule 3.
    const bool placeHolder = String(text.text).find(u"%s") != String::npos;
    const String message = placeHolder
                               ? FormatCatalogMessage(text.text, {FormatArg(argument)}, text.id)
                               : FormatCatalogMessage(text.text, {}, text.id);
    if (focus == Focus::kAlways || (focus == Focus::kFirst && fFocus == nullptr)) fFocus = own;
    // fFocus is passed, not own: after a kKept failure it is still the field of an earlier rule,
    // or null when none has taken the focus.
    fTable.ThrowOrAddValidateMessage(message, fFocus, fText);
  }
  // A message the table layer has formatted and added already (the selection-text check).
  void Add(const String& formatted, TvqField* own) {
    fText += formatted;
    // Behaves as kFirst whatever the rule table says. own may be null, and then the focus stays
    // free for a later rule.
    if (fFocus == nullptr) fFocus = own;
  }
  void RaiseIfAny() { fTable.ThrowValidateMessageIfNeeded(fText, fFocus); }

 private:
  TvqTable& fTable;
  String fText;
  TvqField* fFocus = nullptr;
};

// kind is the table's WorkingWithType, not the RecType of the row. Kinds 1 and 2 share the member
// wording, and a rule without a special wording falls back to text. For rule 4, kind 2 gives
// 3021923, kind 3 gives 3021924 and kind 0 gives 3006161.
const CatalogText& TextFor(const CustomerRule& rule, int32_t kind) {
  const bool member = kind == TTableARCustomer::kCustomerAndMember ||
                      kind == TTableARCustomer::kMember;
  if (member && rule.memberText.text != nullptr) return rule.memberText;
  if (kind == TTableARCustomer::kBeneficiary && rule.beneficiaryText.text != nullptr) {
    return rule.beneficiaryText;
  }
  return rule.text;
}

// One number can break several checks, and each failure gets its own message. A blank number is
// accepted, and no failure here moves the focus.
void CheckIban(TvqField& field, CustomerMessages& messages) {
  if (!Given(field)) return;
  const String iban = Text(field);
  for (IbanFailure failure : CustomerIbanFailures(iban)) {
    switch (failure) {
      case IbanFailure::kCountry:
        messages.Fail(kIbanCountry, iban.substr(0, 2), &field, Focus::kKept);
        break;
      case IbanFailure::kCheckDigits:
        // A number of two characters or fewer has no check digits to show, and substr throws when
        // it starts past the end, so the argument is then empty.
        messages.Fail(kIbanCheckDigits, iban.size() > 2 ? iban.substr(2, 2) : String(), &field,
                      Focus::kKept);
        break;
      case IbanFailure::kLength:
        messages.Fail(kIbanLength, iban, &field, Focus::kKept);
        break;
      case IbanFailure::kChecksum:
        messages.Fail(kIbanChecksum, iban, &field, Focus::kKept);
        break;
    }
  }
}

}  // namespace

// Failures gather in a local object and are raised after the loop, so an exception thrown by a
// single rule cuts the walk short and loses what was collected before it.
void TTableARCustomer::Validate(StringList* warningMessage) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARCustomerObject& row = *Obj();
  const RuleInput input{*this, company, row, company.EdiLicenced()};
  CustomerMessages messages(*this);
  for (const CustomerRule& rule : kRules) {
    // rule.field points to a getter of ARCustomerObject; calling it on this row gives the field to
    // test. Only the inherited rule has none.
    TvqField* field = rule.field != nullptr ? (row.*rule.field)() : nullptr;
    switch (rule.kind) {
      case RuleKind::kInherited:
        // The only step that receives warningMessage; it does not report through messages, so it
        // has no part in the focus order.
        TTableARCustomerLookup::Validate(warningMessage);
        break;
      case RuleKind::kSelection: {
        TvqField* focus = nullptr;
        const String selection = ValidateForSelection(*field, focus);
        if (!selection.empty()) messages.Add(selection, focus);
        break;
      }
      case RuleKind::kIban:
        CheckIban(*field, messages);
        break;
      case RuleKind::kPlain:
        if (rule.fails(input, *field)) {
          // Without an argument function the field's own text fills "%s": an unknown country code
          // XX gives "Landið XX er ekki til."
          messages.Fail(TextFor(rule, WorkingWithType),
                        rule.argument != nullptr ? rule.argument(*field) : Text(*field), field,
                        rule.focus);
        }
        break;
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
