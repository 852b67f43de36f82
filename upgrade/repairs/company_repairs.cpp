// The company repairs in the driver's order, the approval numbering, the menu digest check and
// the packaging codes.
#include <exception>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/file_helpers.h"
#include "menus/action_manager.h"
#include "menus/menu_creator.h"
#include "platform/console.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/table_sync.h"
#include "upgrade/template_check.h"

namespace brennic {
namespace {

constexpr int32_t kMainMenuDigest = 28945;  // system control string "VQ-MAINMNUCHECKSUM"

struct PackagingRow {
  int32_t packType;
  const char16_t* code;
  const char16_t* description;
  double taxAmount;
  const char16_t* meaCode;
  int32_t taxCode;
};

constexpr PackagingRow kPackagingRows[] = {
    {0, u"AL", u"Ál - sölu umb.", 25, u"S01", 1},
    {0, u"GL", u"Gler - sölu umb.", 25, u"S02", 2},
    {0, u"PA", u"Pappír - sölu umb.", 42, u"S03", 3},
    {0, u"PL", u"Plast - sölu umb.", 82, u"S04", 4},
    {0, u"ST", u"Stál - sölu umb.", 25, u"S05", 5},
    {0, u"VI", u"Viður - sölu umb.", 10, u"S06", 6},
    {1, u"AL", u"Ál - flutn.umb", 25, u"F01", 0},
    {1, u"GL", u"Gler - flutn.umb", 25, u"F02", 0},
    {1, u"PA", u"Pappír - flutn.umb", 42, u"F03", 0},
    {1, u"PL", u"Plast - flutn.umb", 82, u"F04", 0},
    {1, u"ST", u"Stál - flutn.umb", 25, u"F05", 0},
    {1, u"VI", u"Viður - flutn.umb", 10, u"F06", 0},
    {1, u"VB", u"Viðarbretti - flutn.umb", 10, u"F08", 0},
    {0, u"EN", u"Engar umbúðir", 0, u"", 0},
};

String ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return FromUtf8(e.what());
  } catch (...) {
    return u"unknown error";
  }
}

// The repairs run before the synchronisation, which makes a missing table from its template: a
// table a pending batch opens would fail that batch's open after an earlier batch committed, and
// so every later run, the synchronisation never being reached. So before the first batch writes,
// a table of a pending batch that the company lacks is made from its template as the
// synchronisation makes it, and one missing from the templates as well stops the company; a
// batch already done needs none. The packaging codes, whose failure never stops the company, and
// the tables of SYSTEM and COMMON are left out.
void RequirePendingRepairTables(TvqDefaultDatabase& database) {
  const std::vector<String> fileNames = PendingRepairTables(database);
  if (fileNames.empty()) return;
  const String templates = IncludeTrailingPathDelimiter(
      ResolvePath(database.EmptyDirectory() + u"Company" + PathDelim + u"Default"));
  const String company = CompanyFolderOf(database);
  CheckRepairTables(templates, company, fileNames);
  for (const String& name : fileNames) {
    if (!FileExists(ResolvePath(company + name))) PlaceTemplateCopy(templates, company, name);
  }
}

}  // namespace

std::vector<String> PendingRepairTables(TvqDefaultDatabase& database) {
  struct Batch {
    int32_t number;
    std::vector<int32_t> tables;
  };
  // Without approval levels the approval batch only stores its counter.
  std::vector<int32_t> vendors;
  if (database.GetGeCtrlNumber(kApprovedByCountId) != 0) vendors = {IDTABLEAPVENDORS};
  const Batch batches[] = {
      {kYearFixesBatch, {IDTABLEGEACCOUNTPERIODS, IDTABLEPRYEAR}},
      {kApprovalBatch, vendors},
      {kFarmLinksBatch, {IDITABLEVQFRSKLINKS, IDITABLEVQFACCOUNTLINKS}},
  };
  // Each batch leaves the counter at its number, which a later one of a lower number then sees.
  int32_t counter = database.GetGeCtrlNumber(kRepairCounterId);
  std::vector<String> fileNames;
  for (const Batch& batch : batches) {
    if (counter >= batch.number) continue;
    counter = batch.number;
    for (const int32_t table : batch.tables) {
      fileNames.push_back(IdTableConsToFileName(table, u".DAT"));
    }
  }
  return fileNames;
}

void RunCompanyRepairs(TvqDefaultDatabase& database, const TRepairSettings& settings) {
  RequirePendingRepairTables(database);
  ApplyYearFixes(database, settings.CreateAdministrator);
  FixApprovalNumbering(database);
  CopyFarmLinksToNewYear(database);
  ImportChangedMainMenu(database, settings.MenuPath);
  SeedPackagingReferences(database);
}

void FixApprovalNumbering(TvqDefaultDatabase& database) {
  if (database.GetGeCtrlNumber(kRepairCounterId) >= kApprovalBatch) return;
  const int32_t count = database.GetGeCtrlNumber(kApprovedByCountId);
  if (count == 0) {
    database.SetGeCtrlNumber(kRepairCounterId, kApprovalBatch);
    return;
  }
  RunInTransaction(database, [&] {
    const std::unique_ptr<TvqTable> vendors = database.Factory(IDTABLEAPVENDORS, u"COMPANY");
    for (vendors->First(); !vendors->Eof(); vendors->Next()) {
      TvqField* approve = vendors->vqFieldByName(u"Approve");
      const int32_t value = approve->GetAsInteger();
      if (value == 0 || value == count + 1) continue;
      vendors->Edit();
      approve->SetAsInteger(count + 1);
      vendors->Post();
    }
    database.SetGeCtrlNumber(kRepairCounterId, kApprovalBatch);
  });
}

void ImportChangedMainMenu(TvqDefaultDatabase& database, const String& menuPath) {
  const String menuFile = ResolvePath(IncludeTrailingPathDelimiter(menuPath) + u"vqMain.Mnu");
  if (!FileExists(menuFile)) return;
  const String digest = FileMD5Text(menuFile);
  if (digest == database.GetSystemCtrlString(kMainMenuDigest)) return;
  // The digest goes in with the templates, so a failed import or rebuild is tried again.
  RunInTransaction(database, [&] {
    TGeActionManager(database).ImportsAllVqMenus();
    TvqMenuCreator().CreatevqMenu(TvqMenuFileType::_vqStandardMenu,
                                  TvqMenuStorageType::_vqDatabase);
    database.SetSystemCtrlString(kMainMenuDigest, digest);
  });
}

void AddPackagingReference(TvqTable& references, int32_t packType, const String& code,
                           const String& description, double taxAmount, const String& meaCode,
                           int32_t taxCode) {
  references.SetIndexNumber(1);
  if (references.Findkey({Variant::Integer(packType), Variant::Str(code)})) return;
  references.Insert();
  references.vqFieldByName(u"PackType")->SetAsInteger(packType);
  references.vqFieldByName(u"Code")->SetAsString(code);
  references.vqFieldByName(u"Description")->SetAsString(description);
  references.vqFieldByName(u"TaxAmount")->SetAsFloat(taxAmount);
  references.vqFieldByName(u"MEACode")->SetAsString(meaCode);
  references.vqFieldByName(u"TaxCode")->SetAsString(IntToStr(taxCode));
  references.Post();
}

void SeedPackagingReferences(TvqDefaultDatabase& database) {
  // Passed over only when this is the outermost transaction, whose rollback discards the rows.
  const bool outermost = RollbackWouldDiscard(database);
  try {
    RunInTransaction(database, [&] {
      const std::unique_ptr<TTableCustomPackagingReference> references =
          database.Factory<TTableCustomPackagingReference>();
      for (const PackagingRow& row : kPackagingRows) {
        AddPackagingReference(*references, row.packType, row.code, row.description,
                              row.taxAmount, row.meaCode, row.taxCode);
      }
    });
  } catch (const EStepCannotRun&) {
    throw;  // what this build lacks is never swallowed
  } catch (...) {
    if (!outermost) throw;
    // The codes never fail the company; the next run tries again.
    ConsoleWriteError(u"The packaging reference codes were not added: " +
                      ErrorText(std::current_exception()));
  }
}

}  // namespace brennic
