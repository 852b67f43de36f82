// The company repairs over ALFA of the sample installation (periods and payroll years 2023 and
// 2024, a 2024 withholding basis, one farm link of 2023 in each link table, one own packaging
// code): the rows of 2025, the administrator, the farm links, the packaging codes, the menu
// digest, a second run and a failing batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/file_helpers.h"
#include "foundation/installation_secrets.h"
#include "foundation/packed_dates.h"
#include "foundation/paths_manager.h"
#include "foundation/password_helper.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "tables/ge/account_period_table.h"
#include "tables/gl/farm_link_tables.h"
#include "tables/pr/pr_year_table.h"
#include "tables/system/action_tables.h"
#include "tables/system/record_definition_tables.h"
#include "tables/system/users_table.h"
#include "upgrade/repairs_fixture.h"
#include "support/sample/held_resource.h"

namespace brennic {
namespace {

constexpr int32_t kApprovedByCount = 74;
constexpr int32_t kMainMenuDigest = 28945;

class CompanyRepairs : public test::RepairsTest {
 protected:
  String RunCapturingStderr(bool createAdministrator = false) {
    testing::internal::CaptureStderr();
    try {
      RunCompanyRepairs(*database, Settings(createAdministrator));
    } catch (...) {
      testing::internal::GetCapturedStderr();
      throw;
    }
    return FromUtf8(testing::internal::GetCapturedStderr());
  }
  double Float(TvqTable& table, const String& key, const char16_t* field) {
    table.SetIndexNumber(1);
    EXPECT_TRUE(table.Findkey({Variant::Str(key)})) << ToUtf8(key);
    return table.vqFieldByName(field)->GetAsFloat();
  }
};

TEST_F(CompanyRepairs, ACompanyAtCounterZeroGetsTheRowsOf2025AndItsFarmLinksOnce) {
  {
    auto basis = Open<TTableStadgreidsluforsendur>();
    basis->SetIndexNumber(1);
    ASSERT_TRUE(basis->Findkey({Variant::Str(u"2024")}));
    basis->Edit();
    basis->vqFieldByName(u"SkattThrepFyrirStyrki")->SetAsInteger(3);
    basis->Post();
  }
  RunCapturingStderr();
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 26);

  auto periods = Open<TTableGeAccountPeriod>();
  periods->SetIndexNumber(1);
  ASSERT_TRUE(periods->Findkey({Variant::Str(u"2025")}));
  EXPECT_EQ(periods->vqFieldByName(u"FromDate")->GetAsDate(), PackDateRec(2025, 1, 1));
  EXPECT_EQ(periods->vqFieldByName(u"ToDate")->GetAsDate(), PackDateRec(2025, 12, 31));

  auto years = Open<TTablePrYear>();
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"Tryggingagjaldsprosenta"), 6.35);
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"TryggingagjaldsprFra1Juli2009"), 6.35);
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"FinancialSectorTaxPercentage"), 5.5);

  auto basis = Open<TTableStadgreidsluforsendur>();
  EXPECT_DOUBLE_EQ(Float(*basis, u"2025", u"SkattprosentaThrep1"), 31.49);
  EXPECT_DOUBLE_EQ(Float(*basis, u"2025", u"TekjumorkThrep3"), 1325127);
  EXPECT_DOUBLE_EQ(Float(*basis, u"2025", u"Personuafslattur0712"), 68691);
  // 2025 has a third bracket, so the grants keep the brackets of 2024.
  EXPECT_EQ(basis->vqFieldByName(u"SkattThrepFyrirStyrki")->GetAsInteger(), 3);

  auto links = Open<TTablevqFennorIDRLinks>();
  EXPECT_EQ(Values(*links, u"PeriodId"), (std::vector<String>{u"2023", u"2024"}));
  EXPECT_EQ(Values(*links, u"RSKNumber", u"PeriodId", u"2024"), std::vector<String>{u"4.01"});
  auto accounts = Open<TTablevqFennorIDALinks>();
  EXPECT_EQ(Values(*accounts, u"PeriodId"), (std::vector<String>{u"2023", u"2024"}));
}

// With the first time in payroll finished (control number 43), the period of 2025 the fixes add
// opens the payroll year 2025 at once, with no rates; the fixes then give that year its own.
TEST_F(CompanyRepairs, ThePayrollYearThePeriodOpensEndsWithTheRatesOf2025) {
  database->SetGeCtrlNumber(43, 1);
  RunCapturingStderr();
  auto years = Open<TTablePrYear>();
  EXPECT_EQ(Values(*years, u"Year"), (std::vector<String>{u"2023", u"2024", u"2025"}));
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"Tryggingagjaldsprosenta"), 6.35);
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"TryggingagjaldsprFra1Juli2009"), 6.35);
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"FinancialSectorTaxPercentage"), 5.5);
  // As the fixes leave it, the row passes the year's own rules.
  years->Edit();
  EXPECT_NO_THROW(years->Validate(nullptr));
  years->Cancel();
}

TEST_F(CompanyRepairs, WithoutAPeriod2024ThereIsNoPeriod2025ButTheOtherRowsAndTheCounter) {
  Empty(*Open<TTableGeAccountPeriod>());
  RunCapturingStderr();
  auto periods = Open<TTableGeAccountPeriod>();
  EXPECT_TRUE(Values(*periods, u"PeriodId").empty());
  auto years = Open<TTablePrYear>();
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"FinancialSectorTaxPercentage"), 5.5);
  auto basis = Open<TTableStadgreidsluforsendur>();
  EXPECT_DOUBLE_EQ(Float(*basis, u"2025", u"SkattprosentaBarna"), 6);
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 26);
}

TEST_F(CompanyRepairs, ASecondRunChangesNothing) {
  RunCapturingStderr();
  {
    auto years = Open<TTablePrYear>();
    years->SetIndexNumber(1);
    ASSERT_TRUE(years->Findkey({Variant::Str(u"2025")}));
    years->Edit();
    years->vqFieldByName(u"Tryggingagjaldsprosenta")->SetAsFloat(7);
    years->Post();
  }
  RunCapturingStderr();
  auto years = Open<TTablePrYear>();
  EXPECT_DOUBLE_EQ(Float(*years, u"2025", u"Tryggingagjaldsprosenta"), 7);
  EXPECT_EQ(Values(*Open<TTablevqFennorIDRLinks>(), u"PeriodId").size(), 2u);
  EXPECT_EQ(Values(*Open<TTableCustomPackagingReference>(), u"Code").size(), 14u);
}

TEST_F(CompanyRepairs, AFarmLinkWhoseKeyExistsIn2024IsNotCopiedAgain) {
  {
    auto links = Open<TTablevqFennorIDRLinks>();
    links->Insert();
    links->vqFieldByName(u"PeriodId")->SetAsString(u"2024");
    links->vqFieldByName(u"RSKNumber")->SetAsString(u"4.01");
    links->vqFieldByName(u"Description")->SetAsString(u"own 2024 row");
    links->Post();
  }
  RunCapturingStderr();
  auto links = Open<TTablevqFennorIDRLinks>();
  EXPECT_EQ(Values(*links, u"Description", u"PeriodId", u"2024"),
            std::vector<String>{u"own 2024 row"});
  // The other table had no 2024 row: its 2023 row is copied.
  EXPECT_EQ(Values(*Open<TTablevqFennorIDALinks>(), u"PeriodId", u"PeriodId", u"2024").size(), 1u);
}

TEST_F(CompanyRepairs, PackagingCodesAreAddedAndAnExistingOneKeepsItsValues) {
  RunCapturingStderr();
  auto references = Open<TTableCustomPackagingReference>();
  references->SetIndexNumber(1);
  references->SetIndexNumber(1);
  ASSERT_TRUE(references->Findkey({Variant::Integer(1), Variant::Str(u"AL")}));
  EXPECT_EQ(references->vqFieldByName(u"Description")->GetAsString(), u"Sample own value");
  EXPECT_EQ(references->vqFieldByName(u"TaxCode")->GetAsString(), u"S1");
  references->SetIndexNumber(1);
  ASSERT_TRUE(references->Findkey({Variant::Integer(0), Variant::Str(u"PL")}));
  EXPECT_EQ(references->vqFieldByName(u"Description")->GetAsString(), u"Plast - sölu umb.");
  EXPECT_DOUBLE_EQ(references->vqFieldByName(u"TaxAmount")->GetAsFloat(), 82);
  EXPECT_EQ(references->vqFieldByName(u"MEACode")->GetAsString(), u"S04");
  EXPECT_EQ(references->vqFieldByName(u"TaxCode")->GetAsString(), u"4");
  references->SetIndexNumber(1);
  ASSERT_TRUE(references->Findkey({Variant::Integer(0), Variant::Str(u"EN")}));
  EXPECT_EQ(references->vqFieldByName(u"MEACode")->GetAsString(), u"");
  EXPECT_EQ(Values(*references, u"Code").size(), 14u);
}

TEST_F(CompanyRepairs, AFailingPackagingSeedIsWrittenToStderrAndDoesNotFailTheCompany) {
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(DataDir() + u"COMMON/IS/CUPACREF.DAT"));
  const String stderrText = RunCapturingStderr();
  EXPECT_NE(stderrText.find(u"The packaging reference codes were not added: "), String::npos);
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 26);
}

// The record manager refuses every insert after the first: the seed fails half-way.
int gInsertsLeft = 0;
int16_t RefuseLaterInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                           uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert && gInsertsLeft-- <= 0) return engine::kStatusIoError;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// Inside a caller's transaction the seed's own rollback keeps its first codes for the caller's
// commit: the failure leaves, and the caller's rollback takes them back.
TEST_F(CompanyRepairs, APackagingSeedFailingInsideACallersTransactionLeavesItToRollBack) {
  const size_t before = Values(*Open<TTableCustomPackagingReference>(), u"Code").size();
  database->StartTransaction();
  gInsertsLeft = 1;
  SetRecordManagerEntry(&RefuseLaterInserts);
  testing::internal::CaptureStderr();
  bool raised = false;
  try {
    SeedPackagingReferences(*database);
  } catch (const Exception&) {
    raised = true;
  }
  testing::internal::GetCapturedStderr();
  SetRecordManagerEntry(nullptr);
  // The caller keeps what answered and discards what raised.
  raised ? database->Rollback() : database->Commit();
  EXPECT_TRUE(raised);
  EXPECT_FALSE(database->TransactionActive());
  EXPECT_EQ(Values(*Open<TTableCustomPackagingReference>(), u"Code").size(), before);
}

TEST_F(CompanyRepairs, AFailingYearBatchRollsBackKeepsItsCounterAndFailsTheCompany) {
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(DataDir() + u"COMMON/IS/STADGR.DAT"));
  EXPECT_ANY_THROW(RunCapturingStderr());
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 0);
  auto periods = Open<TTableGeAccountPeriod>();
  EXPECT_EQ(Values(*periods, u"PeriodId"), (std::vector<String>{u"2023", u"2024"}));
  auto years = Open<TTablePrYear>();
  EXPECT_EQ(Values(*years, u"Year"), (std::vector<String>{u"2023", u"2024"}));
}

TEST_F(CompanyRepairs, TheAdministratorIsCreatedOnlyForAnEmptyUsersTable) {
  RunCapturingStderr(true);  // the sample's users stay as they are, with no one added
  EXPECT_EQ(Values(*Open<TTableUsers>(), u"UserId"),
            (std::vector<String>{u"Admin", u"ANNA", u"BJORN"}));
  EXPECT_EQ(Values(*Open<TTableUsers>(), u"Name"),
            (std::vector<String>{u"Kerfisstjori", u"Anna", u"Bjorn"}));

  Empty(*Open<TTableUsers>());
  database->CloseDataSets(false);
  RunCapturingStderr(false);  // without the switch nobody is created
  EXPECT_TRUE(Values(*Open<TTableUsers>(), u"UserId").empty());

  RunCapturingStderr(true);
  auto users = Open<TTableUsers>();
  users->SetIndexNumber(1);
  ASSERT_TRUE(users->Findkey({Variant::Str(u"Admin")}));
  EXPECT_EQ(users->vqFieldByName(u"Name")->GetAsString(), u"Administrator");
  EXPECT_EQ(users->vqFieldByName(u"SystemMenuId")->GetAsString(), u"vqMain");
  EXPECT_TRUE(users->vqFieldByName(u"HasAdminRights")->GetAsBoolean());
  const String salt = users->vqFieldByName(u"HashedPasswordSalt")->GetAsString();
  EXPECT_EQ(users->vqFieldByName(u"HashedPassword")->GetAsString(),
            TPasswordHelper::GetHashedPasswordString(u"ab", salt, u"Admin",
                                                     database->GetVqSystemId()));
  EXPECT_NE(users->vqFieldByName(u"Password")->GetAsString(), u"ab");
  EXPECT_EQ(database->GetSystemCtrlIntNumber(28675), 2);
}

TEST_F(CompanyRepairs, WithoutTheDefaultPasswordSettingTheSwitchFailsAndCreatesNobody) {
  Empty(*Open<TTableUsers>());
  database->CloseDataSets(false);
  ClearInstallationSecrets();
  try {
    RunCapturingStderr(true);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"AdminDefaultPassword"), String::npos);
  }
  EXPECT_TRUE(Values(*Open<TTableUsers>(), u"UserId").empty());
}

// The installation's stored menus: menu id, sequence number and head record id, by sequence.
std::vector<std::tuple<String, int32_t, int32_t>> StoredMenus(TvqDefaultDatabase& database) {
  std::vector<std::tuple<String, int32_t, int32_t>> menus;
  const auto heads = database.Factory<TTableActionTemplate>();
  for (heads->First(); !heads->Eof(); heads->Next()) {
    menus.emplace_back(heads->vqFieldByName(u"MenuId")->GetAsString(),
                       heads->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                       heads->RecordId()->GetAsInteger());
  }
  std::sort(menus.begin(), menus.end(),
            [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
  return menus;
}

TEST_F(CompanyRepairs, AChangedStandardMenuIsImportedAndRebuiltBeforeItsDigestIsStored) {
  const String menu = dir.File(u"Menu/vqMain.Mnu");
  const String oldMenuPath = ThePathsManager().MenuPath;
  ThePathsManager().MenuPath = dir.File(u"Menu/");
  ASSERT_TRUE(RenameFileAt(menu, menu + u".away"));
  RunCapturingStderr();  // no file: nothing
  EXPECT_EQ(database->GetSystemCtrlString(kMainMenuDigest), u"");
  EXPECT_TRUE(StoredMenus(*database).empty());
  ASSERT_TRUE(RenameFileAt(menu + u".away", menu));

  EXPECT_EQ(RunCapturingStderr().find(u"menu"), String::npos);
  const String digest = FileMD5Text(menu);
  EXPECT_EQ(database->GetSystemCtrlString(kMainMenuDigest), digest);
  const auto stored = StoredMenus(*database);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(std::get<0>(stored[0]), u"vqMain");
  EXPECT_EQ(std::get<1>(stored[0]), 0);
  EXPECT_EQ(std::get<0>(stored[1]), u"vqPj");
  EXPECT_EQ(std::get<1>(stored[1]), 1);
  RunCapturingStderr();
  EXPECT_EQ(StoredMenus(*database), stored);

  // One node record changed: imported again, the new digest stored.
  std::string bytes;
  ASSERT_EQ(ReadFileBytes(NativePath(menu), bytes), 0);
  bytes[4 * 256 + 3] ^= 0x40;  // the first node's action id
  ASSERT_EQ(WriteFileBytes(NativePath(menu), bytes), 0);
  RunCapturingStderr();
  const String changed = FileMD5Text(menu);
  EXPECT_NE(changed, digest);
  EXPECT_EQ(database->GetSystemCtrlString(kMainMenuDigest), changed);
  const auto reimported = StoredMenus(*database);
  ASSERT_EQ(reimported.size(), 2u);
  EXPECT_NE(std::get<2>(reimported[1]), std::get<2>(stored[1]));

  // A rebuild that fails after the import leaves the digest, and the templates, as they were.
  bytes[4 * 256 + 3] ^= 0x40;  // the first node's action id
  ASSERT_EQ(WriteFileBytes(NativePath(menu), bytes), 0);
  database->CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(DataDir() + u"SYSTEM/ACTIONS.DAT"));
  EXPECT_ANY_THROW(RunCapturingStderr());
  EXPECT_EQ(database->GetSystemCtrlString(kMainMenuDigest), changed);
  EXPECT_EQ(StoredMenus(*database), reimported);
  ThePathsManager().MenuPath = oldMenuPath;
}

TEST_F(CompanyRepairs, ApprovalNumberingRunsOnlyBelowItsBatch) {
  {
    auto vendors = database->Factory(8704, u"COMPANY");
    vendors->First();
    vendors->Edit();
    vendors->vqFieldByName(u"Approve")->SetAsString(u"1");
    vendors->Post();
  }
  database->SetGeCtrlNumber(kApprovedByCount, 2);
  auto approvals = [&] { return Values(*database->Factory(8704, u"COMPANY"), u"Approve"); };
  // As the driver calls it, after the year fixes, it changes nothing.
  RunCapturingStderr();
  EXPECT_EQ(approvals(), (std::vector<String>{u"1", u"0"}));
  database->SetGeCtrlNumber(kRepairCounterId, 20);
  FixApprovalNumbering(*database);
  EXPECT_EQ(approvals(), (std::vector<String>{u"3", u"0"}));
  EXPECT_EQ(database->GetGeCtrlNumber(kRepairCounterId), 21);
}

int gReleasePauses = 0;
void CountReleasePause(int) { ++gReleasePauses; }

// Counts the pauses of the waits for a released file while it lives, instead of skipping them.
struct CountedReleasePauses {
  CountedReleasePauses() : previous(SetFileReleasePause(&CountReleasePause)) { gReleasePauses = 0; }
  ~CountedReleasePauses() { SetFileReleasePause(previous); }
  int Count() const { return gReleasePauses; }
  FileReleasePause previous;
};

// Each copied file waits for its release only while something has it open: the files of the
// company's own tables are closed first, so the copy makes no pause.
TEST_F(CompanyRepairs, TheUpdateReportFilesReplaceTheCompanysOwn) {
  auto links = Open<TTablevqFennorIDRLinks>();  // open: the copy must release it first
  EXPECT_EQ(Values(*links, u"PeriodId").size(), 1u);
  {
    const CountedReleasePauses pauses;
    CopyUpdateReportFiles(*database);
    EXPECT_EQ(pauses.Count(), 0);
  }
  EXPECT_EQ(Values(*Open<TTablevqFennorIDRLinks>(), u"PeriodId"),
            (std::vector<String>{u"2023", u"2024"}));
  EXPECT_EQ(Values(*Open<TTablevqFennorIDALinks>(), u"PeriodId"),
            (std::vector<String>{u"2023", u"2024"}));
  EXPECT_FALSE(FileExists(CompanyDir() + u"IDRLINKS.DAT.$$$"));
}

// A file another process has open is waited for and then left as it was.
TEST_F(CompanyRepairs, AnUpdateReportFileInUseElsewhereStaysTheCompanys) {
  test::HeldResource held = test::HoldOpenFile(CompanyDir() + u"IDRLINKS.DAT");
  {
    const CountedReleasePauses pauses;
    EXPECT_THROW(CopyUpdateReportFiles(*database), EvqDatabaseError);
    EXPECT_EQ(pauses.Count(), 5);
  }
  held.Release();
  EXPECT_EQ(Values(*Open<TTablevqFennorIDRLinks>(), u"PeriodId"), (std::vector<String>{u"2023"}));
}

}  // namespace
}  // namespace brennic
