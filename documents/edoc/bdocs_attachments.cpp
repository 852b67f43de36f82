// The walkers over a document's XML, through the tree the reader reads (ubl_tree.h): the text
// it refuses they refuse with the same message, and a value reads as the reader reads it.
// Attachments, whether there are any, and the document's number.
#include <cstring>
#include <pugixml.hpp>

#include "documents/edoc/attached_data.h"
#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/ubl_names.h"
#include "documents/edoc/ubl_tree.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

bool Named(const pugi::xml_node& node, const char* name) {
  return std::strcmp(node.name(), name) == 0;
}

String TextOf(const pugi::xml_node& node) { return FromUtf8(UblText(node)); }

// What the references of one document share: a counter and the last values seen, which carry
// over from one reference to the next.
struct TReferenceWalk {
  TBDOCAttachInfoList List;
  int32_t Counter = 0;
  String Id;
  String DocumentType;
  String MimeCode;
};

void AddExternalReferences(TReferenceWalk& walk, const pugi::xml_node& reference) {
  for (const pugi::xml_node uri : reference.children("cbc:URI")) {
    auto info = std::make_unique<TBDOCAttachInfo>();
    info->FileTitle = walk.DocumentType;
    info->AttachmentType = TBDocAttachmentType::attExternalRef;
    info->AbsoluteFilePath = TextOf(uri);
    info->FileType = walk.DocumentType;
    info->FileCreated = Now();
    walk.List.push_back(std::move(info));
  }
}

String EmbeddedName(const TReferenceWalk& walk, const pugi::xml_node& binary) {
  String name;
  if (const pugi::xml_attribute fileName = binary.attribute("filename")) {
    name = FromUtf8(fileName.value());
  } else if (!walk.Id.empty()) {
    name = walk.Id;
  } else {
    name = u"File_" + IntToStr(walk.Counter);
  }
  if (!ExtractFileExt(name).empty()) return name;
  const String mimeCode = LowerCase(Trim(walk.MimeCode));
  if (mimeCode == u"image/jpeg") return name + u".jpg";
  if (mimeCode == u"application/pdf") return name + u".pdf";
  return name;
}

void AddEmbedded(TReferenceWalk& walk, const pugi::xml_node& binary) {
  if (const pugi::xml_attribute mimeCode = binary.attribute("mimeCode")) {
    walk.MimeCode = FromUtf8(mimeCode.value());
  }
  auto info = std::make_unique<TBDOCAttachInfo>();
  info->FileTitle = info->AbsoluteFilePath = EmbeddedName(walk, binary);
  info->AttachmentType = TBDocAttachmentType::attEmbedded;
  info->FileType = walk.DocumentType;
  info->FileCreated = Now();
  info->FileDataBase64 = UblText(binary);
  walk.List.push_back(std::move(info));
}

void AddAttachment(TReferenceWalk& walk, const pugi::xml_node& attachment) {
  for (const pugi::xml_node child : attachment.children()) {
    if (Named(child, "cac:ExternalReference")) AddExternalReferences(walk, child);
    if (Named(child, "cbc:EmbeddedDocumentBinaryObject")) AddEmbedded(walk, child);
  }
}

}  // namespace

AnsiStr TBDOCAttachInfo::GetFileDataBytes() const { return DecodeAttachedData(FileDataBase64); }

TBDOCAttachInfoList TBDocsService::GetAttachmentsFromBDOC(const String& theInvoiceXml, int32_t) {
  if (theInvoiceXml.empty()) return {};
  const TUblTreePtr tree = LoadAnyUblTree(theInvoiceXml);
  TReferenceWalk walk;
  for (const pugi::xml_node reference :
       tree->Document.document_element().children("cac:AdditionalDocumentReference")) {
    ++walk.Counter;
    for (const pugi::xml_node child : reference.children()) {
      if (Named(child, "cbc:ID")) walk.Id = TextOf(child);
      if (Named(child, "cbc:DocumentType")) walk.DocumentType = TextOf(child);
      if (Named(child, "cac:Attachment")) AddAttachment(walk, child);
    }
  }
  return std::move(walk.List);
}

bool TBDocsService::HasAttachmentsInBDOC(const String& theInvoiceXml) {
  if (theInvoiceXml.empty()) return false;
  const TUblTreePtr tree = LoadAnyUblTree(theInvoiceXml);
  for (const pugi::xml_node reference :
       tree->Document.document_element().children("cac:AdditionalDocumentReference")) {
    if (reference.child("cac:Attachment")) return true;
  }
  return false;
}

String TBDocsService::GetDocumentReferenceNumber(const String& theXmlStr) {
  if (theXmlStr.empty()) return String();
  // The value of an element is its text whatever else it holds, as the reader's document id.
  return TextOf(LoadAnyUblTree(theXmlStr)->Document.document_element().child("cbc:ID"));
}

}  // namespace brennic
