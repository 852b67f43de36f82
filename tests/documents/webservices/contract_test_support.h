// What the contract tests share: the installation settings the namespaces need, and a form of
// an XML text that two texts of the same meaning share (namespaces resolved, prefixes and
// declarations gone), so that expected XML is written by hand in any prefix style.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "documents/webservices/web_service_contracts.h"

namespace brennic::test {

inline constexpr char kTaxNamespace[] = "skattur.test/framtal";
inline constexpr char kDataContractNamespace[] = "http://contracts.test/as_service";
inline constexpr char kExchangeNamespace[] = "urn:exchange.test:dispatcher:messaging";

// As strings, to build the expected XML with.
inline const std::string kClaimTypes = "http://IcelandicOnlineBanking/2005/12/01/ClaimTypes";
inline const std::string kContract = kDataContractNamespace;

// Installs the contracts and the settings of the test namespaces; clears the settings after.
class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// One line per element: its depth, {namespace}name, its attributes sorted, its own text.
std::string XmlOutline(std::string_view xml);

const TWsInterface& Interface(std::u16string_view name);

std::string Soap11Envelope(const std::string& body);
std::string Soap12Envelope(const std::string& body);

// The record is written as the expected XML says, and both texts read back equal to it.
template <class R>
void ExpectRoundTrip(const R& record, const std::string& expected) {
  const std::string written = WriteWsRecord(record);
  EXPECT_EQ(XmlOutline(written), XmlOutline(expected)) << written;
  EXPECT_TRUE(ReadWsRecord<R>(written) == record);
  EXPECT_TRUE(ReadWsRecord<R>(expected) == record);
}

}  // namespace brennic::test
