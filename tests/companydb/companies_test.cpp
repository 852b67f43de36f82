// The installation's companies: the lookups of the Company table, the GeComp record of another
// company read through a second database, and the open company's address.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "companydb/companies_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "db/table/table.h"
#include "tables/system/register_tables.h"
#include "support/raised_message.h"
#include "records/companies/company_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

using Companies = test::CompaniesTest;

TEST_F(Companies, LookupsFindTheCompanyAndTreatAnEmptyIdAsMissing) {
  AddCompanies({u"ALFA"});
  // The returned RecordId is kept so that the lookups by number can be checked against the same
  // row as those by id; beta + 100 is a number no row has.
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
  // GAMMA has a folder but no Company row in this test, so the row decides, not the folder. A
  // missing name is an empty text and a missing record id is -1.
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
  // The text quotes the value looked for, here the number and not a company id.
  EXPECT_EQ(test::RaisedMessage([&] { database->CompanyBySSNumberExists(u"123", true); }),
            u"Fyrirtæki \"123\" er ekki til.");
  // ALFA has its Company row, yet the extra information is a table of its own with its own
  // wording.
  EXPECT_EQ(test::RaisedMessage([&] { database->GeCompanyExtraExists(u"ALFA", true); }),
            u"Fyrirtæki-aukaupplýsingar \"ALFA\" er ekki til.");
}

TEST_F(Companies, TheOpenCompanysRowIsNotReadAgainWhileItsFileIsUnchanged) {
  // Read once before the spy exists, so that the read that first finds the row is not counted.
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  test::KeyReadSpy spy;
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  EXPECT_EQ(spy.reads, 0);
  database->GeCompanyExists(u"ZETA", false);  // moves the table off the company's row
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  // Counted since the spy began: one read for the lookup of ZETA, which finds nothing, and one to
  // get back to ALFA's row.
  EXPECT_EQ(spy.reads, 2);
}

// The descriptors this process holds open on files under folder.
int OpenFilesUnder(const String& folder) {
  // The link targets under /proc are resolved paths, so the folder is resolved too before the two
  // are compared. canonical throws if the folder does not exist.
  const std::string prefix = std::filesystem::canonical(ToUtf8(folder)).string();
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor may be gone by the time its link is read; the error code makes that an entry to
    // skip instead of an exception. Pipes and sockets have targets such as "pipe:[123]", which do
    // not begin with the folder.
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

TEST_F(Companies, CompanyRecordCopiesTheOtherCompanysRowThroughASecondDatabaseItFrees) {
  AddCompanies({u"ALFA", u"BETA"});
  {
    // The block ends this database before CompanyRecord runs, so its open files cannot be mistaken
    // for ones CompanyRecord left behind.
    auto beta = database->Factory(u"BETA", true);
    TvqTable& row = tables::GeCompTable(*beta);
    row.First();
    row.Edit();
    row.vqFieldByName(u"Phone")->SetAsString(u"5551234");
    row.Post();
  }
  GeCompanyRec rec;
  // Filled with 0xFF so that bytes the call does not write show up as wrong text.
  rec.fill(0xFF);
  ASSERT_TRUE(database->CompanyRecord(u"BETA", rec));
  const auto& layout = sample::SampleTable(u"GECOMP");
  auto text = [&](const char16_t* field) {
    // Reads up to the first zero byte from the field's offset, so the terminator has to be copied
    // along with the text.
    return std::string(reinterpret_cast<const char*>(rec.data() + layout.Field(field).offset));
  };
  EXPECT_EQ(text(u"CompanyId"), "BETA");
  EXPECT_EQ(text(u"Phone"), "5551234");
  EXPECT_EQ(OpenFilesUnder(installation.CompanyFolder(u"BETA")), 0);
}

TEST_F(Companies, CompanyRecordAnswersFalseWithZerosWithoutTheCompanyOrItsRow) {
  AddCompanies({u"ALFA", u"BETA"});
  {
    auto beta = database->Factory(u"BETA", true);
    TvqTable& row = tables::GeCompTable(*beta);
    row.First();
    row.Delete();
  }
  // Three ways to have no record: BETA has its Company row but its GECOMP row was deleted above,
  // DELTA is not in the installation, and the last id is empty.
  for (const char16_t* company : {u"BETA", u"DELTA", u""}) {
    GeCompanyRec rec;
    rec.fill(0xFF);
    EXPECT_FALSE(database->CompanyRecord(company, rec)) << ToUtf8(company);
    // The count of zero bytes equals the size only if the whole 0xFF filling was cleared.
    EXPECT_EQ(std::count(rec.begin(), rec.end(), 0), static_cast<long>(rec.size()));
  }
  EXPECT_EQ(OpenFilesUnder(installation.CompanyFolder(u"BETA")), 0);
}

TEST_F(Companies, CompanyRecordPassesOnAFailedOpenAfterFreeingTheSecondDatabase) {
  AddCompanies({u"ALFA", u"GAMMA"});
  GeCompanyRec rec;
  // GAMMA has a Company row but no GECOMP.DAT, so the failed open comes out as an exception and
  // not as the false of a missing company.
  EXPECT_ANY_THROW(database->CompanyRecord(u"GAMMA", rec));
  EXPECT_EQ(OpenFilesUnder(installation.CompanyFolder(u"GAMMA")), 0);
}

TEST_F(Companies, CompanyRecordDataIsTheOpenCompanysAddressWithTheCityOfItsPostCode) {
  // The company row below gets only ZipCode 101; the city expected later can come from nowhere but
  // this row.
  AddRow<TTablePostCodes>({{u"PostCode", Variant::Str(u"101")},
                           {u"City", Variant::Str(u"Reykjavík")}});
  {
    TvqTable& row = tables::GeCompTable(*database);
    row.First();
    row.Edit();
    // The first element spells out the pair type, which lets the others be plain braces.
    for (const auto& [field, value] :
         {std::pair{u"Name", u"Alfa"}, {u"Address1", u"Laugav. 1"}, {u"Address4", u"4. hæð"},
          {u"ZipCode", u"101"}, {u"Email", u"a@alfa.is"}, {u"URL", u"alfa.is"},
          {u"Phone", u"555"}, {u"SSNumber", u"4401"}, {u"VSKNumber", u"123"}}) {
      row.vqFieldByName(field)->SetAsString(value);
    }
    row.Post();
  }
  const TCompanyRecord rec = database->CompanyRecordData();
  EXPECT_EQ(rec.Name, u"Alfa");
  EXPECT_EQ(rec.Address1, u"Laugav. 1");
  EXPECT_EQ(rec.Address4, u"4. hæð");
  EXPECT_EQ(rec.ZipCode, u"101");
  EXPECT_EQ(rec.City, u"Reykjavík");
  EXPECT_EQ(rec.Email, u"a@alfa.is");
  EXPECT_EQ(rec.URL, u"alfa.is");
  EXPECT_EQ(rec.Phone, u"555");
  EXPECT_EQ(rec.SSNumber, u"4401");
  EXPECT_EQ(rec.VSKNumber, u"123");
  // These two stay empty, as nothing from the company's row goes into them.
  EXPECT_EQ(rec.Company, u"");
  EXPECT_EQ(rec.IfDefString, u"");
  // An unknown post code and an empty one both give an empty name without raising.
  EXPECT_EQ(database->ZipCodeName(u"999"), u"");
  EXPECT_EQ(database->ZipCodeName(u""), u"");
}

}  // namespace
}  // namespace brennic
