// The installation's companies: the lookups of the Company table, the GeComp record of another
// company read through a second database, and the open company's address.
#include <gtest/gtest.h>

#include "companydb/companies_fixture.h"
#include "support/raised_message.h"
#include "records/companies/company_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

using Companies = test::CompaniesTest;

TEST_F(Companies, LookupsFindTheCompanyAndTreatAnEmptyIdAsMissing) {
  AddCompanies({u"ALFA"});
  const int32_t beta = AddRow<TTableCompany>({{u"CompanyId", Variant::Str(u"BETA")},
                                              {u"Name", Variant::Str(u"Beta hf.")},
                                              {u"SSNumber", Variant::Str(u"5001012880")}});
  EXPECT_TRUE(database->CompanyExists(u"BETA", true));
  EXPECT_TRUE(database->CompanyExists(beta));
  EXPECT_FALSE(database->CompanyExists(beta + 100));
  EXPECT_EQ(database->CompanyName(u"BETA"), u"Beta hf.");
  EXPECT_EQ(database->GetCompanySystemTableRecordId(u"BETA"), beta);
  EXPECT_TRUE(database->CompanyBySSNumberExists(u"5001012880", false));

  EXPECT_FALSE(database->CompanyExists(u"", false));
  EXPECT_FALSE(database->CompanyBySSNumberExists(u"", false));
  EXPECT_EQ(database->CompanyName(u"GAMMA"), u"");
  EXPECT_EQ(database->GetCompanySystemTableRecordId(u"GAMMA"), -1);
  EXPECT_EQ(database->GetCompanySystemTableRecordId(u""), -1);
}

TEST_F(Companies, MissingCompaniesRaiseTheNotFoundTextWhenAsked) {
  AddCompanies({u"ALFA"});
  EXPECT_EQ(test::RaisedMessage([&] { database->CompanyExists(u"", true); }),
            u"Fyrirtæki \"\" er ekki til.");
  EXPECT_EQ(test::RaisedMessage([&] { database->CompanyExists(u"GAMMA", true); }),
            u"Fyrirtæki \"GAMMA\" er ekki til.");
  EXPECT_EQ(test::RaisedMessage([&] { database->CompanyBySSNumberExists(u"123", true); }),
            u"Fyrirtæki \"123\" er ekki til.");
  EXPECT_EQ(test::RaisedMessage([&] { database->GeCompanyExtraExists(u"ALFA", true); }),
            u"Fyrirtæki-aukaupplýsingar \"ALFA\" er ekki til.");
}

TEST_F(Companies, TheOpenCompanysRowIsNotReadAgainWhileItsFileIsUnchanged) {
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  test::KeyReadSpy spy;
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  EXPECT_EQ(spy.reads, 0);
  database->GeCompanyExists(u"ZETA", false);  // moves the table off the company's row
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  EXPECT_EQ(spy.reads, 2);
}

}  // namespace
}  // namespace brennic
