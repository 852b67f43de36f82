// What the settings, user, payroll, member and shared-table steps, the repairs and the
// installation batches make of the sample's rows (tools/sample/step_rows_settings.cpp). The
// sample's ALFA (sub-version 495) is upgraded before FORN (246): the installation batches and
// steps 496 to 505 run for ALFA first, and the release stamp is 505 when FORN's steps run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "support/sample/table_file_reader.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/users_control_values_table.h"
#include "tables/or/fund_code_tables.h"
#include "tables/or/grant_table.h"
#include "tables/or/tax_card_tables.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/step_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

Fields Key(const char16_t* key) { return {{u"Key", key}}; }
Fields Number(const char16_t* key, const char16_t* number) {
  return {{u"Key", key}, {u"Number", number}};
}
Fields Text(const char16_t* key, const String& text) { return {{u"Key", key}, {u"Text", text}}; }

// The hosts are the sample's settings (tools/sample/sample_ini.cpp); the paths are fixed.
constexpr char16_t kBanks[] = u"https://banks.sample.invalid";

// The cipher texts: AES-256-CBC with PKCS #7 padding under the sample's key
// "sample-cipher-key-0123456789abcd" and vector "sample-vector-01", in Base64, worked out apart
// from the program (openssl enc -aes-256-cbc -K <key bytes> -iv <vector bytes> | base64).
constexpr char16_t kAnnaSmtpCipher[] = u"D2skcMxl8o/4LxYjBp3NsQ==";    // "anna-smtp-pw"
constexpr char16_t kFornMailCipher[] = u"ESmTg34vod10cNW7M2soVA==";    // "forn-mail-pw"
constexpr char16_t kFornAgencyCipher[] = u"q5ArqHIeOOKldGgLCs45Kw==";  // "forn-agency-pw"

const bool kControlValues = RegisterExpectedChanges({
    {.table = u"GECTRLN",
     .changed =
         {// The driver stores every version up to 505.
          {.which = Key(u"GE-DATAVERSIONCONTROL"), .after = {{u"Number", u"505"}}}},
     .added =
         {// The company batches: the year fixes (25), then the farm links (26).
          Number(u"DATACHECKER", u"26")}},
    // 496: a fishing trip switches the seamen's module off; the key is cut to the field's 40
    // characters.
    {.table = u"GECTRLN",
     .changed = {{.which = Key(u"PR-USESEAMENSMODULE"), .after = {{u"Number", u"0"}}}},
     .added = {Number(u"PR-FISHERMANPAYROLLBEHAVIOURACTIVEINCOMP", u"1")},
     .steps = {496}},
    // 438: the sales totals were marked not built, the rebuild marks them; the four switches
    // were 0 (no rows).
    {.table = u"GECTRLN",
     .changed = {{.which = Key(u"SO-NEWINVOICELOOK"), .after = {{u"Number", u"1"}}}},
     .added = {Number(u"IN-USENEWITEMVIEW", u"1"), Number(u"PJ-USEJOBJOURNALVERSION2", u"1"),
               Number(u"PJ-PRINTTIMEJOURNALVERSION2", u"1"),
               Number(u"PJ-PRINTCOSTJOURNALVERSION2", u"1")},
     .steps = {438}},
    // 286 and 342.
    {.table = u"GECTRLN",
     .added = {Number(u"EM-USEBOOKINGINDEX", u"1"), Number(u"EM-USENEWHOTELWIZARD", u"1")},
     .steps = {286, 342}},
    {.table = u"GECTRLN", .added = {Number(u"GL-TPNEWWS", u"1")}, .steps = {311}},
    // 409: PJ-TEXTFROMPHASEDESC is 1.
    {.table = u"GECTRLN",
     .added = {Number(u"PJ-JOURNALLINEDESCRIPTIONBEHAVIOR", u"1")},
     .steps = {409}},
    // 501: FORN has grants.
    {.table = u"GECTRLN", .added = {Number(u"OR-USEJOURNALSINMEMBERSYSTEM", u"1")}, .steps = {501}},
    // 361: the second retired host, compared lower-cased, becomes the second new host.
    {.table = u"GECTRLS",
     .changed =
         {{.which = Key(u"PRRSKWSURL"),
           .after =
               {{u"Text",
                 u"https://new2.tax.sample.invalid/ws/Stadgreidsla/StadgreidslaService.svc"}}}},
     .steps = {361}},
    // 481: the first retired host becomes the first new one.
    {.table = u"GECTRLS",
     .changed =
         {{.which = Key(u"PR-RSK201WebServiceURL"),
           .after = {{u"Text",
                      u"https://new1.tax.sample.invalid/ws/Gagnaskil/GagnaskilService.svc"}}}},
     .steps = {481}},
    // 468: a plain company mail password becomes cipher text.
    {.table = u"GECTRLS",
     .changed = {{.which = Key(u"EMAIL-PASSWORD"), .after = {{u"Text", kFornMailCipher}}}},
     .steps = {468}},
    // 270, and 337 again.
    {.table = u"GECTRLS",
     .changed =
         {{.which = Key(u"WSKbIOBSPAYMENTSYSTEMURL"),
           .after = {{u"Text",
                      String(kBanks) +
                          u"/Payments/20051201/IcelandicOnlineBankingPaymentsService.asmx"}}}},
     .added = {Text(u"WSKbIOBSSTATEMENTSYSTEMURL",
                    String(kBanks) +
                        u"/Statements/20051201/IcelandicOnlineBankingStatementsService.asmx"),
               Text(u"WSKbIOBSCOLLECTSYSTEMURL",
                    String(kBanks) + u"/Claims/20051201/IcelandicOnlineBankingClaimsService.asmx"),
               Text(u"WSKBPUBLISHINGSYSTEMURL",
                    String(kBanks) + u"/Documents/Birtingur/Birtingur.asmx")},
     .steps = {270, 337}},
    {.table = u"GECTRLS",
     .added = {Text(u"PR-LIPUBLISHINGSYSTEMPAYSLIPTYPE", u"BIRTINGARKERFI_VIGOR")},
     .steps = {265}},
    {.table = u"GECTRLS",
     .added = {Text(u"GL-TPVATREPORTWSURL-NEW",
                    u"https://vat.sample.invalid/virdisaukaskattur/skil/VSKService")},
     .steps = {311}},
    {.table = u"GECTRLS",
     .added = {Text(u"CR-JSONURL",
                    u"https://www.tax.sample.invalid/media/tollamal/"
                    u"vidmidunartafla_umbuda_01012025.json")},
     .steps = {499, 504}},
    {.table = u"GECTRLS",
     .added = {Text(u"PR-COLLECTIONENITYPASSWORDSENCYPTED", u"true")},
     .steps = {502}},
    // The installation batches 2, 4 and 6, the digest of the imported standard menu file
    // (sample_menu_rows_test.cpp), the markers of the password conversions and the release
    // stamp 505 of this program (5.0.5).
    {.table = u"CTRLVALU",
     .added = {{{u"Key", u"DATACHECKER"}, {u"IntValue", u"6"}},
               {{u"Key", u"VQ-MAINMNUCHECKSUM"}},
               {{u"Key", u"VQ-VERSION"}, {u"IntValue", u"505"}},
               {{u"Key", u"VQ-CRYPTO"}, {u"IntValue", u"1"}},
               {{u"Key", u"VQ-CRYPTO2"}, {u"IntValue", u"1"}}}},
});

Fields UserSetting(const char16_t* key, const char16_t* user) {
  return {{u"Key", key}, {u"UserId", user}};
}
Fields UserColour(const char16_t* key, const char16_t* user, const char16_t* colour) {
  return {{u"Key", key}, {u"UserId", user}, {u"IntegerValue", colour}};
}

// 461. The colours in decimal: F8F8F8 16316664, BE6E10 12480016, F0F0F0 15790320, 9C6D4E
// 10251598, 5C5E60 6053472, D47800 13924352. BJORN's ribbon switch (0), DIDDA's colour (an
// unknown skin) and EINAR's colour (no skin) stay.
const bool kUserSettings = RegisterExpectedChanges({
    {.table = u"GECTRLU",
     .changed = {{.which = UserSetting(u"GE-USERIBBONONMDICHILDWINDOWS", u"ANNA"),
                  .after = {{u"IntegerValue", u"0"}}},
                 {.which = UserSetting(u"GE-BACKGROUNDCOLOR", u"BJORN"),
                  .after = {{u"IntegerValue", u"15790320"}}}},
     .added = {UserColour(u"GE-BACKGROUNDCOLOR", u"ANNA", u"16316664"),
               UserColour(u"GE-OLDMENUBACKGROUNDCOLOR", u"ANNA", u"12480016"),
               UserColour(u"GE-OLDMENUBACKGROUNDCOLOR", u"BJORN", u"10251598"),
               UserColour(u"GE-BACKGROUNDCOLOR", u"CARL", u"6053472"),
               UserColour(u"GE-OLDMENUBACKGROUNDCOLOR", u"CARL", u"13924352")},
     .steps = {461}},
});

// 395 posts the stamps shorter than a day again (E1 to E4). Their bytes do not change, and the
// table layer writes no unchanged edit; the post leaves their memos as they were, so GEMEMO gains
// no page for their Text.

ChangedRow TaxBases(const char16_t* sequence, const char16_t* step1, const char16_t* step2,
                    const char16_t* step3) {
  return {.which = {{u"SequenceNumber", sequence}},
          .after = {{u"TaxBaseAmountStep1", step1},
                    {u"TaxBaseAmountStep2", step2},
                    {u"TaxBaseAmountStep3", step3}}};
}

// 362 with the limits of 2016: 0, 500000 and 900000, the grants' default step 0. The amounts
// as FieldText writes them, in their shortest form (5e+05 is 500000).
//   default step, 1200000: above the third limit 300000, above the second 400000, the rest
//     500000; -1000000: the limits negated, -100000, -400000, -500000; 300000: all of it
//     above the first limit (0).
//   step 1, 1000000: 100000 above the third limit, the rest 900000 in the second step.
//   step 2, 300000: all of it in the third step.
//   posted, default step, 2000000: 1100000, 400000, 500000.
// Lines 6 to 10 (untaxed grant, unknown grant, another type of payment, 2015, 2017) and the
// posted line of another type keep their first step of 7.
const bool kGrantPayments = RegisterExpectedChanges({
    {.table = u"ORGRPALI",
     .changed = {TaxBases(u"1", u"5e+05", u"4e+05", u"3e+05"),
                 TaxBases(u"2", u"-5e+05", u"-4e+05", u"-1e+05"),
                 TaxBases(u"3", u"3e+05", u"0", u"0"), TaxBases(u"4", u"0", u"9e+05", u"1e+05"),
                 TaxBases(u"5", u"0", u"0", u"3e+05")},
     .steps = {362}},
    {.table = u"ORGRPPAL",
     .changed = {TaxBases(u"1", u"5e+05", u"4e+05", u"1100000")},
     .steps = {362}},
});

// 477: S1 is found by its code and gets every copied field (not Comment and Owner); S2 is
// appended, with its code (the step keeps the code so that the next company finds it), and so is
// 1010, the ship of the fishing trips; S3 stays.
const bool kShips = RegisterExpectedChanges({
    {.table = u"SHIPS",
     .changed = {{.which = {{u"Code", u"S1"}},
                  .after = {{u"ShipNumber", u"1010"},
                            {u"Name", u"Forn Nyr"},
                            {u"RegistrationNumber", u"RE-101"},
                            {u"CrewCount", u"14"},
                            {u"BruttoRegisterTon", u"480.5"},
                            {u"OilType", u"2"},
                            {u"SailorPartExtraFactor", u"1.25"},
                            {u"RefundFoodType", u"1"},
                            {u"Dim1", u"D10"},
                            {u"ShipFishingType", u"3"},
                            {u"EveryFishingTripAsPeriod", u"true"},
                            {u"EngineSize", u"1800"}}}},
     .added = {{{u"Code", u"S2"},
                {u"ShipNumber", u"2020"},
                {u"Name", u"Forn Annar"},
                {u"RegistrationNumber", u""},
                {u"CrewCount", u"6"},
                {u"EveryFishingTripAsPeriod", u"false"},
                {u"EngineSize", u"640"},
                {u"Comment", u""}},
               {{u"Code", u"1010"}, {u"Name", u"Forn Veidi"}}},
     .steps = {477}},
});

Fields StatusGroup(const char16_t* status, const char16_t* description, const char16_t* colour,
                   const char16_t* size) {
  return {{u"GroupType", u"68"}, {u"OwnerRecordId", status},
          {u"Group", status},    {u"Description", description},
          {u"NOTUSED", u""},     {u"Color", colour},
          {u"SO_Size", size}};
}

// 476: FORN has status 2 under a description of its own, which stays; the other five are
// inserted with the long texts of value list 177 (the list has no short texts) and the table's
// colours (0x008080 32896, 0x008000 32768, 0x808080 8421504, 0x0000FF 255; none for status 0,
// which keeps the colour value default 0x20000000 that every row inserted through the groups
// class starts with). The group of type 28 with the code "0" is no status group.
const bool kGroups = RegisterExpectedChanges({
    {.table = u"GEGROUPS",
     .added = {StatusGroup(u"0", u"Í vinnslu", u"536870912", u"60"),
               StatusGroup(u"1", u"Sent", u"32896", u"219"),
               StatusGroup(u"3", u"Afgreitt", u"32768", u"189"),
               StatusGroup(u"4", u"Í bið", u"8421504", u"220"),
               StatusGroup(u"5", u"Hætt við", u"255", u"61")},
     .steps = {476}},
});

// FORN's typed groups after the run, read through their class on a copy of the upgraded files:
// the kept status group answers by its own description and the reason code keeps its memo.
TEST(SampleSettingsRows, TheKeptGroupsAnswerThroughTheirClass) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    EXPECT_EQ(forn.GeGroupsName(68, u"2"), u"Halft sjalf");
    EXPECT_EQ(forn.GeGroupsName(68, u"1"), u"Sent");
    EXPECT_EQ(forn.GeGroupsName(68, u"6"), u"");
    const auto reasons = forn.Factory<TTableGeGroups>();
    reasons->SetGroupType(28);
    reasons->SetIndexNumber(1);
    ASSERT_TRUE(reasons->Findkey({Variant::Integer(28), Variant::Str(u"0")}));
    EXPECT_EQ(Trim(reasons->MemoText()->GetAsString()), u"Skyring astaedu");
  }
  ShutdownDatabaseRegistry();
}

// FORN's fund rows after the run, read through their classes on a copy of the upgraded files:
// the grants and fund transactions show their fund's and grant's names, and the member's own
// and spouse's cards, alike in dates, each pass against their own file.
TEST(SampleSettingsRows, TheMemberFundRowsAnswerThroughTheirClasses) {
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  {
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    const auto grants = forn.Factory<TTableORGrant>();
    grants->FundName()->SetActive(true);
    grants->SetIndexNumber(1);
    ASSERT_TRUE(grants->Findkey({Variant::Str(u"F6"), Variant::Str(u"G1")}));
    EXPECT_EQ(grants->FundName()->GetAsString(), u"Sjukrasjodur");
    const auto transactions = forn.Factory<TTableOrFundTrans>();
    transactions->FundName()->SetActive(true);
    transactions->GrantName()->SetActive(true);
    transactions->Refresh();
    transactions->First();
    ASSERT_FALSE(transactions->Eof());
    EXPECT_EQ(transactions->FundName()->GetAsString(), u"Sjukrasjodur");
    EXPECT_EQ(transactions->GrantName()->GetAsString(), u"Styrkur 2016");
    const auto cardsPass = [&](TTableOrTaxCard& cards) {
      int passed = 0;
      for (cards.First(); !cards.Eof(); cards.Next()) {
        cards.Edit();
        cards.Validate(nullptr);  // raises on a refusal
        cards.Cancel();
        ++passed;
      }
      return passed;
    };
    EXPECT_EQ(cardsPass(*forn.Factory<TTableOrTaxCard>()), 2);
    EXPECT_EQ(cardsPass(*forn.Factory<TTableOrTaxCardSpouse>()), 2);
  }
  ShutdownDatabaseRegistry();
}

// The users' passwords are hashed by the first installation batch (ALFA's upgrade, before any
// step): Password becomes a random filler, with a new digest and salt. 468 (FORN) moves the
// outgoing-mail password into cipher text and posts every user through the users table, whose
// posting rule sets SMTPSSLVersion from SMTPSecureType (0: -1, 1: 1, 2: 5). 416 and 470 find
// the release stamp 505 that ALFA's steps stored: the mail settings (POPHost, EmailUserName,
// EmailPassword) and the remote-desktop switch stay.
const std::vector<String> kHashed = {u"Password", u"HashedPassword", u"HashedPasswordSalt"};

const bool kUsers = RegisterExpectedChanges({
    {.table = u"USERS",
     .changed = {{.which = {{u"UserId", u"Admin"}},
                  .after = {{u"SMTPSSLVersion", u"-1"}},
                  .renewed = kHashed},
                 {.which = {{u"UserId", u"ANNA"}},
                  .after = {{u"SMTPPassword", u""},
                            {u"EncryptedSMTPPassword", kAnnaSmtpCipher},
                            {u"SMTPSSLVersion", u"5"}},
                  .renewed = kHashed},
                 {.which = {{u"UserId", u"BJORN"}},
                  .after = {{u"SMTPSSLVersion", u"1"}},
                  .renewed = kHashed}},
     .steps = {468}},
    // 502: L2 has no password.
    {.table = u"PRCOLENT",
     .changed = {{.which = {{u"Code", u"L1"}},
                  .after = {{u"WebServicePassword", u""},
                            {u"EncryptedPassword", kFornAgencyCipher}}}},
     .steps = {502}},
});

// 503 (ALFA) adds Kosovo; FORN's 503 finds it and writes the same values. 437 (FORN) stamps the
// countries without a stamp, in their order: 26.11.1998 (day 729719) plus 1, 2, 3 seconds, by
// "Admin"; it stops at the first stamped row, so FO keeps its own.
ChangedRow StampedCountry(const char16_t* iso2, const char16_t* milliseconds) {
  return {.which = {{u"ISO2", iso2}},
          .after = {{u"RecordModified", String(u"729719/") + milliseconds},
                    {u"RecordModifier", u"Admin"}}};
}

const bool kCountries = RegisterExpectedChanges({
    {.table = u"COUNTRY",
     .changed = {StampedCountry(u"IS", u"1000"), StampedCountry(u"DK", u"2000"),
                 StampedCountry(u"NO", u"3000")},
     .steps = {437}},
    {.table = u"COUNTRY",
     .added = {{{u"LocalName", u"Kósóvo"},
                {u"EnglishName", u"Kosovo"},
                {u"ISO2", u"XK"},
                {u"ESBCode", u"99"},
                {u"CurrencyCode", u"EUR"},
                {u"IceStatAccomodationGrouping", u"Önnur Evrópulönd"},
                {u"CCode2", u"A"}}},
     .steps = {503}},
});

std::vector<Record> UpgradedRows(const sample::SampleTableDef& table) {
  const TestInstallation& after = SharedUpgradedSample().after;
  const String path = table.area == sample::TableArea::kCompany
                          ? after.CompanyTableFile(u"FORN", table.tableName)
                          : sample::TableFile(after.SystemFolder(), table);
  TableFileReader file(path);
  EXPECT_EQ(file.OpenStatus(), 0) << ToUtf8(path);
  return file.Records(0);
}

bool Contains(const Record& row, const std::string& text) {
  return std::search(row.begin(), row.end(), text.begin(), text.end()) != row.end();
}

// Not only the fields the conversions empty: no upgraded row keeps a plain password anywhere.
TEST(SampleSettingsRows, NoUpgradedRowHoldsAPlainPassword) {
  const struct {
    const char16_t* table;
    const char* plain;
  } kCases[] = {
      {u"USERS", "sample-admin"},      {u"USERS", "anna-plain-1"}, {u"USERS", "Anna-Plain-1"},
      {u"USERS", "bjorn-plain"},       {u"USERS", "anna-smtp-pw"}, {u"GECTRLS", "forn-mail-pw"},
      {u"PRCOLENT", "forn-agency-pw"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.plain);
    const std::vector<Record> rows = UpgradedRows(sample::SampleTable(c.table));
    EXPECT_FALSE(rows.empty());
    for (const Record& row : rows) EXPECT_FALSE(Contains(row, c.plain));
  }
}

bool LowerHex(const String& text, size_t length) {
  if (text.size() != length) return false;
  for (char16_t c : text) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  }
  return true;
}

// A SHA-256 digest and a salt in their stored forms, different for every user.
TEST(SampleSettingsRows, EveryUserHasADigestAndASaltOfItsOwn) {
  const sample::SampleTableDef& users = sample::SampleTable(u"USERS");
  std::vector<String> digests, salts;
  for (const Record& row : UpgradedRows(users)) {
    const String user = FieldText(users, row, u"UserId");
    SCOPED_TRACE(ToUtf8(user));
    const String digest = FieldText(users, row, u"HashedPassword");
    const String salt = FieldText(users, row, u"HashedPasswordSalt");
    EXPECT_TRUE(LowerHex(digest, 64)) << ToUtf8(digest);
    EXPECT_TRUE(LowerHex(salt, 32)) << ToUtf8(salt);
    for (const String& other : digests) EXPECT_NE(digest, other);
    for (const String& other : salts) EXPECT_NE(salt, other);
    digests.push_back(digest);
    salts.push_back(salt);
  }
  EXPECT_EQ(digests.size(), 3u);
}

int32_t UserColourOf(TvqDefaultDatabase& database, const String& key, const String& user) {
  const auto settings = database.Factory<TTableGeUsersControlValues>();
  settings->SetIndexNumber(1);
  if (!settings->Findkey({Variant::Str(key), Variant::Str(user)})) return -1;
  return settings->vqFieldByName(u"IntegerValue")->GetAsInteger();
}

// A company whose files are named in lower case: the step reads and writes its own file and
// makes no second one.
TEST(SampleSettingsRows, AStepConvertsTheRowsOfALowerCaseCompany) {
  StepInstallation alfa(sample::LowerCaseCompanyWithStepRows(), {u"GECTRLU"});
  alfa.Run(461);
  const struct {
    const char16_t* key;
    const char16_t* user;
    int32_t colour;
  } kCases[] = {
      {u"GE-USERIBBONONMDICHILDWINDOWS", u"ANNA", 0},
      {u"GE-BACKGROUNDCOLOR", u"ANNA", 0xF8F8F8},
      {u"GE-BACKGROUNDCOLOR", u"BJORN", 0xF0F0F0},
      {u"GE-OLDMENUBACKGROUNDCOLOR", u"CARL", 0xD47800},
      {u"GE-BACKGROUNDCOLOR", u"DIDDA", 123},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ToUtf8(String(c.key) + u" " + c.user));
    EXPECT_EQ(UserColourOf(alfa.database, c.key, c.user), c.colour);
  }
  // File names compared exactly: the platform finds files whatever their letter case.
  std::vector<std::string> names;
  for (const DirEntry& file :
       ListDirectory(alfa.installation.CompanyFolder(u"ALFA"), u"*", EntryKind::Files)) {
    names.push_back(ToUtf8(file.name));
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"gecomp.dat", "gectrln.dat", "gectrls.dat", "gectrlu.dat"}));
}

}  // namespace
}  // namespace brennic::test
