// The invoice in memory: the head's totals from the lines, the match tests, the common taxes, the
// owning collections (also handed an object they hold already) and the health-insurance
// information in its two forms, through the property and by name.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/list_error.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic {
namespace {

struct LineAmounts {
  double net = 0;
  double tax = 0;
  double taxRoundOff = 0;
  double selfShare = 0;
  double payerPercent = 0;
  bool payerAmountUsed = false;
  double netWithTax = 0;
};

// Filled by position in the cases, so the order of the members is part of the table: reordering
// them would still compile and then compare the wrong totals.
struct Totals {
  double payerShare, selfShare, tax, taxRoundOff, amount;
};

struct RecalculationCase {
  const char* name;
  std::vector<LineAmounts> lines;
  bool rounded;  // the overload with the company's rounding
  bool totalsWithDecimals;
  Totals expected;
};

void AddLines(TvqInvoice& invoice, const std::vector<LineAmounts>& lines) {
  for (const LineAmounts& amounts : lines) {
    TvqInvoiceLine& line = invoice.GetLines()->Add();
    line.NetAmount = amounts.net;
    line.Tax = amounts.tax;
    line.TaxRoundOff = amounts.taxRoundOff;
    line.SelfAmountShare = amounts.selfShare;
    line.PayerPercentAmount = amounts.payerPercent;
    line.PayerShareAmountUsed = amounts.payerAmountUsed;
    line.NetAmountWithTax = amounts.netWithTax;
  }
}

TEST(InvoiceValueObject, RecalculatesTheHeadFromItsLines) {
  // Payer shares: 40 % of 1000 and of 500 give 400 + 200 = 600, while a share marked as an amount
  // is taken as 250. A share ending in exactly one half gets 0.01 more when positive, 100.5 to
  // 100.51, and stays at -100.5 when negative. A self share of 0.4 becomes 0 and the payer takes
  // the whole 1000; one of 1.2 is kept and the payer's share stays 0.
  const std::vector<RecalculationCase> cases = {
      {"payer percent of the lines", {{.payerPercent = 40, .netWithTax = 1000},
                                      {.payerPercent = 40, .netWithTax = 500}},
       false, false, {600, 0, 0, 0, 0}},
      {"payer amount used as it is", {{.payerPercent = 250, .payerAmountUsed = true}},
       false, false, {250, 0, 0, 0, 0}},
      {"payer percent below the tolerance", {{.payerPercent = 0.00005, .netWithTax = 1000}},
       false, false, {0, 0, 0, 0, 0}},
      {"a share of exactly one half", {{.payerPercent = 100.5, .payerAmountUsed = true}},
       false, false, {100.51, 0, 0, 0, 0}},
      {"a negative share of one half", {{.payerPercent = -100.5, .payerAmountUsed = true}},
       false, false, {-100.5, 0, 0, 0, 0}},
      {"a small self share goes to the payer", {{.net = 1000, .selfShare = 0.4}},
       false, false, {1000, 0, 0, 0, 1000}},
      {"a self share of 1.2 stays", {{.net = 1000, .selfShare = 1.2}},
       false, false, {0, 1.2, 0, 0, 1000}},
      {"round-off 0.6 folded into the tax", {{.net = 100, .tax = 24, .taxRoundOff = 0.6}},
       true, false, {0, 0, 25, 0.6, 125}},
      {"round-off 0.4 left out", {{.net = 100, .tax = 24, .taxRoundOff = 0.4}},
       true, false, {0, 0, 24, 0.4, 124}},
      {"total rounded with decimals", {{.net = 100, .tax = 24.5}},
       true, true, {0, 0, 24.5, 0.5, 125}},
  };
  for (const RecalculationCase& c : cases) {
    SCOPED_TRACE(c.name);
    TvqInvoice invoice;
    invoice.TotalCurAmount = 99;  // every sum starts again from 0
    AddLines(invoice, c.lines);
    // With rounding, tax 24 + 0.6 becomes 25 and the total 125, whereas 24 + 0.4 leaves the tax at
    // 24 and the total at 124. With decimals in the totals, tax 24.5 is kept, the total 124.5 goes
    // to 125 and the 0.5 lands in TaxRoundOff.
    if (c.rounded) {
      invoice.RecalculateHeadAmounts(c.totalsWithDecimals, 0, 0);
    } else {
      invoice.RecalculateHeadAmounts();
    }
    EXPECT_DOUBLE_EQ(invoice.TotalPayerShare, c.expected.payerShare);
    EXPECT_DOUBLE_EQ(invoice.TotalSelfShare, c.expected.selfShare);
    EXPECT_DOUBLE_EQ(invoice.TotalTax, c.expected.tax);
    EXPECT_DOUBLE_EQ(invoice.TaxRoundOff, c.expected.taxRoundOff);
    EXPECT_DOUBLE_EQ(invoice.TotalAmount, c.expected.amount);
    // No line has a currency amount, so the 99 set above must be gone: the totals are rebuilt, not
    // added to.
    EXPECT_DOUBLE_EQ(invoice.TotalCurAmount, 0);
  }
}

TEST(InvoiceValueObject, RoundsTheCurrencyTotalsWithTheSinglePrecisionRoundOff) {
  TvqInvoice invoice;
  for (int i = 0; i < 2; ++i) {
    TvqInvoiceLine& line = invoice.GetLines()->Add();
    line.NetCurAmount = 50;
    line.CurTaxAmount = 12;
    line.CurTaxRoundOff = 0.3f;
  }
  invoice.RecalculateHeadAmounts(false, 2, 0);
  // 0.3f is not exactly 0.3, so two of them miss 0.6 by about 2e-8 and an exact comparison would
  // fail. The tax still rounds from 24.6 to 25, which with the net 100 gives 125.
  EXPECT_NEAR(invoice.CurTaxRoundOff, 0.6, 1e-6);
  EXPECT_DOUBLE_EQ(invoice.TotalCurTaxAmount, 25);
  EXPECT_DOUBLE_EQ(invoice.TotalCurAmount, 125);
  EXPECT_DOUBLE_EQ(invoice.TotalAmount, 0);
}

TEST(InvoiceValueObject, MatchesLinesAndPaymentsAgainstTheHead) {
  struct Case {
    const char* name;
    int typeOfSalesOrder;
    double total;
    std::vector<double> lines;
    std::vector<double> payments;
    bool linesMatch, paymentsMatch;
    double lineDifference, paymentDifference;
  };
  // The difference is the head's total less the sum: 100 - 99.5 = 0.5 still matches, 100 - 99 = 1
  // does not. On an order of type 1 the payments' sign is turned, so -500 is settled by 500; on
  // type 0 the same payment gives -500 - 500 = -1000.
  const std::vector<Case> cases = {
      {"half a unit off", 0, 100, {60, 39.5}, {100}, true, true, 0.5, 0},
      {"one unit off", 0, 100, {99}, {99}, false, false, 1, 1},
      {"a credit paid with a positive amount", 1, -500, {-500}, {500}, true, true, 0, 0},
      {"an invoice paid with the opposite sign", 0, -500, {}, {500}, false, false, -500, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TvqInvoice invoice;
    invoice.TypeOfSalesOrder = c.typeOfSalesOrder;
    invoice.SetTotalAmountWithTax(c.total);
    for (double amount : c.lines) invoice.GetLines()->Add().NetAmountWithTax = amount;
    for (double amount : c.payments) invoice.GetPayments()->Add().Amount = amount;
    // Starts at a value that no case expects, so an expected 0 shows that the call wrote it.
    double difference = -1;
    EXPECT_EQ(invoice.DoLinesMatch(difference), c.linesMatch);
    EXPECT_DOUBLE_EQ(difference, c.lineDifference);
    EXPECT_EQ(invoice.DoPaymentMatch(difference), c.paymentsMatch);
    EXPECT_DOUBLE_EQ(difference, c.paymentDifference);
  }
}

TEST(InvoiceValueObject, ANewInvoiceIsEmptyAndItsFixedMembersIgnoreWrites) {
  TvqInvoice invoice;
  EXPECT_EQ(invoice.LineCount(), 0);
  EXPECT_EQ(invoice.PaymentCount(), 0);
  EXPECT_EQ(invoice.TaxCount(), 0);
  // The setters can be called but change nothing: 2 and 5 are written and both getters still
  // return 0.
  invoice.SetCurrencyDecimals(2);
  invoice.SetOriginalTillNumber(5);
  EXPECT_EQ(invoice.GetCurrencyDecimals(), 0);
  EXPECT_EQ(invoice.GetOriginalTillNumber(), 0);
  EXPECT_EQ(invoice.GetInvoiceSIInformation(), nullptr);
  EXPECT_THROW(invoice.GetLine(0), EListError);
  EXPECT_THROW(invoice.GetPayment(-1), EListError);

  // Lines marked as prescriptions count only on a prescription invoice.
  invoice.GetLines()->Add().IsPrescription = true;
  invoice.GetLines()->Add();
  invoice.SalesType = 1;
  EXPECT_EQ(invoice.PrescriptionLinesCount(), 0);
  invoice.SalesType = TvqInvoice::kPrescriptionSalesType;
  EXPECT_TRUE(invoice.IsPrescriptionInvoice());
  EXPECT_EQ(invoice.PrescriptionLinesCount(), 1);
}

TEST(InvoiceValueObject, CommonTaxesGroupTheLinesByTheExactCode) {
  TvqInvoice invoice;
  // S and s form two groups because the codes are compared exactly. S gathers 100 + 10 = 110 net,
  // 124 + 12.4 = 136.4 with tax and 24 + 2.4 = 26.4 tax; the percent of 0 on its later line does
  // not replace the 24.
  const struct { const char16_t* code; double percent, net, tax; } lines[] = {
      {u"S", 24, 100, 24}, {u"s", 11, 50, 5.5}, {u"S", 0, 10, 2.4}};
  for (const auto& given : lines) {
    TvqInvoiceLine& line = invoice.GetLines()->Add();
    line.TaxCode = given.code;
    line.TaxPercent = given.percent;
    line.NetAmount = given.net;
    line.NetAmountWithTax = given.net + given.tax;
    line.Tax = given.tax;
  }
  const std::unique_ptr<TInvoiceCommonTaxCollection> taxes = invoice.CommonTaxes();
  ASSERT_EQ(taxes->Count(), 2);
  EXPECT_EQ(taxes->GetInvoiceTax(0).TaxCode, u"S");
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(0).TaxPercent, 24);  // the first line's
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(0).Amount, 110);
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(0).AmountWithTax, 136.4);
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(0).Tax, 26.4);
  EXPECT_EQ(taxes->GetInvoiceTax(1).TaxCode, u"s");
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(1).Amount, 50);
  EXPECT_EQ(invoice.TaxCount(), 0);  // the invoice's own taxes stay as they are

  // By code the case is ignored: s finds S.
  EXPECT_EQ(taxes->GetInvoiceTax(u"s"), &taxes->GetInvoiceTax(0));
  EXPECT_EQ(taxes->GetInvoiceTax(u"V"), nullptr);

  TvqInvoiceTax copied;
  copied.TaxCode = u"V";
  copied.TaxRoundOff = 0.25;
  // Overwrites the whole entry, including members the source left at their defaults: the 50 in
  // Amount becomes 0.
  taxes->SetInvoiceTax(1, copied);
  EXPECT_EQ(taxes->GetInvoiceTax(1).TaxCode, u"V");
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(1).TaxRoundOff, 0.25);
  EXPECT_DOUBLE_EQ(taxes->GetInvoiceTax(1).Amount, 0);
  // Index 2 equals the count, and setting there raises an error; it does not append.
  EXPECT_THROW(taxes->SetInvoiceTax(2, copied), EListError);
}

}  // namespace
}  // namespace brennic
