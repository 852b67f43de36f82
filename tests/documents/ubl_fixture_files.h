// UBL documents kept in the source tree for the tests, below tests/documents. They write "{ubl}"
// for the common start of the UBL schema namespaces, which the program keeps in one place
// (kUblSchemaNamespace); the text a test reads has the real names.
#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace brennic::test {

// The folder's path in the source tree, e.g. UblFixtureFolder("public").
std::string UblFixtureFolder(const std::string& folder);
// The document at path below tests/documents; the test fails when it is missing or empty.
String ReadUblFixture(const std::string& path);
// The names of the folder's files that end in suffix, sorted.
std::vector<std::string> UblFixtureNames(const std::string& folder, const std::string& suffix);

}  // namespace brennic::test
