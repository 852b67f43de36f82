// The attachments of a UBL document: web references and embedded files, how embedded files are
// named, and what is not an attachment.
#include "documents/edoc/bdocs_service.h"

#include <gtest/gtest.h>

#include "documents/ubl_documents.h"
#include "platform/exception.h"

namespace brennic::test {
namespace {

// Reference elements are wrapped in an invoice with the id R-100, the service lists its
// attachments, and their titles, types, paths and data are compared. References are not read in
// isolation: the id, mime code, document type and a counter run on from one to the next, so an
// expected name may stem from an earlier element. The invoice's own id never names a file, since a
// first file without an id is File_1 and not R-100.
String Invoice(const String& references) {
  return UblInvoice(u"\n  <cbc:ID>R-100</cbc:ID>\n" + references + u"\n");
}

// Each call has its own service, so values carried between references cannot come from a service
// used for another document. The list has to outlive that service, and errors pass through to the
// caller.
TBDOCAttachInfoList Attachments(const String& xml) {
  TBDocsService service;
  return service.GetAttachmentsFromBDOC(xml, 0);
}

// Two references give three attachments, because each URI of an external reference becomes an
// entry of its own.
TEST(BDocsAttachments, WebReferencesAndEmbeddedFilesInDocumentOrder) {
  const TBDOCAttachInfoList list = Attachments(
      Invoice(u"<cac:AdditionalDocumentReference><cbc:ID>A1</cbc:ID>"
              u"<cbc:DocumentType>Fylgiskjal</cbc:DocumentType>"
              u"<cac:Attachment><cac:ExternalReference><cbc:URI>https://x.is/a</cbc:URI>"
              u"<cbc:URI>https://x.is/b</cbc:URI></cac:ExternalReference></cac:Attachment>"
              u"</cac:AdditionalDocumentReference>"
              u"<cac:AdditionalDocumentReference><cbc:ID>A2</cbc:ID>"
              u"<cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode=\"text/plain\" "
              u"filename=\"skra.txt\">\n  aMOt\n  w7A=\n</cbc:EmbeddedDocumentBinaryObject>"
              u"</cac:Attachment></cac:AdditionalDocumentReference>"));

  // Stops the test on a wrong count, as the lines below index up to the third entry.
  ASSERT_EQ(list.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(list[i]->AttachmentType, TBDocAttachmentType::attExternalRef);
    // A web reference is titled by its document type, not by its id A1.
    EXPECT_EQ(list[i]->FileTitle, u"Fylgiskjal");
    EXPECT_EQ(list[i]->FileType, u"Fylgiskjal");
    EXPECT_TRUE(list[i]->FileDataBase64.empty());
    // The time itself is not fixed; it only has to be filled in.
    EXPECT_NE(list[i]->FileCreated, 0);
  }
  EXPECT_EQ(list[0]->AbsoluteFilePath, u"https://x.is/a");
  EXPECT_EQ(list[1]->AbsoluteFilePath, u"https://x.is/b");
  const TBDOCAttachInfo& embedded = *list[2];
  EXPECT_EQ(embedded.AttachmentType, TBDocAttachmentType::attEmbedded);
  EXPECT_EQ(embedded.FileTitle, u"skra.txt");
  // An embedded file has no address, so its path is just its file name.
  EXPECT_EQ(embedded.AbsoluteFilePath, u"skra.txt");
  EXPECT_EQ(embedded.FileType, u"Fylgiskjal");  // the last document type seen carries over
  EXPECT_EQ(embedded.GetFileDataBytes(), "h\xc3\xad\xc3\xb0");  // line breaks passed over
}

// The filename attribute comes first, then the id, then "File_" with the counter. An extension is
// added only when the name has none and the mime code is a known one: "mynd" becomes "mynd.jpg",
// "a.png" stays although the mime code says pdf, and text/xml adds nothing.
TEST(BDocsAttachments, AnEmbeddedFileIsNamedByItsAttributeItsIdOrItsPlace) {
  // The id, the mime code and the counter are kept across references: a reference without an id
  // takes the previous one's.
  struct Case {
    const char16_t* name;
    String references;
    std::vector<String> expected;
  };
  // The id is a whole element or nothing, and the attributes go into the tag as they are, so the
  // caller writes the quotes. The content is the same each time, as only names are compared.
  const auto reference = [](const String& id, const String& attributes) {
    return u"<cac:AdditionalDocumentReference>" + id +
           u"<cac:Attachment><cbc:EmbeddedDocumentBinaryObject " + attributes +
           u">AA==</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
           u"</cac:AdditionalDocumentReference>";
  };
  // In the last case the counter counts references, not files. The first has the id K and no file.
  // The second takes over K and gives K.pdf. The third empties the id, so its place counts, and
  // the pdf mime code carries over: File_3.pdf. The fourth brings the name b and still gets .pdf.
  const Case cases[] = {
      {u"pdf without name, with id",
       reference(u"<cbc:ID>INV-1</cbc:ID>", u"mimeCode=\"application/pdf\""),
       {u"INV-1.pdf"}},
      {u"pdf without name or id", reference(u"", u"mimeCode=\"application/pdf\""), {u"File_1.pdf"}},
      {u"jpeg, mime code trimmed and lower-cased",
       reference(u"", u"mimeCode=\" Image/JPEG \""),
       {u"File_1.jpg"}},
      {u"file name with an extension",
       reference(u"", u"mimeCode=\"application/pdf\" filename=\"a.png\""),
       {u"a.png"}},
      {u"file name without an extension",
       reference(u"<cbc:ID>X</cbc:ID>", u"mimeCode=\"image/jpeg\" filename=\"mynd\""),
       {u"mynd.jpg"}},
      {u"other mime code", reference(u"", u"mimeCode=\"text/xml\""), {u"File_1"}},
      {u"counter and carried values",
       u"<cac:AdditionalDocumentReference><cbc:ID>K</cbc:ID></cac:AdditionalDocumentReference>" +
           reference(u"", u"mimeCode=\"application/pdf\"") + reference(u"<cbc:ID></cbc:ID>", u"") +
           reference(u"", u"filename=\"b\""),
       {u"K.pdf", u"File_3.pdf", u"b.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    const TBDOCAttachInfoList list = Attachments(Invoice(c.references));
    std::vector<String> names;
    for (const auto& info : list) names.push_back(info->FileTitle);
    // Comparing whole lists also catches a missing, extra or misplaced file.
    EXPECT_EQ(names, c.expected);
  }
}

// An empty text is a document without attachments, not an error. The nested reference holds a URI
// that would count at the top level, so its position alone rules it out.
TEST(BDocsAttachments, DocumentsWithoutReferencesAtTheTopHaveNone) {
  const String cases[] = {
      String(),
      Invoice(u""),
      Invoice(u"<cac:AdditionalDocumentReference/>"),
      Invoice(u"<cac:AdditionalDocumentReference><cbc:ID>A</cbc:ID>"
              u"<cac:Attachment/></cac:AdditionalDocumentReference>"),
      // Below the top level.
      Invoice(
          u"<cac:Delivery><cac:AdditionalDocumentReference><cac:Attachment><cac:ExternalReference>"
          u"<cbc:URI>https://x.is</cbc:URI></cac:ExternalReference></cac:Attachment>"
          u"</cac:AdditionalDocumentReference></cac:Delivery>"),
  };
  for (const String& xml : cases) {
    SCOPED_TRACE(ToUtf8(xml));
    EXPECT_TRUE(Attachments(xml).empty());
  }
}

TEST(BDocsAttachments, UnreadableXmlAndBase64Raise) {
  // The root is closed while the reference is still open, so the XML is not well formed.
  EXPECT_THROW(Attachments(u"<Invoice><cac:AdditionalDocumentReference></Invoice>"), Exception);
  TBDOCAttachInfo info;
  // No data gives no bytes; only data that is present and not base64 raises, here because of the
  // "*".
  EXPECT_EQ(info.GetFileDataBytes(), "");
  info.FileDataBase64 = "not*base64";
  EXPECT_THROW(info.GetFileDataBytes(), Exception);
}

}  // namespace
}  // namespace brennic::test
