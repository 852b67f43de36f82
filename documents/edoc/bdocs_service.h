// The e-document service: reads received UBL 2 documents with our own reader (ubl_reader.h),
// takes the attachments out of an invoice and writes them to the payables document folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/order_interfaces.h"
#include "documents/edoc/order_model.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace brennic {

// PERSISTENT: the kinds of attachment a document can carry.
enum class TBDocAttachmentType : int32_t {
  attExternalRef = 0,
  attEmbedded = 1,
  attAdditionalDoc = 2,  // never produced
};

// One attachment found in a document.
class TBDOCAttachInfo {
 public:
  String FileTitle;         // the file name (embedded) or the reference's document type
  String AbsoluteFilePath;  // the file name (embedded) or the referenced URI (external)
  TBDocAttachmentType AttachmentType = TBDocAttachmentType::attExternalRef;
  int32_t FileSize = 0;  // never filled
  String FileType;       // the reference's document type
  TDateTime FileCreated = 0;
  std::string FileDataBase64;  // UTF-8, as found in the XML

  // The decoded bytes of FileDataBase64; empty when that is empty. Line breaks and blanks inside
  // the text are passed over; anything else that is not Base64 throws.
  AnsiStr GetFileDataBytes() const;
};

// Empty stands for no attachments.
using TBDOCAttachInfoList = std::vector<std::unique_ptr<TBDOCAttachInfo>>;

// An order that the reader refused.
class EBDocsException : public Exception {
 public:
  using Exception::Exception;
};

// The conversions throw Exception "Villa í <operation>: <the reader's text>"; the XML walkers
// throw EXmlDocumentError (safe_xml.h) for text they refuse. The walkers read an invoice, a
// credit note or an order through the tree the reader reads (ubl_tree.h): they refuse what the
// reader refuses, with its message, find elements by namespace and local name whatever
// prefixes the sender chose, and read a value as the reader reads it.
class IBDocsService {
 public:
  virtual ~IBDocsService() = default;
  // A new order model for the caller; EBDocsException for an order the reader refuses. The
  // profile is not used.
  virtual std::unique_ptr<TBDOCOrder> ConvertOrderToRmObj(const String& theXml,
                                                          const String& profileId) = 0;
  virtual TDocPart<IvqBDocsOrder> ConvertOrderToRmIObj(const String& theOrderXml) = 0;
  // Always empty: orders are not written.
  virtual String ConvertRmOrderToXml(const TBDOCOrder& theRmOrder, const String& profileId) = 0;
  // An empty unitCode of an InvoicedQuantity is read as C62 (one).
  virtual TDocPart<IvqBDocsInvoice> ConvertInvoiceToRmObj(const String& theInvoiceXml) = 0;
  virtual TDocPart<IvqBDocsCreditNote> ConvertCreditNoteToRmObj(const String& theCreditNoteXml) = 0;
  // Writes the first embedded file of the document to the vendor's folder under a free name;
  // answers its full path, or empty when there is none.
  virtual String ExtractEmbeddedDoc(const String& theInvoiceXml, const String& theVendorId) = 0;
  // Every attachment of the references at the top of the document, in document order; nothing
  // is written. The ledger row id is not used.
  virtual TBDOCAttachInfoList GetAttachmentsFromBDOC(const String& theInvoiceXml,
                                                     int32_t theUBLLedgerRecId) = 0;
  virtual bool HasAttachmentsInBDOC(const String& theInvoiceXml) = 0;
  // The URIs of the external references (empty for none); those of the web get a link file in
  // the supplier's folder.
  virtual std::vector<String> GetExternalDocReference(
      const TDocPart<IvqBDocsInvoice>& theInvoice) = 0;
  // The value of the document element's first cbc:ID, as the reader reads the document's id;
  // empty for an empty text or a document without one.
  virtual String GetDocumentReferenceNumber(const String& theXmlStr) = 0;
};

// Thread-safety: none. The payables document folder is control string 43 of the calling
// thread's company database.
class TBDocsService : public IBDocsService {
 public:
  // When not empty, attachments are written there instead of the payables document folder.
  String TemporaryDirectory;

  std::unique_ptr<TBDOCOrder> ConvertOrderToRmObj(const String& theXml,
                                                  const String& profileId) override;
  TDocPart<IvqBDocsOrder> ConvertOrderToRmIObj(const String& theOrderXml) override;
  String ConvertRmOrderToXml(const TBDOCOrder& theRmOrder, const String& profileId) override;
  TDocPart<IvqBDocsInvoice> ConvertInvoiceToRmObj(const String& theInvoiceXml) override;
  TDocPart<IvqBDocsCreditNote> ConvertCreditNoteToRmObj(const String& theCreditNoteXml) override;
  String ExtractEmbeddedDoc(const String& theInvoiceXml, const String& theVendorId) override;
  TBDOCAttachInfoList GetAttachmentsFromBDOC(const String& theInvoiceXml,
                                             int32_t theUBLLedgerRecId) override;
  bool HasAttachmentsInBDOC(const String& theInvoiceXml) override;
  std::vector<String> GetExternalDocReference(const TDocPart<IvqBDocsInvoice>& theInvoice) override;
  String GetDocumentReferenceNumber(const String& theXmlStr) override;

 private:
  // TemporaryDirectory, or the payables folder and the subfolder named sub; throws
  // Exception failureText + the folder when sub cannot be a folder name or the folder cannot
  // be made.
  String MakeAttachmentFolder(const String& sub, const String& failureText) const;
};

}  // namespace brennic
