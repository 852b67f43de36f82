// UBL documents kept in the source tree for the tests, below tests/documents. The documents written
// for the tests write "{ubl}" for the common start of the UBL schema namespaces, which the program
// keeps in one place (kUblSchemaNamespace); the published ones are kept gzip-compressed, byte for
// byte as published. The text a test reads has the real names either way.
#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace brennic::test {

// The folder's path in the source tree, e.g. UblFixtureFolder("public").
std::string UblFixtureFolder(const std::string& folder);
// The document at path below tests/documents, expanded when the path ends in ".gz"; the test fails
// when it is missing, empty or cannot be expanded.
String ReadUblFixture(const std::string& path);
// The names of the folder's files that end in suffix, sorted.
std::vector<std::string> UblFixtureNames(const std::string& folder, const std::string& suffix);

}  // namespace brennic::test
