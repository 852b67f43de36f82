// Small UBL 2.1 documents for the tests: a document element of the given kind in its own
// namespace, with "cac:" and "cbc:" bound to the common namespaces, around a body.
#pragma once

#include <sstream>

#include "documents/edoc/ubl_namespaces.h"
#include "platform/text.h"

namespace brennic::test {

inline const String kUblNs = FromUtf8(kUblSchemaNamespace);
inline const String kCacNs = kUblNs + u"CommonAggregateComponents-2";
inline const String kCbcNs = kUblNs + u"CommonBasicComponents-2";

// kind is "Invoice", "CreditNote" or "Order".
inline String UblDocument(const String& kind, const String& body) {
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kind + u" xmlns=\"" + kUblNs + kind +
         u"-2\" xmlns:cac=\"" + kCacNs + u"\" xmlns:cbc=\"" + kCbcNs + u"\">" + body + u"</" +
         kind + u">";
}

inline String UblInvoice(const String& body) { return UblDocument(u"Invoice", body); }

// Numbers as the tests write them: "." and as few digits as the value needs.
inline String NumberText(double value) {
  std::ostringstream out;
  out << value;
  return FromUtf8(out.str());
}

}  // namespace brennic::test
