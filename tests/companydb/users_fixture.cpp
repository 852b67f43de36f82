/*
 * Creates data files and table definitions for the user-related tables of a test installation,
 * then writes rows into those files as raw record bytes rather than through a table object. The
 * shorthands fill a record laid out by the table's definition and hand it to Put, which fits it to
 * the record length and inserts it. The two counters number the groups and member lines, so rows
 * added through one fixture don't collide.
 */
#include "companydb/users_fixture.h"

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

// The name must be one that FindSampleTable knows, since its result is dereferenced directly.
const sample::SampleTableDef& Table(const String& name) { return *sample::FindSampleTable(name); }

String PathOf(const CompanyFixture& fixture, const String& table) {
  // Company tables lie in the company's own folder, the others in SYSTEM under the data folder.
  const bool company = Table(table).area == sample::TableArea::kCompany;
  const String folder = company ? fixture.CompanyDir() : fixture.DataDir() + u"SYSTEM/";
  return folder + table + u".DAT";
}

}  // namespace

UsersFixture::UsersFixture() {
  for (const char16_t* name :
       {u"USERS", u"USERCOMP", u"USGRHEAD", u"USGRLINE", u"USRIGHTS", u"UAPIKEYS", u"GEEMPL",
        u"VQMENUS", u"GESPERSN", u"GEPPERSN", u"GEDEFREC", u"GEMEMO", u"NATION", u"GEUSRSTA"}) {
    sample::CreateTableFile(PathOf(*this, name), Table(name));
    sample::WriteTableTab(DefinitionsDir(), Table(name));
  }
}

sample::SampleRecord UsersFixture::Row(const String& table) const {
  return sample::SampleRecord(Table(table));
}

void UsersFixture::Put(const String& table, sample::SampleRecord& row) {
  std::vector<std::vector<uint8_t>> rows{row.Bytes()};
  // Brings the buffer to the definition's record length; bytes added at the end are zero.
  rows[0].resize(static_cast<size_t>(Table(table).RecordLength()), 0);
  sample::InsertRecords(PathOf(*this, table), rows);
}

void UsersFixture::AddUser(const String& userId, const String& name) {
  auto row = Row(u"USERS");
  row.Text(u"UserId", userId).Text(u"Name", name);
  Put(u"USERS", row);
}

int32_t UsersFixture::AddGroup(const String& groupId, bool hasAdminRights,
                               const String& onlyCompany) {
  const int32_t recordId = fNextGroupRecord++;
  auto row = Row(u"USGRHEAD");
  row.Integer(u"RecordId", recordId).Text(u"UserGroupId", groupId);
  // The flag follows from the company id, so the two fields cannot disagree.
  row.Flag(u"HasAdminRights", hasAdminRights).Flag(u"AppliesToCompany", !onlyCompany.empty());
  row.Text(u"CompanyId", onlyCompany);
  Put(u"USGRHEAD", row);
  return recordId;
}

void UsersFixture::AddMember(int32_t headId, const String& userId) {
  auto row = Row(u"USGRLINE");
  // The sequence runs across groups, not within one.
  row.Integer(u"HeadId", headId).Integer(u"SequenceNumber", fNextLineSequence++);
  row.Text(u"UserId", userId);
  Put(u"USGRLINE", row);
}

void UsersFixture::AddRight(const String& groupId, int32_t tableId, int32_t actionId,
                            int32_t rights, int32_t fieldOffset) {
  auto row = Row(u"USRIGHTS");
  row.Text(u"RightsId", groupId).Integer(u"TableId", tableId).Integer(u"ActionId", actionId);
  row.Integer(u"Rights", rights).Integer(u"FieldOffset", fieldOffset);
  Put(u"USRIGHTS", row);
}

}  // namespace brennic::test
