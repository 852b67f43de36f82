// The invoice objects through their faces: the computed and reserved members, the register
// number as an integer, the first note payment, and the setters that refuse an absent collection,
// no object or an object of another class before anything changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/exception.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic {

namespace {

// A tax entry that is not the invoice's own class.
class ForeignTax : public IvqInvoiceTax {
 public:
  // The code differs from the S of the invoice's own tax, so a foreign entry wrongly taken in
  // would show when the tax is read back.
  String GetTaxCode() const override { return u"F"; }
  void SetTaxCode(const String&) override {}
  double GetTaxPercent() const override { return 0; }
  void SetTaxPercent(double) override {}
  double GetAmount() const override { return 0; }
  void SetAmount(double) override {}
  double GetAmountWithTax() const override { return 0; }
  void SetAmountWithTax(double) override {}
  double GetDiscount() const override { return 0; }
  void SetDiscount(double) override {}
  double GetDiscountWithTax() const override { return 0; }
  void SetDiscountWithTax(double) override {}
  double GetTax() const override { return 0; }
  void SetTax(double) override {}
  double GetTaxRoundOff() const override { return 0; }
  void SetTaxRoundOff(double) override {}
};

// Turns the outcome into a string to compare. An action that raises nothing gives a text no real
// message matches, so a missing refusal fails with a readable difference. Only Exception and its
// descendants are caught.
String RaisedMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.Message();
  }
  return u"(nothing raised)";
}

TEST(InvoiceInterfaces, MembersReadTheObjectsFields) {
  TvqInvoice invoice;
  // Same object seen two ways: the cases write through one and read through the other, which shows
  // whether a face member has a field behind it.
  IvqInvoice& face = invoice;
  TvqInvoiceLine& line = invoice.GetLines()->Add();
  IvqInvoiceLine& lineFace = line;

  // The check is a separate function because it must run after the act. All cases share one
  // invoice and one line, so what a case sets stays for those after it.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> holds;
  };
  // Reserved members accept a value and drop it, reading back as empty, zero or false. The
  // register number is kept as text and converted on reading, with 0 for text that is empty or not
  // a number, such as A1. The line type is cut to a byte: 257 is 256 + 1, so 1 remains.
  const std::vector<Case> cases = {
      {"reserved string", [&] { face.SetReservedString2(u"x"); },
       [&] { return face.GetReservedString2().empty(); }},
      {"reserved integer", [&] { face.SetReservedInteger1(5); },
       [&] { return face.GetReservedInteger1() == 0; }},
      {"reserved Boolean", [&] { face.SetReservedBoolean4(true); },
       [&] { return !face.GetReservedBoolean4(); }},
      {"reserved Double", [&] { face.SetReservedDouble3(2.5); },
       [&] { return face.GetReservedDouble3() == 0; }},
      {"register number 12", [&] { invoice.RURegisterId = u"12"; },
       [&] { return face.GetRURegisterId() == 12; }},
      {"empty register number", [&] { invoice.RURegisterId = u""; },
       [&] { return face.GetRURegisterId() == 0; }},
      {"register number A1", [&] { invoice.RURegisterId = u"A1"; },
       [&] { return face.GetRURegisterId() == 0; }},
      {"register number stored as text", [&] { face.SetRURegisterId(7); },
       [&] { return invoice.RURegisterId == u"7"; }},
      {"memo text is the property", [&] { face.SetMemoText2(u"t2"); },
       [&] { return invoice.Text2 == u"t2"; }},
      {"total with tax is the head's total", [&] { face.SetTotalAmountWithTax(9); },
       [&] { return invoice.TotalAmount == 9 && face.GetHeadTotalDiscount() == 0; }},
      {"doctor of the head", [&] { face.SetSalvixDoctor(u"D7"); },
       [&] { return invoice.TheriakDoctor == u"D7"; }},
      {"created stamp", [&] { face.SetRecordCreated(45000.5); },
       [&] { return face.GetRecordCreated() == 45000.5 && invoice.RecordCreated.Date != 0; }},
      {"line type keeps the low byte", [&] { lineFace.SetLineType(257); },
       [&] { return line.LineType == 1 && lineFace.GetLineType() == 1; }},
      {"any bill-of-material switch", [&] { lineFace.SetPrintBOM4(true); },
       [&] { return lineFace.GetAnyPrintBOM(); }},
      {"line net amount with tax", [&] {
         // 200 * 3 = 600, less 10 percent is 540.
         line.UnitPriceWithTax = 200;
         line.Quantity = 3;
         line.DiscountPercent = 10;
       },
       [&] { return lineFace.CalcNetAmountWithTax() == 540; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_TRUE(c.holds());
  }

  // The doctor and the insurer's amount of a line make its extension on the first read.
  ASSERT_FALSE(line.HasInvoiceLineExtension());
  // Empty although the head's doctor was set to D7 above: the line does not fall back on the head.
  // Reading it is enough to create the extension.
  EXPECT_EQ(lineFace.GetSalvixDoctor(), u"");
  EXPECT_TRUE(line.HasInvoiceLineExtension());
  EXPECT_EQ(lineFace.GetSIAmount(), 0);
  // Written through the face and read from the extension, so both must refer to the same stored
  // amount.
  lineFace.SetSIAmount(12.5);
  EXPECT_EQ(line.InvoiceLineExtension().SIAmount, 12.5);
}

TEST(InvoiceInterfaces, FirstNotePaymentIsAClaimOrGiftNoteAboveZero) {
  TvqInvoice invoice;
  // No payments gives null and no error.
  EXPECT_EQ(static_cast<IvqInvoice&>(invoice).GetFirstNotePayment(), nullptr);
  // Each of the first two fails one condition: type 8 has a negative amount, and type 2 is
  // positive but not a note. The third, type 9 with 30, is the first to meet both, so index 2 is
  // expected.
  const struct { int32_t type; double amount; } payments[] = {{8, -100}, {2, 50}, {9, 30}};
  for (const auto& given : payments) {
    TvqInvoicePayment& payment = invoice.GetPayments()->Add();
    payment.PaymentType = given.type;
    payment.Amount = given.amount;
  }
  EXPECT_EQ(static_cast<IvqInvoice&>(invoice).GetFirstNotePayment(), invoice.GetPayment(2));
  IvqInvoicePayment& payment = *invoice.GetPayment(0);
  // The deleted mark is accepted but not kept, so it still reads false.
  payment.SetDeleted(true);
  EXPECT_FALSE(payment.GetDeleted());
  EXPECT_EQ(payment.GetInvoicePaymentClaim(), nullptr);
}

TEST(InvoiceInterfaces, SettersRefuseBeforeAnythingChanges) {
  TvqInvoice invoice;
  IvqInvoice& face = invoice;
  // Null removes the collection itself. Counting and reading must cope with that, giving 0 and
  // null, while setting an item raises.
  face.SetLines(nullptr);
  EXPECT_EQ(face.LineCount(), 0);
  EXPECT_EQ(face.GetLine(0), nullptr);
  // Lives on the stack, so SetLine has to refuse before it takes ownership; a collection that kept
  // it would later free memory that was never allocated for it.
  TvqInvoiceLine line;
  EXPECT_EQ(RaisedMessage([&] { face.SetLine(0, &line); }), u"InvoiceLines is not assigned");
  face.SetPayments(nullptr);
  // Both the collection and the payment are absent, and the message names the collection: that
  // check comes first.
  EXPECT_EQ(RaisedMessage([&] { face.SetPayment(0, nullptr); }),
            u"InvoicePayments is not assigned");

  TvqInvoiceTax tax;
  face.SetTaxes(nullptr);
  EXPECT_EQ(face.TaxCount(), 0);
  EXPECT_EQ(RaisedMessage([&] { face.SetTax(0, &tax); }), u"InvoiceTaxes is not assigned");

  // Ownership passes to the invoice with the raw pointer; the test keeps none. From here the
  // collection exists, so the refusals below concern the tax itself.
  face.SetTaxes(new TInvoiceTaxCollection());
  invoice.GetTaxes()->Add().TaxCode = u"S";
  ForeignTax foreign;
  // The type is checked here and the text in a second call, as RaisedMessage does not tell which
  // exception class it caught.
  EXPECT_THROW(face.SetTax(0, &foreign), EInvalidCast);
  EXPECT_EQ(RaisedMessage([&] { face.SetTax(0, &foreign); }), u"Invalid class typecast");
  EXPECT_EQ(RaisedMessage([&] { face.SetTax(0, nullptr); }), u"Tax is not assigned");
  // The refused calls must leave the one tax in place. The count is asserted before the tax is
  // dereferenced.
  ASSERT_EQ(face.TaxCount(), 1);
  EXPECT_EQ(face.GetTax(0)->GetTaxCode(), u"S");

  // Each object answers only for its own face.
  IvqInvoiceLine* lineFace = &line;
  // The cast looks at the real object behind the pointer, so a line gives null for any face it
  // does not implement.
  EXPECT_EQ(dynamic_cast<IvqInvoicePayment*>(lineFace), nullptr);
  EXPECT_EQ(dynamic_cast<IvqInvoice*>(lineFace), nullptr);
}

}  // namespace
}  // namespace brennic
