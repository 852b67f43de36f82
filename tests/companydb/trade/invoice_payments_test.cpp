// Sales invoice payments and document queries over real files: open and posted heads with their
// register payments and modes, posted lines, journals, head extras, file links and the
// receivables rows of a settlement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/answers.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Expected texts rely on this format: whole amounts print without decimals, as in "True 0", and a
// fraction takes a comma, as in "False 0,5".
String Number(double value) { return FloatToStr(value); }

// The constructor stores modes 1, 5, 6 and 11 only, so a payment with this id points at no mode
// row. The number is also written out in kModeMissing; change both together.
constexpr int32_t kMissingMode = 77;
// Invoice date of every head made by Head, cast to signed because the rows take it through
// Variant::Integer. The lookup by customer and day depends on the same value.
const int32_t kDay = static_cast<int32_t>(PackDateRec(2026, 3, 10));

// GoogleTest builds a new fixture for each test, so the constructor's heads, payments and modes
// are laid down before either payment or document queries run. The members keep the record ids
// that the cases ask about; rows needed by one test alone are added in that test.
class InvoicePayments : public PlannedTablesTest {
 protected:
  InvoicePayments()
      : PlannedTablesTest({u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GEDEFREC", u"CURHEADS",
                           u"CURLINES", u"SOHEAD",   u"SOPHEAD",  u"SOLINE",   u"SOPLINE",
                           u"SORUPAY",  u"SORUPPAY", u"SORUPM",   u"SOHMISC", u"GETASKS",  u"SOJHEAD",
                           u"GEFILELI", u"GEFILEPA", u"GEFILEDA", u"GEMEMO",   u"GEMD5HAS",
                           u"ARSETTLE", u"ARTRANS",  u"SOVELICP", u"ARCUST",   u"ARCBAL",
                           u"GEPERIOD", u"ARPTERM",  u"GEMISC",   u"GEGROUPS", u"GESPERSN",
                           u"USERS", u"INCPWH", u"ARPMODE", u"ARDLVRER",
                           u"INITEMS", u"INTRANS", u"INITMWH", u"INWHOUSE", u"INBARCOD",
                           u"SOLINEX", u"SOPLINEX", u"SOPLBQEX", u"SOTOTALS", u"PJTRANS",
                           u"PJPJLINE", u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"GEEMPL",
                           u"GENUMBER", u"GELINKS"}) {
    AddBareCustomer(*database, u"C1");
    // The second number is the mode's type, which decides how a payment counts. Cash is the one
    // mode here whose id and type differ, id 1 with type 0, so reading one for the other would
    // show.
    Mode(1, 0);   // cash
    Mode(5, 5);   // charged to the account
    Mode(6, 6);   // change given back
    Mode(11, 11);  // health insurance
    // Both payments are stored as positive amounts. The change must be taken off because of its
    // mode: 12000 - 2000 = 10000, the head's total.
    change = Head(IDTABLESOHEAD, 10000);
    Pay(IDTABLESORUPAYMENT, change, 1, 0, 12000);
    Pay(IDTABLESORUPAYMENT, change, 6, 6, 2000);
    // Posted heads get record ids of their own, apart from the open heads'.
    for (int i = 0; i < 20; ++i) AddClassRow(IDTABLESOPOSTEDHEAD, {{u"SalesType", Variant::Integer(9)},
                                                               {u"Customer", Variant::Str(u"C1")}});
    // The filler rows above push this id past those of the few open heads. Cases that look for a
    // posted id among the open rows expect False, which would fail if the two id ranges
    // overlapped. The positive payments 4700 + 300 must meet the negative total of -5000.
    credit = Head(IDTABLESOPOSTEDHEAD, -5000, 1, u"12");
    Pay(IDTABLESORUPOSTEDPAYMENT, credit, 1, 0, 4700);
    Pay(IDTABLESORUPOSTEDPAYMENT, credit, 11, 11, 300);
    // Two payments of 100, one through the missing mode and one on account. The missing one makes
    // three queries raise, while SOInvoiceHasOnlyInvoicePayments skips it and judges by the other.
    unknownMode = Head(IDTABLESOHEAD, 100);
    Pay(IDTABLESORUPAYMENT, unknownMode, kMissingMode, 0, 100);
    Pay(IDTABLESORUPAYMENT, unknownMode, 5, 5, 100);
    // Paid in full, but solely on account, so the deposit is 0 and the head does not count as
    // fully paid.
    onAccount = Head(IDTABLESOHEAD, 100);
    Pay(IDTABLESORUPAYMENT, onAccount, 5, 5, 100);
    // Left without any payment row on purpose; several cases ask what a head with no payments
    // answers.
    unpaid = Head(IDTABLESOHEAD, 300);
    // 300 - 299.5 leaves 0.5, which is too much to pass as a match. The trailing underscore is
    // needed because short is a C++ keyword.
    short_ = Head(IDTABLESOHEAD, 300);
    Pay(IDTABLESORUPAYMENT, short_, 1, 0, 299.5);
  }
  // The id is what a payment row refers to in its PaymentTypeId; the type is the rule class of the
  // mode.
  void Mode(int32_t id, int32_t type) {
    AddClassRow(IDTABLESORUPAYMENTMODE,
                {{u"PaymentTypeId", Variant::Integer(id)}, {u"PaymentType", Variant::Integer(type)}});
  }
  // Returns the record id, which payments and lines store as HeadId. The invoice number is a
  // separate count across open and posted heads: change gets 1, credit 2 and short_ 6, so 555
  // stays unused. The filler heads bypass this method and take no number. The customer is written
  // with blanks around it so that the queries have something to strip, and the payer share is text
  // that must be read back as 250.
  int32_t Head(int32_t tableId, double total, int32_t kind = 0, const char16_t* refCredit = u"0") {
    return AddClassRow(tableId, {{u"SalesType", Variant::Integer(0)},
                                 {u"InvoiceNumber", Variant::Integer(++lastNumber)},
                                 {u"Customer", Variant::Str(u"  C1 ")},
                                 {u"TotalCurAmount", Variant::Double(total)},
                                 {u"TypeOfSalesOrder", Variant::Integer(kind)},
                                 {u"RefCreditInvoiceNumber", Variant::Str(refCredit)},
                                 {u"InvoiceDate", Variant::Integer(kDay)},
                                 {u"TotalPayerShare", Variant::Str(u"250")}});
  }
  // A payment names its mode by id and also carries a type of its own. Nothing here ties the two
  // together or checks that the mode exists, which is what lets the constructor store a payment
  // with mode 77.
  void Pay(int32_t tableId, int32_t head, int32_t mode, int32_t ownType, double amount) {
    AddPlainRow(tableId, {{u"HeadId", Variant::Integer(head)},
                          {u"PaymentTypeId", Variant::Integer(mode)},
                          {u"PaymentType", Variant::Integer(ownType)},
                          {u"Amount", Variant::Double(amount)}});
  }
  // Joins the answer and the out parameter into one text, so a case checks both. If the query
  // raises, no text is built and RaisedMessage gets the error instead.
  String Match(int32_t head, bool posted) {
    // A start value that no case expects, so a query that left the parameter untouched could not
    // pass.
    double difference = 99;
    const bool match = database->DoSOInvoicePaymentMatch(head, posted, difference);
    return Answer(match) + u" " + Number(difference);
  }
  // Stored rows of the documents asked about, not sales.
  void Line(int32_t tableId, int32_t head, int32_t seq, int32_t salesType, int32_t date, double amount) {
    // The quantity is 3 on every line, also on the one the zero test passes, so that test goes by
    // the amount and not by the quantity. The line's sales type and date are given apart from
    // those of its head.
    AddPlainRow(tableId, {{u"HeadId", Variant::Integer(head)},
                          {u"SequenceNumber", Variant::Integer(seq)},
                          {u"SalesType", Variant::Integer(salesType)},
                          {u"InvoiceDate", Variant::Integer(date)},
                          {u"Quantity", Variant::Double(3)},
                          {u"NetAmountWithTax", Variant::Double(amount)}});
  }
  void Journal(uint32_t from, uint32_t to) {
    AddClassRow(IDTABLESOJOURNALHEAD, {{u"PeriodFrom", Variant::Integer(static_cast<int32_t>(from))},
                                       {u"PeriodTo", Variant::Integer(static_cast<int32_t>(to))}});
  }
  // The returned record id is what Settle links to. The invoice number is text and may be padded
  // or empty.
  int32_t Trans(int32_t origin, const char16_t* invoice, uint32_t date) {
    return AddClassRow(IDTABLEARTRANSACTIONS, {{u"Origin", Variant::Integer(origin)},
                                        {u"InvoiceNumber", Variant::Str(invoice)},
                                        {u"JournalDate", Variant::Integer(static_cast<int32_t>(date))}});
  }
  // Adds one member to a settlement; rows with the same settlementId belong together. The
  // transaction is not checked, so a link to a record that does not exist can be stored.
  void Settle(int32_t settlementId, int32_t trans) {
    AddClassRow(IDTABLEARSETTLED, {{u"SettlementId", Variant::Integer(settlementId)},
                                   {u"LinkToRecordId", Variant::Integer(trans)}});
  }

  // These initializers run before the constructor body, so the first head gets invoice number 1.
  int32_t lastNumber = 0;
  int32_t change = 0, credit = 0, unknownMode = 0, onAccount = 0, unpaid = 0, short_ = 0;
};

// Three queries must raise this same text, which ends in the value of kMissingMode.
const String kModeMissing = u"Finn ekki greiðslumáta með auðkennið 77";

// Works on the constructor's rows alone. Each case is a lambda that runs first in the loop at the
// end, and the missing-head cases use 999, an id far above those handed out here.
TEST_F(InvoicePayments, RegisterPaymentsAnswerAsTheirRulesSay) {
  const std::vector<Case> cases = {
      {"12 000 cash and 2 000 change meet 10 000", [this] { return Match(change, false); }, u"True 0"},
      {"a credit of -5 000 is met by 4 700 and 300", [this] { return Match(credit, true); }, u"True 0"},
      {"no payment matches, leaving the total", [this] { return Match(unpaid, false); }, u"True 300"},
      {"half a krona short is no match", [this] { return Match(short_, false); }, u"False 0,5"},
      {"a missing open head",
       [this] { return RaisedMessage([this] { Match(999, false); }); },
       u"Finn ekki opinn sölureikning með auðkennið 999"},
      {"a missing posted head",
       [this] { return RaisedMessage([this] { Match(999, true); }); },
       u"Finn ekki uppfærðan sölureikning með auðkennið 999"},
      {"a missing mode in the match", [this] { return RaisedMessage([this] { Match(unknownMode, false); }); },
       kModeMissing},
      {"... in the deposit amount",
       [this] { return RaisedMessage([this] { database->SoInvoiceDepositAmount(unknownMode, false); }); },
       kModeMissing},
      {"... in the fully-paid test",
       [this] { return RaisedMessage([this] { database->SoInvoiceFullyPaid(200, unknownMode, false); }); },
       kModeMissing},
      {"... and passed over when only account payments count",
       [this] { return Answer(database->SOInvoiceHasOnlyInvoicePayments(unknownMode, false, false)); },
       u"True"},
      {"a cash payment is not an account payment",
       [this] { return Answer(database->SOInvoiceHasOnlyInvoicePayments(change, false, true)); }, u"False"},
      {"no payment answers as asked", [this] {
         // With no payments to judge, the third argument comes back as the answer: true gives True
         // and false gives False.
         return Answer(database->SOInvoiceHasOnlyInvoicePayments(unpaid, false, true)) +
                Answer(database->SOInvoiceHasOnlyInvoicePayments(unpaid, false, false));
       }, u"TrueFalse"},
      {"the deposit leaves out the account and takes off the change", [this] {
         // The first amount is 12000 - 2000 = 10000. The second head has a single payment of 100
         // on account, which is left out, so 0 remains.
         return Number(database->SoInvoiceDepositAmount(change, false)) + u" " +
                Number(database->SoInvoiceDepositAmount(onAccount, false));
       }, u"10000 0"},
      {"fully paid: change counted, any total", [this] {
         // The total to meet comes from the caller, not from the head. The payments come to 10000;
         // against 9000 the answer is False, so paying more than the total does not pass either.
         return Answer(database->SoInvoiceFullyPaid(10000, change, false)) +
                Answer(database->SoInvoiceFullyPaid(9000, change, false));
       }, u"TrueFalse"},
      {"never fully paid on account, nor without payments", [this] {
         // The account payment of 100 equals the total asked about and still does not pass. The
         // second head owes 0 in this call, yet having no payments is enough for False.
         return Answer(database->SoInvoiceFullyPaid(100, onAccount, false)) +
                Answer(database->SoInvoiceFullyPaid(0, unpaid, false));
       }, u"FalseFalse"},
      {"a credit of -5 000 paid by 5 000 is fully paid", [this] {
         // 4700 + 300 = 5000 covers -5000. Against -5300 the same payments are 300 off, so the
         // insurance part must be counted once and not twice.
         return Answer(database->SoInvoiceFullyPaid(-5000, credit, true)) +
                Answer(database->SoInvoiceFullyPaid(-5300, credit, true));
       }, u"TrueFalse"},
      {"payments of the head, open or posted", [this] {
         // The middle call looks for the posted head's id among open payments. It answers False as
         // long as no open head has that id.
         return Answer(database->SOInvoiceHasPayment(change, false)) +
                Answer(database->SOInvoiceHasPayment(credit, false)) +
                Answer(database->SOInvoiceHasPayment(credit, true));
       }, u"TrueFalseTrue"},
      {"health insurance, negated on a credit", [this] {
         // The insurance payment is stored as 300 and comes back as -300 because the head is a
         // credit. That head has kind 1 and a credited invoice number of 12; the plain one has 0
         // for both.
         return Number(database->SOInvoiceGetSIPaymentsAmount(credit, true)) + u" " +
                Answer(database->IsCreditSOHead(credit, true)) + Answer(database->IsCreditSOHead(change, false));
       }, u"-300 TrueFalse"},
      {"the payer share, 0 without a head", [this] {
         // A missing head gives 0 here and raises nothing, unlike the payment match.
         return Number(database->SOInvoicePayerAmount(change, false)) + u" " +
                Number(database->SOInvoicePayerAmount(999, false));
       }, u"250 0"},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, and the case's text tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(InvoicePayments, DocumentQueriesAnswerAsTheirRulesSay) {
  // An open head of sales type 2. Its line is older than any other open line, so it would change
  // the date answers below if it counted as an invoice.
  const int32_t quote = AddClassRow(IDTABLESOHEAD, {{u"SalesType", Variant::Integer(2)},
                                                     {u"Customer", Variant::Str(u"C1")}});
  Line(IDTABLESOLINE, quote, 1, 2, static_cast<int32_t>(PackDateRec(2026, 1, 5)), 0);
  // The only open line that counts for HasOpenSoInvoices. It carries sales type 5 while its head
  // has 0, and its date is the boundary the case tests.
  Line(IDTABLESOLINE, change, 1, 5, static_cast<int32_t>(PackDateRec(2026, 2, 5)), 0);
  // The two lines of the credit sum to 100 - 40 = 60. Neither is zero, so the head must not pass
  // the zero test.
  Line(IDTABLESOPOSTEDLINE, credit, 1, 0, kDay, 100);
  Line(IDTABLESOPOSTEDLINE, credit, 2, 0, kDay, -40);
  // A head id with no head row behind it, since the zero test is asked about lines only. The
  // amount 0.00005 is small enough to count as zero.
  Line(IDTABLESOPOSTEDLINE, credit + 100, 1, 0, kDay, 0.00005);
  // The first and only journal head. The existence case expects record id 1 to be found and 2 not,
  // so another journal here would break it.
  Journal(PackDateRec(2026, 1, 1), PackDateRec(2026, 1, 31));
  // Sequence number 2 marks the row that holds the payer; the row for the unpaid head below has
  // number 1 and must be ignored.
  AddClassRow(IDTABLESOHEADMISC, {{u"TableId", Variant::Integer(IDTABLESOHEAD)},
                                  {u"HeadRecordId", Variant::Integer(change)},
                                  {u"SequenceNumber", Variant::Integer(2)},
                                  {u"String1", Variant::Str(u"P-77")}});
  AddClassRow(IDTABLESOHEADMISC, {{u"TableId", Variant::Integer(IDTABLESOHEAD)},
                                  {u"HeadRecordId", Variant::Integer(unpaid)},
                                  {u"SequenceNumber", Variant::Integer(1)},
                                  {u"String1", Variant::Str(u"not the payer")}});
  AddClassRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLESOPOSTEDHEAD)},
                                  {u"TableRecordId", Variant::Integer(credit)},
                                  {u"MiscId", Variant::Integer(0)},
                                  {u"Filename", Variant::Str(u"reikningur.pdf")}});
  // A link whose name is only blanks must be left out, so the list still counts one attachment.
  AddClassRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLESOPOSTEDHEAD)},
                                  {u"TableRecordId", Variant::Integer(credit)},
                                  {u"MiscId", Variant::Integer(0)},
                                  {u"Filename", Variant::Str(u"   ")}});
  const int32_t plate = AddClassRow(IDTABLESOVEHICLELICENCEPLATES, {{u"VehicleNumber", Variant::Str(u"AB123")}});
  const std::vector<Case> cases = {
      {"open invoice lines: any, before the date, none before the first", [this] {
         // The date is an exclusive limit: a line of 5 February is found before the 6th but not
         // before the 5th. The third answer is False only because the older line of sales type 2
         // is not counted. A date of 0 sets no limit.
         return Answer(database->HasOpenSoInvoices(0)) +
                Answer(database->HasOpenSoInvoices(static_cast<int32_t>(PackDateRec(2026, 2, 6)))) +
                Answer(database->HasOpenSoInvoices(static_cast<int32_t>(PackDateRec(2026, 2, 5))));
       }, u"TrueTrueFalse"},
      {"journals: any, by a date, by a span", [this] {
         // The journal covers 1 to 31 January. Its last day is still found and 1 February is not.
         // The span from 15 January to 28 February overlaps the period and is found; the span that
         // starts on 1 February does not touch it.
         return Answer(database->HasOpenSoJournals(0)) +
                Answer(database->HasOpenSoJournals(static_cast<int32_t>(PackDateRec(2026, 1, 31)))) +
                Answer(database->HasOpenSoJournals(static_cast<int32_t>(PackDateRec(2026, 2, 1)))) +
                Answer(database->HasOpenSoJournals(static_cast<int32_t>(PackDateRec(2026, 1, 15)),
                                                   static_cast<int32_t>(PackDateRec(2026, 2, 28)))) +
                Answer(database->HasOpenSoJournals(static_cast<int32_t>(PackDateRec(2026, 2, 1)),
                                                   static_cast<int32_t>(PackDateRec(2026, 2, 28))));
       }, u"TrueTrueFalseTrueFalse"},
      {"the customer without blanks, the payer of kind 2", [this] {
         // The stored "  C1 " comes back as "C1". A head without a payer row and a head that is
         // missing both give an empty text, not an error.
         return database->SOInvoiceCustomerNumber(change, false) + u"|" +
                database->SOInvoicePayerNumber(change, false) + u"|" +
                database->SOInvoicePayerNumber(unpaid, false) + u"|" +
                database->SOInvoiceCustomerNumber(999, true);
       }, u"C1|P-77||"},
      {"posted lines: total and zero test", [this] {
         // The last two calls pass for different reasons: one head has a single line that rounds
         // to nothing, the other has no lines at all.
         return Number(database->SOPostedLineTotalNetAmountWithTax(credit)) +
                Answer(database->SOPostedHeadHasAllZeroLines(credit)) +
                Answer(database->SOPostedHeadHasAllZeroLines(credit + 100)) +
                Answer(database->SOPostedHeadHasAllZeroLines(999));
       }, u"60FalseTrueTrue"},
      {"posted line and head lookups", [this] {
         // SOHeadCustomerNumber returns the number right-justified to twelve characters, ten
         // blanks and "C1", where SOInvoiceCustomerNumber strips it. The posted date of a missing
         // head is 0.
         return Answer(database->SOPostedLineExists(credit, 2)) + Answer(database->SOPostedLineExists(credit, 3)) +
                Answer(database->SOHeadExists(change)) + Answer(database->SOHeadExists(credit)) +
                database->SOHeadCustomerNumber(change) + u"|" + Number(database->SOPostedHeadPostedDate(999));
       }, u"TrueFalseTrueFalse          C1|0"},
      {"an invoice number no posted invoice has", [this] { return IntToStr(database->SoGetPostedRecordId(555)); },
       u"-1"},
      {"the line's health-insurance amount is none here",
       [this] { return Number(database->SOLineSIAmount(credit, 1, true)); }, u"0"},
      {"journal head and licence-plate action by record id", [this, plate] {
         return Answer(database->SOJournalHeadExists(1)) + Answer(database->SOJournalHeadExists(2)) +
                Answer(database->SOVehicleLicencePlateActionExists(plate)) +
                Answer(database->SOVehicleLicencePlateActionExists(plate + 1));
       }, u"TrueFalseTrueFalse"},
      {"attachments of the posted head, blank names left out", [this] {
         // The caller owns the returned list. The last call asks with the same id as an open head
         // and finds nothing, because a link is held by table id as well as record id.
         const std::unique_ptr<StringList> names = database->SOInvoiceAttachments(credit, true);
         return IntToStr(names->Count()) + (*names)[0] + u"|" + database->SOInvoiceAttachment(credit, true) +
                u"|" + Answer(database->HasSOInvoiceAttachment(credit, true)) +
                Answer(database->HasSOInvoiceAttachment(credit, false));
       }, u"1reikningur.pdf|reikningur.pdf|TrueFalse"},
      {"posted sales orders of a customer's day", [this] {
         // The customer may be given with blanks around it. The filler heads also belong to C1 but
         // have sales type 9 and no invoice date, so one id is expected. No hit returns a null
         // pointer, not an empty list, so the pointer is tested before use.
         const std::unique_ptr<StringList> ids =
             database->SOPostedHeadRecordIdListForCustomer(DateRecToDateTime(kDay), u"  C1 ");
         const std::unique_ptr<StringList> none =
             database->SOPostedHeadRecordIdListForCustomer(DateRecToDateTime(kDay), u"C2");
         return (ids ? IntToStr(ids->Count()) + (*ids)[0] : String(u"null")) + u"|" +
                (none ? u"a list" : u"null");
       }, u"1" + IntToStr(credit) + u"|null"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(InvoicePayments, TheLastPaidDateIsTheLaterOfTheInvoiceAndItsPayments) {
  // The number is stored with leading blanks while the query asks for 42, so the two must be
  // matched without regard to padding.
  const int32_t invoice = Trans(3, u"  42", PackDateRec(2026, 3, 1));
  const int32_t early = Trans(5, u"", PackDateRec(2026, 2, 1));
  const int32_t late = Trans(5, u"", PackDateRec(2026, 4, 1));
  const int32_t otherInvoice = Trans(3, u"43", PackDateRec(2026, 3, 20));
  // Settlement 7 pairs the invoice of 1 March with a payment of 1 February, and the later date,
  // the invoice's own, wins. In settlement 8 the other invoice of 20 March wins.
  Settle(7, invoice);
  Settle(7, early);
  Settle(8, invoice);
  Settle(8, otherInvoice);
  // The order of these three links matters. The walk takes 1 February, then meets the missing 999
  // and stops, so 1 April is never reached. With the last argument true the same gap raises an
  // error instead.
  Settle(9, early);
  Settle(9, 999);
  Settle(9, late);
  const std::vector<Case> cases = {
      {"the invoice's own date over an earlier payment",
       [&] { return IntToStr(database->InvoiceLastPaidDate(42, 7, true)); },
       IntToStr(static_cast<int32_t>(PackDateRec(2026, 3, 1)))},
      {"another invoice counts as a payment",
       [&] { return IntToStr(database->InvoiceLastPaidDate(42, 8, true)); },
       IntToStr(static_cast<int32_t>(PackDateRec(2026, 3, 20)))},
      {"a missing transaction ends the walk with what was found",
       [&] { return IntToStr(database->InvoiceLastPaidDate(42, 9, false)); },
       IntToStr(static_cast<int32_t>(PackDateRec(2026, 2, 1)))},
      {"... or raises", [&] { return RaisedMessage([&] { database->InvoiceLastPaidDate(42, 9, true); }); },
       u"Finn ekki artrans með id:999"},
      {"no settlement", [&] { return IntToStr(database->InvoiceLastPaidDate(42, 10, true)); }, u"0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test
