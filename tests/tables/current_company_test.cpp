// The open company's own row as the printer choices find their company: read again after
// another connection changed it, and a clear error when the company has no row.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/ge_comp_table.h"
#include "tables/system_tables_fixture.h"

namespace brennic {
namespace {

using CurrentCompany = test::SystemTablesTest;

TEST_F(CurrentCompany, TheRowIsReadAgainAfterAnotherConnectionChangedIt) {
  EXPECT_EQ(database->CurrentGeCompanyObject().CompanyId()->GetAsString(), u"ALFA");
  const String before = database->CurrentGeCompanyObject().Name()->GetAsString();
  {
    std::unique_ptr<TvqDefaultDatabase> other = database->Factory(u"ALFA", true);
    auto rows = other->Factory<TTableGeComp>();
    rows->First();
    rows->Edit();
    rows->vqFieldByName(u"Name")->SetAsString(u"Alfa ehf.");
    rows->Post();
  }
  ASSERT_NE(before, u"Alfa ehf.");
  EXPECT_EQ(database->CurrentGeCompanyObject().Name()->GetAsString(), u"Alfa ehf.");
}

TEST_F(CurrentCompany, ACompanyWithoutItsRowRaisesTheNotFoundText) {
  TvqTable& rows = tables::GeCompTable(*database);
  rows.First();
  rows.Delete();
  EXPECT_EQ(test::RaisedMessage([&] { database->CurrentGeCompanyObject(); }),
            u"Fyrirtæki \"ALFA\" er ekki til.");
}

}  // namespace
}  // namespace brennic
