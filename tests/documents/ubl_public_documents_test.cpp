// The public documents the reader is held to (tests/documents/public; its README says whence
// each comes): every getter of the reader of its kind and every walk of the service must give
// what the description stored beside it says, so that a change in how any value of them is read
// fails here. When a change is meant, BRENNIC_WRITE_DESCRIPTIONS=1 writes the descriptions anew;
// the difference is then read before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_description.h"
#include "documents/ubl_fixture_files.h"
#include "platform/exception.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

constexpr const char* kFolder = "public";
constexpr const char* kDocument = ".xml.gz";
constexpr const char* kDescribed = ".reads.txt";

// The document element's local name, whatever its prefix.
std::string DocumentKind(const String& xml) {
  pugi::xml_document document;
  document.load_string(ToUtf8(xml).c_str());
  const std::string name = document.document_element().name();
  return name.substr(name.find(':') + 1);
}

// What the reader of the document's kind gives, or why it refuses the text, then the walks.
std::string DescribePublicDocument(const String& xml) {
  const std::string kind = DocumentKind(xml);
  std::string text = "reader " + kind + "\n";
  try {
    if (kind == "Invoice") {
      text += DescribeInvoice(*ReadUblInvoice(xml));
    } else if (kind == "CreditNote") {
      text += DescribeCreditNote(*ReadUblCreditNote(xml));
    } else if (kind == "Order") {
      text += DescribeOrder(*ReadUblOrder(xml));
    }
  } catch (const Exception& error) {
    text += "refused!" + ToUtf8(error.Message()) + "\n";
  }
  return text + "walks\n" + DescribeWalks(xml) + DescribeFileWalks(xml);
}

std::string Stem(const std::string& name) {
  return name.substr(0, name.size() - std::string_view(kDocument).size());
}

TEST(UblPublicDocuments, ReadAsTheirStoredDescriptions) {
  const bool write = std::getenv("BRENNIC_WRITE_DESCRIPTIONS") != nullptr;
  const std::vector<std::string> documents = UblFixtureNames(kFolder, kDocument);
  ASSERT_FALSE(documents.empty());
  std::vector<std::string> expected;
  for (const std::string& name : documents) {
    SCOPED_TRACE(name);
    expected.push_back(Stem(name) + kDescribed);
    const std::string described =
        DescribePublicDocument(ReadUblFixture(std::string(kFolder) + "/" + name));
    const String path = FromUtf8(UblFixtureFolder(kFolder) + "/" + expected.back());
    if (write) WriteBytes(path, described);
    EXPECT_EQ(described, ReadBytes(path));
  }
  // Every description has its document: none is left over from a document taken out.
  EXPECT_EQ(UblFixtureNames(kFolder, kDescribed), expected);
}

}  // namespace
}  // namespace brennic::test
