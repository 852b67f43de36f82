// The customers' preferred e-document profiles over the upgraded sample: each company's
// customers show the ids their own company stores, through the customer table and through one
// data service kept while the thread moves from company to company.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/bdocs_data_service.h"
#include "foundation/process_identity.h"
#include "platform/variant.h"
#include "tables/ar/customer_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using Group = TComboBox_GeUnimazeTransGroups;

// The profile the customer table shows for invoices.
String ShownProfile(TTableARCustomer& customers, const String& customer) {
  customers.SetIndexNumber(1);
  if (!customers.Findkey({Variant::Str(Justified(customer))})) return u"<no customer>";
  customers.ProfileIDSubmitInvoice()->SetActive(true);
  customers.DoCalculateFields();
  return customers.ProfileIDSubmitInvoice()->GetAsString();
}

String ShownProfile(TvqDefaultDatabase& company, const String& customer) {
  return ShownProfile(*company.Factory<TTableARCustomer>(), customer);
}

// The thread works on company until the next move.
void MoveThreadTo(TvqDefaultDatabase& company) {
  CloseThreadDatabase(CurrentThreadId(), false);
  RegisterThreadDatabase(&company);
}

String Preferred(TBDOCvqDataService& service, const String& customer) {
  const auto found =
      service.GetPreferredProfileIdentifier(Justified(customer), Group::_cbSubmitInvoice, true);
  return found ? found->ProfileId() : String();
}

TEST(EDocProfilesSample, EachCompanysCustomersShowTheirOwnCompanysProfiles) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn, beta;
  ConnectToCompany(forn, copy, u"FORN");
  ConnectToCompany(beta, copy, u"BETA");
  const String peppol = u"urn:fdc:peppol.eu:2017:poacc";
  const String oioubl = u"urn:oioubl:profile5";
  MoveThreadTo(forn);
  EXPECT_EQ(ShownProfile(forn, sample::kSampleEanCustomer), peppol);
  MoveThreadTo(beta);
  EXPECT_EQ(ShownProfile(beta, sample::kSampleDanishCustomer), oioubl);

  // One service for the whole loop reads the company the thread is on at each call.
  TBDOCvqDataService service;
  const struct {
    TvqDefaultDatabase* company;
    const char16_t* customer;
    String expected;
  } cases[] = {
      {&forn, sample::kSampleEanCustomer, peppol},    {&forn, sample::kSampleDanishCustomer, u""},
      {&beta, sample::kSampleDanishCustomer, oioubl}, {&beta, sample::kSampleEanCustomer, u""},
      {&forn, sample::kSampleEanCustomer, peppol},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company->Company() + u" " + c.customer));
    MoveThreadTo(*c.company);
    EXPECT_EQ(Preferred(service, c.customer), c.expected);
  }
  CloseThreadDatabase(CurrentThreadId(), false);
}

// A customer table kept while the thread moves, bound again to each company as it is reached
// (as the kept tables of the services are), shows that company's ids: the data service it keeps
// follows the calls, not the company the table was first opened on.
TEST(EDocProfilesSample, AKeptCustomerTableShowsTheProfilesOfTheCompanyOfEachCall) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn, beta;
  ConnectToCompany(forn, copy, u"FORN");
  ConnectToCompany(beta, copy, u"BETA");
  const struct {
    TvqDefaultDatabase* company;
    const char16_t* customer;
    String expected;
  } cases[] = {
      {&forn, sample::kSampleEanCustomer, u"urn:fdc:peppol.eu:2017:poacc"},
      {&beta, sample::kSampleDanishCustomer, u"urn:oioubl:profile5"},
      {&forn, sample::kSampleEanCustomer, u"urn:fdc:peppol.eu:2017:poacc"},
  };
  TTableARCustomer* kept = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company->Company() + u" " + c.customer));
    MoveThreadTo(*c.company);
    OpenTableForDatabase(c.company, kept, false);
    EXPECT_EQ(ShownProfile(*kept, c.customer), c.expected);
  }
  delete kept;
  CloseThreadDatabase(CurrentThreadId(), false);
}

}  // namespace
}  // namespace brennic::test
