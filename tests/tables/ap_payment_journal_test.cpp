// The vendor payment journal: the batch head's running total, local-currency store, line
// delete and bank-status rule of a delete; the line's deposit flag and its validation, one
// table of cases with the field each refusal is reported on.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/payment_journal_tables.h"
#include "tables/ap/vendor_table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"
#include "vocabulary/value_lists.h"

namespace brennic::test {
namespace {

// The tests share two vendors, V1 open and V2 blocked, and one posted invoice, number 500. Batches
// and lines are made by each test.
class APPaymentJournal : public PlannedTablesTest {
 protected:
  APPaymentJournal()
      : PlannedTablesTest({u"APIPHEAD", u"APIPLINE", u"APPIPHEA", u"APPIPLIN", u"APPIHEAD", u"GELINKS",
                           u"APTRANS",  u"APVEND",   u"GEDEFREC", u"CURHEADS", u"GECTRLN",
                           u"GECTRLS",  u"GEMEMO",   u"SOHMISC", u"GETASKS",  u"APVBAL",   u"USERS",
                           u"GEDIM1",   u"GECURHE"}) {
    // Message numbers are appended to the texts, so a refusal can be matched by "#3036754" and the
    // like. The destructor takes the hook away again.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    database->SetGeCtrlNumber(kGeDim1, 1);
    auto vendors = Open<TTableAPVendor>();
    for (const char16_t* number : {u"V1", u"V2"}) {
      vendors->Insert();
      vendors->Obj()->Number()->SetAsString(number);
      // Wrapping the literal in a String compares the characters; two bare char16_t pointers would
      // compare addresses. V1 gives false and V2 gives true.
      vendors->Obj()->Blocked()->SetAsBoolean(number == String(u"V2"));
      vendors->Post();
    }
    // The vendor number as the vendor table stores it, right-justified.
    vendors->First();
    // This is the only posted invoice, so the line checks accept number 500 for V1 and refuse 501.
    Raw(IDTABLEAPPOSTEDINVOICEHEAD,
        {{u"Vendor", vendors->Obj()->Number()->GetAsString()}, {u"InvoiceNumber", u"500"}});
  }
  ~APPaymentJournal() override { MessageFormatHook = nullptr; }

  // Stores one row through the table that the database makes for an id. The rewrite test needs the
  // values kept as given: a line with currency payment 100 and local payment 7 must hold both
  // until its head rewrites it.
  void Raw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
};

TEST_F(APPaymentJournal, TheHeadKeepsTheRunningTotalOfItsLinesAndStoresLocalAmounts) {
  auto heads = Open<TTableAPInvoicePaymentHead>();
  auto lines = Open<TTableAPInvoicePaymentLine>();
  heads->Insert();
  // The rate 7 is typed without a currency code. The store fills in the local currency and sets
  // the rate to 1, so the local amounts equal the currency amounts, 50 and 10, and not 350 and 70.
  Fill(*heads, {{u"Code", u"B1"}, {u"Exchange", u"7"}, {u"CurPayAmount", u"50"},
                {u"CurTotalCredit", u"10"}});
  heads->Post();
  APInvoicePaymentHeadObject& head = *heads->Obj();
  EXPECT_EQ(head.CurrencyCode()->GetAsString(), database->LocalCurrency());
  EXPECT_DOUBLE_EQ(head.Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(head.PayAmount()->GetAsFloat(), 50);
  EXPECT_DOUBLE_EQ(head.TotalCredit()->GetAsFloat(), 10);
  // The lines table is attached as the head's detail before the first line is inserted, which ties
  // the lines to this batch and its total.
  heads->ActiveDetail(lines.get());
  // Refresh() comes before the read, so the total is taken from the stored head and not from the
  // values this table loaded earlier.
  const auto total = [&] {
    heads->Refresh();
    return head.CurTotalDebet()->GetAsFloat();
  };
  lines->Insert();
  // The line's rate 3 is also replaced by 1 on the store, which is why its local payment is 100
  // and not 300.
  Fill(*lines, {{u"VendorNumber", u"V1"}, {u"CurAmountUnSettled", u"100"},
                {u"CurPayAmount", u"100"}, {u"Exchange", u"3"}});
  lines->Post();
  EXPECT_DOUBLE_EQ(total(), 100);
  // This reads the head as total() refreshed it just above; without that call it would show the
  // older row.
  EXPECT_DOUBLE_EQ(head.TotalDebet()->GetAsFloat(), 100);
  EXPECT_DOUBLE_EQ(lines->Obj()->PayAmount()->GetAsFloat(), 100);
  EXPECT_DOUBLE_EQ(lines->Obj()->Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(lines->Obj()->AmountUnSettled()->GetAsFloat(), 100);
  // Changing the payment from 100 to 80 must move the total by the difference of -20. Adding the
  // new payment to the old one would give 180.
  lines->Edit();
  lines->Obj()->CurPayAmount()->SetAsFloat(80);
  lines->Post();
  EXPECT_DOUBLE_EQ(total(), 80);
  lines->Delete();
  EXPECT_DOUBLE_EQ(total(), 0);
}

TEST_F(APPaymentJournal, AHeadDeleteTakesItsLinesAndIsRefusedInABankStatusThatForbidsIt) {
  auto heads = Open<TTableAPInvoicePaymentHead>();
  for (int32_t status = 0; status <= 6; ++status) {
    SCOPED_TRACE(status);
    // The head is only inserted, never posted, so CanDelete() judges the status in the row being
    // edited. Statuses 2, 3 and 5 are refused.
    heads->Insert();
    heads->Obj()->BatchStatus()->SetAsInteger(status);
    String errorText;
    const bool allowed = heads->CanDelete(errorText);
    EXPECT_EQ(allowed, status == 0 || status == 1 || status == 4 || status == 6);
    if (!allowed) {
      // The expected text takes the status name from the same value list 430, so the message must
      // name the status in words, followed by the number from the hook.
      EXPECT_EQ(errorText, u"Greiðslubunka með bunkastöðuna \"" +
                               ValueListText(430, status, false) + u"\" má ekki fella. #3040852");
    }
    heads->Cancel();
  }
  auto lines = Open<TTableAPInvoicePaymentLine>();
  heads->Insert();
  heads->Post();
  heads->ActiveDetail(lines.get());
  for (int i = 0; i < 2; ++i) {
    lines->Insert();
    // Origin type 2 lets a line do without an invoice number, as the validation cases further down
    // show.
    Fill(*lines, {{u"VendorNumber", u"V1"}, {u"OriginType", u"2"}});
    lines->Post();
  }
  // The detail is detached first, so the head's delete has to find its lines by itself.
  heads->ActiveDetail(nullptr);
  heads->Delete();
  // Any range left on the lines table is lifted, so Eof() after First() means that the whole table
  // is empty and not just one batch.
  lines->CancelRange();
  lines->First();
  EXPECT_TRUE(lines->Eof());
}

// The lines of a batch are written again when its description is changed, and only then: a line
// stored with a local payment that is not its currency payment shows which edits rewrote it.
TEST_F(APPaymentJournal, AnEditedHeadRewritesItsLinesOnlyWhenItsDescriptionChanged) {
  const struct {
    const char* name;
    const char16_t* field;
    const char16_t* value;
    // 100 means the line was stored again, which derives the local payment from the currency
    // payment; 7 means it was left alone.
    double payAmount;
  } cases[] = {
      {"another description", u"Description", u"Laun mars", 100},
      {"the same description", u"Description", u"Laun", 7},
      {"another voucher", u"Voucher", u"F2", 7},
  };
  auto heads = Open<TTableAPInvoicePaymentHead>();
  auto lines = Open<TTableAPInvoicePaymentLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    Fill(*heads, {{u"Code", u"B1"}, {u"Description", u"Laun"}, {u"Voucher", u"F1"}});
    heads->Post();
    // The record id is read after Post() and links the raw line to this head. Every case adds a
    // new head with the same code B1, so the code could not tell them apart.
    const String headId = heads->RecordId()->GetAsString();
    Raw(IDTABLEAPINVOICEPAYLINE, {{u"HeadId", headId},
                                {u"VendorNumber", u"V1"},
                                {u"CurPayAmount", u"100"},
                                {u"PayAmount", u"7"}});
    heads->ActiveDetail(lines.get());
    heads->Edit();
    Fill(*heads, {{c.field, c.value}});
    heads->Post();
    lines->First();
    // ASSERT ends the test here when the line is missing, before its fields are read.
    ASSERT_FALSE(lines->Eof());
    EXPECT_DOUBLE_EQ(lines->Obj()->PayAmount()->GetAsFloat(), c.payAmount);
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(APPaymentJournal, ATypeOneSlipPaidInPartIsADeposit) {
  auto lines = Open<TTableAPInvoicePaymentLine>();
  const struct {
    const char16_t* pay;
    bool deposit;
  } cases[] = {{u"100", false}, {u"40", true}, {u"0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.pay));
    lines->Insert();
    // IsDeposit is typed as True ahead of the payment, so for 100 and 0 the payment typed after it
    // has to clear the flag. Paying 40 of 100 leaves an open part and gives a deposit. Nothing is
    // posted, so the change of the field alone must do it.
    Fill(*lines, {{u"TypeOfPaymentSlip", u"1"}, {u"CurInvoiceAmount", u"100"},
                  {u"IsDeposit", u"True"}, {u"CurPayAmount", c.pay}});
    EXPECT_EQ(lines->Obj()->IsDeposit()->GetAsBoolean(), c.deposit);
    lines->Cancel();
  }
}

TEST_F(APPaymentJournal, ALineIsRefusedOnTheFirstFailingFieldOfItsChecks) {
  auto heads = Open<TTableAPInvoicePaymentHead>();
  auto lines = Open<TTableAPInvoicePaymentLine>();
  heads->Insert();
  heads->Post();
  heads->ActiveDetail(lines.get());
  // This line is stored before the handlers are set. The case "invoice already in a journal"
  // repeats its origin type 2 and origin id 7 to collide with it.
  lines->Insert();
  Fill(*lines, {{u"VendorNumber", u"V1"}, {u"OriginType", u"2"}, {u"OriginId", u"7"}});
  lines->Post();
  heads->ActiveDetail(nullptr);
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  String text, focus;
  // Only the last refusal is kept, as each call overwrites both strings, so a case also fails if a
  // later check raises another message after the expected one.
  lines->OnThrowValidateMessage = [&](TvqTable&, const String& raised, TvqField* field) {
    text = raised;
    focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  // One case breaks two rules at once: it has no vendor and pays -5 against an open 100, and the
  // vendor must be reported, which fixes the order of the checks. The upper limit holds for
  // positive open amounts only: 150 against 100 is refused, while -150 against -100 passes. A
  // payment that is not typed counts as zero and meets neither amount check.
  const struct {
    const char* what;
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
    const char16_t* field;
  } cases[] = {
      {"no vendor", {{u"OriginType", u"2"}}, u"#3036754", u"VendorNumber"},
      {"unknown vendor", {{u"VendorNumber", u"V9"}, {u"OriginType", u"2"}}, u"#3040366",
       u"VendorNumber"},
      {"blocked vendor", {{u"VendorNumber", u"V2"}, {u"OriginType", u"2"}}, u"#3040367",
       u"VendorNumber"},
      {"no vendor before a wrong sign",
       {{u"CurAmountUnSettled", u"100"}, {u"CurPayAmount", u"-5"}, {u"OriginType", u"2"}},
       u"#3036754", u"VendorNumber"},
      {"payment against a credit",
       {{u"VendorNumber", u"V1"}, {u"CurAmountUnSettled", u"-100"}, {u"CurPayAmount", u"5"},
        {u"OriginType", u"2"}},
       u"#3000924", u"CurPayAmount"},
      {"more than is open",
       {{u"VendorNumber", u"V1"}, {u"CurAmountUnSettled", u"100"}, {u"CurPayAmount", u"150"},
        {u"OriginType", u"2"}},
       u"#3000925", u"CurPayAmount"},
      {"over-paying a credit passes",
       {{u"VendorNumber", u"V1"}, {u"CurAmountUnSettled", u"-100"}, {u"CurPayAmount", u"-150"},
        {u"OriginType", u"2"}},
       u"", u""},
      {"a zero payment skips the amount checks",
       {{u"VendorNumber", u"V1"}, {u"CurAmountUnSettled", u"-100"}, {u"OriginType", u"2"}}, u"",
       u""},
      {"no invoice number", {{u"VendorNumber", u"V1"}}, u"#3040788", u"InvoiceNumber"},
      {"invoice not posted", {{u"VendorNumber", u"V1"}, {u"InvoiceNumber", u"501"}}, u"#3040789",
       u"InvoiceNumber"},
      {"posted invoice", {{u"VendorNumber", u"V1"}, {u"InvoiceNumber", u"500"}}, u"", u""},
      {"invoice already in a journal",
       {{u"VendorNumber", u"V1"}, {u"OriginType", u"2"}, {u"OriginId", u"7"}}, u"#3036757",
       u"InvoiceNumber"},
      {"unknown department",
       {{u"VendorNumber", u"V1"}, {u"OriginType", u"2"}, {u"Dim1", u"D9"}}, u"#3037062",
       u"Dim1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    text.clear();
    focus.clear();
    lines->Insert();
    Fill(*lines, c.values);
    lines->Validate(nullptr);
    if (*c.refusal == 0) {
      EXPECT_EQ(text, u"");
    } else {
      EXPECT_NE(text.find(c.refusal), String::npos) << ToUtf8(text);
      EXPECT_EQ(focus, c.field);
    }
    // Cancelling keeps each case's line out of the table, so the duplicate check can only meet the
    // one line stored at the start.
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
