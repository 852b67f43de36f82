// The e-document service: reads received UBL 2 documents. Only the attachment listing is here;
// it walks the XML itself and needs no outside library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/datetime.h"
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

class TBDocsService {
 public:
  // When not empty, attachments are written there instead of the payables document folder.
  String TemporaryDirectory;

  // Every attachment of the references at the top of the document, in document order; nothing
  // is written. Element names are compared with their prefixes ("cac:", "cbc:"). Throws on XML
  // that cannot be read. The ledger row id is not used.
  TBDOCAttachInfoList GetAttachmentsFromBDOC(const String& theInvoiceXml,
                                             int32_t theUBLLedgerRecId);
};

}  // namespace brennic
