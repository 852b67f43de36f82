#include "tables/ge/db_connection_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/stored_secret_field.h"

namespace brennic {
namespace {

constexpr int32_t kKeyIdIndex = 1;
constexpr char16_t kPartSeparator = u'\t';

}  // namespace

TTableGeDBConnections::TTableGeDBConnections() {
  SetTableName(IdTableConsToFileName(IDTABLEGEDBCONNECTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDBCONNECTIONS);
}

void TTableGeDBConnections::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

bool TTableGeDBConnections::GetConnection(const String& keyId) {
  SetIndexNumber(kKeyIdIndex);
  return Findkey({Variant::Str(keyId)});
}

void TTableGeDBConnections::GetServerAndDatabase(String& severName, String& databaseName,
                                                 String& connection) {
  severName.clear();
  databaseName.clear();
  connection.clear();
  const String packed = vqFieldByName(u"Connection")->GetAsString();
  const size_t first = packed.find(kPartSeparator);
  if (first == String::npos) return;
  const size_t second = packed.find(kPartSeparator, first + 1);
  if (second == String::npos || packed.find(kPartSeparator, second + 1) != String::npos) return;
  severName = packed.substr(0, first);
  databaseName = packed.substr(first + 1, second - first - 1);
  connection = packed.substr(second + 1);
}

void TTableGeDBConnections::SetServerAndDatabase(const String& severName,
                                                 const String& databaseName,
                                                 const String& connection) {
  const std::pair<const char16_t*, const String*> parts[] = {
      {u"server name", &severName}, {u"database name", &databaseName},
      {u"connection text", &connection}};
  for (const auto& [name, part] : parts) {
    if (part->find(kPartSeparator) != String::npos) {
      throw Exception(String(u"The ") + name +
                      u" of a database connection cannot hold a tab character.");
    }
  }
  vqFieldByName(u"Connection")
      ->SetAsString(severName + kPartSeparator + databaseName + kPartSeparator + connection);
}

String TTableGeDBConnections::Password() { return ReadSecretField(*vqFieldByName(u"Psw")); }

void TTableGeDBConnections::SetPassword(const String& password) {
  WriteSecretField(*vqFieldByName(u"Psw"), password);
}

TTableGeDBQueries::TTableGeDBQueries() {
  SetTableName(IdTableConsToFileName(IDTABLEGEDBQUERIES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDBQUERIES);
}

void TTableGeDBQueries::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
