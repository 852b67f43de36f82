// PFX certificates: the certificate object and store over libcrypto (attributes, export and
// re-import, the older RC2 images), the procedures between files, rows and objects, the stored
// rows of GECERT and the certificate manager's choices.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "tables/ge/cert_table.h"
#include "tools/sample/sample_certificates.h"
#include "upgrade/certificates/cert_utilities.h"
#include "upgrade/certificates/certificate.h"
#include "upgrade/certificates/certificate_manager.h"
#include "upgrade/certificates/pfx_strings.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using sample::SampleCertificate;

// One password for Spec, Load and most imports below, so a test that wants a mismatch passes
// another one itself.
constexpr char16_t kPassword[] = u"sample7";

// Sets the serial number, the expiry date and the password; the names and the cipher and
// code-signing flags keep the defaults of SampleCertificate until a test overwrites them.
SampleCertificate Spec(int64_t serial, int year, int month, int day) {
  SampleCertificate spec;
  spec.serialNumber = serial;
  spec.validToYear = year;
  spec.validToMonth = month;
  spec.validToDay = day;
  spec.password = kPassword;
  return spec;
}

// The store is a local and ends with the call, so the certificate is cloned to outlive it. An
// image the store refuses gives null, which callers test with ASSERT_NE before they dereference.
std::unique_ptr<TCertificate> Load(const TBytes& image, const String& password = kPassword) {
  TCertificateStore store;
  if (!store.LoadPfx(image, password)) return nullptr;
  return store.Certificate(0).Clone();
}

// Month and day get no leading zero: 14 March 2031 comes out as 2031-3-14, and expected texts must
// be written the same way.
String ValidToDate(const TCertificate& certificate) {
  int year = 0, month = 0, day = 0;
  DecodeDate(certificate.ValidTo(), year, month, day);
  return IntToStr(year) + u"-" + IntToStr(month) + u"-" + IntToStr(day);
}

// Catches Exception and nothing else; any other type leaves the helper and fails the test. A run
// that returns normally yields a text of its own, so a call that was expected to raise cannot pass
// by accident. Whatever the called procedure returns is dropped.
String MessageOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const Exception& error) {
    return error.Message();
  }
  return u"(no error)";
}

TEST(Certificate, AttributesSurviveExportAndReimportForNewAndOlderImages) {
  struct Case {
    const char* name;
    bool legacyCiphers, codeSigning;
    const char16_t* friendlyName;
  };
  const Case cases[] = {
      {"AES image", false, false, u"Kerfisskilríki"},
      {"RC2 and 3DES image", true, false, u"Gamalt"},
      {"code signing, no friendly name", false, true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleCertificate spec = Spec(0x1A2B3C, 2031, 3, 14);
    spec.issuedTo = u"Fyrirtæki ehf.";
    spec.issuedBy = u"Útgefandi";
    spec.friendlyName = c.friendlyName;
    spec.legacyCiphers = c.legacyCiphers;
    spec.codeSigning = c.codeSigning;
    const std::unique_ptr<TCertificate> read = Load(sample::MakeSamplePfx(spec));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->IssuedTo(), u"Fyrirtæki ehf.");
    EXPECT_EQ(read->IssuedBy(), u"Útgefandi");
    // The serial number is read back as upper-case hexadecimal text without a prefix, so 0x1A2B3C
    // gives 1A2B3C.
    EXPECT_EQ(read->SerialNumber(), u"1A2B3C");
    EXPECT_EQ(ValidToDate(*read), u"2031-3-14");
    EXPECT_EQ(read->FriendlyName(), c.friendlyName);
    EXPECT_EQ(read->CodeSigning(), c.codeSigning);
    // The import id belongs to stored rows and is no attribute of the image: it is empty here,
    // while a certificate read from GECERT carries the id it was stored under.
    EXPECT_TRUE(read->CertificateImportId.empty());

    // The export uses a password other than the one the image was loaded with. The reload
    // therefore succeeds only if ExportPfx protects the new image with the password it is given.
    const std::unique_ptr<TCertificate> again = Load(read->ExportPfx(u"annað"), u"annað");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SerialNumber(), read->SerialNumber());
    EXPECT_EQ(again->ValidTo(), read->ValidTo());
    EXPECT_EQ(again->FriendlyName(), read->FriendlyName());
    EXPECT_EQ(again->CodeSigning(), c.codeSigning);
  }
}

TEST(Certificate, AWrongPasswordOrADamagedImageLoadsNothing) {
  TBytes image = sample::MakeSamplePfx(Spec(7, 2030, 1, 1));
  // One store takes the three failing loads in turn, so the count of zero at the end shows that
  // none of them left a certificate behind.
  TCertificateStore store;
  EXPECT_FALSE(store.LoadPfx(image, u"rangt77"));
  image.resize(image.size() / 2);
  EXPECT_FALSE(store.LoadPfx(image, kPassword));
  EXPECT_FALSE(store.LoadPfx(TBytes(), kPassword));
  EXPECT_EQ(store.Count(), 0u);
}

TEST(PfxStrings, ImagesGoToFilesAndObjectsAndFailuresNameTheProcedure) {
  TempDir folder;
  const TBytes image = sample::MakeSamplePfx(Spec(0x55, 2029, 5, 5));
  const String file = folder.File(u"skilriki.pfx");
  EXPECT_TRUE(StringPFXCertificateToFile(file, image, kPassword));
  // The image goes from file to string to object, with the password needed at both steps; the
  // serial number proves that the same certificate came through.
  const std::unique_ptr<TCertificate> fromFile =
      StringPFXCertificateToCertificate(FilePFXCertificateToString(file, kPassword), kPassword);
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->SerialNumber(), u"55");
  // An empty image is answered with null, whereas a damaged image or a wrong password raises.
  // Callers have to handle both outcomes.
  EXPECT_EQ(StringPFXCertificateToCertificate(TBytes(), kPassword), nullptr);

  const TBytes damaged = {0x30, 0x82, 0x01};
  const String damagedFile = folder.File(u"skemmt.pfx");
  WriteBytesToFile(damaged, damagedFile);
  EXPECT_EQ(MessageOf([&] { FilePFXCertificateToString(damagedFile, kPassword); }),
            u"GECertUtilities.FilePFXCertificateToString\nMistókst að hlaða inn skilríki frá "
            u"skránni " + damagedFile);
  // The refused image must not create its target either: the check at the end of the test finds no
  // x.pfx, so the procedure has to load the image before it writes.
  EXPECT_EQ(MessageOf([&] { StringPFXCertificateToFile(folder.File(u"x.pfx"), damaged, kPassword); }),
            u"GECertUtilities.StringPFXCertificateToFile TraceId: 3\nMistókst að hlaða inn skilríki");
  // The image itself is good here and the password is wrong, yet the message speaks of loading
  // from a string, with no word about the password.
  EXPECT_EQ(MessageOf([&] { StringPFXCertificateToCertificate(image, u"rangt77"); }),
            u"GECertUtilities.StringPFXCertificateToCertificate\nMistókst að hlaða inn skilríki frá "
            u"streng");
  EXPECT_FALSE(FileExists(folder.File(u"x.pfx")));
}

// Rows fills this by position, so the order of the fields here has to stay in step with the braces
// there. All four numbers are int32_t, so two swapped ones would still compile.
struct Row {
  String keyId;
  int32_t recordId, uniqueId, seq, blobSize;
};

std::vector<Row> Rows(TvqDefaultDatabase& database) {
  std::vector<Row> rows;
  const auto table = database.Factory<TTableGeCert>();
  // Index 1 sets the order in which rows arrive. The tests rely on it: the pieces of one id come
  // by ascending Seq, and first and last positions are compared by index.
  table->SetIndexNumber(1);
  for (table->First(); !table->Eof(); table->Next()) {
    rows.push_back({table->vqFieldByName(u"KeyId")->GetAsString(),
                    table->RecordId()->GetAsInteger(),
                    table->vqFieldByName(u"UniqueID")->GetAsInteger(),
                    table->vqFieldByName(u"Seq")->GetAsInteger(), table->MemoField()->MemoSize()});
  }
  return rows;
}

// Company ALFA with GECERT, and a certificate manager's resource folder of its own.
struct CertCompany {
  // The body runs once both members are built, so resources.Path() is valid although resources is
  // declared last. The folder is set through a free function, not in the object, and each new
  // CertCompany points it at its own directory.
  CertCompany() : alfa(AlfaAt(505), {u"GECERT"}) { SetCertificateResourceFolder(resources.Path()); }
  void Store(const String& id, const SampleCertificate& spec) {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves Store alone: the
    // failure is recorded, but the calling test goes on without the row.
    ASSERT_TRUE(TCertUtilities(&alfa.database)
                    .ImportPFXCerificateFromString(sample::MakeSamplePfx(spec), id, true, kPassword));
  }
  StepInstallation alfa;
  TempDir resources;
};

TEST(CertUtilities, EdgeCasesOfTheStoredRowsAndTheReplacement) {
  struct Case {
    const char* name;
    std::function<void(CertCompany&)> run;
  };
  const Case cases[] = {
      {"2,500 bytes are three rows that read back equal",
       [](CertCompany& c) {
         TBytes image(2500);
         // The pattern makes pieces distinguishable: byte 0 is 3, byte 1000 is 7003 mod 256 = 91
         // and byte 2000 is 14003 mod 256 = 179. Pieces joined in the wrong order would not read
         // back equal. It is also no PFX image, so the import evidently stores bytes without
         // opening them as a certificate.
         for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
         TCertUtilities utilities(&c.alfa.database);
         ASSERT_TRUE(utilities.ImportPFXCerificateFromString(image, u"STOR", true, kPassword));
         const std::vector<Row> rows = Rows(c.alfa.database);
         ASSERT_EQ(rows.size(), 3u);
         for (int i = 0; i < 3; ++i) {
           EXPECT_EQ(rows[i].keyId, u"STOR");
           EXPECT_EQ(rows[i].seq, i + 1);
           // The pieces of one certificate are tied together by the record id of the first piece,
           // which the first row carries in its own UniqueID too.
           EXPECT_EQ(rows[i].uniqueId, rows[0].recordId);
           // The sizes add up to 5000 for 2500 image bytes, two stored for each one. A full row
           // thus covers 1000 image bytes, and the last covers the remaining 500.
           EXPECT_EQ(rows[i].blobSize, i < 2 ? 2000 : 1000);
         }
         // The password goes in as a variable and is compared after the call, because reading must
         // leave the caller's value as it was.
         String psw = kPassword;
         TBytes read;
         utilities.GetCerificateAsString(u"STOR", psw, read, true);
         EXPECT_EQ(read, image);
         EXPECT_EQ(psw, kPassword);
       }},
      {"an id that exists is refused and nothing is written",
       [](CertCompany& c) {
         c.Store(u"TVI", Spec(1, 2030, 1, 1));
         const size_t before = Rows(c.alfa.database).size();
         TCertUtilities utilities(&c.alfa.database);
         // The third argument chooses how a refusal is reported: false gives a false return, and
         // true raises the message checked below. The 3000 bytes would fill several rows, so even
         // a partial write would change the count.
         EXPECT_FALSE(utilities.ImportPFXCerificateFromString(TBytes(3000, 1), u"TVI", false,
                                                              kPassword));
         EXPECT_EQ(Rows(c.alfa.database).size(), before);
         EXPECT_EQ(MessageOf([&] {
                     utilities.ImportPFXCerificateFromString(TBytes(3000, 1), u"TVI", true,
                                                             kPassword);
                   }),
                   u"Auðkenni TVI er þegar til.");
         EXPECT_EQ(MessageOf([&] {
                     utilities.ImportPFXCerificateFromString(TBytes(10, 1), u"", true, kPassword);
                   }),
                   u"Auðkenni má ekki vera tómt");
       }},
      {"next before first is nil, and the enumeration ends",
       [](CertCompany& c) {
         c.Store(u"A", Spec(0xA, 2030, 1, 1));
         c.Store(u"B", Spec(0xB, 2030, 1, 1));
         TCertUtilities utilities(&c.alfa.database);
         // Only psw gets a value here; id starts empty and is filled by the enumeration, which
         // uses it to hand back the id of the certificate it returns.
         String id, psw = kPassword;
         EXPECT_EQ(utilities.GetNextCerificateAsCert(id, psw, false), nullptr);
         auto first = utilities.GetFirstCerificateAsCert(id, psw, true);
         ASSERT_NE(first, nullptr);
         EXPECT_EQ(id, u"A");
         EXPECT_EQ(first->CertificateImportId, u"A");
         auto second = utilities.GetNextCerificateAsCert(id, psw, true);
         ASSERT_NE(second, nullptr);
         // Serial numbers are written in whole bytes, so 0xB reads as 0B and not as B.
         EXPECT_EQ(second->SerialNumber(), u"0B");
         // The end of the enumeration is a null result even with true as the last argument, so a
         // loop can stop on null without catching anything.
         EXPECT_EQ(utilities.GetNextCerificateAsCert(id, psw, true), nullptr);
         EXPECT_EQ(utilities.GetStoredCertificates(), (std::vector<String>{u"A", u"B"}));
       }},
      {"LoadDefaultCertificateEx by import id alone",
       [](CertCompany& c) {
         c.Store(u"EINN", Spec(0x11, 2030, 1, 1));
         c.Store(u"TVEIR", Spec(0x22, 2030, 1, 1));
         CertificateManager manager(&c.alfa.database, kPassword);
         TCertificate* none = nullptr;
         // Asking for the certificate before one has been chosen raises. After a successful lookup
         // the same call fills the pointer.
         EXPECT_EQ(MessageOf([&] { manager.DoGetCertificate(none); }), u"Ekkert skilríki er valið.");
         TCertificate* chosen = manager.LoadDefaultCertificateEx(u"", u"", u"TVEIR", u"", u"");
         ASSERT_NE(chosen, nullptr);
         EXPECT_EQ(chosen->SerialNumber(), u"22");
         // Empty arguments are ignored, but given ones must all fit the same certificate: 11 is
         // the serial number of EINN and TVEIR has 22, so the pair finds nothing.
         EXPECT_EQ(manager.LoadDefaultCertificateEx(u"", u"", u"TVEIR", u"11", u""), nullptr);
         // The failed lookup just before did not clear the earlier choice, so this still hands out
         // the certificate of TVEIR, the very same object.
         manager.DoGetCertificate(none);
         EXPECT_EQ(none, chosen);
       }},
      {"a resource expiring the same day or earlier keeps the stored one",
       [](CertCompany& c) {
         c.Store(u"VQSYSTEMCERT", Spec(0x2023, 2026, 6, 30));
         // The stored certificate expires on 30 June 2026. Day 30 is the boundary and day 29 lies
         // before it, and neither may replace it. Each round overwrites the resource file and then
         // makes a new manager.
         for (int day : {30, 29}) {
           SampleCertificate resource = Spec(0x2024, 2026, 6, day);
           WriteBytesToFile(sample::MakeSamplePfx(resource), c.resources.File(u"VQ_CERT2024"));
           CertificateManager manager(&c.alfa.database, kPassword);
           EXPECT_FALSE(manager.ReplaceVQSystemCertificateWithResource(u"VQ_CERT2024", kPassword));
         }
         String psw = kPassword;
         auto stored = TCertUtilities(&c.alfa.database).GetCerificateAsCert(u"VQSYSTEMCERT", psw, true);
         ASSERT_NE(stored, nullptr);
         EXPECT_EQ(stored->SerialNumber(), u"2023");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a company of its own. Rows left by an earlier case would upset the row counts
    // and the list of stored ids.
    CertCompany company;
    c.run(company);
  }
}

TEST(CertUtilities, RemovalTakesEveryRowOfTheIdAndNamesAnUnknownOne) {
  CertCompany c;
  c.Store(u"A", Spec(0xA, 2030, 1, 1));
  TCertUtilities utilities(&c.alfa.database);
  // At 1000 image bytes a row, 4100 bytes take five rows, so a removal that stopped after the
  // first one would leave rows of B for the loop below to find.
  ASSERT_TRUE(utilities.ImportPFXCerificateFromString(TBytes(4100, 9), u"B", true, kPassword));
  EXPECT_TRUE(utilities.RemovePXFCerificate(u"B", String(), true));
  const std::vector<Row> rows = Rows(c.alfa.database);
  // Without this the loop would pass on an empty table, which is what a removal that also took the
  // rows of A would leave.
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) EXPECT_EQ(row.keyId, u"A");
  EXPECT_FALSE(utilities.RemovePXFCerificate(u"B", String(), false));
  EXPECT_EQ(MessageOf([&] { utilities.RemovePXFCerificate(u"B", String(), true); }),
            u"Auðkenni B finnst ekki.");
  // The range is gone: the whole table is seen again.
  EXPECT_TRUE(utilities.CertificateIdExists(u"A"));
}

TEST(CertUtilities, ExportWritesTheStoredCertificateAndTheManagerSkipsUnreadableOnes) {
  CertCompany c;
  c.Store(u"A", Spec(0xA, 2030, 1, 1));
  TCertUtilities utilities(&c.alfa.database);
  ASSERT_TRUE(utilities.ImportPFXCerificateFromString(TBytes(100, 9), u"0BAD", true, kPassword));
  const String file = c.resources.File(u"a.pfx");
  EXPECT_TRUE(utilities.ExportPFXCerificateToFile(file, u"A", true, kPassword));
  // An unknown id gives false here, with no exception, although the third argument is true. The
  // file named is the one already written, and the load that follows shows that it still holds A.
  EXPECT_FALSE(utilities.ExportPFXCerificateToFile(file, u"ENGINN", true, kPassword));
  const std::unique_ptr<TCertificate> exported = Load(LoadFileBytes(file));
  ASSERT_NE(exported, nullptr);
  EXPECT_EQ(exported->SerialNumber(), u"0A");

  // "0BAD" comes first and cannot be read; "A" is still listed.
  CertificateManager manager(&c.alfa.database, kPassword);
  ASSERT_EQ(manager.Certificates().size(), 1u);
  EXPECT_EQ(manager.Certificates()[0]->CertificateImportId, u"A");
}

TEST(CertUtilities, TheCertificateToUseIsTheOneTheUsersCompanySettingNames) {
  CertCompany c;
  c.Store(u"A", Spec(0xA, 2030, 1, 1));
  c.Store(u"B", Spec(0xB, 2030, 1, 1));
  TvqDefaultDatabase& database = c.alfa.database;
  TCertUtilities utilities(&database);
  String psw = kPassword;
  EXPECT_EQ(utilities.GetCerificateTouseAsCert(psw, true), nullptr);
  // The setting is kept per user and company; one for the whole installation is not it.
  database.SetSystemCtrlString(24680, u"A");
  // Both restrictions are on for this one write, so A and B are stored under the same number at
  // two levels: A without restriction, B for the user and company.
  database.UseUserIDRestriction = true;
  database.UseCompanyRestriction = true;
  database.SetSystemCtrlString(24680, u"B");
  // The flags are off again before the lookup, so the lookup has to switch them on itself to find
  // B. The last two checks show that it puts them back afterwards.
  database.UseUserIDRestriction = false;
  database.UseCompanyRestriction = false;
  const std::unique_ptr<TCertificate> chosen = utilities.GetCerificateTouseAsCert(psw, true);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->CertificateImportId, u"B");
  EXPECT_FALSE(database.UseUserIDRestriction);
  EXPECT_FALSE(database.UseCompanyRestriction);
}

TEST(CertificateManager, FriendlyNamesPickAuthenticationCertificatesAndDefaults) {
  CertCompany c;
  SampleCertificate authentication = Spec(0x31, 2030, 1, 1);
  // The leading blanks and the small first letter are deliberate: neither may keep the name from
  // being recognised.
  authentication.friendlyName = u"  auðkenningarskilríki Jóns";
  authentication.issuedTo = u"Jón";
  authentication.issuedBy = u"Traust";
  c.Store(u"AUTH", authentication);
  SampleCertificate late = Spec(0x32, 2030, 1, 1);
  // The prefix takes ten characters, so the word itself runs from character 11 to 30 and does not
  // fit in the part that is looked at.
  late.friendlyName = u"Skilríki: Auðkenningarskilríki";
  late.issuedTo = u"Jón";
  late.issuedBy = u"Traust";
  c.Store(u"SEINT", late);
  CertificateManager manager(&c.alfa.database, kPassword);
  ASSERT_EQ(manager.Certificates().size(), 2u);
  EXPECT_TRUE(CertificateManager::IsAuthenticateCertificate(*manager.Certificates()[0]));
  // Past the first 20 characters.
  EXPECT_FALSE(CertificateManager::IsAuthenticateCertificate(*manager.Certificates()[1]));

  const String date = DateToStr(manager.Certificates()[0]->ValidTo());
  // Both certificates share owner, issuer and date, so the serial number is what tells which one
  // was picked. The blanks around the name and before the date must not matter.
  TCertificate* found = manager.LoadDefaultCertificate(u" Jón ", u"Traust", u" " + date);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->SerialNumber(), u"31");
  // From here the friendly name takes part in the lookup, and it has to agree with the serial
  // number 32 given in the next call.
  manager.UseFriendlyName = true;
  manager.FriendlyName = u"Skilríki: Auðkenningarskilríki";
  found = manager.LoadDefaultCertificateEsk(u"32", u"Jón", date, u"Traust");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->CertificateImportId, u"SEINT");
  EXPECT_EQ(manager.LoadDefaultCertificate(u"Jón", u"Annar", date), nullptr);
  // The lookup for an unknown issuer returned null but left the default on the certificate found
  // before it.
  EXPECT_EQ(manager.DefaultCertificate(), found);
}

}  // namespace
}  // namespace brennic::test
