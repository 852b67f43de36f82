// The rules a customer row must pass before it is stored, with the messages collected: each case
// names every message it yields, in order, and the field the refusal points at.
#include <gtest/gtest.h>

#include <vector>

#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/ar/customer_iban.h"
#include "tables/control_settings.h"
#include "tables/customer_tables_fixture.h"

namespace brennic::test {
namespace {

// 26 characters that pass country, length and check digits. The failing IBANs below are variations
// on it, such as a final 8 instead of 9, so that a case breaks only what it names.
constexpr char16_t kValidIban[] = u"IS140159260076545510730339";
// SetUp gives this to customer 100. A new row 300 that uses it is refused, while 100 validated
// unchanged passes, so the rule must leave the row's own record out of the search.
constexpr char16_t kHeldEan[] = u"5690000000017";
// SetUp stores this on customer 200, and a new customer may still use it: this one number is
// exempt from the rule that an EAN belongs to a single customer.
constexpr char16_t kSharedEan[] = u"9999999999999";

using FieldTexts = std::vector<std::pair<const char16_t*, String>>;

// What one validation run yields. Both members empty means the row passed; messages without a
// focus are also possible, as the IBAN cases show.
struct Outcome {
  std::vector<String> messages;  // without their field part
  String focus;                  // the field the refusal points at, empty: none
};

// SetUp stores the rows the rules look up, SetOn changes a stored customer, and Validate turns one
// run of the table's rules into an Outcome that can be compared with a case. The tests cancel the
// rows they validate, so what SetUp stored stays the same from case to case.
class CustomerValidation : public CustomerTablesTest {
 protected:
  // The macro expands to a bare comma-separated list, which is why more names can follow it inside
  // the same braces. The added tables hold what the validation rules look up, such as countries,
  // payment modes and dimensions.
  CustomerValidation()
      : CustomerTablesTest({BRENNIC_CUSTOMER_TABLES, u"COUNTRY", u"ARPAYERG", u"ARBSID",
                            u"ARPMODE", u"ARLCODES", u"GEDIM1", u"GEDIM2", u"USERS"}) {}

  // Stores one known value for each lookup, so that a case can name a value that exists or one
  // that does not: country GB against XY, ledger code 0001 against 9, payer group PG against XX,
  // department D1 against D9.
  void SetUp() override {
    // The installation's country list holds Iceland already.
    AddClassRow(IDTABLECOUNTRY, {{u"ISO2", Variant::Str(u"GB")}});
    AddClassRow(IDTABLEARPAYMENTMODES, {{u"Code", Variant::Str(u"IB")}});
    AddClassRow(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"0001")}});
    AddClassRow(IDTABLEARPAYERG, {{u"GroupId", Variant::Str(u"PG")}});
    // Id 5 is the only one added here. A row whose BSSID was never filled is looked up as 0, which
    // is why the case without an id also gets the message that id "0" does not exist.
    AddClassRow(IDTABLEARBANKSERVICEID, {{u"ID", Variant::Integer(5)}});
    // Goes through Stored so that the prospect's number has the same right-justified form as a
    // customer's. A plain 777 would differ from the padded number that the rule compares.
    AddClassRow(IDTABLECRMPROSPECTS, {{u"IdNumber", Variant::Str(Stored(u"777"))}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")}});
    AddPlainRow(IDTABLEGEDIMENSION2, {{u"Number", Variant::Str(u"P1")}});
    // Funds are keyed by FundCode, unlike the departments and projects above, which use Number.
    AddPlainRow(IDTABLEGEDIMENSION3, {{u"FundCode", Variant::Str(u"F1")}});
    AddCustomer(u"100", u"Fyrsti");
    // AddCustomer fills only number and name, so the EAN needs a second edit of the stored row.
    SetOn(u"100", {{u"EANNumber", kHeldEan}});
    AddCustomer(u"200", u"Annar");
    SetOn(u"200", {{u"EANNumber", kSharedEan}});
  }

  // Values are given as text and converted by each field, in the order listed. Find only records a
  // failure when the number is missing and does not stop the test, so the number must be one that
  // was stored before.
  void SetOn(const String& number, const FieldTexts& values) {
    auto customers = Find(number);
    customers->Edit();
    for (const auto& [name, value] : values) customers->vqFieldByName(name)->SetAsString(value);
    customers->Post();
  }

  // Validates the row the table is on, collecting the messages.
  Outcome Validate(TTableARCustomer& customers) {
    // Collecting needs the handlers set here and below. The last CustomerValidation test sets
    // neither, and there the first broken rule raises instead.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    String collected;
    TvqField* focus = nullptr;
    // Assigns rather than appends, so the last call decides both the text and the field. That text
    // holds all the messages, separated by line breaks, and is taken apart below.
    customers.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      collected = text;
      focus = field;
    };
    customers.Validate(nullptr);
    // The handler refers to local variables of this method, so it must not stay on the table after
    // the return.
    customers.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    Outcome outcome;
    // A null field leaves the focus empty, which is what cases with an expected focus of u""
    // compare against.
    if (focus != nullptr) outcome.focus = focus->FieldName();
    size_t start = 0;
    bool first = true;
    while (start < collected.size()) {
      // The last entry has no line break after it, so it runs to the end of the text. For "A\nB"
      // the entries are "A" (0 to 1) and "B" (2 to 3), and start then becomes 4 and ends the loop.
      size_t end = collected.find(u'\n', start);
      if (end == String::npos) end = collected.size();
      String entry = collected.substr(start, end - start);
      // Moved on before the company line is skipped; otherwise the continue would read the same
      // entry again without end.
      start = end + 1;
      // The company's own first line.
      if (first && entry == database->Company()) continue;
      // From here on a line equal to the company name counts as a message; it is dropped only
      // ahead of the first one.
      first = false;
      // Removes a leading field part: " [Number] X" becomes "X". Only a prefix counts, so brackets
      // later in a message stay, as in the one that quotes the padded 3,4 with a blank after the
      // bracket.
      if (entry.rfind(u" [", 0) == 0) entry = entry.substr(entry.find(u"] ") + 2);
      outcome.messages.push_back(entry);
    }
    return outcome;
  }
};

// One row of the table below, filled by position, so a new member belongs at the end with a
// default value.
struct RuleCase {
  const char* name;
  // Used only for a new row. Kinds 0 to 3 change the wording of the number messages: 1 and 2 both
  // speak of a member, 3 of a beneficiary.
  int32_t kind;
  const char16_t* stored;  // the stored customer the case edits; null: a new row
  // Set one after the other on the row being edited. An empty list validates the row as it stands.
  FieldTexts values;
  std::vector<String> messages;
  const char16_t* focus;
  // A sum of the bits below. A plain true converts to 1, the same bit as kEdi, so the shared EAN
  // case runs with EDI on.
  unsigned switches = 0;
};

// The switches a case turns on.
constexpr unsigned kEdi = 1, kAbroad = 2, kMultiLedgerCodes = 4, kDimensions = 8;

// Built once, on the first call. Messages are listed in the order the rules run, and one value can
// break several: a new 300 that pays for itself is also an unknown payer, since 300 is not stored
// yet. Some rules take the focus only when it is free, others always take it. In the last case the
// country gets it first, the X.400 address takes it over, and the secondary country leaves it
// there. IBAN messages never set it.
const std::vector<RuleCase>& RuleCases() {
  static const std::vector<RuleCase> cases = {
      {"a plain new customer passes", 0, nullptr, {{u"Number", u"300"}}, {}, u""},
      {"a number of blanks, customer", 0, nullptr, {{u"Number", u"   "}},
       {u"Slá verður inn númer skuldunautar."}, u"Number"},
      {"a number of blanks, customer and member", 1, nullptr, {{u"Number", u"   "}},
       {u"Slá verður inn númer félaga."}, u"Number"},
      {"a number of blanks, member", 2, nullptr, {{u"Number", u"   "}},
       {u"Slá verður inn númer félaga."}, u"Number"},
      {"a number of blanks, beneficiary", 3, nullptr, {{u"Number", u"   "}},
       {u"Slá verður inn númer styrkþega."}, u"Number"},
      {"a selection character in the number", 0, nullptr, {{u"Number", u"3,4"}},
       {u"Number má ekki innihalda táknin \",\" \"..\" eða \"!\" [         3,4] "}, u"Number"},
      {"a new customer with a used number", 0, nullptr, {{u"Number", u"100"}},
       {u"Þegar er til skuldunautur með þessu númeri."}, u"Number"},
      {"a new member with a used number", 2, nullptr, {{u"Number", u"100"}},
       {u"Þegar er til félagi með þessu númeri."}, u"Number"},
      {"a new beneficiary with a used number", 3, nullptr, {{u"Number", u"100"}},
       {u"Þegar er til styrkþegi með þessu númeri."}, u"Number"},
      {"the stored row unchanged", 0, u"100", {}, {}, u""},
      {"a prospect's number", 0, nullptr, {{u"Number", u"777"}},
       {u"Þegar er til mögulegur viðskiptavinur með þessu númeri."}, u"Number"},
      {"two addresses separated by a semicolon", 0, nullptr,
       {{u"Number", u"300"}, {u"Email", u"a@b.is;c@d.is"}}, {}, u""},
      {"one bad address in the list", 0, nullptr, {{u"Number", u"300"}, {u"Email", u"a@b.is;c"}},
       {u"Netfangið \"a@b.is;c\" er ekki löglegt."}, u"Email"},
      {"an unknown country, then an unknown payment mode: the first keeps the focus", 0, nullptr,
       {{u"Number", u"300"}, {u"CountryCode", u"XY"}, {u"PaymentMode", u"ZZ"}},
       {u"Landið XY er ekki til.", u"Greiðslumátinn ZZ er ekki til."}, u"CountryCode"},
      {"a ledger code under multi-customer ledger codes", 0, nullptr,
       {{u"Number", u"300"}, {u"LedgerCode", u"0001"}},
       {u"Í sveitarfélagaútgáfu verður bókunarflokkur viðskiptamanns að vera tómur."},
       u"LedgerCode", kMultiLedgerCodes},
      {"an unknown ledger code", 0, nullptr, {{u"Number", u"300"}, {u"LedgerCode", u"9"}},
       {u"Bókunarflokkurinn 9 er ekki til."}, u"LedgerCode"},
      {"EDI off: EAN and X.400 address are not looked at", 0, nullptr,
       {{u"Number", u"300"}, {u"EANNumber", u"123"}, {u"SendEDIInvoice", u"True"}}, {}, u""},
      {"EDI invoices without address or EAN", 0, nullptr,
       {{u"Number", u"300"}, {u"SendEDIInvoice", u"True"}},
       {u"X400 addressu má ekki vanta, því hakað er við að senda sölureikning með EDI.",
        u"EAN kennitala má ekki vanta, því hakað er við að senda sölureikning með EDI."},
       u"EANNumber", kEdi},
      {"the shared EAN", 0, nullptr, {{u"Number", u"300"}, {u"EANNumber", kSharedEan}}, {}, u"",
       true},
      {"another customer's EAN", 0, nullptr, {{u"Number", u"300"}, {u"EANNumber", kHeldEan}},
       {u"Annar skuldunautur er með sömu EAN kennitölu."}, u"EANNumber", kEdi},
      {"the customer's own EAN", 0, u"100", {}, {}, u"", kEdi},
      {"a 12-digit EAN without EDI invoices", 0, nullptr,
       {{u"Number", u"300"}, {u"EANNumber", u"569000000001"}},
       {u"EAN kennitala skal innihalda 13 tölustafi."}, u"EANNumber", kEdi},
      {"a bad X.400 address", 0, nullptr, {{u"Number", u"300"}, {u"X400Address", u"/A=X"}},
       {u"X400 addressa /A=X er ekki lögleg."}, u"X400Address", kEdi},
      {"tax left out without a VAT number in Iceland", 0, nullptr,
       {{u"Number", u"300"}, {u"DisableTax", u"True"}}, {}, u""},
      {"tax left out without a VAT number abroad", 0, nullptr,
       {{u"Number", u"300"}, {u"CountryCode", u"GB"}, {u"DisableTax", u"True"}},
       {u"Vinsamlegast athugið að þegar valið er að sleppa VSK, þá þarf að gefa upp VSK númer"},
       u"VATNumber", kAbroad},
      {"a stored customer paying for itself", 0, u"100", {{u"PayerNumber", u"100"}},
       {u"Greiðandi \"100\" má ekki vera sá sami og skuldunautur."}, u"PayerNumber"},
      {"a new customer paying for itself", 0, nullptr,
       {{u"Number", u"300"}, {u"PayerNumber", u"300"}},
       {u"Greiðandi \"300\" má ekki vera sá sami og skuldunautur.",
        u"Greiðandi \"300\" er ekki til."},
       u"PayerNumber"},
      {"a payer group without a payer", 0, nullptr, {{u"Number", u"300"}, {u"PayerGroup", u"PG"}},
       {u"Ekki má skrá greiðandahóp ef enginn greiðandi er skráður."}, u"PayerGroup"},
      {"an unknown payer group of a payer", 0, nullptr,
       {{u"Number", u"300"}, {u"PayerNumber", u"200"}, {u"PayerGroup", u"XX"}},
       {u"Greiðandhópur \"XX\" er ekki til."}, u"PayerGroup"},
      {"a link without a payer", 0, nullptr, {{u"Number", u"300"}, {u"RIIsLinkWith", u"True"}},
       {u"Greiðandi \"\" er ekki til."}, u"PayerNumber"},
      {"special collection terms without an id", 0, nullptr,
       {{u"Number", u"300"}, {u"BSSCondition", u"1"}},
       {u"Nauðsynlegt að fylla út auðkenni við sérstaka skilmála innheimtukerfis.",
        u"Auðkenni \"0\" er ekki til."},
       u"BSSID"},
      {"special collection terms with a known id", 0, nullptr,
       {{u"Number", u"300"}, {u"BSSCondition", u"1"}, {u"BSSID", u"5"}}, {}, u""},
      {"general collection terms with an id", 0, nullptr,
       {{u"Number", u"300"}, {u"BSSCondition", u"0"}, {u"BSSID", u"5"}},
       {u"Auðkenni má ekki að nota við almenna skilmála innheimtukerfis."}, u"BSSID"},
      {"other collection terms pass", 0, nullptr,
       {{u"Number", u"300"}, {u"BSSCondition", u"2"}, {u"BSSID", u"8"}}, {}, u""},
      {"a valid IBAN", 0, nullptr, {{u"Number", u"300"}, {u"IBANNumber", kValidIban}}, {}, u""},
      {"an IBAN with its last digit changed keeps no focus", 0, nullptr,
       {{u"Number", u"300"}, {u"IBANNumber", u"IS140159260076545510730338"}},
       {u"IBAN-númer IS140159260076545510730338 stenst ekki vartöluprófun"}, u""},
      {"a lower-case IBAN keeps the focus an earlier rule gave", 0, nullptr,
       {{u"Number", u"300"}, {u"PaymentMode", u"ZZ"}, {u"IBANNumber", u"is140159260076545510730339"}},
       {u"Greiðslumátinn ZZ er ekki til.", u"Land is í IBAN-númeri finnst ekki",
        u"IBAN-númer is140159260076545510730339 er ekki af réttri lengd",
        u"IBAN-númer is140159260076545510730339 stenst ekki vartöluprófun"},
       u"PaymentMode"},
      {"an IBAN of no country with check digits 00", 0, nullptr,
       {{u"Number", u"300"}, {u"IBANNumber", u"XX000159260076545510730339"}},
       {u"Land XX í IBAN-númeri finnst ekki", u"Vartala er óleyfileg 00 í IBAN-númeri",
        u"IBAN-númer XX000159260076545510730339 er ekki af réttri lengd",
        u"IBAN-númer XX000159260076545510730339 stenst ekki vartöluprófun"},
       u""},
      {"an unknown department, project and fund", 0, nullptr,
       {{u"Number", u"300"}, {u"Dim1", u"D9"}, {u"Dim2", u"P9"}, {u"Dim3", u"F9"}},
       {u"Deildin D9 er ekki til.", u"Verkefnið P9 er ekki til.", u"Viðfangsefnið F9 er ekki til."},
       u"Dim1", kDimensions},
      {"a known department, project and fund", 0, nullptr,
       {{u"Number", u"300"}, {u"Dim1", u"D1"}, {u"Dim2", u"P1"}, {u"Dim3", u"F1"}}, {}, u"",
       kDimensions},
      {"unknown dimensions the company does not use", 0, nullptr,
       {{u"Number", u"300"}, {u"Dim1", u"D9"}, {u"Dim2", u"P9"}, {u"Dim3", u"F9"}}, {}, u""},
      {"a later always-rule takes the focus from a first-rule", 0, nullptr,
       {{u"Number", u"300"}, {u"CountryCode", u"XY"}, {u"X400Address", u"/A=X"},
        {u"SecondaryCountryCode", u"QQ"}},
       {u"Landið XY er ekki til.", u"X400 addressa /A=X er ekki lögleg.",
        u"Landið QQ er ekki til."},
       u"X400Address", kEdi},
  };
  return cases;
}

// Runs all cases against the same stored rows. Every setting is written for every case, on or off,
// so nothing carries over from the case before and the order of the cases does not matter.
TEST_F(CustomerValidation, EachRowYieldsItsMessagesAndFocus) {
  for (const RuleCase& c : RuleCases()) {
    SCOPED_TRACE(c.name);
    const test_support::ScopedCountry country((c.switches & kAbroad) ? u"GB" : u"IS");
    // The company's own EAN switches the EDI rules on. Cases without kEdi must write the setting
    // too, or the value from an earlier case would keep those rules running.
    database->SetGeCtrlString(kEdiEanNumber, (c.switches & kEdi) ? u"5690000000000" : u"");
    const bool multi = (c.switches & kMultiLedgerCodes) != 0;
    // The ledger code rule for municipalities is tested with both settings on or both off; no case
    // covers just one of them.
    database->SetGeCtrlNumber(kMunicipalAccounting, multi ? 1 : 0);
    database->SetGeCtrlNumber(kMultiCustLedgerCodes, multi ? 1 : 0);
    for (const int32_t dimension : {kGeDim1, kGeDim2, kGeDim3}) {
      database->SetGeCtrlNumber(dimension, (c.switches & kDimensions) ? 1 : 0);
    }
    database->ClearStoreValue();
    std::unique_ptr<TTableARCustomer> customers;
    // A stored customer is edited in place, which lets its own number and EAN pass. A new row
    // takes the kind before Insert, the same order as in AddCustomer.
    if (c.stored != nullptr) {
      customers = Find(c.stored);
      customers->Edit();
    } else {
      customers = Open<TTableARCustomer>();
      customers->WorkingWithType = c.kind;
      customers->Insert();
    }
    // The prospect rule holds even when the store would not ask for prospects.
    customers->CheckIfProspectExists = false;
    for (const auto& [name, value] : c.values) customers->vqFieldByName(name)->SetAsString(value);
    const Outcome outcome = Validate(*customers);
    // Compares the whole list, so a missing, extra or reordered message fails the case. EXPECT
    // lets the loop go on to Cancel and the remaining cases.
    EXPECT_EQ(outcome.messages, c.messages);
    EXPECT_EQ(outcome.focus, c.focus);
    // Drops the row. If it were posted, number 300 would be taken and the next case that inserts
    // it would get the message about a used number.
    customers->Cancel();
  }
}

// Uses the same two errors as the collecting case with XY and ZZ, but sets no handlers, so
// Validate raises at the country and never reaches the payment mode.
TEST_F(CustomerValidation, WithoutCollectingTheFirstBrokenRuleRaises) {
  auto customers = Open<TTableARCustomer>();
  customers->Insert();
  customers->Obj()->Number()->SetAsString(u"300");
  customers->Obj()->CountryCode()->SetAsString(u"XY");
  customers->Obj()->PaymentMode()->SetAsString(u"ZZ");
  const String raised = RaisedMessage([&] { customers->Validate(nullptr); });
  // Searches for the message instead of comparing the whole text, because the raised text may
  // carry more than the message itself.
  EXPECT_NE(raised.find(u"Landið XY er ekki til."), String::npos) << ToUtf8(raised);
  EXPECT_EQ(raised.find(u"Greiðslumátinn"), String::npos) << ToUtf8(raised);
  customers->Cancel();
}

// Calls the IBAN check directly, without tables or a database. The failures come in a fixed order:
// country, check digits, length, checksum.
TEST(CustomerIban, TheLengthAndSumAreTakenWithoutTheSurroundingBlanks) {
  using F = IbanFailure;
  struct Case {
    const char* name;
    const char16_t* iban;
    std::vector<IbanFailure> failures;
  };
  // With a leading blank the country is read as " I", which is unknown. An unknown country also
  // fails on length, here as in the "is" and "XX" cases above, yet the checksum passes because it
  // is taken from the trimmed text. A blank inside is not trimmed and makes 27 characters instead
  // of 26.
  const Case cases[] = {
      {"valid", kValidIban, {}},
      {"last digit changed", u"IS140159260076545510730338", {F::kChecksum}},
      {"trailing blanks", u"IS140159260076545510730339  ", {}},
      // The country and check digits are read from the text as typed, the sum from it trimmed.
      {"a leading blank", u" IS140159260076545510730339", {F::kCountry, F::kLength}},
      {"check digits 99", u"IS990159260076545510730339", {F::kCheckDigits, F::kChecksum}},
      {"a blank inside", u"IS14 0159260076545510730339", {F::kLength, F::kChecksum}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CustomerIbanFailures(c.iban), c.failures);
  }
}

}  // namespace
}  // namespace brennic::test
