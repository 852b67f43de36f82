// The collectors of the sample's ALFA through the upgrade: step 502 leaves every one of them with
// an empty plain password and a cipher text of it, also the one whose user name holds a blank.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/installation_secrets.h"
#include "foundation/string_cipher.h"
#include "tables/pr/collector_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The installation's cipher settings while a test reads its cipher texts.
class SampleCipherSettings {
 public:
  explicit SampleCipherSettings(const TestInstallation& installation) {
    LoadInstallationSecrets(installation.SettingsFile());
  }
  ~SampleCipherSettings() { ClearInstallationSecrets(); }
};

TEST(CollectorPasswordsSample, EveryCollectorKeepsOnlyTheCipherTextOfItsPassword) {
  const UpgradedSample& sample = SharedUpgradedSample();
  ASSERT_EQ(sample.exitCode, 0) << sample.output;
  const TestInstallation copy = TestInstallation::CopyOf(sample.after);
  const SampleCipherSettings cipher(copy);
  TvqDefaultDatabase alfa;
  ConnectToCompany(alfa, copy, u"ALFA");
  const auto collectors = alfa.Factory<TTablePrCollectorEntity>();
  std::vector<std::pair<String, String>> passwords;
  for (collectors->First(); !collectors->Eof(); collectors->Next()) {
    EXPECT_EQ(collectors->vqFieldByName(u"WebServicePassword")->GetAsString(), u"");
    passwords.emplace_back(collectors->vqFieldByName(u"Code")->GetAsString(),
                           TAESCipherDCPCrypt::DecryptFromBase64(
                               collectors->vqFieldByName(u"EncryptedPassword")->GetAsString(),
                               PasswordCryptKey()));
  }
  EXPECT_EQ(passwords, (std::vector<std::pair<String, String>>{{u"L001", u"sample-agency-pw"},
                                                               {u"L002", u"sample-agency-pw2"}}));
}

}  // namespace
}  // namespace brennic::test
