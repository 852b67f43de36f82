// The checks of a journal line's sub-ledger by its journal type: customer, vendor with its
// payment slip, job, fixed asset, donation and lottery, each case with every refusal and warning
// in its order.
#include <gtest/gtest.h>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "tables/gl_journal_line_validation_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {
namespace {

using Texts = std::vector<String>;

// The company's and the vendor's numbers must differ: the slip cases swap one for the other in
// OCRPaymentReference, and with equal values neither the refused nor the accepted case would prove
// whose number was compared.
constexpr char16_t kCompanyId[] = u"6101012340";
constexpr char16_t kVendorId[] = u"1203894569";

// GoogleTest builds a new object of this class for each test, so the rows of the constructor are
// the common ground and whatever a test adds stays its own. The base class supplies the open head,
// the valid line and the collecting of refusals; this class adds the customers, vendors, bank and
// company number that the sub-ledger checks look up.
class GLJournalLineTypeChecks : public GLJournalLineValidationTest {
 protected:
  GLJournalLineTypeChecks() {
    // L1 is the one customer ledger code added here. A test that needs an unknown code names
    // another, such as L9, so adding more codes in this constructor could turn an expected refusal
    // into a pass.
    Add(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", S(u"L1")}});
    AddThroughClass(IDTABLEARCUSTOMERS, {{u"Number", S(u"C1")}, {u"LedgerCode", S(u"L1")}});
    // C2 has a known ledger code, so being blocked is the only thing its cases can be refused or
    // warned for.
    AddThroughClass(IDTABLEARCUSTOMERS,
                    {{u"Number", S(u"C2")}, {u"LedgerCode", S(u"L1")}, {u"Blocked", B(true)}});
    // Without a ledger code: the new row's default one is cleared.
    AddThroughClass(IDTABLEARCUSTOMERS, {{u"Number", S(u"C3")}, {u"LedgerCode", S(u"")}});
    // Only V exists as a vendor ledger code. V2 points at V9 and so fails on its ledger code
    // alone; the same text V9 is also used below as a vendor number that does not exist.
    Add(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", S(u"V")}});
    AddThroughClass(IDTABLEAPVENDORS,
                    {{u"Number", S(u"V1")}, {u"LedgerCode", S(u"V")}, {u"SSNumber", S(kVendorId)}});
    // V2 shares V1's number on purpose: the reference in kSlip then fits V2 as well, and the
    // unknown ledger code is left as the single refusal.
    AddThroughClass(IDTABLEAPVENDORS,
                    {{u"Number", S(u"V2")}, {u"LedgerCode", S(u"V9")}, {u"SSNumber", S(kVendorId)}});
    // Stored with four characters while kSlip gives 101. The slip passes only if the check pads
    // 101 to 0101 before it seeks the bank; 102 becomes 0102, which is not on file, and the
    // refusal still shows the bank as entered.
    AddBank(u"0101");
    // Called for its effect, as the result is dropped: the company table fetched next is edited on
    // the row it stands on, so this call has to come before Edit.
    database->CurrentGeCompanyObject();
    TvqTable& companies = tables::GeCompTable(*database);
    companies.Edit();
    companies.vqFieldByName(u"SSNumber")->SetAsString(kCompanyId);
    companies.Post();
  }
  // Banks are opened from the COMMON data path, whereas the base class's Add opens its tables in
  // COMPANY, hence the table set up by hand. Name, path, country dependence and database are all
  // given before Open.
  void AddBank(const char16_t* code) {
    TvqTable banks;
    banks.SetTableName(u"BANKS.DAT");
    banks.SetDatapath(u"COMMON");
    banks.SetCountryDependent(true);
    banks.SetDatabase(database.get());
    banks.Open();
    banks.Insert();
    banks.vqFieldByName(u"Code")->SetAsString(code);
    banks.Post();
  }
};

// A valid payment slip of type 1, paid to the vendor's own bank account.
const Values kSlip = {{u"UseOCR", B(true)},
                      {u"TypeOfPaymentSlip", I(1)},
                      {u"OCRBank", S(u"101")},
                      {u"OCRBankAccType", I(16)},
                      {u"OCRPaymentReference", S(kVendorId)},
                      {u"OCRSlipNumber", S(u"1234567")},
                      {u"OCRDate", Variant::UInt32(PackDateRec(2024, 6, 1))}};

// Runs the checks by journal type alone, so the period, account and text rules of the full
// validation cannot mix their messages into the expected lists. Every case starts from a fresh
// valid line and changes only the fields it names.
TEST_F(GLJournalLineTypeChecks, EachJournalTypeChecksItsSubLedgerInOrder) {
  // A posted invoice 500 of V1, dated the line's date, as the vendor file keeps V1's number.
  ASSERT_TRUE(database->VendorExists(u"V1", false));
  // Read directly after the VendorExists call above, which is what brings the shared vendor table
  // to V1's row; another vendor lookup in between could leave it on a different row.
  const String v1 = tables::APVendorTable(*database).vqFieldByName(u"Number")->GetAsString();
  // Two cases meet this invoice, and the sign of the line's amount separates them: -100 on invoice
  // 500 is the invoice posted again and warns, +100 is a payment of it and passes silently.
  Add(IDTABLEAPPOSTEDINVOICEHEAD, {{u"InvoiceNumber", S(u"500")},
                                   {u"Vendor", Variant::Str(v1)},
                                   {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 5, 10))},
                                   {u"CurAmount", D(100)}});
  // A case's line holds differences only. For vendors it is laid over kSlip: the case that sets
  // OCRBankAccType to 66 keeps bank 101, the due date and the vendor's number as reference, and is
  // therefore refused for the reference alone. An empty list means that no message at all may
  // appear. SubAccount is given in every case because OpenHead leaves the GL account 4000 there.
  struct Case {
    const char* name;
    int32_t type;
    Values line;
    Texts refusals;
    Texts warnings;
  } cases[] = {
      {"a customer line", 1, {{u"SubAccount", S(u"C1")}}, {}, {}},
      {"no customer", 1, {{u"SubAccount", S(u"")}}, {u"Skuldunaut vantar"}, {}},
      {"an unknown customer",
       1,
       {{u"SubAccount", S(u"C9")}},
       {u"Skuldunauturinn C9 er ekki til"},
       {}},
      {"a blocked customer paid back is only a warning",
       1,
       {{u"SubAccount", S(u"C2")}, {u"CurAmount", D(-10)}},
       {},
       {u"Athugið að skuldunauturinn C2 er lokaður."}},
      {"a blocked customer charged is refused",
       1,
       {{u"SubAccount", S(u"C2")}, {u"CurAmount", D(10)}},
       {u"Skuldunauturinn C2 er lokaður og því má ekki bóka á hann"},
       {}},
      {"a customer without ledger code",
       1,
       {{u"SubAccount", S(u"C3")}},
       {u"Vantar að tilgreina bókunarflokk fyrir skuldunautinn C3"},
       {}},
      {"a vendor line with its slip", 2, {{u"SubAccount", S(u"V1")}}, {}, {}},
      {"slip type 1 to the company's account needs the company's id",
       2,
       {{u"SubAccount", S(u"V1")}, {u"OCRBankAccType", I(66)}},
       {u"Í tilvísun/kennitala í OCR skal vera kennitala fyrirtækisins"},
       {}},
      {"slip type 1 to the company's account with the company's id",
       2,
       {{u"SubAccount", S(u"V1")},
        {u"OCRBankAccType", I(66)},
        {u"OCRPaymentReference", S(kCompanyId)}},
       {},
       {}},
      {"slip type 1 to another account needs the vendor's id",
       2,
       {{u"SubAccount", S(u"V1")}, {u"OCRPaymentReference", S(kCompanyId)}},
       {u"Í tilvísun/kennitala í OCR skal vera kennitala lánardrottins V1"},
       {}},
      {"the bank is padded to four characters before the lookup",
       2,
       {{u"SubAccount", S(u"V1")}, {u"OCRBank", S(u"102")}},
       {u"Banki 102 í OCR er ekki til"},
       {}},
      {"a vendor's invoice posted again is only a warning",
       2,
       {{u"SubAccount", S(u"V1")}, {u"InvoiceNumber", S(u"500")}, {u"CurAmount", D(-100)}},
       {},
       {u"Þegar er búið að bóka reikning 500 á lánardrottinn V1."}},
      {"a payment of a posted invoice", 2,
       {{u"SubAccount", S(u"V1")}, {u"InvoiceNumber", S(u"500")}, {u"CurAmount", D(100)}}, {}, {}},
      {"a vendor with an unknown ledger code",
       2,
       {{u"SubAccount", S(u"V2")}},
       {u"Bókunarflokkur (V9) lánardrottins V2 er ekki til"},
       {}},
      {"slip type 0 needs the vendor's id",
       2,
       {{u"SubAccount", S(u"V1")},
        {u"TypeOfPaymentSlip", I(0)},
        {u"OCRPaymentReference", S(kCompanyId)},
        {u"OCRBankAccount", S(u"1")}},
       {u"Í tilvísun/kennitala í OCR skal vera kennitala lánardrottins V1"},
       {}},
      {"slip type 1 needs its due date",
       2,
       {{u"SubAccount", S(u"V1")}, {u"OCRDate", Variant::UInt32(0)}},
       {u"Gjalddaga í OCR má ekki vanta"},
       {}},
      {"the slip is checked without any vendor",
       2,
       {{u"SubAccount", S(u"")},
        {u"TypeOfPaymentSlip", I(2)},
        {u"OCRPaymentReference", S(u"")},
        {u"OCRSlipNumber", S(u"")},
        {u"OCRBank", S(u"")},
        {u"OCRBankAccType", I(0)}},
       {u"Lánardrottin má ekki vanta", u"Tilvísun/kennitala í OCR má ekki vanta",
        u"Seðilnúmer í OCR má ekki vanta", u"Banka í OCR má ekki vanta",
        u"Höfuðbók í OCR má ekki vanta", u"Reikningsnúmer í OCR má ekki vanta"},
       {}},
      {"the slip is checked for an unknown vendor",
       2,
       {{u"SubAccount", S(u"V9")}, {u"TypeOfPaymentSlip", I(3)}, {u"OCRBankAccount", S(u"1")}},
       {u"Lánardrottinn V9 er ekki til",
        u"Í tilvísun/kennitala í OCR skal vera kennitala lánardrottins"},
       {}},
      {"an unknown job still gets the employee, item and amount checks",
       3,
       {{u"SubAccount", S(u"J9")}},
       {u"Verknúmerið J9 ekki til", u"Starfsmann má ekki vanta", u"Vörunúmer má ekki vanta",
        u"Söluupphæð án VSK er 0"},
       {}},
      {"an unknown asset", 5, {{u"SubAccount", S(u"A9")}}, {u"Eignin A9 er ekki til"}, {}},
      {"a missing supporter still gets the gift type and payment mode checks",
       8,
       {{u"SubAccount", S(u"S9")}},
       {u"Supporter S9 does not exist", u"Gift type  does not exist",
        u"Payment mode \"\" does not exist"},
       {}},
      {"a lottery line without draw and ticket",
       10,
       {{u"SubAccount", S(u"T9")}},
       {u"Skrá þarf inn útdrátt.", u"Miði T9 er ekki til."},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead(c.type);
    // OpenHead writes the type to the head; the line has a JournalType field of its own, which is
    // set here to match.
    Set({{u"JournalType", I(c.type)}});
    // The slip goes in before the case's own values, so that these win. In the reverse order kSlip
    // would overwrite them, for example putting bank 101 back over 102, and the refusals under
    // test would vanish.
    if (c.type == 2) Set(kSlip);
    Set(c.line);
    const Outcome outcome = CheckJournalType();
    // Whole lists are compared, so a missing, extra or reordered message fails the case.
    EXPECT_EQ(outcome.refusals, c.refusals);
    EXPECT_EQ(outcome.warnings, c.warnings);
    // The line is dropped unposted. It leaves insert state before the next OpenHead replaces the
    // head it is attached to.
    lines->Cancel();
  }
}

// The job's and the employee's missing texts shared one catalogue id: the job keeps it, the
// employee's text stands as written.
TEST_F(GLJournalLineTypeChecks, AJobLineWithoutJobOrEmployeeShowsBothTextsAsWritten) {
  OpenHead(3);
  // PjAmount 5 keeps out the refusal of a zero sales amount, which the unknown job J9 gets above,
  // where no amount is set. Job and item are emptied explicitly; the employee is missing because
  // nothing fills it.
  Set({{u"JournalType", I(3)},
       {u"SubAccount", S(u"")},
       {u"PjAmount", D(5)},
       {u"PjItemCode", S(u"")}});
  std::vector<int32_t> formattedIds;
  // The hook is shared by all message formatting and the replacement refers to a local vector, so
  // the saved one is put back as soon as the checks have run, before any expectation.
  const auto savedHook = MessageFormatHook;
  MessageFormatHook = [&](const String& text, const FormatArgs& args, int32_t id) {
    formattedIds.push_back(id);
    // Formats the text it was handed, ignoring the id, so the expected refusals are the texts as
    // written in the checks.
    return SafeFormat(text, args);
  };
  const Texts refusals = CheckJournalType().refusals;
  MessageFormatHook = savedHook;
  EXPECT_EQ(refusals, (Texts{u"Verknúmer má ekki vanta", u"Starfsmann má ekki vanta",
                             u"Vörunúmer má ekki vanta"}));
  // Three refusals but two ids: the employee's text does not pass through the hook, which leaves
  // the job's id followed by the item's.
  EXPECT_EQ(formattedIds, (std::vector<int32_t>{3000936, 3000963}));
  lines->Cancel();
}

TEST_F(GLJournalLineTypeChecks,
       TheSubLedgerIsCheckedAfterTheLinesAccountAndBeforeTheOffsetAccount) {
  OpenHead(1);
  // Three faults in one line, one for each stage: neither 9998 nor 9999 is among the fixture's
  // accounts, and C9 is not a customer. Only together do they show the order of the stages.
  Set({{u"JournalType", I(1)},
       {u"SubAccount", S(u"C9")},
       {u"Account", S(u"9998")},
       {u"OffsetAccount", S(u"9999")}});
  // The full validation is needed here, since CheckJournalType would skip both account checks.
  // Collect cuts each entry after its first "] ", so the bracket remaining in the third text
  // belongs to the message itself.
  EXPECT_EQ(Validate().refusals,
            (Texts{u"Bókhaldslykill er ekki til", u"Skuldunauturinn C9 er ekki til",
                   u"[Mótbókunarlykill 9999]: Bókhaldslykill er ekki til"}));
  lines->Cancel();
}

TEST_F(GLJournalLineTypeChecks, MunicipalAccountingNeedsTheLinesOwnLedgerCodeWithADepartment) {
  constexpr int32_t kMunicipal = 16400, kLineLedgerCodes = 16408;
  database->SetGeCtrlNumber(kMunicipal, 1);
  database->SetGeCtrlNumber(kLineLedgerCodes, 1);
  // Comes after both switches are set, the same sequence as the base class's Switch, so that the
  // checks read the new settings.
  database->ClearStoreValue();
  // D1 is the only department. L1 from the constructor has none, L2 names the unknown D9 and L3
  // names D1, so the codes fail one step later each time: L9 is unknown, L1 lacks a department,
  // L2's does not exist, L3 passes.
  Add(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
  Add(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", S(u"L2")}, {u"LedgerDim1", S(u"D9")}});
  Add(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", S(u"L3")}, {u"LedgerDim1", S(u"D1")}});
  const struct {
    const char16_t* customer;
    const char16_t* ledgerCode;
    Texts refusals;
  } cases[] = {
      {u"C1",
       u"",
       {u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk í "
        u"dagbókarlínu með skuldunaut."}},
      {u"C1", u"L9", {u"Bókunarflokkur L9 er ekki til"}},
      {u"C1", u"L1", {u"Deild vantar á bókunarflokk L1"}},
      {u"C1", u"L2", {u"Deild á bókunarflokki L2 er ekki til"}},
      {u"C1", u"L3", {}},
      // The customer's own ledger code is not asked for.
      {u"C3", u"L3", {}},
      // A blocked customer's line gets no ledger-code check.
      {u"C2", u"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << ToAnsi(String(c.customer) + u"/" + c.ledgerCode).c_str());
    OpenHead(1);
    // The amount is negative because of C2: a blocked customer paid back is only warned about,
    // which leaves its refusals empty. With +5 the line would be refused for the block. The
    // warning itself is not compared in this test.
    Set({{u"JournalType", I(1)},
         {u"SubAccount", S(c.customer)},
         {u"CurAmount", D(-5)},
         {u"CustLedgerCode", S(c.ledgerCode)}});
    EXPECT_EQ(CheckJournalType().refusals, c.refusals);
    lines->Cancel();
  }
}

TEST_F(GLJournalLineTypeChecks, ADrawPaymentWarnsOfATicketPaidOrReversedInTheDraw) {
  constexpr char16_t kDraw[] = u"2024051";
  Add(IDTABLEORLOTTERYDRAW, {{u"LotteryDrawId", S(kDraw)}});
  AddThroughClass(IDTABLEORLOTTERYTICKETS, {{u"LotteryTicket", S(u"T1")}, {u"Member", S(u"C1")}});
  AddThroughClass(IDTABLEORLOTTERYTICKETS, {{u"LotteryTicket", S(u"T2")}, {u"Member", S(u"C1")}});
  // The member as the ticket row holds it.
  ASSERT_TRUE(database->ORLotteryTicketExists(u"T1", false));
  const String member =
      tables::OrLotteryTicketsTable(*database).vqFieldByName(u"Member")->GetAsString();
  // Member is written in the form read back from the ticket row, not as the literal C1, so that a
  // lookup by member and ticket can meet the transaction.
  auto transaction = [&](const char16_t* ticket, int32_t type) {
    Add(IDTABLEORLOTTERYTRANS, {{u"Member", Variant::Str(member)},
                                {u"LotteryTicket", S(ticket)},
                                {u"TransactionType", I(type)},
                                {u"LotteryDrawId", S(kDraw)},
                                {u"Amount", D(100)}});
  };
  transaction(u"T1", 0);  // paid in the draw
  transaction(u"T2", 6);  // reversed in the draw
  // The sign of the amount decides which earlier transaction counts. T1 has one of type 0 and
  // warns at -100 only; T2 has one of type 6 and warns at +100 only. The silent cases prove that
  // the other kind is not mistaken for a repeat.
  const struct {
    const char16_t* ticket;
    double curAmount;
    Texts warnings;
  } cases[] = {
      {u"T1", -100, {u"Miðinn T1 er þegar greiddur í þessum útdrætti 2024051."}},
      {u"T1", 100, {}},
      {u"T2", 100, {u"Miðinn T2 er þegar bakfærður í þessum útdrætti 2024051."}},
      {u"T2", -100, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curAmount);
    OpenHead(10);
    Set({{u"JournalType", I(10)},
         {u"SubAccount", S(c.ticket)},
         {u"Reference", S(kDraw)},
         {u"CurAmount", D(c.curAmount)}});
    EXPECT_EQ(CheckJournalType().warnings, c.warnings);
    lines->Cancel();
  }
}

// A draw payment the line filled itself passes its amount check, whatever the draw's currency
// amount; another amount is refused. Both draws' local and currency amounts differ, one draw
// has no currency amount at all; each in a local and in a currency journal.
TEST_F(GLJournalLineTypeChecks, AFilledDrawPaymentPassesItsAmountCheckAndAnotherAmountIsRefused) {
  // The two amounts are no conversion of each other: 12 EUR at the fixture's rates gives 1680 to
  // 1800, never 1500. A fill or check that converted the currency amount would therefore show up
  // as a wrong figure.
  Add(IDTABLEORLOTTERYDRAW, {{u"LotteryDrawId", S(u"2024061")},
                             {u"DrawDate", Variant::Date(EncodeDate(2024, 6, 15))},
                             {u"RenewalAmount", D(1500)},
                             {u"RenewalCurAmount", D(12)},
                             {u"RenewalCurrencyCode", S(u"EUR")}});
  Add(IDTABLEORLOTTERYDRAW, {{u"LotteryDrawId", S(u"2024081")},
                             {u"DrawDate", Variant::Date(EncodeDate(2024, 8, 15))},
                             {u"RenewalAmount", D(800)}});
  AddThroughClass(IDTABLEORLOTTERYTICKETS, {{u"LotteryTicket", S(u"T1")}, {u"Member", S(u"C1")}});
  const String refused2024061 = u"Upphæð útdráttar 2024061 stemmir ekki.";
  const String refused2024081 = u"Upphæð útdráttar 2024081 stemmir ekki.";
  // On 1 June both draws lie ahead and the June one is expected; on 1 August only the August one
  // does. The filled amount is the draw's local amount with a minus sign in both kinds of journal.
  // The wrong amount -12 would pass if the check compared with the currency amount instead.
  const struct {
    const char* name;
    int32_t miscType;
    uint32_t journalDate;
    const char16_t* draw;
    double filled;
    double wrong;  // the currency amount where the draw has one
    String refusal;
  } cases[] = {
      {"local journal, currency draw", 0, PackDateRec(2024, 6, 1), u"2024061", -1500, -12,
       refused2024061},
      {"currency journal, currency draw", 2, PackDateRec(2024, 6, 1), u"2024061", -1500, -12,
       refused2024061},
      {"local journal, local draw", 0, PackDateRec(2024, 8, 1), u"2024081", -800, -1,
       refused2024081},
      {"currency journal, local draw", 2, PackDateRec(2024, 8, 1), u"2024081", -800, -1,
       refused2024081},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead(10, {{u"JournalMiscType", I(c.miscType)}});
    // The date replaces OpenHead's 10 May and must be in place before the ticket is entered,
    // because the draw expected in Reference depends on it.
    Set({{u"JournalDate", Variant::UInt32(c.journalDate)}, {u"JournalType", I(10)}});
    // OpenHead turns the field-change rules off. They are on for this one entry, so that the line
    // itself fills in the draw and the amount from the ticket, and off again afterwards so that
    // the later change of CurAmount touches nothing else.
    lines->NoFieldChangeEvent = false;
    Set({{u"SubaccountInput", S(u"T1")}});
    lines->NoFieldChangeEvent = true;
    EXPECT_EQ(Field(u"Reference")->GetAsString(), c.draw);
    EXPECT_DOUBLE_EQ(Field(u"CurAmount")->GetAsFloat(), c.filled);
    EXPECT_EQ(CheckJournalType().refusals, Texts{});
    // Draw and ticket stay as filled; only the amount changes. The second check builds a new
    // validation, so nothing carries over from the first.
    Set({{u"CurAmount", D(c.wrong)}});
    EXPECT_EQ(CheckJournalType().refusals, Texts{c.refusal});
    lines->Cancel();
  }
}

// A prize line must carry the ticket's prize in the draw, once; the ticket holder's customer must
// be open to a payment and have a known ledger code. Each case one rule, named by the customer's
// number where the customer is meant.
TEST_F(GLJournalLineTypeChecks, ALotteryLineChecksThePrizeAndTheHoldersCustomer) {
  constexpr char16_t kDraw[] = u"2024051";
  Add(IDTABLEORLOTTERYDRAW, {{u"LotteryDrawId", S(kDraw)}});
  // L9 is not added as a ledger code, so C4 exists and is open but fails on its code.
  AddThroughClass(IDTABLEARCUSTOMERS, {{u"Number", S(u"C4")}, {u"LedgerCode", S(u"L9")}});
  // T1, T5 and T6 belong to the faultless C1, which leaves the prize rules alone to speak. T2, T3
  // and T4 each bring a customer with one flaw and have no prize.
  const struct {
    const char16_t* ticket;
    const char16_t* holder;
  } tickets[] = {{u"T1", u"C1"}, {u"T2", u"C2"}, {u"T3", u"C3"},
                 {u"T4", u"C4"}, {u"T5", u"C1"}, {u"T6", u"C1"}};
  for (const auto& t : tickets) {
    AddThroughClass(IDTABLEORLOTTERYTICKETS,
                    {{u"LotteryTicket", S(t.ticket)}, {u"Member", S(t.holder)}});
  }
  // The prizes in the draw: T5's still to be paid, T6's settled.
  constexpr int32_t kPrize = 1, kSettled = 4;
  auto prize = [&](const char16_t* ticket, double amount, int32_t paymentStatus) {
    ASSERT_TRUE(database->ORLotteryTicketExists(ticket, false));
    const String member =
        tables::OrLotteryTicketsTable(*database).vqFieldByName(u"Member")->GetAsString();
    Add(IDTABLEORLOTTERYTRANS, {{u"Member", Variant::Str(member)},
                                {u"LotteryTicket", S(ticket)},
                                {u"TransactionType", I(kPrize)},
                                {u"LotteryDrawId", S(kDraw)},
                                {u"Amount", D(amount)},
                                {u"PaymentStatus", I(paymentStatus)}});
  };
  prize(u"T5", 500, 0);
  prize(u"T6", 300, kSettled);
  const String wrongPrize = u"Upphæð vinnings 2024051 stemmir ekki.";
  // The holder's customer is named by its number as the customer file keeps it.
  auto stored = [&](const char16_t* number) {
    EXPECT_TRUE(database->CustomerExists(number, false));
    return tables::ARCustomerTable(*database).vqFieldByName(u"Number")->GetAsString();
  };
  // Each number is kept in its own string before the next lookup moves the shared customer table.
  const String c2 = stored(u"C2"), c3 = stored(u"C3"), c4 = stored(u"C4");
  // The holder cases of type 11 use amount 0, which agrees with a ticket that won nothing, so the
  // prize check stays quiet. For the settled T6 the amount is compared first: 200 against 300
  // gives the wrong-amount text alone, and only the matching 300 reaches the text about being paid
  // already. For a blocked holder, type 10 is refused at 100 but only warned about at 0.
  const struct {
    const char* name;
    int32_t type;
    const char16_t* ticket;
    double curAmount;
    Texts refusals;
    Texts warnings;
  } cases[] = {
      {"the ticket's prize", 11, u"T5", 500, {}, {}},
      {"another amount than the prize", 11, u"T5", 400, {wrongPrize}, {}},
      {"a prize where the ticket won none", 11, u"T1", 100, {wrongPrize}, {}},
      {"no amount where the ticket won none", 11, u"T1", 0, {}, {}},
      {"a prize already settled", 11, u"T6", 300, {u"Þessi vinning 2024051 er þegar greiddur."}, {}},
      {"a settled prize with another amount is only the wrong amount", 11, u"T6", 200,
       {wrongPrize}, {}},
      {"a draw payment to a blocked customer", 10, u"T2", 100,
       {u"Skuldunautur " + c2 + u" er lokaður og því má ekki bóka á hann"}, {}},
      {"a prize to a blocked customer is only a warning", 11, u"T2", 0, {},
       {u"Athugið að skuldunautur " + c2 + u" er lokaður."}},
      {"a draw payment of nothing to a blocked customer is only a warning", 10, u"T2", 0, {},
       {u"Athugið að skuldunautur " + c2 + u" er lokaður."}},
      {"a holder's customer without ledger code", 11, u"T3", 0,
       {u"Vantar að tilgreina bókunarflokk fyrir skuldunaut " + c3}, {}},
      {"a holder's customer with an unknown ledger code", 11, u"T4", 0,
       {u"Bókunarflokkur (L9) skuldunauts " + c4 + u" er ekki til"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead(c.type);
    Set({{u"JournalType", I(c.type)},
         {u"SubAccount", S(c.ticket)},
         {u"Reference", S(kDraw)},
         {u"CurAmount", D(c.curAmount)}});
    const Outcome outcome = CheckJournalType();
    EXPECT_EQ(outcome.refusals, c.refusals);
    EXPECT_EQ(outcome.warnings, c.warnings);
    lines->Cancel();
  }
}

// Runs the full validation, so it also shows that the line from OpenHead passes as it stands.
// UseOCR is on with no slip fields filled in, which a vendor line would be refused for; here the
// slip must not be looked at.
TEST_F(GLJournalLineTypeChecks, OtherJournalTypesGetNoSubLedgerCheck) {
  for (int32_t type : {0, 4, 6, 7, 9}) {
    SCOPED_TRACE(type);
    OpenHead(type);
    Set({{u"JournalType", I(type)}, {u"UseOCR", B(true)}});
    EXPECT_TRUE(Validate().refusals.empty());
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
