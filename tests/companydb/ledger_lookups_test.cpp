// The ledger's bank accounts.
#include <gtest/gtest.h>

#include "companydb/generated/gl_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "tables/gl/bank_account_tables.h"

namespace brennic {
namespace {

class LedgerLookups : public test::PlannedCompanyTest {
 protected:
  LedgerLookups() : PlannedCompanyTest({u"GLBNKACC", u"GEDEFREC", u"BANKS"}) {}
};

TEST_F(LedgerLookups, ABankAccountIsFoundByItsNumberAndAMissingOneRaisesOnlyWhenAsked) {
  auto accounts = database->Factory<TTableGLBankAccount>();
  accounts->Append();
  accounts->vqFieldByName(u"BankAccount")->SetAsString(u"0101-26-1");
  accounts->Post();
  // Kept to show below that the lookup leaves the database's own bank account table on the found
  // row, not merely that it answers true.
  const int32_t recordId = accounts->vqFieldByName(u"RecordId")->GetAsInteger();
  EXPECT_TRUE(database->GLBankaccountExits(u"0101-26-1", true));
  EXPECT_EQ(tables::GLBankAccountTable(*database).vqFieldByName(u"RecordId")->GetAsInteger(),
            recordId);
  EXPECT_FALSE(database->GLBankaccountExits(u"0101-26-2", false));
  // An empty number is answered like an unknown one: false, with no error when none is asked for.
  EXPECT_FALSE(database->GLBankaccountExits(u"", false));
  try {
    database->GLBankaccountExits(u"0101-26-2", true);
    // Reached only when the call returns; ADD_FAILURE records the failure without throwing, so the
    // handler below sees only the error of the lookup.
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Bankareikningur \"0101-26-2\" er ekki til.");
  }
}

}  // namespace
}  // namespace brennic
