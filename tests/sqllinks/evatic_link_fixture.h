// A small company of the fixture builder with the link's connection row, and the outside tables
// made afresh on the test server for every test.
#pragma once

#include <memory>

#include "companydb/planned_company_fixture.h"
#include "sqllinks/evatic_database.h"

namespace brennic::test {

class EvaticLinkTest : public PlannedCompanyTest {
 protected:
  EvaticLinkTest();

  // The "EVATICDB" row pointing at the test server.
  void AddConnectionRow(bool disabled = false);
  void SetConnectionDisabled(bool disabled);
  int32_t AddCustomer(FieldValues values);
  int32_t AddItem(FieldValues values);

  // Reads the outside tables as the tests check them.
  TMSSQLADODatabase outside;
};

}  // namespace brennic::test
