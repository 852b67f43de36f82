// The company fixture with the installation's user files (users, user companies, user groups and
// their members, rights, API keys) and the company's employees, and rows put into them.
#pragma once

#include <vector>

#include "companydb/company_fixture.h"
#include "tools/sample/sample_record.h"

namespace brennic::test {

class UsersFixture : public CompanyFixture {
 public:
  UsersFixture();
  // A record of the table (by its sample name, "USERS", "GEEMPL", ...), to be filled and put in.
  sample::SampleRecord Row(const String& table) const;
  void Put(const String& table, sample::SampleRecord& row);

  // Shorthands of the common rows.
  void AddUser(const String& userId, const String& name = u"Nafn");
  // Returns the group's RecordId.
  int32_t AddGroup(const String& groupId, bool hasAdminRights = false,
                   const String& onlyCompany = String());
  void AddMember(int32_t headId, const String& userId);
  void AddRight(const String& groupId, int32_t tableId, int32_t actionId, int32_t rights,
                int32_t fieldOffset = 0);

 private:
  int32_t fNextGroupRecord = 1;
  int32_t fNextLineSequence = 1;
};

}  // namespace brennic::test
