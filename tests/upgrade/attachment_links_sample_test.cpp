// Step 436 over the sample: an embedded file whose name came with a folder is stored under its
// name alone and reads back as the embedded bytes, and a "file:" reference is kept as an address
// that opening never hands to the document opener.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/attachments/document_opener.h"
#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(AttachmentLinksSample, EmbeddedFilesReadBackAndFileAddressesAreNotOpened) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TFileLinkHelper links(&forn);

  TGeFileLinkList embedded;
  links.LoadFileLink(IDTABLEAPPOSTEDINVOICEHEAD, 7305, 0, embedded, false);
  ASSERT_EQ(embedded.size(), 1u);
  EXPECT_EQ(embedded[0]->FileNameShort, u"INV-7.pdf");
  EXPECT_EQ(links.GetFileLinkData(*embedded[0]), u"%PDF-1.7 INV-7\n");

  std::vector<String> opened;
  const TDocumentOpener previous = SetDocumentOpener(
      [&](const String& pathOrAddress, TOpenedDocumentKind) { opened.push_back(pathOrAddress); });
  TGeFileLinkList reference;
  links.LoadFileLink(IDTABLEAPPOSTEDINVOICEHEAD, 7306, 0, reference, false);
  ASSERT_EQ(reference.size(), 1u);
  EXPECT_EQ(reference[0]->FileData, u"file:///C:/Reikningar/INV-80.pdf");
  EXPECT_FALSE(links.OpenFileLinkAttachment(reference[0]->FileLinkId));
  SetDocumentOpener(previous);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace brennic::test
