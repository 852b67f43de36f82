// Event invoices: the head's currency from its customer and on its write, the line's prices from
// a price with VAT, and the delete that frees the unposted sale lines, refuses an invoice with
// posted ones and keeps everything when a release fails. Beside them the hotel memo page types
// the company database hands out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "records/definitions/generated/em_records.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/event_invoice_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// A sale-line class whose write of one chosen line fails.
class SaleLinesFailingOnOne : public TTableEMBookingSaleLines {
 public:
  // Static because the registry creates the class through a function without arguments; the test
  // has to choose the record here before the delete runs.
  static inline int32_t failingRecordId = 0;

 protected:
  // Throws before the inherited write, so the chosen line is not stored. Other lines are written
  // as usual.
  void InternalPost() override {
    if (RecordId()->GetAsInteger() == failingRecordId) throw Exception(u"disk full");
    TTableEMBookingSaleLines::InternalPost();
  }
};

// Invoice 1 (number 501) with two lines and two sale lines of status 3; invoice 2 (number 502)
// with a line and one sale line of status 3 and one of status 4; customer AB1 in euros; item V24
// with 24 % VAT.
class EventInvoices : public PlannedCompanyTest {
 protected:
  EventInvoices()
      : PlannedCompanyTest({u"EMIVHE", u"EMIVHELI", u"EMBSOL", u"EMBOOK", u"EMBCTRL", u"ARCUST",
                            u"CURHEADS", u"CURLINES", u"USERS", u"INITEMS", u"INBARCOD",
                            u"GETAX", u"EMHMEMTY"}) {
    // Must come before the class look-ups below, whose results are dereferenced without a check.
    EnsureTableClassesRegistered();
    InsertRowInto(*database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create),
                  {{u"Number", S(u"AB1")}, {u"CurrencyCode", S(u"EUR")}});
    InsertRowInto(*database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create),
                  {{u"Number", S(u"ZZ9")}});
    // The item finds its VAT through the code: V24 names S24, and S24 holds 24 percent.
    Add(IDTABLEGETAXCODES, {{u"Number", S(u"S24")}, {u"Percent", Variant::Double(24)}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"V24")}, {u"SalesTaxCode", S(u"S24")}});
    first = Add(IDTABLEEMINVOICES, {{u"InvoiceNumber", I(501)}});
    second = Add(IDTABLEEMINVOICES, {{u"InvoiceNumber", I(502)}});
    // The first head appears twice because it gets two lines. The sequence number runs on over
    // both invoices: 1, 2, 3.
    for (int32_t head : {first, first, second}) {
      Add(IDTABLEEMINVOICELINES, {{u"HeadId", I(head)}, {u"SequenceNumber", I(++sequence)}});
    }
    // The order counts: saleLines[0] and saleLines[1] belong to the first invoice, and the failing
    // delete picks the second of them by position.
    for (const auto& [head, status] : {std::pair{first, 3}, std::pair{first, 3},
                                       std::pair{second, 3}, std::pair{second, 4}}) {
      saleLines.push_back(Add(IDTABLEEMBOOKINGSALELINES,
                              {{u"SoHeadRecId", I(head)}, {u"InvoiceStatus", I(status)}}));
    }
  }
  ~EventInvoices() override { RegisterTableClasses(); }  // drops a stand-in

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // Opens a table of its own on each call, so it reads what is stored and not the state of a table
  // a test has in hand.
  std::vector<String> Column(int32_t tableId, const char16_t* field) {
    auto table = database->Factory(tableId, u"COMPANY");
    std::vector<String> values;
    for (table->First(); !table->Eof(); table->Next()) {
      values.push_back(table->vqFieldByName(field)->GetAsString());
    }
    return values;
  }
  // Everything a delete may touch: heads, their lines, and each sale line's status and head.
  std::vector<String> Everything() {
    // Head lines are written as l and the head's id, sale lines as status-head, so 3-1 is a sale
    // line of status 3 on head 1. Statuses and heads are read in two passes and paired by
    // position, which holds only while nothing writes in between.
    std::vector<String> all = Column(IDTABLEEMINVOICES, u"InvoiceNumber");
    for (const String& head : Column(IDTABLEEMINVOICELINES, u"HeadId")) all.push_back(u"l" + head);
    const auto heads = Column(IDTABLEEMBOOKINGSALELINES, u"SoHeadRecId");
    const auto statuses = Column(IDTABLEEMBOOKINGSALELINES, u"InvoiceStatus");
    for (size_t i = 0; i < heads.size(); ++i) all.push_back(statuses[i] + u"-" + heads[i]);
    return all;
  }
  // Finds the head by record id, not by invoice number: 1 and 2 here, not 501 and 502.
  std::unique_ptr<TTableEMInvoices> HeadOn(int32_t recordId) {
    auto heads = database->Factory<TTableEMInvoices>();
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({I(recordId)}));
    return heads;
  }

  int32_t first = 0, second = 0, sequence = 0;
  std::vector<int32_t> saleLines;
};

TEST_F(EventInvoices, DeletingAnInvoiceFreesItsUnpostedSaleLinesAndRefusesPostedOnes) {
  const std::vector<String> before = Everything();
  EXPECT_EQ(before, (std::vector<String>{u"501", u"502", u"l1", u"l1", u"l2", u"3-1", u"3-1",
                                         u"3-2", u"4-2"}));
  // Invoice 502 has one line of each status, and the posted one is enough to refuse the delete.
  // The comparison after it shows that the line of status 3 was not released on the way.
  const String refused = RaisedMessage([&] { HeadOn(second)->Delete(); });
  EXPECT_NE(refused.find(u"502"), String::npos) << ToUtf8(refused);
  EXPECT_EQ(Everything(), before);

  HeadOn(first)->Delete();
  // Released sale lines stay in the table with status 0 and head 0; only the head and its own
  // lines are gone.
  EXPECT_EQ(Everything(), (std::vector<String>{u"502", u"l2", u"0-0", u"0-0", u"3-2", u"4-2"}));
}

TEST_F(EventInvoices, ADeleteFailingOnTheSecondReleaseKeepsLinesAndHead) {
  // The failure is placed on the second sale line, so the first release has already been written.
  // An unchanged table afterwards means that this write was undone too, not just that the delete
  // stopped.
  SaleLinesFailingOnOne::failingRecordId = saleLines[1];
  // Replaces the registered sale-line class, so it has to happen before the delete creates its
  // table. The fixture's destructor registers the ordinary classes again for later tests.
  RegisterTableClass({u"_TTableEMBookingSaleLines", IDTABLEEMBOOKINGSALELINES,
                      [] { return static_cast<TvqTable*>(new SaleLinesFailingOnOne()); }});
  const std::vector<String> before = Everything();
  EXPECT_THROW(HeadOn(first)->Delete(), Exception);
  EXPECT_EQ(Everything(), before);
}

TEST_F(EventInvoices, TheHeadTakesItsCurrencyFromItsCustomerAndOnItsWrite) {
  const String local = database->LocalCurrency();
  auto heads = database->Factory<TTableEMInvoices>();
  struct Case {
    const char* what;
    std::function<void(EMInvoiceHeadObject&)> enter;
    String expected;
  } cases[] = {
      {"an empty currency is stored as the local one at rate 1",
       [](EMInvoiceHeadObject& h) { h.CurrencyCode()->SetAsString(u""); }, local + u" 1"},
      {"a foreign head at rate 0 is stored at rate 1",
       [](EMInvoiceHeadObject& h) {
         h.CurrencyCode()->SetAsString(u"EUR");
         // The rate is entered after the code, so 0 is what the write finds, whatever entering EUR
         // did to the rate.
         h.Exchange()->SetAsFloat(0);
       },
       u"EUR 1"},
      {"a customer that is not there gives the local currency",
       [](EMInvoiceHeadObject& h) { h.Customer()->SetAsString(u"NONE"); }, local + u" 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heads->Insert();
    c.enter(*heads->Obj());
    heads->Post();
    EXPECT_EQ(heads->Obj()->CurrencyCode()->GetAsString() + u" " +
                  heads->Obj()->Exchange()->GetAsString(),
              c.expected);
  }
}

TEST_F(EventInvoices, ACustomerTypedInOtherCaseIsStoredAsTheCustomerTableHoldsIt) {
  auto heads = database->Factory<TTableEMInvoices>();
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"ZZ9");  // the private table now shows ZZ9
  heads->Obj()->Customer()->SetAsString(u"ab1");
  heads->Post();
  // The stored form differs from the typed one in case and in the blanks that pad it on the left.
  EXPECT_EQ(heads->Obj()->Customer()->GetAsString(), u"         AB1");
}

// The price with VAT is 1240, so the price without it is 1240 / 1.24 = 1000. At the head's rate of
// 2 the foreign price is 500, and with VAT 500 * 1.24 = 620.
TEST_F(EventInvoices, ALinePriceWithVatGivesTheOtherPricesThroughTheHeadsRate) {
  auto heads = HeadOn(first);
  heads->Edit();
  heads->Obj()->Exchange()->SetAsFloat(2);
  auto lines = database->Factory<TTableEMInvoiceLines>();
  // Ties the lines to the head being edited, whose rate of 2 is not posted yet. It precedes the
  // insert so that the new line already has its head.
  heads->ActiveDetail(lines.get());
  lines->Insert();
  // The item comes before the price, because the VAT needed to split the price is found through
  // it.
  lines->Obj()->ItemCode()->SetAsString(u"V24");
  lines->Obj()->ItemPriceWithTax()->SetAsFloat(1240);
  EXPECT_EQ(lines->Obj()->ItemPrice()->GetAsString() + u" " +
                lines->Obj()->ItemPriceForeign()->GetAsString() + u" " +
                lines->Obj()->ItemPriceForeignWithTax()->GetAsString(),
            u"1000 500 620");
  lines->Cancel();
  // The head was given a bare pointer to the lines, so it is cleared before they are destroyed at
  // the end of the test.
  heads->ActiveDetail(nullptr);
  heads->Cancel();
}

TEST_F(EventInvoices, TheCompanyHandsOutTheMemoPageTypesTable) {
  TvqTable& pages = tables::EMHotelMemoPageTypesTable(*database);
  pages.Insert();
  pages.vqFieldByName(u"MemoName")->SetAsString(u"Herbergisþrif");
  pages.Post();
  // Read back through a separate table, so the row must really have been stored in the company.
  EXPECT_EQ(Column(IDTABLEEMHOTELMEMOPAGETYPES, u"MemoName"),
            std::vector<String>{u"Herbergisþrif"});
}

}  // namespace
}  // namespace brennic::test
