// The e-document service: conversions through the reader and how their errors read, the
// attachment files it writes (where, under which names, and what it refuses), and the two
// small walkers.
#include "documents/edoc/bdocs_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_documents.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"
#include "tools/sample/sample_ubl.h"

namespace brennic::test {
namespace {

// Drives the e-document service with small UBL texts and checks three things: what the conversions
// return or raise, which files appear on disk, and that the functions walking the raw XML agree
// with the reader. The helpers below build XML fragments that UblInvoice or UblDocument wraps into
// whole documents. Tests that write to a vendor's folder first store the payables folder setting
// and connect a database; those that set TemporaryDirectory or only read need neither. The
// constant is a document with a DOCTYPE and an external entity, which the reader must refuse.
const String kDoctype =
    u"<!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Invoice>&x;</Invoice>";

// The attributes are pasted in as written, so the caller supplies the quoting. The default content
// is the one the tests read back from disk as the three bytes 68 c3 ad.
String Embedded(const String& attributes, const String& base64 = u"aMOt") {
  return u"<cac:AdditionalDocumentReference><cac:Attachment><cbc:EmbeddedDocumentBinaryObject " +
         attributes + u">" + base64 +
         u"</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>";
}

String External(const String& uri) {
  return u"<cac:AdditionalDocumentReference><cac:Attachment><cac:ExternalReference><cbc:URI>" +
         uri +
         u"</cbc:URI></cac:ExternalReference></cac:Attachment>"
         u"</cac:AdditionalDocumentReference>";
}

String Supplier(const String& partyId) {
  return u"<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>" + partyId +
         u"</cbc:ID></cac:PartyIdentification></cac:Party></cac:AccountingSupplierParty>";
}

// Lists files and folders alike, in the order ListDirectory gives them. The tests compare whole
// lists, so an unexpected extra entry fails them too.
std::vector<String> Names(const String& folder) {
  std::vector<String> names;
  for (const DirEntry& entry : ListDirectory(folder, u"*", EntryKind::Both)) {
    names.push_back(entry.name);
  }
  return names;
}

class BDocsService : public ::testing::Test {
 protected:
  // The payables document folder setting, as a company keeps it.
  void UseFolderSetting(const String& setting) {
    // The setting is stored before the database is opened and connected, so it is in place when
    // the service first looks for it.
    company.AddControlString(u"AP-INVOICECONNECTDIRECTORY", setting);
    Connect();
  }
  void Connect() {
    database = std::make_unique<TvqDefaultDatabase>();
    // The registry gets a plain pointer while the fixture keeps ownership, so the object has to
    // stay alive for as long as the service may look up the thread's database.
    RegisterThreadDatabase(database.get());
    company.Connect(*database);
  }
  // The blanks around the path are deliberate: the expected paths have none, so the service has to
  // trim the setting.
  void UsePayablesFolder() { UseFolderSetting(u" " + company.dir.File(u"Skjol") + u" "); }
  void TearDown() override {
    // The database object goes first, then the registry, then the layer below both. In a test that
    // never connected the pointer is null and the reset does nothing.
    database.reset();
    ShutdownDatabaseRegistry();
    ShutdownDatabaseLayer();
  }
  // Plain joining: without an argument the result is the payables folder with a closing slash, and
  // nothing is created.
  String Folder(const String& sub = String()) const { return company.dir.File(u"Skjol/") + sub; }

  CompanyFixture company;
  std::unique_ptr<TvqDefaultDatabase> database;
  TBDocsService service;
};

// An empty unitCode of an invoiced quantity is read as C62, in any letter case; other codes, and
// credit notes, are read as written.
TEST_F(BDocsService, AnInvoicedQuantityWithoutUnitCodeCountsInOnes) {
  const String lines =
      u"<cbc:Note>invoicedquantity UNITCODE=\"\"!</cbc:Note>"
      u"<cac:InvoiceLine><cbc:InvoicedQuantity unitCode=\"\">2</cbc:InvoicedQuantity>"
      u"</cac:InvoiceLine><cac:InvoiceLine><cbc:InvoicedQuantity  unitCode=\"EA\">1"
      u"</cbc:InvoicedQuantity></cac:InvoiceLine>";
  const auto invoice = service.ConvertInvoiceToRmObj(UblInvoice(lines));
  EXPECT_EQ(invoice->GetInvoiceLine(0)->GetUnitCode(), u"C62");
  EXPECT_EQ(invoice->GetInvoiceLine(0)->GetInvoicedQuantity(), 2);
  EXPECT_EQ(invoice->GetInvoiceLine(1)->GetUnitCode(), u"EA");
  // The note only looks like the attribute, yet it changes too: the empty code is replaced in the
  // raw text before parsing, wherever the pattern occurs. The capitals show that letter case does
  // not matter.
  EXPECT_EQ(invoice->GetNote(), u"invoicedquantity UNITCODE=\"C62\"!");
  const auto creditNote = service.ConvertCreditNoteToRmObj(UblDocument(u"CreditNote", lines));
  EXPECT_EQ(creditNote->GetNote(), u"invoicedquantity UNITCODE=\"\"!");
  // Read directly, the invoice keeps its empty code.
  EXPECT_EQ(ReadUblInvoice(UblInvoice(lines))->GetInvoiceLine(0)->GetUnitCode(), u"");
}

// Texts no reader takes in, whatever kind of document it reads.
std::vector<String> RefusedTexts() {
  // One text for each kind of refusal: a DOCTYPE, an end tag that does not match its start tag,
  // and a text one character over the size limit.
  return {kDoctype, UblInvoice(u"<cbc:ID>1</cbc:Note>"), String(kMaxXmlTextBytes + 1, u'x')};
}

TEST_F(BDocsService, ARefusedDocumentIsReportedByTheConversionThatReadIt) {
  const struct {
    const char16_t* operation;
    std::function<void(const String&)> convert;
  } cases[] = {
      {u"ConvertInvoiceToRmObj", [this](const String& x) { service.ConvertInvoiceToRmObj(x); }},
      {u"ConvertCreditNoteToRmObj",
       [this](const String& x) { service.ConvertCreditNoteToRmObj(x); }},
      {u"ConvertOrderToRmIObj", [this](const String& x) { service.ConvertOrderToRmIObj(x); }},
      {u"ConvertOrderToRmObj", [this](const String& x) { service.ConvertOrderToRmObj(x, u""); }},
  };
  for (const String& text : RefusedTexts()) {
    // The reader's own message is taken first, since each conversion is expected to repeat it word
    // for word after its own name.
    const String refusal = RaisedMessage([&] { ReadUblInvoice(text); });
    SCOPED_TRACE(ToUtf8(refusal));
    ASSERT_EQ(refusal.substr(0, 4), u"XML ");
    for (const auto& c : cases) {
      SCOPED_TRACE(ToUtf8(c.operation));
      EXPECT_EQ(RaisedMessage([&] { c.convert(text); }),
                String(u"Villa í ") + c.operation + u": " + refusal);
    }
  }
  // Another kind of document is refused the same way; an order as an order model is an
  // EBDocsException.
  EXPECT_EQ(RaisedMessage([this] { service.ConvertOrderToRmIObj(UblInvoice(u"")); }).substr(0, 55),
            u"Villa í ConvertOrderToRmIObj: UBL refused: the document");
  EXPECT_THROW(service.ConvertOrderToRmObj(UblInvoice(u""), u""), EBDocsException);
  EXPECT_THROW(service.ConvertOrderToRmObj(kDoctype, u""), EBDocsException);
  // In the other direction, an order model without content gives an empty text and raises nothing.
  EXPECT_EQ(service.ConvertRmOrderToXml(TBDOCOrder(), u"profile"), u"");
}

TEST_F(BDocsService, AnOrderBecomesAnOrderModel) {
  const auto model = service.ConvertOrderToRmObj(
      UblDocument(u"Order",
                  u"<cbc:ID>PO-1</cbc:ID><cac:SellerSupplierParty><cac:Party><cac:PartyName>"
                  u"<cbc:Name>S</cbc:Name></cac:PartyName></cac:Party></cac:SellerSupplierParty>"
                  u"<cac:OrderLine><cbc:Note>Lína</cbc:Note><cac:LineItem><cac:Item>"
                  u"<cac:SellersItemIdentification><cbc:ID>1234567890123456789012345</cbc:ID>"
                  u"</cac:SellersItemIdentification></cac:Item></cac:LineItem></cac:OrderLine>"),
      u"ignored");
  // Stops the test here if no model came back, as the lines below dereference it.
  ASSERT_TRUE(model);
  EXPECT_EQ(model->ID->Value, u"PO-1");
  // The document has no issue date, and the model then holds 1 January 1970.
  EXPECT_EQ(model->IssueDateTime, EncodeDate(1970, 1, 1));
  EXPECT_EQ(model->SellerSupplierParty.Party.PersonFirstName, u"S");
  EXPECT_TRUE(model->BuyerCustomerParty.Party.PartyNameList.empty());
  ASSERT_EQ(model->OrderLineList.size(), 1u);
  const TBDOCOrderLine& line = model->OrderLineList[0];
  // The item id has 25 characters and the model keeps the last 20, so the leading 12345 is
  // dropped.
  EXPECT_EQ(line.LineItem.Item.SellersItemIdentification.ID.Value, u"67890123456789012345");
  EXPECT_EQ(line.Note, u"Lína");
  // The item has no description of its own, so the line's note serves as its only one.
  EXPECT_EQ(line.LineItem.Item.DescriptionList, std::vector<String>{u"Lína"});
}

TEST_F(BDocsService, TheFirstEmbeddedFileIsWrittenToTheVendorsFolderUnderAFreeName) {
  UsePayablesFolder();
  // The two files differ in content as well as in name, so the bytes read back show which one was
  // written.
  const String twoFiles =
      UblInvoice(Embedded(u"filename=\"a.pdf\"") + Embedded(u"filename=\"b.pdf\"", u"AAAA"));
  EXPECT_EQ(service.ExtractEmbeddedDoc(twoFiles, u"V1"), Folder(u"V1/a.pdf"));
  EXPECT_EQ(ReadBytes(Folder(u"V1/a.pdf")), "h\xc3\xad");
  // The same name again keeps the first file.
  EXPECT_EQ(service.ExtractEmbeddedDoc(twoFiles, u"V1"), Folder(u"V1/a-001.pdf"));
  EXPECT_EQ(Names(Folder(u"V1")), (std::vector<String>{u"a-001.pdf", u"a.pdf"}));
  // A reference that only holds an address has nothing to extract, and the result is an empty
  // path.
  EXPECT_EQ(service.ExtractEmbeddedDoc(UblInvoice(External(u"https://x.is")), u"V1"), u"");

  // A name from the document stays inside the folder; a name of dots, or none, is a GUID.
  EXPECT_EQ(service.ExtractEmbeddedDoc(UblInvoice(Embedded(u"filename=\"../x.pdf\"")), u"V2"),
            Folder(u"V2/.._x.pdf"));
  // Backslashes are replaced like slashes, one underscore for each, while the dots stay:
  // a\..\..\y.pdf becomes a_.._.._y.pdf.
  EXPECT_EQ(
      service.ExtractEmbeddedDoc(UblInvoice(Embedded(u"filename=\"a\\..\\..\\y.pdf\"")), u"V2"),
      Folder(u"V2/a_.._.._y.pdf"));
  for (const char16_t* attributes :
       {u"", u"filename=\"\"", u"filename=\".\"", u"filename=\"..\"", u"filename=\"...\""}) {
    SCOPED_TRACE(ToUtf8(attributes));
    const String path = service.ExtractEmbeddedDoc(UblInvoice(Embedded(attributes)), u"V3");
    EXPECT_EQ(ExtractFilePath(path), Folder(u"V3/"));
    // A GUID written without braces is 32 hex digits and 4 hyphens, 36 characters, so the name has
    // no extension either.
    EXPECT_EQ(ExtractFileName(path).size(), 36u);
    EXPECT_EQ(ReadBytes(path), "h\xc3\xad");
  }
  // Only the three vendor folders exist, so none of the names above placed a file beside them.
  EXPECT_EQ(Names(Folder()), (std::vector<String>{u"V1", u"V2", u"V3"}));
}

TEST_F(BDocsService, AFolderThatCannotBeMadeOrLeavesThePayablesFolderWritesNothing) {
  UsePayablesFolder();
  const String invoice = UblInvoice(Embedded(u"filename=\"a.pdf\""));
  const String failure = u"Could not create directory for bdocs invoice attachements ";
  // A slash, the parent folder, a backslash and an empty name. The message shows the path as it
  // would have been, with the vendor's text unchanged.
  for (const char16_t* vendor : {u"a/b", u"..", u"a\\..", u""}) {
    SCOPED_TRACE(ToUtf8(vendor));
    EXPECT_EQ(RaisedMessage([&] { service.ExtractEmbeddedDoc(invoice, vendor); }),
              failure + Folder(vendor) + u"/");
  }
  // Refused text raises before anything is made.
  for (const String& text : RefusedTexts()) {
    // V1 is a usable folder name, so the exception has to come from the text.
    EXPECT_THROW(service.ExtractEmbeddedDoc(text, u"V1"), EXmlDocumentError);
  }
  // Not even the payables folder itself was made, which shows that both checks come before any
  // directory is created.
  EXPECT_FALSE(DirectoryExists(Folder()));
}

TEST_F(BDocsService, APayablesFolderOnWindowsIsNotMade) {
  // The setting already ends in a backslash, and the vendor's folder is added right after it with
  // a closing slash, which gives the mixed path in the message.
  UseFolderSetting(u"C:\\Skjol\\");
  EXPECT_EQ(RaisedMessage([this] {
              service.ExtractEmbeddedDoc(UblInvoice(Embedded(u"filename=\"a.pdf\"")), u"V1");
            }),
            u"Could not create directory for bdocs invoice attachements C:\\Skjol\\V1/");
}

TEST_F(BDocsService, WithoutAPayablesFolderNothingIsWritten) {
  Connect();
  EXPECT_EQ(RaisedMessage([this] {
              service.ExtractEmbeddedDoc(UblInvoice(Embedded(u"filename=\"a.pdf\"")), u"V1");
            }),
            u"Could not create directory for bdocs invoice attachements V1/");
  // With an empty root the path would be relative, so this checks that no V1 folder appeared in
  // the working directory.
  EXPECT_FALSE(DirectoryExists(u"V1"));
}

TEST_F(BDocsService, ATemporaryFolderTakesThePlaceOfTheVendorsFolder) {
  // Neither a setting nor a database is needed on this path. The vendor passed below contains a
  // slash, which would be refused if it were used as a folder name.
  service.TemporaryDirectory = company.dir.File(u"Tmp");
  const String path =
      service.ExtractEmbeddedDoc(UblInvoice(Embedded(u"filename=\"a.pdf\"")), u"not/checked");
  EXPECT_EQ(path, company.dir.File(u"Tmp/a.pdf"));
  EXPECT_EQ(ReadBytes(path), "h\xc3\xad");
}

// References [embedded, web, ftp]: the folder is made at the first external one, the web
// address gets its link file under the reference's index, and every address is listed.
TEST_F(BDocsService, ExternalReferencesAreListedAndWebAddressesGetALinkFile) {
  UsePayablesFolder();
  const auto invoice = service.ConvertInvoiceToRmObj(
      UblInvoice(Embedded(u"") + External(u"https://skjol.is/r/1") +
                 External(u"ftp://skjol.is/r/1") + Supplier(u" 510101-1234 ")));
  EXPECT_EQ(service.GetExternalDocReference(invoice),
            (std::vector<String>{u"https://skjol.is/r/1", u"ftp://skjol.is/r/1"}));
  // The index counts all references from 0, so the web address after the embedded file gets 1. The
  // ftp address gets no file, and the blanks around the party id are gone from the folder name.
  EXPECT_EQ(Names(Folder(u"510101-1234")), std::vector<String>{u"testlink1.lnk"});
  EXPECT_EQ(ReadBytes(Folder(u"510101-1234/testlink1.lnk")), "https://skjol.is/r/1");

  // Nothing external: no list and no folder.
  EXPECT_TRUE(service.GetExternalDocReference(nullptr).empty());
  const auto noReferences = service.ConvertInvoiceToRmObj(UblInvoice(Supplier(u"X")));
  EXPECT_TRUE(service.GetExternalDocReference(noReferences).empty());
  // The folder is named after the supplier only once there is an external reference to store, so X
  // never appears.
  EXPECT_FALSE(DirectoryExists(Folder(u"X")));

  // A party id that is no plain folder name is refused; so is a supplier without one.
  const struct {
    // Without a supplier the party id is empty, and the closing slash added after it leaves two
    // slashes at the end of the expected path.
    String supplier, folder;
  } refusals[] = {{Supplier(u"51/01"), Folder(u"51/01/")}, {String(), Folder(u"/")}};
  for (const auto& c : refusals) {
    const auto refused =
        service.ConvertInvoiceToRmObj(UblInvoice(External(u"http://a.is") + c.supplier));
    EXPECT_EQ(RaisedMessage([&] { service.GetExternalDocReference(refused); }),
              u"Could not create directory for bdocs invoice external attachements " + c.folder);
  }
  // The refused invoices left no entry behind; only the folder from the first part remains.
  EXPECT_EQ(Names(Folder()), std::vector<String>{u"510101-1234"});
}

// The sample installation's invoice is UBL 2.1 as the reader and the attachment walker read it.
TEST(BDocsSampleInvoice, ReadsAsAnInvoiceWithAnEmbeddedPdfAndAWebReference) {
  TBDocsService service;
  const String xml = FromUtf8(sample::SampleUblInvoice());
  const auto invoice = service.ConvertInvoiceToRmObj(xml);
  EXPECT_EQ(invoice->GetInvoiceId(), u"INV-1");
  EXPECT_EQ(invoice->GetNote().size(), sample::kSampleInvoiceNoteLength);
  // Guards the two indexed reads that follow.
  ASSERT_EQ(invoice->GetAdditionalDocRefCount(), 2);
  EXPECT_EQ(invoice->GetAdditionalDocRef(0)->GetEmbeddedContent(), sample::kSampleInvoicePdf);
  EXPECT_EQ(invoice->GetAdditionalDocRef(1)->GetUri(), FromUtf8(sample::kSampleInvoiceUri));
  const TBDOCAttachInfoList attachments = service.GetAttachmentsFromBDOC(xml, 0);
  ASSERT_EQ(attachments.size(), 2u);
  EXPECT_EQ(attachments[0]->FileTitle, u"INV-1.pdf");
  EXPECT_EQ(attachments[1]->FileTitle, u"Vefskjal");
  EXPECT_THROW(service.GetAttachmentsFromBDOC(FromUtf8(sample::SampleUblInvoice(true)), 0),
               EXmlDocumentError);
}

TEST(BDocsWalkers, WhetherADocumentHasAttachmentsAndItsNumber) {
  TBDocsService service;
  // An empty text is answered, not refused. In the R-2 case a reference without an attachment does
  // not count, its nested id A is not taken for the document's number, and of two ids the first
  // one wins.
  const struct {
    String xml;
    bool hasAttachments;
    String number;
  } cases[] = {
      {String(), false, u""},
      {UblInvoice(u"<cbc:ID>R-1</cbc:ID>" + External(u"https://a.is")), true, u"R-1"},
      {UblInvoice(u"<cac:AdditionalDocumentReference><cbc:ID>A</cbc:ID>"
                  u"</cac:AdditionalDocumentReference><cbc:ID>R-2</cbc:ID><cbc:ID>R-3</cbc:ID>"),
       false, u"R-2"},
      {UblDocument(u"CreditNote", u"<cbc:ID>K-1</cbc:ID>" + External(u"https://a.is")), true,
       u"K-1"},
      {UblDocument(u"Order", u"<cbc:ID>P-1</cbc:ID>"), false, u"P-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.xml));
    EXPECT_EQ(service.HasAttachmentsInBDOC(c.xml), c.hasAttachments);
    EXPECT_EQ(service.GetDocumentReferenceNumber(c.xml), c.number);
  }
  EXPECT_THROW(service.HasAttachmentsInBDOC(kDoctype), EXmlDocumentError);
  EXPECT_THROW(service.GetAttachmentsFromBDOC(kDoctype, 0), EXmlDocumentError);
}

// One answer for one document: what the reader refuses the walkers refuse with its message, and
// the number they give is the id the reader reads.
TEST(BDocsWalkers, AgreeWithTheReader) {
  // Apart from the first, these carry the readable id R-1 and go wrong only later: text after the
  // root, a repeated attribute, a prefix bound to another namespace, an undeclared prefix. A
  // walker that stopped at the id would accept them.
  const String refused[] = {
      kDoctype,
      UblInvoice(u"<cbc:ID>R-1</cbc:ID>") + u"R-1",
      UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:LegalMonetaryTotal><cbc:PayableAmount currencyID="
                 u"\"ISK\" currencyID=\"EUR\">1</cbc:PayableAmount></cac:LegalMonetaryTotal>"),
      UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:LegalMonetaryTotal xmlns:cbc=\"" + kUblNs +
                 u"CommonBasicComponent-2\"><cbc:PayableAmount>1</cbc:PayableAmount>"
                 u"</cac:LegalMonetaryTotal>" +
                 External(u"https://a.is")),
      UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:InvoiceLine><x:ID>1</x:ID></cac:InvoiceLine>"),
  };
  TempDir folder;
  TBDocsService service;
  // Lets the extraction walker run without a company, so that the refusal is the only message it
  // can raise here.
  service.TemporaryDirectory = folder.Path();
  const std::function<void(const String&)> walkers[] = {
      [&](const String& xml) { service.GetDocumentReferenceNumber(xml); },
      [&](const String& xml) { service.HasAttachmentsInBDOC(xml); },
      [&](const String& xml) { service.GetAttachmentsFromBDOC(xml, 0); },
      [&](const String& xml) { service.ExtractEmbeddedDoc(xml, u"V1"); },
  };
  for (const String& xml : refused) {
    SCOPED_TRACE(ToUtf8(xml));
    const String refusal = RaisedMessage([&] { ReadUblInvoice(xml); });
    // Without this check a text that nobody refused would pass, as both sides of the comparison
    // would hold the same marker.
    ASSERT_NE(refusal, kNothingRaised);
    for (const auto& walk : walkers) EXPECT_EQ(RaisedMessage([&] { walk(xml); }), refusal);
  }
  // A document of no kind the service reads, named as the reader names it.
  const String foreign =
      u"<Invoice xmlns=\"urn:i\"><ID>R-4</ID><AdditionalDocumentReference><Attachment/>"
      u"</AdditionalDocumentReference></Invoice>";
  // The root is called Invoice but lies in the namespace urn:i, so the local name alone must not
  // be enough for any walker.
  for (const auto& walk : walkers) {
    EXPECT_EQ(RaisedMessage([&] { walk(foreign); }),
              u"UBL refused: the document element is not an Invoice, a CreditNote or an Order of "
              u"UBL 2.1 (found \"-:Invoice\", with the namespace shown as its prefix)");
  }

  // Ids interrupted by a nested element, a comment or a CDATA section, and one with no text of its
  // own, where two ways of collecting text could easily differ.
  for (const char16_t* id : {u"R-<cbc:X>2</cbc:X>1", u"<cbc:X/>", u"R<!-- - --> <![CDATA[1]]>"}) {
    SCOPED_TRACE(ToUtf8(id));
    const String xml = UblInvoice(u"<cbc:ID>" + String(id) + u"</cbc:ID>");
    EXPECT_EQ(service.GetDocumentReferenceNumber(xml), ReadUblInvoice(xml)->GetInvoiceId());
  }
  // Pins the value itself, since the loop only shows that both sides agree: the nested element's 2
  // is left out, and R- and 1 are joined.
  EXPECT_EQ(service.GetDocumentReferenceNumber(UblInvoice(u"<cbc:ID>R-<cbc:X>2</cbc:X>1</cbc:ID>")),
            u"R-1");
}

}  // namespace
}  // namespace brennic::test
