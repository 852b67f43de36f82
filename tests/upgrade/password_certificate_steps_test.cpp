// The stored-password steps (468, 502) and the certificate step (500): what they convert, that a
// second run changes nothing, and that a missing setting or a resource that cannot be loaded
// stops the company instead of being swallowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/installation_secrets.h"
#include "foundation/string_cipher.h"
#include "platform/filesystem.h"
#include "platform/trace.h"
#include "tables/pr/collector_tables.h"
#include "tools/sample/sample_certificates.h"
#include "upgrade/certificates/cert_utilities.h"
#include "upgrade/certificates/certificate.h"
#include "upgrade/certificates/certificate_manager.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using sample::SampleCertificate;

String Decrypted(const String& cipherText) {
  return TAESCipherDCPCrypt::DecryptFromBase64(cipherText, PasswordCryptKey());
}

struct UserMail {
  String plain, cipher;
};

std::vector<UserMail> UserMails(TvqDefaultDatabase& database) {
  std::vector<UserMail> rows;
  const auto users = database.Factory(IDTABLEUSERS, u"SYSTEM");
  users->SetIndexNumber(1);
  for (users->First(); !users->Eof(); users->Next()) {
    rows.push_back({users->vqFieldByName(u"SMTPPassword")->GetAsString(),
                    users->vqFieldByName(u"EncryptedSMTPPassword")->GetAsString()});
  }
  return rows;
}

TEST(EmailPasswordStep, MailPasswordsBecomeCipherTextOnce) {
  sample::CompanyPlan plan = AlfaAt(467);
  plan.controlStrings = {{u"EMAIL-PASSWORD", u"company-pw"}};
  StepInstallation alfa(plan, {u"USERS"});
  {
    const auto users = alfa.database.Factory(IDTABLEUSERS, u"SYSTEM");
    for (users->First(); !users->Eof(); users->Next()) {  // the sample's own users: no password
      ASSERT_TRUE(users->vqFieldByName(u"SMTPPassword")->GetAsString().empty());
    }
    alfa.AddRow(*users, {{u"UserId", u"ASA"}, {u"SMTPPassword", u"mail-pw"}});
  }
  alfa.Run(468);
  std::vector<UserMail> mails = UserMails(alfa.database);
  ASSERT_FALSE(mails.empty());
  int encrypted = 0;
  for (const UserMail& mail : mails) {
    EXPECT_TRUE(mail.plain.empty());
    if (!mail.cipher.empty()) {
      ++encrypted;
      EXPECT_EQ(Decrypted(mail.cipher), u"mail-pw");
    }
  }
  EXPECT_EQ(encrypted, 1);
  EXPECT_EQ(alfa.database.GetSystemCtrlIntNumber(28676), 1);
  const String companyCipher = alfa.database.GetGeCtrlString(16851);
  EXPECT_EQ(Decrypted(companyCipher), u"company-pw");

  // Done already: the users are skipped and the company's cipher text is kept as it is.
  {
    const auto users = alfa.database.Factory(IDTABLEUSERS, u"SYSTEM");
    alfa.AddRow(*users, {{u"UserId", u"BOB"}, {u"SMTPPassword", u"later-pw"}});
  }
  alfa.Run(468);
  EXPECT_EQ(alfa.database.GetGeCtrlString(16851), companyCipher);
  mails = UserMails(alfa.database);
  EXPECT_TRUE(std::any_of(mails.begin(), mails.end(),
                          [](const UserMail& m) { return m.plain == u"later-pw"; }));
}

TEST(UserPasswordStep, UsersGetSaltedHashesOnce) {
  StepInstallation alfa(AlfaAt(466), {u"USERS"});
  alfa.Run(467);
  EXPECT_EQ(alfa.database.GetSystemCtrlIntNumber(28675), 1);
  const auto users = alfa.database.Factory(IDTABLEUSERS, u"SYSTEM");
  users->First();
  ASSERT_FALSE(users->Eof());
  const String hash = users->vqFieldByName(u"HashedPassword")->GetAsString();
  EXPECT_EQ(hash.size(), 64u);
  alfa.Run(467);
  users->First();
  EXPECT_EQ(users->vqFieldByName(u"HashedPassword")->GetAsString(), hash);
}

String AgencyField(TvqDefaultDatabase& database, const char16_t* field) {
  const auto entities = database.Factory<TTablePrCollectorEntity>();
  entities->First();
  return entities->Eof() ? u"(none)" : entities->vqFieldByName(field)->GetAsString();
}

sample::CompanyPlan AgencyCompany() {
  sample::CompanyPlan plan = AlfaAt(501);
  plan.withWorkRows = true;  // one agency with the plain password "sample-agency-pw"
  return plan;
}

TEST(CollectionAgencyPasswordStep, PlainPasswordsBecomeCipherTextOnce) {
  StepInstallation alfa(AgencyCompany(), {u"PRCOLENT"});
  alfa.Run(502);
  EXPECT_EQ(AgencyField(alfa.database, u"WebServicePassword"), u"");
  const String cipher = AgencyField(alfa.database, u"EncryptedPassword");
  EXPECT_EQ(Decrypted(cipher), u"sample-agency-pw");
  EXPECT_EQ(alfa.database.GetGeCtrlString(28711), u"true");
  alfa.Run(502);
  EXPECT_EQ(AgencyField(alfa.database, u"EncryptedPassword"), cipher);
}

// Every agency is converted, also one whose user name the class's own checks would refuse.
TEST(CollectionAgencyPasswordStep, EveryAgencyKeepsOnlyItsCipherText) {
  StepInstallation alfa(AgencyCompany(), {u"PRCOLENT"});
  alfa.Run(502);
  const auto entities = alfa.database.Factory<TTablePrCollectorEntity>();
  std::vector<std::pair<String, String>> passwords;
  for (entities->First(); !entities->Eof(); entities->Next()) {
    EXPECT_EQ(entities->vqFieldByName(u"WebServicePassword")->GetAsString(), u"");
    passwords.emplace_back(entities->vqFieldByName(u"Code")->GetAsString(),
                           Decrypted(entities->vqFieldByName(u"EncryptedPassword")->GetAsString()));
  }
  EXPECT_EQ(passwords, (std::vector<std::pair<String, String>>{{u"L001", u"sample-agency-pw"},
                                                               {u"L002", u"sample-agency-pw2"}}));
}

TEST(CollectionAgencyPasswordStep, AMissingCipherKeyStopsTheCompany) {
  for (const char16_t* setting : {u"StringCipherKey", u"StringCipherIV"}) {
    StepInstallation alfa(AgencyCompany(), {u"PRCOLENT"});
    SetInstallationSecret(setting, String());
    EXPECT_THROW(alfa.Run(502), EStepCannotRun) << ToUtf8(setting);
    EXPECT_THROW(alfa.Run(468), EStepCannotRun) << ToUtf8(setting);
    EXPECT_EQ(AgencyField(alfa.database, u"WebServicePassword"), u"sample-agency-pw");
    EXPECT_FALSE(alfa.database.GetGeCtrlStringExists(28711));
  }
}

TEST(CollectionAgencyPasswordStep, ATableFailureIsSwallowedAndLeavesTheMarkerUnset) {
  StepInstallation alfa(AlfaAt(501));  // no PRCOLENT file
  EXPECT_NO_THROW(alfa.Run(502));
  EXPECT_FALSE(alfa.database.GetGeCtrlStringExists(28711));
}

// Every trace line while it lives.
class TraceLines : public TraceSink {
 public:
  TraceLines() { SetTraceSink(this); }
  ~TraceLines() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

bool Mentions(const std::vector<String>& lines, const String& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const String& line) { return line.find(text) != String::npos; });
}

// ALFA before step 500 with GECERT; the step reads its resource from a folder of the test's.
struct CertificateCompany {
  CertificateCompany() : alfa(AlfaAt(499), {u"GECERT"}) {
    SetCertificateResourceFolder(resources.Path());
  }
  void StoreSystemCertificate() {
    ASSERT_TRUE(TCertUtilities(&alfa.database)
                    .ImportPFXCerificateFromString(
                        sample::MakeSamplePfx(sample::StoredSystemCertificate()), u"VQSYSTEMCERT",
                        true, sample::kSampleResourcePassword));
  }
  void WriteResource(const TBytes& bytes) {
    WriteBytesToFile(bytes, resources.File(u"VQ_CERT2024"));
  }
  String StoredSerialNumber() {
    String psw = sample::kSampleResourcePassword;
    const auto stored =
        TCertUtilities(&alfa.database).GetCerificateAsCert(u"VQSYSTEMCERT", psw, true);
    return stored ? stored->SerialNumber() : u"(none)";
  }
  String CertLog() {
    const String file = alfa.installation.DataFolder() + u"vqCert.log";
    if (!FileExists(file)) return u"(none)";
    const TBytes bytes = LoadFileBytes(file);
    return FromUtf8(std::string(bytes.begin(), bytes.end()));
  }
  StepInstallation alfa;
  TempDir resources;
};

TEST(CertificateStep, TheStoredSystemCertificateGivesWayToTheNewerResourceOnce) {
  CertificateCompany company;
  company.StoreSystemCertificate();
  company.WriteResource(sample::MakeSamplePfx(sample::ResourceSystemCertificate()));
  TraceLines trace;
  company.alfa.Run(500);
  EXPECT_FALSE(Mentions(trace.lines, sample::kSampleResourcePassword));
  EXPECT_EQ(company.alfa.printed,
            (std::vector<String>{u"Vinnsla kláraðist fyrir ALFA og skipt var um skilríki."}));
  EXPECT_EQ(company.StoredSerialNumber(), u"2024");
  EXPECT_EQ(company.CertLog(), u"ALFA\n");
  // The stored one is now the resource's: nothing to replace.
  company.alfa.Run(500);
  EXPECT_EQ(company.alfa.printed.size(), 1u);
  EXPECT_EQ(company.CertLog(), u"ALFA\n");
}

TEST(CertificateStep, WithoutTheResourceItPrintsTheChainAndChangesNothing) {
  CertificateCompany company;
  company.StoreSystemCertificate();
  EXPECT_NO_THROW(company.alfa.Run(500));
  const String cause =
      u"Aðgerð tókst ekki. Villa Tókst ekki að hlaða inn skilríkjum frá auðlind: Tókst ekki að "
      u"lesa frá auðlind: the program has no resource file VQ_CERT2024";
  EXPECT_EQ(company.alfa.printed,
            (std::vector<String>{cause, u"Villa: Tókst ekki að skipta um skilríki: " + cause}));
  EXPECT_EQ(company.CertLog(), u"(none)");
  EXPECT_EQ(company.StoredSerialNumber(), u"2023");
}

TEST(CertificateStep, AMissingPasswordOrAResourceItCannotLoadStopsTheCompany) {
  {
    StepInstallation alfa(AlfaAt(499));
    SetInstallationSecret(u"CertificateResourcePassword", String());
    EXPECT_THROW(alfa.Run(500), EStepCannotRun);
  }
  {
    StepInstallation alfa(AlfaAt(499));
    SetInstallationSecret(u"CertificateResourcePassword", u"toolong1");
    EXPECT_THROW(alfa.Run(500), EStepCannotRun);
  }
  // A damaged image, and one under another password: rolled back, printed, and the company stops
  // before the version is stored, so that the next run tries again.
  SampleCertificate otherPassword = sample::ResourceSystemCertificate();
  otherPassword.password = u"annad77";
  const TBytes resources[] = {{0x30, 0x82, 0x01}, sample::MakeSamplePfx(otherPassword)};
  for (const TBytes& resource : resources) {
    CertificateCompany company;
    company.StoreSystemCertificate();
    company.WriteResource(resource);
    TraceLines trace;
    try {
      company.alfa.Run(500);
      ADD_FAILURE() << "the company went on";
    } catch (const EStepCannotRun& error) {
      EXPECT_EQ(error.Message(), u"Tókst ekki að skipta um skilríki: Aðgerð tókst ekki. Villa "
                                 u"Mistókst að hlaða inn skilríki frá auðlind");
    }
    EXPECT_FALSE(Mentions(trace.lines, sample::kSampleResourcePassword));
    const String cause = u"Aðgerð tókst ekki. Villa Mistókst að hlaða inn skilríki frá auðlind";
    EXPECT_EQ(company.alfa.printed,
              (std::vector<String>{cause, u"Villa: Tókst ekki að skipta um skilríki: " + cause}));
    EXPECT_EQ(company.StoredSerialNumber(), u"2023");
    EXPECT_EQ(company.CertLog(), u"(none)");
  }
}

}  // namespace
}  // namespace brennic::test
