// The outside-database connections (GEDBCONN): the packed server, database and connection text,
// and the password kept as string cipher text.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "tables/ge/db_connection_tables.h"

namespace brennic {
namespace {

// Writes rows to the GEDBCONN table of a test company and reads them back through the table
// object's own accessors. Connections loads the installation secrets, connects the database and
// then makes the table from it. The accessors work on the record the table stands on, so the tests
// find a row with GetConnection first and put Edit and Post around a change. Raw field values are
// compared as well where the stored form matters.
struct RegistryAndSecretsShutdown {
  ~RegistryAndSecretsShutdown() {
    ShutdownDatabaseRegistry();
    ClearInstallationSecrets();
  }
};

struct Connections {
  Connections() : company({}, {u"GEDBCONN"}) {
    LoadInstallationSecrets(company.installation.SettingsFile());
    company.Connect(db);
    table = db.Factory<TTableGeDBConnections>();
  }
  // Stores the packed text directly, without SetServerAndDatabase, so that malformed values can be
  // put in the table too.
  void Add(const String& key, const String& packed) {
    table->Append();
    table->vqFieldByName(u"KeyId")->SetAsString(key);
    table->vqFieldByName(u"Connection")->SetAsString(packed);
    table->Post();
  }
  String Stored(const char16_t* field) { return table->vqFieldByName(field)->GetAsString(); }

  // Members are destroyed in reverse order: the table goes before its database, and this one last,
  // so the registry and the secrets are cleared when nothing above them is left.
  RegistryAndSecretsShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  std::unique_ptr<TTableGeDBConnections> table;
};

TEST(DBConnections, TheConnectionFieldGivesItsThreePartsOrNothing) {
  Connections c;
  struct Case {
    const char16_t* key;
    const char16_t* packed;
    const char16_t *server, *database, *connection;
  };
  // Exactly two tabs make a valid value, even when all three parts are empty. One tab or three
  // tabs give three empty parts, not a partial split.
  const Case cases[] = {
      {u"FULL", u"thjonn\tgagnagrunnur\tTrusted=yes", u"thjonn", u"gagnagrunnur", u"Trusted=yes"},
      {u"EMPTYPARTS", u"\t\t", u"", u"", u""},
      {u"NOTABS", u"thjonn gagnagrunnur", u"", u"", u""},
      {u"TWOPARTS", u"thjonn\tgagnagrunnur", u"", u"", u""},
      {u"FOURPARTS", u"a\tb\tc\td", u"", u"", u""},
  };
  for (const Case& k : cases) c.Add(k.key, k.packed);
  for (const Case& k : cases) {
    SCOPED_TRACE(ToUtf8(k.key));
    ASSERT_TRUE(c.table->GetConnection(k.key));
    // The x values show that the call overwrites all three parts when the text is malformed,
    // instead of leaving the caller's old values.
    String server = u"x", database = u"x", connection = u"x";
    c.table->GetServerAndDatabase(server, database, connection);
    EXPECT_EQ(server, k.server);
    EXPECT_EQ(database, k.database);
    EXPECT_EQ(connection, k.connection);
  }
  EXPECT_FALSE(c.table->GetConnection(u"ENGIN"));
  // The table stays on index 1 even after a key that was not found.
  EXPECT_EQ(c.table->IndexNumber(), 1);
}

TEST(DBConnections, SetThenGetGivesThePartsBackAndATabInAPartIsRefused) {
  Connections c;
  c.Add(u"A", u"gamalt\tgamalt\tgamalt");
  ASSERT_TRUE(c.table->GetConnection(u"A"));
  c.table->Edit();
  c.table->SetServerAndDatabase(u"sql.dæmi.is", u"Bókhald", u"Encrypt=true;Port=1433");
  c.table->Post();
  String server, database, connection;
  ASSERT_TRUE(c.table->GetConnection(u"A"));
  c.table->GetServerAndDatabase(server, database, connection);
  EXPECT_EQ(server, u"sql.dæmi.is");
  EXPECT_EQ(database, u"Bókhald");
  EXPECT_EQ(connection, u"Encrypt=true;Port=1433");

  struct Case {
    const char16_t *server, *database, *connection, *message;
  };
  // The tab separates the parts, so one inside a part would shift the split: a, tab, b with d and
  // c packs to four parts, which read back as nothing.
  const Case refused[] = {
      {u"a\tb", u"d", u"c", u"The server name of a database connection cannot hold a tab character."},
      {u"a", u"d\t", u"c", u"The database name of a database connection cannot hold a tab character."},
      {u"a", u"d", u"\tc", u"The connection text of a database connection cannot hold a tab character."},
  };
  // One edit covers all three refusals. The field must still hold the earlier text after each, so
  // a refused call writes no part of its input.
  c.table->Edit();
  for (const Case& r : refused) {
    try {
      c.table->SetServerAndDatabase(r.server, r.database, r.connection);
      ADD_FAILURE() << "accepted " << ToUtf8(r.message);
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), r.message);
    }
    EXPECT_EQ(c.Stored(u"Connection"), u"sql.dæmi.is\tBókhald\tEncrypt=true;Port=1433");
  }
  c.table->Cancel();
}

TEST(DBConnections, ThePasswordIsStoredAsCipherTextAndAnOldClearOneIsRead) {
  Connections c;
  c.Add(u"NEW", u"");
  ASSERT_TRUE(c.table->GetConnection(u"NEW"));
  c.table->Edit();
  c.table->SetPassword(u"leyniorð-ytri");
  c.table->Post();
  ASSERT_TRUE(c.table->GetConnection(u"NEW"));
  // Searching for the beginning of the password also catches text that is stored only partly in
  // the clear.
  EXPECT_EQ(c.Stored(u"Psw").find(u"leyni"), String::npos);
  EXPECT_FALSE(c.Stored(u"Psw").empty());
  EXPECT_EQ(c.table->Password(), u"leyniorð-ytri");

  // Written before passwords were encrypted: read as it stands, encrypted at the next write.
  c.Add(u"OLD", u"");
  ASSERT_TRUE(c.table->GetConnection(u"OLD"));
  c.table->Edit();
  // Writes the field directly, past SetPassword, to get a row with a clear-text password.
  c.table->vqFieldByName(u"Psw")->SetAsString(u"gamalt-lykilord");
  c.table->Post();
  EXPECT_EQ(c.table->Password(), u"gamalt-lykilord");
  c.table->Edit();
  // Reading and setting the same password is enough to convert an old row: the stored text
  // changes, while Password still gives the same answer.
  c.table->SetPassword(c.table->Password());
  c.table->Post();
  EXPECT_NE(c.Stored(u"Psw"), u"gamalt-lykilord");
  EXPECT_EQ(c.table->Password(), u"gamalt-lykilord");
}

}  // namespace
}  // namespace brennic
