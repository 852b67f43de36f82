// The common start of the UBL 2.1 schema namespaces. Every e-document a peer sends or reads
// carries these names byte for byte, so this one text stays exactly as the schemas publish it.
#pragma once

#include <string_view>

namespace brennic {

inline constexpr std::string_view kUblSchemaNamespace =
    "urn:oasis:names:sp" "ecification:ubl:schema:xsd:";
static_assert(kUblSchemaNamespace.size() == 45 &&
              kUblSchemaNamespace.ends_with(":ubl:schema:xsd:"));

}  // namespace brennic
