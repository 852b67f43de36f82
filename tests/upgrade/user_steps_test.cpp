// The steps on the users and on the per-user settings: mail settings, colours, the
// remote-desktop switch.
#include <gtest/gtest.h>

#include <map>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"
#include "records/base_tables/users_base_table.h"
#include "tables/ge/users_control_values_table.h"
#include "tables/system/users_table.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Number under which the tests read and set the release stamp among the system control integers.
// The stamp itself is the value stored there, such as 439 or 440.
constexpr int32_t kReleaseStamp = 0x7000;

// The fields of one user that the two user steps may change, copied out of the table so that a
// test can compare them after the table object is gone.
struct UserMail {
  int32_t secureType, sslVersion;
  String pop, name, password;
  bool closeOnDisconnect;
};

// Reads the whole users table into a map keyed by UserId. Each call makes its own table object, so
// a call after Run reads the rows as the step left them.
std::map<String, UserMail> Users(TvqDefaultDatabase& database) {
  std::map<String, UserMail> users;
  const auto table = database.Factory<TTableUsers>();
  // Looks the field up on the row where the table stands, so the same lambda serves each turn of
  // the loop.
  auto field = [&](const char16_t* name) { return table->vqFieldByName(name); };
  for (table->First(); !table->Eof(); table->Next()) {
    users[field(u"UserId")->GetAsString()] = {
        field(u"SMTPSecureType")->GetAsInteger(), field(u"SMTPSSLVersion")->GetAsInteger(),
        field(u"POPHost")->GetAsString(),         field(u"EmailUserName")->GetAsString(),
        field(u"EmailPassword")->GetAsString(),   field(u"ClosevqOnRDCDicconnect")->GetAsBoolean()};
  }
  return users;
}

// Rows as an older release left them: written through the base, without the users table's rules.
void AddUsers(StepInstallation& alfa) {
  const auto users = alfa.database.Factory<TBaseTableUsers>();
  // Types 0, 1 and 2 each get a version of their own from the mail step, and 7 is a type it does
  // not know. All four rows start with SSL version 3, which is none of the expected results (-1,
  // 1, 5, 5), so a row left alone by mistake shows.
  for (const auto& [id, secureType] : std::vector<std::pair<String, String>>{
           {u"ANNA", u"0"}, {u"BJORN", u"1"}, {u"DORA", u"2"}, {u"EGILL", u"7"}}) {
    alfa.AddRow(*users, {{u"UserId", id}, {u"SMTPSecureType", secureType},
                         {u"SMTPSSLVersion", u"3"}, {u"POPHost", u"pop.example"},
                         {u"EmailUserName", id}, {u"EmailPassword", u"secret"}});
  }
}

// The release stamp as the older release stored it.
TEST(UserMailStep, OldReleasesGetSslVersionsAndLoseTheirPopSettings) {
  StepInstallation alfa(sample::InstallationOfReleaseBefore440(), AlfaAt(415),
                        {u"USERS", u"VQMENUS", u"INSERIAL", u"INSERLTR", u"SOPHEAD", u"ARCUST",
                         u"GESPERSN", u"SOHMISC", u"GETASKS", u"INITEMS"});
  AddUsers(alfa);
  // Precondition of the whole test: 439 is the last stamp for which the mail step converts. With a
  // higher stamp the checks below would fail for the wrong reason.
  ASSERT_EQ(alfa.database.GetSystemCtrlIntNumber(kReleaseStamp), 439);
  alfa.Run(416);
  const auto users = Users(alfa.database);
  // The step leaves an unknown secure type's version alone; the users table's post then gives it
  // the version of every type above 1.
  const std::map<String, int32_t> expected = {
      {u"ANNA", -1}, {u"BJORN", 1}, {u"DORA", 5}, {u"EGILL", 5}};
  for (const auto& [id, sslVersion] : expected) {
    // The check must stop the test here, because at() below throws for a missing id.
    ASSERT_TRUE(users.contains(id)) << ToUtf8(id);
    const UserMail& user = users.at(id);
    EXPECT_EQ(user.sslVersion, sslVersion) << ToUtf8(id);
    EXPECT_EQ(user.pop, u"") << ToUtf8(id);
    EXPECT_EQ(user.name, u"") << ToUtf8(id);
    EXPECT_EQ(user.password, u"") << ToUtf8(id);
  }
}

// Same rows and same step as above, but with the stamp at 440. Together the two tests fix the
// limit: 439 converts, 440 leaves version 3 and the POP settings as they were.
TEST(UserMailStep, ANewerReleaseLeavesTheUsers) {
  StepInstallation alfa(AlfaAt(415), {u"USERS", u"VQMENUS", u"INSERIAL", u"INSERLTR", u"SOPHEAD",
                                      u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS", u"INITEMS"});
  AddUsers(alfa);
  // The stamp has to be in place before Run, since the step decides by it whether to touch the
  // users.
  alfa.database.SetSystemCtrlIntNumber(kReleaseStamp, 440);
  alfa.Run(416);
  // Taken as a copy and not as a reference: the map returned by Users is a temporary that ends
  // with this statement.
  const UserMail anna = Users(alfa.database).at(u"ANNA");
  EXPECT_EQ(anna.sslVersion, 3);
  EXPECT_EQ(anna.pop, u"pop.example");
  EXPECT_EQ(anna.password, u"secret");
}

TEST(RemoteDesktopStep, EveryUserClosesOnDisconnectUpToRelease503) {
  // The last stamp that converts and the first that does not. Each turn builds its own
  // installation, so the run for 504 never sees rows converted for 503.
  for (const int32_t stamp : {503, 504}) {
    StepInstallation alfa(AlfaAt(469), {u"USERS", u"VQMENUS"});
    AddUsers(alfa);
    alfa.database.SetSystemCtrlIntNumber(kReleaseStamp, stamp);
    alfa.Run(470);
    for (const auto& [id, user] : Users(alfa.database)) {
      // AddUsers leaves this field unset. For 503 the step must turn it on for all four users; for
      // 504 it must still read false.
      EXPECT_EQ(user.closeOnDisconnect, stamp == 503) << stamp << " " << ToUtf8(id);
    }
  }
}

// One settings row with its values as text. Text keeps an integer that was never set (empty) apart
// from a stored zero ("0"), which the expected rows below rely on.
struct UserSetting {
  String key, user, integer, text;
};

std::vector<UserSetting> Settings(TvqDefaultDatabase& database) {
  std::vector<UserSetting> rows;
  const auto table = database.Factory<TTableGeUsersControlValues>();
  // Index 1 gives the rows by Key and then by UserId, the order in which the expected list is
  // written.
  table->SetIndexNumber(1);
  auto text = [&](const char16_t* name) { return table->vqFieldByName(name)->GetAsString(); };
  for (table->First(); !table->Eof(); table->Next()) {
    rows.push_back({text(u"Key"), text(u"UserId"), text(u"IntegerValue"), text(u"StringValue")});
  }
  return rows;
}

// EXPECT_EQ on two vectors of settings compares them row by row through this operator.
bool operator==(const UserSetting& a, const UserSetting& b) {
  return a.key == b.key && a.user == b.user && a.integer == b.integer && a.text == b.text;
}

// GoogleTest finds this by its name and argument type and uses it to print a row when a comparison
// fails, for example GE-SKINNAME/ANNA=|vqBasic.
void PrintTo(const UserSetting& s, std::ostream* os) {
  *os << ToUtf8(s.key) << "/" << ToUtf8(s.user) << "=" << ToUtf8(s.integer) << "|"
      << ToUtf8(s.text);
}

// ANNA and BJORN have known skins and get both colours, ANNA's old value 1 being replaced. DORA's
// skin is unknown, so her colour 2 stays and no menu colour is added. EGILL has no skin row and
// gets no colours. The ribbon switch ends at 0 whether it was 1 or 0, and users without that row
// do not get one.
TEST(UserColourStep, TheSkinDecidesTheColoursAndTheRibbonGoesOff) {
  StepInstallation alfa(AlfaAt(460), {u"GECTRLU"});
  {
    const auto settings = alfa.database.Factory<TTableGeUsersControlValues>();
    const std::vector<std::vector<std::pair<String, String>>> rows = {
        {{u"Key", u"GE-SKINNAME"}, {u"UserId", u"ANNA"}, {u"StringValue", u"vqBasic"}},
        {{u"Key", u"GE-SKINNAME"}, {u"UserId", u"BJORN"}, {u"StringValue", u"vqOffice2019DarkGray"}},
        {{u"Key", u"GE-SKINNAME"}, {u"UserId", u"DORA"}, {u"StringValue", u"Lilac"}},
        // An existing colour of a known skin is overwritten; that of an unknown skin is kept.
        {{u"Key", u"GE-BACKGROUNDCOLOR"}, {u"UserId", u"ANNA"}, {u"IntegerValue", u"1"}},
        {{u"Key", u"GE-BACKGROUNDCOLOR"}, {u"UserId", u"DORA"}, {u"IntegerValue", u"2"}},
        {{u"Key", u"GE-USERIBBONONMDICHILDWINDOWS"}, {u"UserId", u"ANNA"}, {u"IntegerValue", u"1"}},
        {{u"Key", u"GE-USERIBBONONMDICHILDWINDOWS"}, {u"UserId", u"EGILL"}, {u"IntegerValue", u"0"}},
    };
    for (const auto& row : rows) alfa.AddRow(*settings, row);
  }
  alfa.Run(461);
  const std::vector<UserSetting> expected = {
      {u"GE-BACKGROUNDCOLOR", u"ANNA", u"15790320", u""},   // 0xF0F0F0
      {u"GE-BACKGROUNDCOLOR", u"BJORN", u"6053472", u""},   // 0x5C5E60
      {u"GE-BACKGROUNDCOLOR", u"DORA", u"2", u""},
      {u"GE-OLDMENUBACKGROUNDCOLOR", u"ANNA", u"10251598", u""},  // 0x9C6D4E
      {u"GE-OLDMENUBACKGROUNDCOLOR", u"BJORN", u"13924352", u""},  // 0xD47800
      {u"GE-SKINNAME", u"ANNA", u"", u"vqBasic"},
      {u"GE-SKINNAME", u"BJORN", u"", u"vqOffice2019DarkGray"},
      {u"GE-SKINNAME", u"DORA", u"", u"Lilac"},
      {u"GE-USERIBBONONMDICHILDWINDOWS", u"ANNA", u"0", u""},
      {u"GE-USERIBBONONMDICHILDWINDOWS", u"EGILL", u"0", u""},
  };
  // The whole table is compared, so a row too many fails the test just as a missing or wrong one
  // does.
  EXPECT_EQ(Settings(alfa.database), expected);
}

}  // namespace
}  // namespace brennic::test
