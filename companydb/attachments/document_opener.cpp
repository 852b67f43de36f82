/*
 * Keeps one opener in a function-local static, empty until one is installed; opening a document
 * first logs its path and then calls the opener only when one is set.
 */
#include "companydb/attachments/document_opener.h"

#include <utility>

#include "foundation/logger_manager.h"

namespace brennic {
namespace {

TDocumentOpener& InstalledOpener() {
  static TDocumentOpener opener;
  return opener;
}

}  // namespace

TDocumentOpener SetDocumentOpener(TDocumentOpener opener) {
  return std::exchange(InstalledOpener(), std::move(opener));
}

void OpenDocument(const String& pathOrAddress, TOpenedDocumentKind kind) {
  GetLoggerManager().LogMessage(u"Document to open: " + pathOrAddress);
  if (InstalledOpener()) InstalledOpener()(pathOrAddress, kind);
}

}  // namespace brennic
