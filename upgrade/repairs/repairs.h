// The repairs that the upgrade driver runs before the versioned steps, on every run: the
// installation's batches and the company's batches, each run once. A batch counter holds the
// highest batch done; a batch runs while the counter is below its number. A batch that writes
// rows runs in one transaction of the database it writes to: an error rolls it back, leaves its
// counter as it was and is raised, so the next run tries it again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;

// Persistent: both counters are keyed "DATACHECKER" (id 25982), the installation's as a system
// control value, the company's as a control number.
constexpr int32_t kRepairCounterId = 25982;
// Persistent: the control number "AP-APPROVEDBYCOUNT", the company's number of approval levels.
constexpr int32_t kApprovedByCountId = 74;
// The company batches, run in this order: the year fixes, the approval numbering, the farm links.
constexpr int32_t kYearFixesBatch = 25, kApprovalBatch = 21, kFarmLinksBatch = 26;

struct TRepairSettings {
  bool CreateAdministrator = false;  // -CU_ADMIN
  // The web hosts of the course links (rows 0 to 4 use the first, 5 and 6 the second).
  String CourseHosts[2];
  String MenuPath;  // the menu folder, closing delimiter
};

// The course hosts from the ini file's "[COURSEHOSTS]" ("Host1", "Host2"; empty when the ini file
// has none), and the menu folder of the paths manager.
TRepairSettings ReadRepairSettings(const String& iniFileName, const String& menuPath);

// Installation batches 2 (password hashing and the users-file rebuild), 4 (course links; without
// both course hosts a run notice, and the counter stays for a later run) and 6 (the standard
// menu stored as the "vqMain" template, with the counter in one transaction), on the calling
// thread's company database.
void RunSystemUpgrades(const TRepairSettings& settings);
// Inserts or updates the course link of order among the installation's rows of "IS".
void AddCourseLinkRow(TvqTable& websites, int32_t order, const String& caption, const String& url);

// The company repairs, in this order. First the company tables of every batch that will run:
// one missing from the company and from its templates raises before any batch writes, and one
// the company alone lacks is made from its template.
void RunCompanyRepairs(TvqDefaultDatabase& database, const TRepairSettings& settings);
// The company table files the batches that will run open, by the company's batch counter.
std::vector<String> PendingRepairTables(TvqDefaultDatabase& database);
// Batch 25: the 2025 accounting period, payroll year and withholding-tax basis; then the
// administrator of -CU_ADMIN when the users table is empty.
void ApplyYearFixes(TvqDefaultDatabase& database, bool createAdministrator);
// Batch 21: vendors' approval counts. Called after batch 25, so as called it never changes data.
void FixApprovalNumbering(TvqDefaultDatabase& database);
// Batch 26: the farm links of 2023 copied to 2024, a row whose 2024 key exists left alone.
void CopyFarmLinksToNewYear(TvqDefaultDatabase& database);
// The standard menu file's digest against the one last imported: when it differs, every menu of
// the menus table is imported, "vqMain" is rebuilt from the built-in menu, and then the digest
// is stored, all in one transaction. Nothing without the file.
void ImportChangedMainMenu(TvqDefaultDatabase& database, const String& menuPath);
// The fourteen packaging codes, each inserted when missing. Never raises: a failure is rolled
// back and written to stderr.
void SeedPackagingReferences(TvqDefaultDatabase& database);
void AddPackagingReference(TvqTable& references, int32_t packType, const String& code,
                           const String& description, double taxAmount, const String& meaCode,
                           int32_t taxCode);

// For step 486: the farm link files of the update templates copied over the company's own.
void CopyUpdateReportFiles(TvqDefaultDatabase& database);

}  // namespace brennic
