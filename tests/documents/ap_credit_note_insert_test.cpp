// A received credit note as an unposted payables credit: what differs from an invoice (the
// vendor's name, the due date, the departments, no payment fields, its own discount rules and
// breakdown rows without line ids).
#include <gtest/gtest.h>

#include "ap_insert_fixture.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic::test {
namespace {

using Plan = UblDocumentPlan;

class APCreditNoteInsert : public APDocumentInsertTest {};

TEST_F(APCreditNoteInsert, AHeadMarkedAsACreditDueOnItsIssueDate) {
  try {
    service.InsertBDocAPCreditNote(nullptr, ledgerRow);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"CreditNote from ebComposerWrapper not set");
  }
  // A vendor without a name takes the supplier's; the payment means is not read.
  EditVendor({{u"Name", Variant::Str(u"")}});
  Plan plan;
  plan.id = u"K-1";
  plan.note = u"Endurgreiðsla";
  plan.orderReference = u"4711";
  plan.extra = u"<cac:PaymentMeans><cbc:PaymentMeansCode>42</cbc:PaymentMeansCode>"
               u"<cbc:PaymentID>778899</cbc:PaymentID><cac:PayeeFinancialAccount>"
               u"<cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount></cac:PaymentMeans>";
  ASSERT_TRUE(InsertCreditNote(plan));
  EXPECT_EQ(Head({u"InvoiceOrigin", u"VendorName", u"InvoiceNumber", u"InvoiceDate", u"DueDate",
                  u"DebCred", u"CurAmount", u"OCRSlipNumber", u"OCRBank"}),
            u"1|Birgir ehf.|K-1|02.06.2025|02.06.2025|1|124||0111");
  EXPECT_EQ(database->GetGeMemo(IDTABLEAPINVOICEHEAD, StrToInt(Head({u"RecordId"})), 401, 0),
            u"Endurgreiðsla\r\n");
  EXPECT_EQ(Lines({u"Account", u"InputAmount"}), std::vector<String>{u"4010|124"});
  EXPECT_EQ(Breakdown({u"LineId", u"VendorItemCode", u"Quantity", u"UnitPrice", u"TaxPercent"}),
            std::vector<String>{u"0|V-1|2|50|24"});
}

TEST_F(APCreditNoteInsert, TheDepartmentsComeFromTheLedgerCodeAndTheBuyersDepartment) {
  database->SetGeCtrlNumber(2, 1);
  database->ClearStoreValue();
  for (const char16_t* code : {u"D1", u"D2", u"D9"}) {
    AddClassRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(code)}});
  }
  // The head takes the ledger code's department even where the vendor has its own.
  EditVendor({{u"Dim1", Variant::Str(u"D1")}, {u"ExpenceDim1", Variant::Str(u"D2")}});
  Plan plan;
  plan.extra = u"<cac:AccountingCustomerParty><cac:Party><cac:PostalAddress>"
               u"<cbc:Department>D9</cbc:Department></cac:PostalAddress></cac:Party>"
               u"</cac:AccountingCustomerParty>";
  ASSERT_TRUE(InsertCreditNote(plan));
  EXPECT_EQ(Head({u"Dim1"}), u"D3");
  EXPECT_EQ(Lines({u"Dim1"}), std::vector<String>{u"D1"});
  // A line without a department takes the buyer's, else the vendor's expense department.
  EditVendor({{u"Dim1", Variant::Str(u"")}});
  plan.id = u"K-2";
  ASSERT_TRUE(InsertCreditNote(plan));
  plan.id = u"K-3";
  plan.extra.clear();
  ASSERT_TRUE(InsertCreditNote(plan));
  EXPECT_EQ(Lines({u"Dim1"}), (std::vector<String>{u"D1", u"D9", u"D2"}));
}

TEST_F(APCreditNoteInsert, TheDiscountOfABreakdownRowByTheCreditNotesRules) {
  const struct {
    const char* name;
    String lineAllowance, priceAllowance;
    double price;
    String expected;  // DiscountPercent|Discount|ListPrice
    std::vector<String> logs;
  } cases[] = {
      {"a line allowance over the price", UblAllowance(50), u"", 500, u"10|100|500", {}},
      {"a line allowance without a price amount", UblAllowance(50), u"", 0, u"0|0|50", {}},
      {"a price allowance of an amount alone", u"", UblAllowance(100, 400), 500, u"10|100|500",
       {}},
      {"a price charge by its factor is logged", u"", UblAllowance(10, 200, 0.05, true), 190,
       u"5|20|200",
       {u"2|LEDGER|AllowanceChargeIndicator in UBL document is set to true. "
        u"MessageLedgerRecId:LEDGER "}},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service.logs.clear();
    Plan plan;
    plan.id = u"K-" + IntToStr(++number);
    plan.lines[0].lineAllowance = c.lineAllowance;
    plan.lines[0].priceAllowance = c.priceAllowance;
    plan.lines[0].price = c.price;
    ASSERT_TRUE(InsertCreditNote(plan));
    EXPECT_EQ(Breakdown({u"DiscountPercent", u"Discount", u"ListPrice"}).back(), c.expected);
    EXPECT_EQ(service.logs, WithLedgerRow(c.logs));
  }
}

}  // namespace
}  // namespace brennic::test
