// The e-document data service's mapping look-up over the upgraded sample: once every mapping goes
// to payables, the ledger vendor's paper finds its order's narrowed mapping for that order and
// the general one for any other.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/invoice_line_mapping.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using Destination = TBDOCvqDataService::Destination;

TEST(EDocLineMappingSample, TheNarrowedMappingServesItsOrderAndTheGeneralOneAnyOther) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TBDOCvqDataService service(forn);
  struct Case {
    Destination destination;
    const char16_t* invoiceReference;
    const char16_t* description;  // nullptr: no mapping found
  };
  const Case cases[] = {
      {Destination::_cbUBLDeAPAccountsPayable, sample::kSampleNarrowedMappingReference,
       u"Pappír pöntunar"},
      {Destination::_cbUBLDeAPAccountsPayable, u"pontun-77", u"Pappír pöntunar"},
      {Destination::_cbUBLDeAPAccountsPayable, u"PONTUN-78", u"Skrifstofuvörur"},
      {Destination::_cbUBLDeAPAccountsPayable, u"", u"Skrifstofuvörur"},
      // No destination looks across them all; another destination has none.
      {Destination::_cbUBLDeUnknown, sample::kSampleNarrowedMappingReference, u"Pappír pöntunar"},
      {Destination::_cbUBLDePOPurchaseOrders, sample::kSampleNarrowedMappingReference, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.invoiceReference)) + " to " +
                 std::to_string(static_cast<int>(c.destination)));
    const auto mapping =
        service.GetInvoiceLineMapping(c.destination, Justified(sample::kSampleLedgerVendor),
                                      sample::kSampleMappedItem, c.invoiceReference, u"", u"");
    if (c.description == nullptr) {
      EXPECT_EQ(mapping, nullptr);
      continue;
    }
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->MapToDescription, c.description);
  }
}

}  // namespace
}  // namespace brennic::test
