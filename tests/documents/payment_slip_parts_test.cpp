// The goods-receipt head's Goodsmarking from a received invoice's payment means: every part in
// its place and width, character by character.
#include <gtest/gtest.h>

#include "documents/edoc/payment_slip_parts.h"
#include "documents/edoc/ubl_reader.h"
#include "platform/datetime.h"
#include "ubl_payables_documents.h"

namespace brennic::test {
namespace {

// Wraps the given elements as one payment means, so each case can spell out just the parts it
// needs.
String Means(const String& inner) { return u"<cac:PaymentMeans>" + inner + u"</cac:PaymentMeans>"; }

// The widths are 3 for OCR, 1 for the slip type, 4 for the bank, 6 for the account, 2 for the
// account type, 8 for the payment id or slip number and 6 for the date, together 30.
TEST(PaymentSlipParts, TheGoodsmarkingHoldsEachPartPaddedOrCutToItsWidth) {
  // A whole account such as 051526123456 splits into bank 0515, type 26 and account 123456.
  // Numbers that are too short get leading zeros, so branch 15 becomes 0015 and slip 12345 becomes
  // 012345, which is then filled with blanks to eight.
  const struct {
    const char* name;
    String means;
    String expected;
  } cases[] = {
      {"a bank transfer to a whole account: bank, account, type, payment id, invoice date",
       Means(u"<cbc:PaymentMeansCode>42</cbc:PaymentMeansCode><cbc:PaymentID>778899</cbc:PaymentID>"
             u"<cac:PayeeFinancialAccount><cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount>"),
       u"OCR" u"0" u"0515" u"123456" u"26" u"778899  " u"250602"},
      {"a giro slip on a whole account: no account, the slip number after the type",
       Means(u"<cbc:PaymentMeansCode>49</cbc:PaymentMeansCode><cbc:PaymentID>778899</cbc:PaymentID>"
             u"<cac:PayeeFinancialAccount><cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount>"),
       u"OCR" u"1" u"0515" u"      " u"26" u"123456  " u"250602"},
      {"a payment id longer than its width is cut",
       Means(u"<cbc:PaymentMeansCode>42</cbc:PaymentMeansCode><cbc:PaymentID>ABCDEFGHIJ</cbc:PaymentID>"
             u"<cac:PayeeFinancialAccount><cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount>"),
       u"OCR" u"0" u"0515" u"123456" u"26" u"ABCDEFGH" u"250602"},
      {"a short giro account is the slip number; a branch and an account type; no date",
       Means(u"<cbc:PaymentMeansCode>9</cbc:PaymentMeansCode>"
             u"<cac:PayeeFinancialAccount><cbc:ID>12345</cbc:ID>"
             u"<cbc:AccountTypeCode listID=\"IS\">66</cbc:AccountTypeCode>"
             u"<cac:FinancialInstitutionBranch><cbc:ID> 15 </cbc:ID>"
             u"</cac:FinancialInstitutionBranch></cac:PayeeFinancialAccount>"),
       u"OCR" u"1" u"0015" u"      " u"66" u"012345  " u"000000"},
      {"another code is slip type 4 and takes no account",
       Means(u"<cbc:PaymentMeansCode>ZZ</cbc:PaymentMeansCode>"
             u"<cac:PayeeFinancialAccount><cbc:ID>777</cbc:ID></cac:PayeeFinancialAccount>"),
       u"OCR" u"4" u"    " u"      " u"  " u"        " u"000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UblDocumentPlan plan;
    plan.extra = c.means;
    const auto invoice = ReadUblInvoice(UblDocumentText(plan, true));
    const auto means = invoice->GetPaymentMeans();
    // The means is dereferenced on the next line, so a document read without one has to stop here.
    ASSERT_TRUE(means);
    // Every case passes the same date, 2 June 2025, written as 250602. The last two, with neither
    // a payment id nor a whole account, expect zeros instead.
    const String text = GoodsmarkingText(PaymentSlipPartsOf(*means, EncodeDate(2025, 6, 2)));
    EXPECT_EQ(ToUtf8(text), ToUtf8(c.expected));
    // Checks the total width separately, which also catches a wrongly spaced expected text in the
    // table.
    EXPECT_EQ(text.size(), 30u);
  }
}

}  // namespace
}  // namespace brennic::test
