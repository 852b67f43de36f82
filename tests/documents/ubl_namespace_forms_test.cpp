// The same invoice written in four namespace forms (other prefixes, the basic components or the
// aggregates in the default namespace, a default namespace declared wherever it changes): the
// reader and every walker of the service read the same number and the same attachments.
#include <gtest/gtest.h>

#include <string>

#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_description.h"
#include "documents/ubl_fixture_files.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic::test {
namespace {

String Fixture(const char* name) { return ReadUblFixture(std::string("ubl/") + name); }

TEST(UblNamespaceForms, TheServiceReadsWhatTheReaderReads) {
  const char* const forms[] = {
      "invoice-ns1-other-prefixes.xml",
      "invoice-ns2-default-basic.xml",
      "invoice-ns3-default-aggregates.xml",
      "invoice-ns4-default-everywhere.xml",
  };
  const String first = Fixture(forms[0]);
  const std::string firstFields = DescribeInvoice(*ReadUblInvoice(first));
  const std::string firstWalks = DescribeWalks(first);
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    const String xml = Fixture(form);
    const auto invoice = ReadUblInvoice(xml);
    // Every field of the reader and every walk read alike in every form.
    EXPECT_EQ(DescribeInvoice(*invoice), firstFields);
    EXPECT_EQ(DescribeWalks(xml), firstWalks);
    ASSERT_EQ(invoice->GetAdditionalDocRefCount(), 2);
    const auto embedded = invoice->GetAdditionalDocRef(0);
    const auto external = invoice->GetAdditionalDocRef(1);
    // What the reader reads of each form.
    EXPECT_EQ(invoice->GetInvoiceId(), u"A00095678");
    EXPECT_EQ(embedded->GetEmbeddedContent(), "%PDF-1.4\n");
    EXPECT_EQ(external->GetUri(), u"https://example.com/drawings/17589683");
    EXPECT_EQ(invoice->GetSupplierParty()->GetName(), u"Consortial");
    EXPECT_EQ(invoice->GetMonetaryTotal()->GetAmount(), 107.5);
    ASSERT_EQ(invoice->GetInvoiceLineCount(), 1);
    EXPECT_EQ(invoice->GetInvoiceLine(0)->GetLineId(), u"A");
    EXPECT_EQ(invoice->GetInvoiceLine(0)->GetInvoicedQuantity(), 100);

    // The walkers agree with it.
    TBDocsService service;
    EXPECT_EQ(service.GetDocumentReferenceNumber(xml), invoice->GetInvoiceId());
    EXPECT_TRUE(service.HasAttachmentsInBDOC(xml));
    const TBDOCAttachInfoList attachments = service.GetAttachmentsFromBDOC(xml, 0);
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(attachments[0]->AttachmentType, TBDocAttachmentType::attEmbedded);
    EXPECT_EQ(attachments[0]->FileTitle, u"DOC-1.pdf");
    EXPECT_EQ(attachments[0]->FileType, u"Timesheet");
    EXPECT_EQ(attachments[0]->GetFileDataBytes(), embedded->GetEmbeddedContent());
    EXPECT_EQ(attachments[1]->AttachmentType, TBDocAttachmentType::attExternalRef);
    EXPECT_EQ(attachments[1]->AbsoluteFilePath, external->GetUri());
    EXPECT_EQ(attachments[1]->FileTitle, u"Drawing");

    TempDir folder;
    service.TemporaryDirectory = folder.Path();
    const String path = service.ExtractEmbeddedDoc(xml, u"V1");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(ReadBytes(path), embedded->GetEmbeddedContent());
  }
}

}  // namespace
}  // namespace brennic::test
