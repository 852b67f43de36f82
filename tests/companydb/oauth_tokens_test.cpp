// OAuth tokens and client settings over real table files: the company's token row made, updated
// and cleared, the usage types that write nothing, and the client settings of a provider.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "records/companies/company_tables.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// Usage types: with 1 a token hangs on the row of the named user, with 4 on the company's row.
constexpr int32_t kUserToken = 1;
constexpr int32_t kCompanyToken = 4;

// Does its work on destruction, so the registry and the secrets are also cleared when an ASSERT
// leaves a test early.
struct RegistryAndSecretsShutdown {
  ~RegistryAndSecretsShutdown() {
    ShutdownDatabaseRegistry();
    ClearInstallationSecrets();
  }
};

// Company ALFA with the token and client-settings tables and the installation's company table.
struct TokenCompany {
  TokenCompany()
      : company({}, {u"GECOMP", u"COMPANY", u"USERS", u"TOKENS", u"GEOAUSET", u"VQMENUS"}) {
    // Needs the installation that company has just built, and runs before the database is
    // connected.
    LoadInstallationSecrets(company.installation.SettingsFile());
    company.Connect(db);
  }
  // Gives company tokens a row to hang on; a test that leaves this out gets no token stored for
  // kCompanyToken.
  void AddCompanyRow() {
    std::unique_ptr<TTableCompany> companies = db.Factory<TTableCompany>();
    companies->Insert();
    companies->vqFieldByName(u"CompanyId")->SetAsString(u"ALFA");
    companies->Post();
  }
  void AddUser(const String& userId) {
    TvqTable& users = tables::UsersTable(db);
    users.Insert();
    users.vqFieldByName(u"UserId")->SetAsString(userId);
    users.Post();
  }
  int32_t TokenRows() { return tables::TokensTable(db).GetRealRecordCount(); }

  // Members are destroyed in reverse order, so standing first makes this run last, after db and
  // company are gone.
  RegistryAndSecretsShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

TEST(OAuthTokens, TheCompanysTokenIsInsertedOnceThenUpdatedAndCleared) {
  TokenCompany alfa;
  alfa.AddCompanyRow();
  // The result tells an insert from an update: true for the first save, false for the second,
  // which finds the row already there.
  EXPECT_TRUE(alfa.db.SaveUserOAuthJWT(u"", kCompanyToken, u"eyJ.first", 3));
  EXPECT_FALSE(alfa.db.SaveUserOAuthJWT(u"", kCompanyToken, u"eyJ.second", 9));
  EXPECT_EQ(alfa.db.GetUserOAuthJWT(u"", kCompanyToken), u"eyJ.second");
  EXPECT_EQ(alfa.TokenRows(), 1);
  // The second save passed type 9, but the row keeps the 3 it was inserted with; the update
  // replaced the token and left the type.
  EXPECT_EQ(tables::TokensTable(alfa.db).vqFieldByName(u"TokenType")->GetAsInteger(), 3);
  alfa.db.ClearUserOAuthJWT(u"", kCompanyToken);
  EXPECT_EQ(alfa.db.GetUserOAuthJWT(u"", kCompanyToken), u"");
  EXPECT_EQ(alfa.TokenRows(), 0);
}

TEST(OAuthTokens, AUsersTokenHangsOnTheUsersRowAndAnUnknownUserIsNamed) {
  TokenCompany alfa;
  alfa.AddUser(u"Anna");
  alfa.AddUser(u"Jón");
  EXPECT_TRUE(alfa.db.SaveUserOAuthJWT(u"Jón", kUserToken, u"eyJ.jon", 1));
  EXPECT_TRUE(alfa.db.SaveUserOAuthJWT(u"Anna", kUserToken, u"eyJ.anna", 1));
  EXPECT_EQ(alfa.db.GetUserOAuthJWT(u"Jón", kUserToken), u"eyJ.jon");
  // No seek comes before this read, so it relies on the row the tokens table stands on after the
  // lookup of Jón's token just above.
  EXPECT_EQ(tables::TokensTable(alfa.db).vqFieldByName(u"LinkId")->GetAsInteger(),
            alfa.db.UserRecordID(u"Jón"));

  struct Call {
    const char* name;
    std::function<void()> run;
    String message;
  };
  const Call calls[] = {
      {"get", [&] { alfa.db.GetUserOAuthJWT(u"Enginn", kUserToken); },
       u"Cannot find token. Cannot find user: Enginn"},
      {"save", [&] { alfa.db.SaveUserOAuthJWT(u"Enginn", kUserToken, u"eyJ.secret", 1); },
       u"Cannot save token. Cannot find user: Enginn"},
      {"clear", [&] { alfa.db.ClearUserOAuthJWT(u"Enginn", kUserToken); },
       u"Cannot save token. Cannot find user: Enginn"},
  };
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    try {
      call.run();
      // Records the failure without throwing, so the remaining calls are still tried.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), call.message);
    }
  }
  // Two tokens were stored and Anna's is cleared, which leaves Jón's. The count of 1 also shows
  // that the failed calls for the unknown user added no row.
  alfa.db.ClearUserOAuthJWT(u"Anna", kUserToken);
  EXPECT_EQ(alfa.TokenRows(), 1);
}

TEST(OAuthTokens, WithoutALinkNothingIsReadOrWritten) {
  TokenCompany alfa;  // ALFA has no row in the installation's company table
  // Usage 4 finds no company row and usage 2 stores nothing either. Jón is not in the users table
  // here, yet neither usage throws as kUserToken does for an unknown user.
  for (const int32_t usage : {kCompanyToken, 2}) {
    EXPECT_FALSE(alfa.db.SaveUserOAuthJWT(u"Jón", usage, u"eyJ", 1)) << usage;
    EXPECT_EQ(alfa.db.GetUserOAuthJWT(u"Jón", usage), u"") << usage;
    alfa.db.ClearUserOAuthJWT(u"Jón", usage);
  }
  // A false from the save could also mean an update, so the row count is what proves that nothing
  // was written.
  EXPECT_EQ(alfa.TokenRows(), 0);
}

TEST(OAuthTokens, ClientSettingsAreMadeOrEditedByProviderAndIdentifier) {
  TokenCompany alfa;
  GeOAuthSettingsValueObject settings;
  settings.ProviderType = 3;
  settings.ClientIdentifier = u"vefur";
  settings.AuthURL = u"https://innskra.example/auth";
  settings.ClientSecret = u"leyndo";
  alfa.db.SaveGeOAuthSettings(settings);
  // Provider 3 and identifier "vefur" stay the same, so the second save edits the stored row
  // instead of adding another.
  settings.ClientSecret = u"nýtt";
  settings.Scope = u"openid";
  alfa.db.SaveGeOAuthSettings(settings);

  std::unique_ptr<GeOAuthSettingsValueObject> read = alfa.db.GetGeOAuthSettings(3, u"vefur");
  // Asserted rather than expected, since the lookup answers null when it finds nothing and the
  // next lines dereference it.
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->AuthURL, u"https://innskra.example/auth");
  EXPECT_EQ(read->ClientSecret, u"nýtt");
  EXPECT_EQ(read->Scope, u"openid");
  TvqTable& table = tables::GeOAuthSettingsTable(alfa.db);
  EXPECT_EQ(table.GetRealRecordCount(), 1);
  // The stored bytes hold cipher text only.
  table.First();
  const String stored = table.vqFieldByName(u"ClientSecret")->GetAsString();
  // Without this check an empty field would pass the search below, as the secret is not found in
  // it either.
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(u"nýtt"), String::npos);
  // A secret written in clear before is read as it stands and encrypted at the next save.
  table.Edit();
  // Written through the table itself, which goes round the encryption that SaveGeOAuthSettings
  // applies.
  table.vqFieldByName(u"ClientSecret")->SetAsString(u"gamalt");
  table.Post();
  read = alfa.db.GetGeOAuthSettings(3, u"vefur");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ClientSecret, u"gamalt");
  alfa.db.SaveGeOAuthSettings(*read);
  table.First();
  // The save went through the database, so the raw field must now differ from the clear text,
  // while the next lookup still answers "gamalt".
  EXPECT_NE(table.vqFieldByName(u"ClientSecret")->GetAsString(), u"gamalt");
  EXPECT_EQ(alfa.db.GetGeOAuthSettings(3, u"vefur")->ClientSecret, u"gamalt");
  // Provider and identifier must both match: 3 with "annar" and 4 with "vefur" each share one half
  // with the stored row and find nothing.
  EXPECT_EQ(alfa.db.GetGeOAuthSettings(3, u"annar"), nullptr);
  EXPECT_EQ(alfa.db.GetGeOAuthSettings(4, u"vefur"), nullptr);
}

}  // namespace
}  // namespace brennic
