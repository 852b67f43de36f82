// The e-document data service over the upgraded sample: the ledger's messages read back as the
// text their lines hold, and the unprocessed ones come in status order.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "documents/edoc/bdocs_data_service.h"
#include "tools/sample/sample_ubl.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(EDocLedgerSample, TheMessagesReadBackWholeAndTheUnprocessedComeInStatusOrder) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TBDOCvqDataService service(forn);
  // The two pieces of 7402 as the sample stores them.
  const String expected =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + FromUtf8(sample::UblInvoiceStartTag()) +
      u"<cac:AdditionalDocumentReference><cbc:DocumentType>Afrit"
      u"</cbc:DocumentType><cac:Attachment><cac:ExternalReference>"
      u"<cbc:URI>https://skjol.example/bokad/7402</cbc:URI></cac:ExternalReference>"
      u"</cac:Attachment></cac:AdditionalDocumentReference>"
      u"<cac:AdditionalDocumentReference><cac:Attachment><cbc:EmbeddedDocumentBinaryObject "
      u"filename=\"skjol\\kvittun.pdf\">JVBERi0xLjQK</cbc:EmbeddedDocumentBinaryObject>"
      u"</cac:Attachment></cac:AdditionalDocumentReference></Invoice>";
  EXPECT_EQ(service.GetMessageLedgerDocFromRecId(7402), expected);
  const auto message = service.GetMessage(7402);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->XmlStr, expected);
  EXPECT_EQ(message->MessageId, u"UBL-7402");

  std::vector<int32_t> unprocessed;
  for (const auto& head : service.GetUnprosessedMessages()) {
    unprocessed.push_back(head->MessageRecordID);
  }
  // Last the two received messages that no receipt has been made of yet.
  EXPECT_EQ(unprocessed, (std::vector<int32_t>{7401, 7402, 7403, 7404, 7405, 7406,
                                               sample::kSampleReceivedInvoiceMessage,
                                               sample::kSampleReceivedCreditMessage}));
}

}  // namespace
}  // namespace brennic::test
