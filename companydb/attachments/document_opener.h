// Where a stored document written out for opening is handed: a build with a desktop installs an
// opener that starts the file's program or the browser. The console program installs none, so
// the document is written, its path or address traced, and nothing is started.
#pragma once

#include <functional>

#include "platform/text.h"

namespace brennic {

enum class TOpenedDocumentKind { File, WebAddress };

using TDocumentOpener = std::function<void(const String& pathOrAddress, TOpenedDocumentKind)>;

// Installs the opener (empty: none) and answers the one it replaces.
TDocumentOpener SetDocumentOpener(TDocumentOpener opener);
// Traces the document and hands it to the installed opener, if any.
void OpenDocument(const String& pathOrAddress, TOpenedDocumentKind kind);

}  // namespace brennic
