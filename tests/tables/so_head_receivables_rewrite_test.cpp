// Correcting a posted invoice: its receivables transactions follow the head's totals, the
// customer's and payer's parts in the transaction's own currency.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Edits and posts an already posted invoice and reads back the receivables transactions it should
// have rewritten. AddInvoice writes the head and its four transactions, the test finds the head by
// its record id and sets DoUpdateArtrans between Edit and Post, and Transactions turns the rows
// into one string to compare. Rows of earlier cases stay in the tables, so each case needs an
// invoice number of its own.
constexpr int32_t kPostedInvoiceOrigin = 3;
constexpr auto kPostedDate = static_cast<int32_t>(PackDateRec(2024, 1, 5));
// Differs from the invoice's date, so a transaction that was not rewritten can be told apart.
constexpr auto kOldDate = static_cast<int32_t>(PackDateRec(2024, 1, 2));

class SoHeadReceivablesRewrite : public PlannedTablesTest {
 protected:
  SoHeadReceivablesRewrite()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN", u"SOHMISC",
                           u"GETASKS", u"SOPHEAD", u"SOPLINE", u"USERS", u"GEEMPL", u"INCPWH",
                           u"CURHEADS", u"GECURHE", u"USERCOMP", u"ARTRANS", u"ARCBAL", u"ARPTERM",
                           u"ARSETTLE", u"GEPERIOD"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
    // The currency row goes to COMMON, not to the company's own tables.
    AddPlainRow(IDTABLECURRENCYHEADS, {{u"CurrencyCode", Variant::Str(u"USD")},
                                       {u"NumberOfDecimals", Variant::Integer(2)}},
                u"COMMON");
  }

  // A posted invoice of 100 USD at 120, 12000 local with 3600 the payer's share, stored as it
  // stands, and its four transactions as they stood before the correction (dated otherwise, so
  // each is rewritten; the parts at a rate of their own).
  int32_t AddInvoice(int32_t typeOfSalesOrder, int32_t number) {
    const int32_t head = AddPlainRow(IDTABLESOPOSTEDHEAD,
                                     {{u"SalesType", Variant::Integer(0)},
                                      {u"TypeOfSalesOrder", Variant::Integer(typeOfSalesOrder)},
                                      {u"Customer", Variant::Str(u"C1")},
                                      {u"InvoiceNumber", Variant::Integer(number)},
                                      {u"InvoiceDate", Variant::Integer(kPostedDate)},
                                      {u"CurrencyCode", Variant::Str(u"USD")},
                                      {u"Exchange", Variant::Double(120)},
                                      {u"TotalCurAmount", Variant::Double(100)},
                                      {u"TotalAmount", Variant::Double(12000)},
                                      {u"TotalPayerShare", Variant::Double(3600)}});
    // Rows 0 and 1 carry the invoice's rate of 120, rows 2 and 3 a rate of 80. The amount 90
    // matches none of the rewritten values, so a row left alone shows in the result.
    for (int32_t seq = 0; seq < 4; ++seq) {
      // As the posting writes them: the invoice's number is the rows' head.
      AddPlainRow(IDTABLEARTRANSACTIONS, {{u"Origin", Variant::Integer(kPostedInvoiceOrigin)},
                                          {u"HeadId", Variant::Integer(number)},
                                          {u"InvoiceNumber", Variant::Integer(number)},
                                          {u"SequenceNumber", Variant::Integer(seq)},
                                          {u"Customer", Variant::Str(u"C1")},
                                          {u"JournalDate", Variant::Integer(kOldDate)},
                                          {u"CurrencyCode", Variant::Str(u"USD")},
                                          {u"Exchange", Variant::Double(seq < 2 ? 120 : 80)},
                                          {u"CurAmount", Variant::Double(seq == 1 ? -90 : 90)}});
    }
    // The record id, which the test uses as its key; the transactions are tied to the invoice
    // number instead.
    return head;
  }

  // "sequence:amount" of the invoice's transactions, and whether all carry the invoice date.
  String Transactions(int32_t number) {
    std::unique_ptr<TvqTable> trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    // A row with the invoice date ends in a blank, any other in a question mark and a blank:
    // "2:105 " was rewritten, "2:90? " was not. The rows come in the table's own order, which the
    // expected strings follow.
    String text;
    for (trans->First(); !trans->Eof(); trans->Next()) {
      if (trans->vqFieldByName(u"InvoiceNumber")->GetAsInteger() != number) continue;
      text += IntToStr(trans->vqFieldByName(u"SequenceNumber")->GetAsInteger()) + u":" +
              FloatToStr(trans->vqFieldByName(u"CurAmount")->GetAsFloat()) +
              (trans->vqFieldByName(u"JournalDate")->GetAsInteger() == kPostedDate ? u" " : u"? ");
    }
    return text;
  }
};

// Rows 0 and 1 get the invoice's 100 USD with opposite signs. Rows 2 and 3 split the local 12000
// at their own rate, and 105 + 45 = 150 at 80 gives 12000 again. Type 3 turns the sign of all
// four.
TEST_F(SoHeadReceivablesRewrite, PartsAreTheLocalAmountsDividedByTheirRate) {
  const struct {
    const char* what;
    int32_t typeOfSalesOrder;
    bool update;
    const char16_t* expected;
  } cases[] = {
      // 12000 local, 3600 of it the payer's, both parts at 80: 8400/80 and 3600/80.
      {"an invoice", 0, true, u"0:100 1:-100 2:105 3:45 "},
      {"a credit invoice turns every amount", 3, true, u"0:-100 1:100 2:-105 3:-45 "},
      {"without the flag nothing is rewritten", 0, false, u"0:90? 1:-90? 2:90? 3:90? "},
  };
  int32_t number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Counts up before use, so the three cases are invoices 1, 2 and 3.
    const int32_t id = AddInvoice(c.typeOfSalesOrder, ++number);
    std::unique_ptr<TTableSoPostedHead> heads = Open<TTableSoPostedHead>();
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(id)}));
    heads->Edit();
    // Set once the head is in edit and before the post that reads it. With false the post still
    // goes through, but the transactions keep their 90 and their old date.
    heads->DoUpdateArtrans = c.update;
    heads->Post();
    EXPECT_EQ(Transactions(number), c.expected);
    // The head keeps its own rate; the 80 of the parts must not reach it.
    EXPECT_DOUBLE_EQ(heads->Obj()->Exchange()->GetAsFloat(), 120);
  }
}

}  // namespace
}  // namespace brennic::test
