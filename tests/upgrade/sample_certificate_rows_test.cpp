// What step 500 makes of the sample: FORN's stored system certificate (tools/sample/
// step_rows_settings.cpp) gives way to the newer one of the resource file the generator writes
// beside the installation's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_certificates.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/certificates/certificate.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

Fields Chunk(const char16_t* seq) { return {{u"KeyId", u"VQSYSTEMCERT"}, {u"Seq", seq}}; }

// Each image (1,196 bytes, its issuer's certificate with it) is 2n bytes of character data: two
// rows. The old rows are deleted before the new ones are inserted, which take the same record
// ids (the highest left, plus one) and new creation stamps; the memo chunks are the new image.
ChangedRow Replaced(const char16_t* seq) {
  return {.which = Chunk(seq), .after = {{u"RecordCreator", u"admin"}}, .renewed = {u"RecordCreated"}};
}

const bool kCertificates = RegisterExpectedChanges({
    {.table = u"GECERT", .changed = {Replaced(u"1"), Replaced(u"2")}, .steps = {500}},
});

// The certificate FORN stores after the run, read from its rows as another program would.
std::unique_ptr<TCertificate> StoredSystemCertificate(const TestInstallation& installation) {
  const sample::SampleTableDef& table = sample::SampleTable(u"GECERT");
  TableFileReader file(installation.CompanyTableFile(u"FORN", u"GECERT"));
  std::vector<std::vector<uint8_t>> rows = file.Records(1);
  TBytes characterData;
  for (const std::vector<uint8_t>& row : rows) {
    if (TextField(table, row, u"KeyId") != u"VQSYSTEMCERT") continue;
    const auto fixed = static_cast<size_t>(table.RecordLength());
    const auto size = static_cast<size_t>(IntegerField(table, row, u"BlobSize"));
    if (row.size() < fixed + size) return nullptr;
    characterData.insert(characterData.end(), row.begin() + fixed, row.begin() + fixed + size);
  }
  characterData.resize(characterData.size() / 2);
  TCertificateStore store;
  if (!store.LoadPfx(characterData, sample::kSampleResourcePassword)) return nullptr;
  return store.Certificate(0).Clone();
}

TEST(SampleCertificate, FornStoresTheResourcesCertificateAndSaysSo) {
  const UpgradedSample& run = SharedUpgradedSample();
  EXPECT_NE(run.output.find("Vinnsla kláraðist fyrir FORN og skipt var um skilríki."),
            std::string::npos)
      << run.output;
  // ALFA stores no system certificate.
  EXPECT_EQ(run.output.find("Vinnsla kláraðist fyrir ALFA"), std::string::npos);
  EXPECT_EQ(run.output.find(ToUtf8(sample::kSampleResourcePassword)), std::string::npos);
  const TBytes log = LoadFileBytes(run.after.DataFolder() + u"vqCert.log");
  EXPECT_EQ(std::string(log.begin(), log.end()), "FORN\n");

  TCertificateStore resource;
  ASSERT_TRUE(resource.LoadPfx(LoadFileBytes(run.before.Root() + u"VQ_CERT2024"),
                               sample::kSampleResourcePassword));
  const std::unique_ptr<TCertificate> stored = StoredSystemCertificate(run.after);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->SerialNumber(), resource.Certificate(0).SerialNumber());
  EXPECT_EQ(stored->ValidTo(), resource.Certificate(0).ValidTo());
}

}  // namespace
}  // namespace brennic::test
