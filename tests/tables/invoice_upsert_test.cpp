// An invoice held in memory written into the open sales tables and written again, over real
// files: the head, its memos, lines and register payments as they end up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/trade/invoice_upsert.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "support/bare_customer.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic::test {
namespace {

constexpr int32_t kText1 = 300, kText2 = 301, kAttachment = 401;

struct LineInput {
  const char16_t* item;
  double quantity;
  const char16_t* text;
};
struct PaymentInput {
  int32_t mode;
  double amount;
};
struct InvoiceInput {
  const char16_t* reference;
  const char16_t* text2;
  std::vector<LineInput> lines;
  std::vector<PaymentInput> payments;
};

// What the tables hold of the invoices, in key order.
struct Stored {
  std::vector<std::tuple<int32_t, String>> heads;                   // record id, reference
  std::vector<std::tuple<int32_t, int32_t, String, double>> lines;  // head, seq, item, quantity
  std::vector<std::tuple<int32_t, int32_t, double>> payments;       // head, mode, amount
  std::vector<std::tuple<int32_t, String>> memos;                   // misc id, text
  // Compares rows in order as well as by value, so one EXPECT_EQ of two snapshots shows that a
  // failed write left heads, lines, payments and memos as they were.
  bool operator==(const Stored&) const = default;
};

class InvoiceUpsert : public PlannedTablesTest {
 protected:
  InvoiceUpsert()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"SOLINEX",
                           u"SOPLINE", u"SOPLINEX", u"SOPHEAD", u"SORUPAY", u"SOPAAUTH", u"GEMEMO",
                           u"USERS", u"GEEMPL", u"CURHEADS", u"INITEMS", u"INBARCOD", u"INBATCH", u"GLJTEXT",
                           u"INITMWH", u"INWHOUSE", u"GEGROUPS", u"INCPWH", u"INTRANS",
                           u"INTOTALS", u"SOTOTALS", u"PJTRANS", u"PJPJLINE", u"PJJLINE",
                           u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"INGROUPS", u"GETAXCOD"}) {
    AddBareCustomer(*database, u"C1");
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}});
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A1")}});
    AddPlainRow(IDTABLEINITEMWAREHOUSE,
                {{u"ItemCode", Variant::Str(u"A1")}, {u"Warehouse", Variant::Str(u"AÐAL")}});
    // The flag is set on the table object that the accessor hands out for this database, the same
    // one the tests hook below. The cast to a reference throws std::bad_cast if that object is of
    // another class.
    dynamic_cast<TTableSoLine&>(tables::SoLineTable(*database)).NoCalc = true;
  }

  // Builds an invoice in memory without touching the tables. A record id of 0 makes it a new
  // invoice, and UpsertInvoice then puts the id it was given into the object; passing that id to a
  // second invoice makes its write replace the first.
  std::unique_ptr<TvqInvoice> Invoice(const InvoiceInput& input, int32_t recordId) {
    auto invoice = std::make_unique<TvqInvoice>();
    invoice->RecordId = recordId;
    invoice->Customer = u"C1";
    invoice->Exchange = 1;
    invoice->Warehouse = u"AÐAL";
    invoice->Reference = input.reference;
    invoice->Text1 = u"Fyrsti texti";
    invoice->Text2 = input.text2;
    invoice->Attachment = u"Fylgiskjal\r\n";
    invoice->SetLines(std::make_unique<TInvoiceLineCollection>());
    invoice->SetPayments(std::make_unique<TInvoicePaymentCollection>());
    int32_t identifier = 0;
    for (const LineInput& l : input.lines) {
      TvqInvoiceLine* line = &invoice->GetLines()->Add();
      line->ItemCode = l.item;
      line->Warehouse = u"AÐAL";
      line->Quantity = l.quantity;
      line->LineIdentifier = ++identifier;
      line->InvoiceLineText = l.text;
    }
    for (const PaymentInput& p : input.payments) {
      TvqInvoicePayment* payment = &invoice->GetPayments()->Add();
      payment->PaymentTypeId = p.mode;
      // Both amounts and the rate, as a stored payment holds them: the payment's field rules
      // recompute each amount from the other as the object's values are written in.
      payment->Amount = p.amount;
      payment->LocalCurAmount = p.amount;
      payment->Exchange = 1;
    }
    return invoice;
  }

  // Takes a snapshot of every row in the three tables, whichever head it belongs to, so rows left
  // behind under another head show up in a comparison. Only the memos are limited to headId.
  Stored Tables(int32_t headId) {
    Stored s;
    auto heads = database->Factory(IDTABLESOHEAD, u"COMPANY");
    for (heads->First(); !heads->Eof(); heads->Next()) {
      s.heads.emplace_back(heads->vqFieldByName(u"RecordId")->GetAsInteger(),
                           heads->vqFieldByName(u"Reference")->GetAsString());
    }
    auto lines = database->Factory(IDTABLESOLINE, u"COMPANY");
    for (lines->First(); !lines->Eof(); lines->Next()) {
      s.lines.emplace_back(lines->vqFieldByName(u"HeadId")->GetAsInteger(),
                           lines->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                           lines->vqFieldByName(u"ItemCode")->GetAsString(),
                           lines->vqFieldByName(u"Quantity")->GetAsFloat());
    }
    auto payments = database->Factory(IDTABLESORUPAYMENT, u"COMPANY");
    for (payments->First(); !payments->Eof(); payments->Next()) {
      s.payments.emplace_back(payments->vqFieldByName(u"HeadId")->GetAsInteger(),
                              payments->vqFieldByName(u"PaymentTypeId")->GetAsInteger(),
                              payments->vqFieldByName(u"Amount")->GetAsFloat());
    }
    for (int32_t misc : {kText1, kText2, kAttachment}) {
      const String text = database->LoadGeMemo(IDTABLESOHEAD, headId, misc);
      // An empty memo and an absent one look alike here: neither gives an entry. A second invoice
      // with an empty Text2 is therefore expected to have no 301 entry at all.
      if (!text.empty()) s.memos.emplace_back(misc, text);
    }
    return s;
  }
};

// The starting point of each round: three lines and 100 paid by mode 1. The second invoices change
// the number of lines or the payments, so a row left over from this one makes the comparison fail.
const InvoiceInput kFirst{u"R1", u"Annar texti",
                         {{u"A1", 1, u"L1"}, {u"A1", 2, u"L2"}, {u"A1", 3, u"L3"}},
                         {{1, 100}}};

TEST_F(InvoiceUpsert, ASecondWriteReplacesWhatTheFirstWrote) {
  const struct {
    const char* name;
    InvoiceInput second;
    bool fails;
    std::vector<double> lines;  // the quantities stored
    std::vector<std::tuple<int32_t, double>> payments;  // mode, amount
    bool text2Kept;
  } cases[] = {
      {"two lines for three, an empty second text",
       {u"R2", u"", {{u"A1", 5, u"N1"}, {u"A1", 6, u"N2"}}, {{2, 30}, {1, 50}}},
       false, {5, 6}, {{2, 30}, {1, 50}}, false},
      {"one payment mode twice: the later one",
       {u"R2", u"Nýr", {{u"A1", 1, u"L1"}}, {{4, 10}, {4, 25}}},
       false, {1}, {{4, 25}}, true},
      {"an error on the third line: all as before",
       {u"R2", u"", {{u"A1", 7, u"N1"}, {u"A1", 8, u"N2"}, {u"A1", 9, u"N3"}}, {{3, 1}}},
       true, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = Invoice(kFirst, 0);
    UpsertInvoice(*database, first.get());
    const int32_t id = first->RecordId;
    ASSERT_NE(id, 0);
    const Stored before = Tables(id);
    ASSERT_EQ(before.lines.size(), 3u);
    auto second = Invoice(c.second, id);
    if (c.fails) {
      // Each posted line calls the hook once, so the third call comes when the old lines are gone
      // and two new ones have been posted. Throwing there tests that the whole write is undone,
      // not just the last line.
      int posts = 0;
      tables::SoLineTable(*database).BeforePostProcess = [&](TvqTable&) {
        if (++posts == 3) throw Exception(u"the third line cannot be stored");
      };
      EXPECT_THROW(UpsertInvoice(*database, second.get()), Exception);
      // The hook holds a reference to the local posts and sits on a table object that outlives
      // this block, so it has to be cleared before posts goes out of scope.
      tables::SoLineTable(*database).BeforePostProcess = nullptr;
      EXPECT_EQ(Tables(id), before);
    } else {
      UpsertInvoice(*database, second.get());
      EXPECT_EQ(second->RecordId, id);
      const Stored after = Tables(id);
      EXPECT_EQ(after.heads, (std::vector<std::tuple<int32_t, String>>{{id, u"R2"}}));
      // Numbered by the table in the invoice's order, the numbers given back to the lines.
      std::vector<std::tuple<int32_t, int32_t, String, double>> lines;
      ASSERT_EQ(second->LineCount(), static_cast<int32_t>(c.lines.size()));
      for (int i = 0; i < second->LineCount(); ++i) {
        // The expected number comes from the object, not from a constant: the row can only match
        // if the table's number was written back into the line.
        lines.emplace_back(id, second->GetLine(i)->SequenceNumber, u"A1", c.lines[i]);
        // A line's text is a memo of the line table, keyed by head id and LineIdentifier under
        // misc id 101. It comes back with a line break added, so N1 is read as N1 followed by CR
        // LF.
        EXPECT_EQ(database->GetGeMemo(IDTABLESOLINE, id, second->GetLine(i)->LineIdentifier,
                                      101),
                  String(c.second.lines[i].text) + u"\r\n");
      }
      EXPECT_EQ(after.lines, lines);
      // Tuples compare by head and then by sequence number, so together with the equality above
      // this shows numbers that rise in the order of the invoice's lines.
      EXPECT_TRUE(std::is_sorted(after.lines.begin(), after.lines.end()));
      std::vector<std::tuple<int32_t, int32_t, double>> payments;
      for (const auto& [mode, amount] : c.payments) payments.emplace_back(id, mode, amount);
      // Order counts here: the first case expects mode 2 before mode 1, the order of the invoice
      // and not of the mode. In the second case 10 and then 25 under mode 4 end as one row of 25,
      // not 35.
      EXPECT_EQ(after.payments, payments);
      std::vector<std::tuple<int32_t, String>> memos{{kText1, u"Fyrsti texti"}};
      if (c.text2Kept) memos.emplace_back(kText2, c.second.text2);
      memos.emplace_back(kAttachment, u"Fylgiskjal\r\n");
      EXPECT_EQ(after.memos, memos);
    }
    // Checked after the failing round as well: the tables are shared objects, so a flag left on by
    // an exception would still be on for later writes.
    EXPECT_FALSE(dynamic_cast<TTableSoHead&>(tables::SoHeadTable(*database)).NoSICalc);
    EXPECT_FALSE(dynamic_cast<TTableSoLine&>(tables::SoLineTable(*database)).NoSICalc());
    DeleteInvoiceLines(*database, id);
    DeleteInvoicePayments(*database, id);
    auto heads = database->Factory(IDTABLESOHEAD, u"COMPANY");
    // Deletion brings the next row under the cursor, so the loop has no Next; adding one would
    // skip rows. Emptying the table matters because the next round expects exactly one head.
    for (heads->First(); !heads->Eof();) heads->Delete();
  }
}

TEST_F(InvoiceUpsert, LinesMatchTheTotalWithinTheToleranceOfTheHeadsTable) {
  // Lines 80 + 19.995 under a total of 100: 0.005 off.
  for (const bool posted : {false, true}) {
    SCOPED_TRACE(posted ? "posted" : "open");
    const int32_t headTable = posted ? IDTABLESOPOSTEDHEAD : IDTABLESOHEAD;
    const int32_t lineTable = posted ? IDTABLESOPOSTEDLINE : IDTABLESOLINE;
    const int32_t id = AddPlainRow(headTable, {{u"TotalCurAmount", Variant::Double(100)}});
    // The first line comes to 50 + 10 = 60 and the second to 30 + 9.995 = 39.995, together 99.995.
    // Tax has to be counted in; on net amounts alone the difference would be 20.
    for (const auto& [net, tax] : {std::pair{50.0, 10.0}, std::pair{30.0, 9.995}}) {
      AddPlainRow(lineTable, {{u"HeadId", Variant::Integer(id)},
                              {u"SequenceNumber", Variant::Integer(net == 50.0 ? 1 : 2)},
                              {u"NetCurAmount", Variant::Double(net)},
                              {u"CurTaxAmount", Variant::Double(tax)}});
    }
    // A line of another head, which must stay out of the sum: with its 7 the difference would be
    // -6.995.
    AddPlainRow(lineTable, {{u"HeadId", Variant::Integer(id + 1)},
                            {u"SequenceNumber", Variant::Integer(1)},
                            {u"NetCurAmount", Variant::Double(7)}});
    double difference = 0;
    // The same amounts and the same 0.005 give a match for the open head and none for the posted
    // one, so the tolerance depends on which head table is read.
    EXPECT_EQ(DoSOInvoiceLinesMatch(*database, id, posted, difference), !posted);
    EXPECT_NEAR(difference, 0.005, 1e-9);
  }
}

TEST_F(InvoiceUpsert, AMissingHeadIsNamedByItsKind) {
  double difference = 0;
  const struct {
    bool posted;
    const char16_t* text;
  } cases[] = {{true, u"Finn ekki uppfærðan sölureikning með auðkennið 77"},
               {false, u"Finn ekki opinn sölureikning með auðkennið 77"}};
  for (const auto& c : cases) {
    try {
      DoSOInvoiceLinesMatch(*database, 77, c.posted, difference);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.text);
    }
  }
}

TEST_F(InvoiceUpsert, PaymentsAndLinesAreFoundAndDeletedWithinTheirOwnHead) {
  // Mode 1 exists only under head 5, and sequence 1 under both heads, so a look-up or deletion
  // that ignored the head would give a wrong answer below.
  for (const auto& [head, mode] : {std::pair{5, 1}, std::pair{6, 2}, std::pair{6, 3}}) {
    AddPlainRow(IDTABLESORUPAYMENT,
                {{u"HeadId", Variant::Integer(head)}, {u"PaymentTypeId", Variant::Integer(mode)}});
  }
  for (const auto& [head, seq] : {std::pair{5, 1}, std::pair{6, 1}, std::pair{6, 2}}) {
    // Numbered as stored lines are: a line without its identifier cannot be deleted.
    AddPlainRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(head)},
                                {u"SequenceNumber", Variant::Integer(seq)},
                                {u"LineIdentifier", Variant::Integer(seq)}});
  }
  EXPECT_TRUE(InvoicePaymentExists(*database, 6, 3));
  EXPECT_FALSE(InvoicePaymentExists(*database, 6, 1));
  EXPECT_FALSE(InvoicePaymentExists(*database, 7, 1));
  DeleteInvoicePayments(*database, 6);
  DeleteInvoiceLine(*database, 6, 2);
  DeleteInvoiceLine(*database, 6, 9);  // no such line: nothing
  EXPECT_TRUE(InvoiceLineExists(*database, 6, 1));
  EXPECT_FALSE(InvoiceLineExists(*database, 6, 2));
  DeleteInvoiceLines(*database, 6);
  // The snapshot covers every head, so this equality shows both that head 5 kept its row and that
  // nothing of head 6 is left. The amount is 0 because the row was added without one.
  EXPECT_EQ(Tables(5).payments, (std::vector<std::tuple<int32_t, int32_t, double>>{{5, 1, 0}}));
  EXPECT_EQ(Tables(5).lines,
            (std::vector<std::tuple<int32_t, int32_t, String, double>>{{5, 1, u"", 0}}));
}

TEST_F(InvoiceUpsert, TheLineStepOnItsOwnIsATransactionOfItsOwn) {
  auto first = Invoice(kFirst, 0);
  UpsertInvoice(*database, first.get());
  const Stored before = Tables(first->RecordId);
  auto second = Invoice({u"R1", u"", {{u"A1", 4, u"N1"}, {u"A1", 5, u"N2"}}, {}}, first->RecordId);
  int posts = 0;
  tables::SoLineTable(*database).BeforePostProcess = [&](TvqTable&) {
    // The first new line is already posted when this throws, so the rollback has to remove it as
    // well as restore the three old ones.
    if (++posts == 2) throw Exception(u"the second line cannot be stored");
  };
  EXPECT_THROW(UpsertInvoiceLines(*database, second.get()), Exception);
  tables::SoLineTable(*database).BeforePostProcess = nullptr;
  // The old lines deleted before the failing one are back.
  EXPECT_EQ(Tables(first->RecordId), before);
  EXPECT_FALSE(dynamic_cast<TTableSoLine&>(tables::SoLineTable(*database)).NoSICalc());
}

}  // namespace
}  // namespace brennic::test
