// The attachments the service writes: the first embedded file of a document, and a link file for
// each web reference of a converted invoice. Names from the document never leave the folder.
#include <pugixml.hpp>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "documents/edoc/attached_data.h"
#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/ubl_names.h"
#include "documents/edoc/ubl_tree.h"
#include "foundation/file_helpers.h"
#include "foundation/path_parts.h"
#include "foundation/random_texts.h"
#include "foundation/stored_paths.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr int32_t kPayablesDocumentFolder = 43;  // "AP-INVOICECONNECTDIRECTORY"

// A file name from the document, made safe to join to the folder; a name of nothing but dots
// (or none) gets a GUID instead.
String AttachmentFileName(const pugi::xml_node binary) {
  const pugi::xml_attribute fileName = binary.attribute("filename");
  const String name = ReplaceInvalidFileNameChars(FromUtf8(fileName.value()));
  if (!fileName || name.find_first_not_of(u'.') == String::npos) return NewGuidText();
  return name;
}

pugi::xml_node FirstEmbeddedDocument(const pugi::xml_document& document) {
  for (const pugi::xml_node reference :
       document.document_element().children("cac:AdditionalDocumentReference")) {
    for (const pugi::xml_node attachment : reference.children("cac:Attachment")) {
      if (const pugi::xml_node binary = attachment.child("cbc:EmbeddedDocumentBinaryObject")) {
        return binary;
      }
    }
  }
  return {};
}

bool IsWebAddress(const String& uri) {
  const String scheme = LowerCase(uri.substr(0, uri.find(u':') + 1));
  return scheme == u"http:" || scheme == u"https:";
}

TBytes BytesOf(const std::string& bytes) { return TBytes(bytes.begin(), bytes.end()); }

}  // namespace

String TBDocsService::MakeAttachmentFolder(const String& sub, const String& failureText) const {
  String folder = AddPathDelimiter(TemporaryDirectory, true);
  if (folder.empty()) {
    folder = AddPathDelimiter(ThreadDatabase().GetGeCtrlString(kPayablesDocumentFolder), true);
    // Without the setting the folder would be relative to wherever the program runs.
    const bool usable = !folder.empty() && IsPlainPathPart(sub);
    folder += sub + PathDelim;
    if (!usable) throw Exception(failureText + folder);
  }
  if (!ForceStoredFolder(folder)) throw Exception(failureText + folder);
  return folder;
}

String TBDocsService::ExtractEmbeddedDoc(const String& theInvoiceXml, const String& theVendorId) {
  const TUblTreePtr tree = LoadAnyUblTree(theInvoiceXml);
  const pugi::xml_node binary = FirstEmbeddedDocument(tree->Document);
  if (!binary) return String();
  const String name = AttachmentFileName(binary);
  const AnsiStr bytes = DecodeAttachedData(UblText(binary));
  const String folder = MakeAttachmentFolder(
      theVendorId, u"Could not create directory for bdocs invoice attachements ");
  // An earlier attachment of the vendor under the same name is kept.
  const String path = folder + MakeUniqueFileName(name, folder);
  WriteBytesToFile(BytesOf(bytes), path);
  return path;
}

std::vector<String> TBDocsService::GetExternalDocReference(
    const TDocPart<IvqBDocsInvoice>& theInvoice) {
  std::vector<String> uris;
  if (!theInvoice) return uris;
  String folder;
  const int32_t count = theInvoice->GetAdditionalDocRefCount();
  for (int32_t i = 0; i < count; ++i) {
    const auto reference = theInvoice->GetAdditionalDocRef(i);
    if (!reference || !reference->GetIsExternal()) continue;
    if (folder.empty()) {
      const auto supplier = theInvoice->GetSupplierParty();
      folder = MakeAttachmentFolder(
          supplier ? Trim(supplier->GetPartyId()) : String(),
          u"Could not create directory for bdocs invoice external attachements ");
    }
    const String uri = reference->GetUri();
    // The link of the next invoice of the same supplier replaces this one: the names are fixed.
    if (IsWebAddress(uri)) {
      WriteBytesToFile(BytesOf(ToUtf8(uri)), folder + u"testlink" + IntToStr(i) + u".lnk");
    }
    uris.push_back(uri);
  }
  return uris;
}

}  // namespace brennic
