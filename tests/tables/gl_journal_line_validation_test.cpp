// The posting validation of a journal line: the date and period, the account checks of the line's
// account and of its offset account, amount, text and voucher; the mandatory invoice fields and
// whether the line's currency is in use or fixed.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/database_error.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/gl_journal_line_validation_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {
namespace {

using Texts = std::vector<String>;

// Runs the validation of a journal line against a small set of stored accounts and compares the
// refusals and warnings it gives with the expected lists. The constructor stores rows whose
// settings trip chosen rules, and the tests then open a head, set fields on its line and validate.
// Switches are set before the head is opened, and the line's values after it. The main test is a
// table of cases; the others cover raising instead of collecting, a voucher that is already
// posted, mandatory invoice fields, and the currency state that follows the line's journal type.
class GLJournalLineValidation : public GLJournalLineValidationTest {
 protected:
  GLJournalLineValidation() {
    Add(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
    Add(IDTABLEGEDIMENSION2, {{u"Number", S(u"P1")}});
    // The fund's bank account B1 matters as well as its existence: a head with B2 gives a warning
    // that names both accounts.
    Add(IDTABLEGEDIMENSION3, {{u"FundCode", S(u"F1")}, {u"GLBankAccount", S(u"B1")}});
    // This account type makes the account no posting account. The case on it also turns dimension
    // 1 on, yet expects no refusal about a missing department, so the account checks must stop
    // here.
    Account(u"1000", {{u"AccountType", I(1)}});
    // Carries the account type that gets 1000 refused and a VAT code besides the closing, so that
    // the single expected refusal shows the closed check coming first and ending the account
    // checks.
    Account(u"4010", {{u"LedgerClosed", B(true)}, {u"AccountType", I(1)}, {u"TaxCode", S(u"X")}});
    // With these values a dimension that is filled in is refused: P1 and F1 both exist, and the
    // line that gives them still gets two refusals.
    Account(u"4020", {{u"Dim2AllowPosting", I(3)}, {u"Dim3AllowPosting", I(3)}});
    // Used as offset account with an empty reference and as main account with reference 12; the
    // first is refused as empty, the second as no lawful national id.
    Account(u"4030", {{u"RefAllowPosting", I(5)}});
    Account(u"4040", {{u"UseCurrency", B(true)}, {u"CurrencyCode", S(u"EUR")}});
    // Refuses an ordinary line, while the same line with LineType 1 passes.
    Account(u"4060", {{u"DirectPosting", B(true)}});
    // The code ends on 31 January 2024, before the date of the line, which gives a warning and
    // leaves the line postable.
    Add(IDTABLEGETAXCODES,
        {{u"Number", S(u"S")}, {u"ValidToDate", Variant::UInt32(PackDateRec(2024, 1, 31))}});
    // The line that uses this account earns two warnings, the expired VAT code first and the debit
    // amount second.
    Account(u"4070", {{u"TaxCode", S(u"S")}, {u"DebCredProposal", I(2)}});
    // Here the reference has to be found among the jobs; J1 is not stored by this constructor, so
    // it is refused.
    Account(u"4080", {{u"RefAllowPosting", I(6)}});
  }
};

// Each case: the switches, the head and the line it changes, and every refusal and warning in
// their order (the first refusal is the one a validation without collecting raises).
TEST_F(GLJournalLineValidation, EachRefusalAndWarningComesInItsOrder) {
  const String date2025 = u"01.03.2025";
  // The first case leaves everything empty and passes, which makes it the baseline: whatever a
  // later case reports comes from the values it lists itself.
  struct Case {
    const char* name;
    // Switches named here are turned on for the case, and the rest of the four are turned off.
    std::vector<int32_t> switches;
    Values head;
    Values line;
    // Compared as a whole list, so an extra, missing or swapped text fails. A line without a date
    // expects two: the missing date, then the period refusal, whose text has two blanks in a row
    // because the date between them is empty.
    Texts refusals;
    Texts warnings;
  } cases[] = {
      {"a valid line", {}, {}, {}, {}, {}},
      {"no date is refused before any period test",
       {},
       {},
       {{u"JournalDate", Variant::UInt32(0)}},
       {u"Dagsetningu má ekki vanta", u"Dagsetningin  er utan bókhaldstímabils"},
       {}},
      {"a date outside every period names the nearest period",
       {},
       {{u"AccountPeriod", S(u"0000")}},
       {{u"JournalDate", Variant::UInt32(PackDateRec(2025, 3, 1))}},
       {u"Dagsetningin " + date2025 + u" er utan bókhaldstímabils 2026"},
       {}},
      {"a date outside the head's period",
       {},
       {},
       {{u"JournalDate", Variant::UInt32(PackDateRec(2026, 3, 1))}},
       {u"Dagsetningin 01.03.2026 er utan bókhaldstímabils"},
       {}},
      {"an account that is no posting account gets no further check",
       {kDim1Switch},
       {},
       {{u"SubAccount", S(u"1000")}, {u"Account", S(u"1000")}},
       {u"Bókhaldslykillinn 1000 verður að vera bókunarlykill"},
       {}},
      {"a closed account is the only account refusal",
       {kDim1Switch, kCurrencySwitch},
       {},
       {{u"SubAccount", S(u"4010")}, {u"Account", S(u"4010")}},
       {u"Lokað fyrir bókun á bókhaldslykil 4010"},
       {}},
      {"an unknown account",
       {},
       {},
       {{u"SubAccount", S(u"9999")}, {u"Account", S(u"9999")}},
       {u"Bókhaldslykill er ekki til"},
       {}},
      {"no sub-account", {}, {}, {{u"SubAccount", S(u"")}}, {u"Reikning má ekki vanta"}, {}},
      {"the first dimension is required on the account and on the offset account",
       {kDim1Switch},
       {},
       {{u"OffsetAccount", S(u"2000")}},
       {u"Vantar að skrá deild", u"[Mótbókunarlykill 2000]: Vantar að skrá deild"},
       {}},
      {"a given department passes", {kDim1Switch}, {}, {{u"Dim1", S(u"D1")}}, {}, {}},
      {"an unknown department",
       {kDim1Switch},
       {},
       {{u"Dim1", S(u"D9")}},
       {u"Deildin D9 er ekki til"},
       {}},
      {"dimensions that must stay empty",
       {kDim2Switch, kDim3Switch},
       {},
       {{u"SubAccount", S(u"4020")},
        {u"Account", S(u"4020")},
        {u"Dim2", S(u"P1")},
        {u"Dim3", S(u"F1")}},
       {u"Vantar að skrá verkefnið P1",
        u"Viðfangsefni má ekki slá inn á bókhaldslykil 4020, það verður að vera autt"},
       {}},
      {"an unknown project on an optional dimension",
       {kDim2Switch},
       {},
       {{u"Dim2", S(u"P9")}},
       {u"Verkefnið P9 er ekki til"},
       {}},
      {"the offset account's refusals carry the prefix, the unprefixed texts none",
       {kDim3Switch},
       {{u"BankAccount", S(u"B2")}},
       {{u"OffsetAccount", S(u"4030")}, {u"OffsetDim3", S(u"F1")}},
       {u"Tilvísunin má ekki vera tóm."},
       {u"The bankaccount B1 on fund F1 differs from the bankaccount in the header B2"}},
      {"an offset account that does not exist",
       {},
       {},
       {{u"OffsetAccount", S(u"9999")}},
       {u"[Mótbókunarlykill 9999]: Bókhaldslykill er ekki til"},
       {}},
      {"a reference that is no national id",
       {},
       {},
       {{u"SubAccount", S(u"4030")}, {u"Account", S(u"4030")}, {u"Reference", S(u"12")}},
       {u"Tilvísunin 12 verður að vera lögleg kennitala"},
       {}},
      {"a currency journal needs a currency account",
       {},
       {{u"JournalMiscType", I(2)}},
       {},
       {u"Bókhaldslykillinn 4000 er ekki gjaldmiðlamerktur"},
       {}},
      {"a direct-posting account takes only the program's own lines",
       {},
       {},
       {{u"SubAccount", S(u"4060")}, {u"Account", S(u"4060")}},
       {u"Einungis bein bókun (vélræn bókun) leyfð á bókhaldslykilinn 4060"},
       {}},
      {"a direct-posting account takes a line the program made",
       {},
       {},
       {{u"SubAccount", S(u"4060")}, {u"Account", S(u"4060")}, {u"LineType", I(1)}},
       {},
       {}},
      {"an expired VAT code and a debit on a credit account are warnings",
       {},
       {},
       {{u"SubAccount", S(u"4070")}, {u"Account", S(u"4070")}},
       {},
       {u"Gildir til dagsetningin 31.01.2024 á VSK flokki er eldri en innslegin dagsetning",
        u"Á bókhaldslyklinum 4070 er merkt við einungis leyft að bóka kredit upphæð"}},
      {"a reference that must be a job",
       {},
       {},
       {{u"SubAccount", S(u"4080")}, {u"Account", S(u"4080")}, {u"Reference", S(u"J1")}},
       {u"Tilvísunin J1 er ekki til í verkaskrá"},
       {}},
      {"an opening balance with currencies accepts a foreign amount alone",
       {kCurrencySwitch},
       {{u"Code", S(u"OS")}},
       {{u"Amount", D(0)}, {u"CurAmount", D(50)}},
       {},
       {}},
      {"an opening balance without any amount",
       {kCurrencySwitch},
       {{u"Code", S(u"OS")}},
       {{u"Amount", D(0)}},
       {u"Upphæð má ekki vanta"},
       {}},
      {"a zero amount elsewhere is missing even with a foreign amount",
       {kCurrencySwitch},
       {},
       {{u"Amount", D(0)}, {u"CurAmount", D(50)}},
       {u"Upphæð má ekki vanta"},
       {}},
      {"no text", {}, {}, {{u"Text", S(u"")}}, {u"Texta má ekki vanta"}, {}},
      {"an empty voucher is only a warning",
       {},
       {},
       {{u"Voucher", S(u"")}},
       {},
       {u"Fylgiskjal er autt"}},
      {"a foreign currency on an account without currencies",
       {kCurrencySwitch},
       {},
       {{u"CurrencyCode", S(u"EUR")}},
       {u"Bókhaldslykillinn 4000 leyfir ekki notkun gjaldmiðla"},
       {}},
      {"a currency account needs its amounts to agree and warns of another rate",
       {kCurrencySwitch},
       {},
       {{u"SubAccount", S(u"4040")},
        {u"Account", S(u"4040")},
        {u"CurrencyCode", S(u"EUR")},
        {u"CurAmount", D(1)},
        {u"Exchange", D(90)}},
       {u"Misræmi milli upphæðar annars vegar og gengi x erlend upphæð hins vegar"},
       {u"Misræmi er á milli gengi gjaldmiðilsins EUR og skráðs gengis í dagbók"}},
      {"a currency account with agreeing amounts at the buying rate",
       {kCurrencySwitch},
       {},
       {{u"SubAccount", S(u"4040")},
        {u"Account", S(u"4040")},
        {u"CurrencyCode", S(u"EUR")},
        {u"Amount", D(140)},
        {u"CurAmount", D(1)},
        {u"Exchange", D(140)}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four switches are written on each pass because they outlast a case. Without the off
    // half, the currency switch of the closed account case would still be on for the unknown
    // account after it.
    for (int32_t number : {kDim1Switch, kDim2Switch, kDim3Switch, kCurrencySwitch}) {
      Switch(number, std::find(c.switches.begin(), c.switches.end(), number) != c.switches.end());
    }
    OpenHead(0, c.head);
    // Comes after the head is opened, since the line then already holds the values that make the
    // empty case valid and the case replaces some of them.
    Set(c.line);
    const Outcome outcome = Validate();
    // These are EXPECT checks, so a failing case still reaches the Cancel below and the following
    // cases run.
    EXPECT_EQ(outcome.refusals, c.refusals);
    EXPECT_EQ(outcome.warnings, c.warnings);
    // Drops the line without storing it, so that no unfinished insert or posted row reaches the
    // next case.
    lines->Cancel();
  }
}

TEST_F(GLJournalLineValidation, WithoutCollectingTheFirstRefusalRaises) {
  // Collecting hangs on this handler. With none set, validation raises at the first refusal.
  database->OnShowValidateErrorEvent = nullptr;
  OpenHead(0);
  // Two faults at once: the amount is checked before the text, so the amount's message is the one
  // expected.
  Set({{u"Text", S(u"")}, {u"Amount", D(0)}});
  try {
    lines->Validate(nullptr);
    FAIL() << "nothing raised";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), kErrFieldValueInvalid);
    EXPECT_NE(e.Message().find(u"Upphæð má ekki vanta"), String::npos);
    // The absent text refusal proves that validation stopped at the amount and did not join both
    // messages.
    EXPECT_EQ(e.Message().find(u"Texta má ekki vanta"), String::npos);
  }
}

TEST_F(GLJournalLineValidation, AVoucherAlreadyPostedInThePeriodIsRefusedUnlessAllowed) {
  // Period and voucher both have to match those of the line for the refusal to come.
  Add(IDTABLEGLTRANSACTIONS, {{u"PeriodId", S(u"2024")}, {u"Voucher", S(u"V1")}});
  OpenHead(0);
  // The voucher as its field holds it, right-justified.
  const String voucher = Field(u"Voucher")->GetAsString();
  // Strips the leading blanks for the comparison, while the refusal below quotes the voucher with
  // its padding.
  EXPECT_EQ(voucher.substr(voucher.find_first_not_of(u' ')), u"V1");
  EXPECT_EQ(Validate().refusals,
            Texts{u"Ekki er leyfilegt að bóka á uppfært fylgiskjal " + voucher + u"."});
  // The posted row stays in place and the line is unchanged, so the flag alone turns the refusal
  // off.
  lines->AllowPostedVoucher = true;
  EXPECT_TRUE(Validate().refusals.empty());
}

TEST_F(GLJournalLineValidation, InvoiceFieldsAreMandatoryOnCustomerAndVendorLinesWithoutLinks) {
  OpenHead(1);
  // The link key is built from these two numbers. With a head id of 0 it would end at the colon
  // and name no line.
  Set({{u"HeadId", I(heads->RecordId()->GetAsInteger())}, {u"SequenceNumber", I(10)}});
  for (int32_t type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    Set({{u"JournalType", I(type)}});
    const bool mandatory = type == 1 || type == 2;
    EXPECT_EQ(lines->ValidateMandatoryField(*Field(u"InvoiceNumber")), mandatory);
    EXPECT_EQ(lines->ValidateMandatoryField(*Field(u"DueDate")), mandatory);
  }
  // The loop ended on type 3, where the fields are optional anyway, so the check below would prove
  // nothing. The type is set before the link is added because a change of type can clear a line's
  // links.
  Set({{u"JournalType", I(1)}});
  Add(IDTABLEGELINKS, {{u"SystemUnit", I(7)},
                       {u"KeyFrom", Variant::Str(lines->LineLinkKey())},
                       {u"KeyTo", S(u"7")},
                       {u"ToTag", I(7)}});
  // The type still asks for both fields; the link row alone lifts the demand.
  EXPECT_FALSE(lines->ValidateMandatoryField(*Field(u"InvoiceNumber")));
  EXPECT_FALSE(lines->ValidateMandatoryField(*Field(u"DueDate")));
}

TEST_F(GLJournalLineValidation, TheCurrencyIsInUseAndFixedByTheLinesSubLedger) {
  // The two flags differ between the rows on purpose: this account and vendor V1 have both,
  // customer C1 has no fixed currency, so in use and locked can be told apart.
  Account(u"4050", {{u"UseCurrency", B(true)}, {u"CurrencyFixed", B(true)}});
  AddThroughClass(IDTABLEARCUSTOMERS, {{u"Number", S(u"C1")}, {u"UseCurrency", B(true)}});
  AddThroughClass(IDTABLEAPVENDORS,
                  {{u"Number", S(u"V1")}, {u"UseCurrency", B(true)}, {u"CurrencyFixed", B(true)}});
  struct Case {
    bool currencies;
    // Decides whose flags count: 0 the ledger account, 1 the customer, 2 the vendor. Type 3 with
    // C1 gives false for both, although a customer C1 exists.
    int32_t type;
    const char16_t* subAccount;
    bool inUse, locked;
  } cases[] = {
      {true, 0, u"4050", true, true},    {true, 0, u"4000", false, false},
      {false, 0, u"4050", false, false}, {true, 1, u"C1", true, false},
      {true, 1, u"C9", false, false},    {true, 2, u"V1", true, true},
      {true, 3, u"C1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.inUse);
    // Account 4050 appears with the switch on and off; off makes both answers false whatever the
    // account's flags say.
    Switch(kCurrencySwitch, c.currencies);
    OpenHead(c.type);
    Set({{u"JournalType", I(c.type)},
         {u"SubAccount", S(c.subAccount)},
         {u"Account", S(c.subAccount)}});
    EXPECT_EQ(lines->CurrencyInUse(), c.inUse);
    EXPECT_EQ(lines->CurrencyLocked(), c.locked);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
