// The installation's batches, counted in system control value 25982 of the calling thread's
// company database (in the console program the database of the company being upgraded).
#include <memory>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database_helper.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "menus/menu_creator.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/password_crypto.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/run_notices.h"
#include "upgrade/table_sync.h"

namespace brennic {
namespace {

// The numbers must rise in the order the batches run, since a batch is skipped once the counter
// has reached its number.
constexpr int32_t kUsersBatch = 2, kCourseLinksBatch = 4, kStandardMenuBatch = 6;

// Links in customer data point only where the installation's owner said: without both hosts
// the batch waits for a run that has them.
constexpr char16_t kNoCourseHosts[] =
    u"The course links were not written: the ini file names no course hosts ([COURSEHOSTS] "
    u"Host1 and Host2); a later run with them writes them.";

// The path starts with a slash because it is joined directly to the host name, and host is an
// index into CourseHosts, so only 0 and 1 are valid.
struct CourseLink {
  const char16_t* caption;
  int32_t messageId;
  const char16_t* path;
  int host;
};

// A row's position is also its DisplayOrder, by which AddCourseLinkRow finds the stored link.
// Moving a row or inserting one in the middle would therefore make a rerun write over a different
// link.
constexpr CourseLink kCourseLinks[] = {
    {u"Grunnnámskeið", 3052190, u"/p/grunnnamskeid", 0},
    {u"Fjárhagsbókhald", 3052191, u"/p/fjarhagsbokhald", 0},
    {u"Gjaldmiðlar", 3052192, u"/p/gjaldmidlar", 0},
    {u"Launabókhald", 3052193, u"/p/launabokhald", 0},
    {u"Verkbókhald", 3052194, u"/p/verkbokhald", 0},
    {u"Skuldunautar", 3052195, u"/p/skuldunautar", 1},
    {u"Birgðakerfi", 3052196, u"/p/birgdakerfi", 1},
};

// The installation's users file rebuilt from its template with all its records.
void RebuildUsersFile(TvqDefaultDatabase& database) {
  // The data sets are closed before the synchronisation works on the users file.
  database.CloseDataSets(false);
  const std::unique_ptr<TDatabaseHelperClass> helper = NewTvqdbDatabaseHelperClass();
  TSyncTablesParams params;
  // The parameters hold a plain pointer, so the helper must live until SyncDatabaseTables returns;
  // the local unique_ptr sees to that.
  params.HelperClass = helper.get();
  params.TemplateFolder =
      IncludeTrailingPathDelimiter(database.EmptyDirectory()) + u"System" + PathDelim;
  params.TargetFolder = IncludeTrailingPathDelimiter(database.Directory()) + u"System" + PathDelim;
  params.TableDefPath = database.TableDefPath();
  params.FileMask = u"USERS.DAT";
  params.ForceCopy = true;
  params.SkipMissing = true;
  SyncDatabaseTables(params);
}

void AddCourseLinks(TvqDefaultDatabase& database, const TRepairSettings& settings) {
  const std::unique_ptr<TTableWebsites> websites = database.Factory<TTableWebsites>();
  for (size_t i = 0; i < std::size(kCourseLinks); ++i) {
    const CourseLink& link = kCourseLinks[i];
    const String url = u"https://" + settings.CourseHosts[link.host] + link.path;
    AddCourseLinkRow(*websites, static_cast<int32_t>(i),
                     FormatCatalogMessage(link.caption, {}, link.messageId), url);
  }
}

bool SameText(TvqTable& table, const char16_t* field, const String& value) {
  return table.vqFieldByName(field)->GetAsString() == value;
}

}  // namespace

TRepairSettings ReadRepairSettings(const String& iniFileName, const String& menuPath) {
  TRepairSettings settings;
  const IniFile ini(iniFileName);
  // A missing host is read as an empty string, which RunSystemUpgrades tests for.
  // CreateAdministrator is not set here and keeps its default of false.
  settings.CourseHosts[0] = ini.ReadString(u"COURSEHOSTS", u"Host1", String());
  settings.CourseHosts[1] = ini.ReadString(u"COURSEHOSTS", u"Host2", String());
  settings.MenuPath = menuPath;
  return settings;
}

// Walks the rows of system 0 and country IS on index 1 until one has distributor 006 and the
// wanted display order. That row is edited, or a new one is inserted when none matches, so
// repeating the call with the same order updates the link instead of adding a second one.
void AddCourseLinkRow(TvqTable& websites, int32_t order, const String& caption, const String& url) {
  const String orderText = IntToStr(order);
  websites.SetIndexNumber(1);
  bool found = false;
  // The search only positions the table at the start of the range, or on a later row when the
  // range is empty. The loop therefore tests both key fields itself, and may stop at the first
  // mismatch because the index keeps the range together.
  websites.FindNearest({Variant::Integer(0), Variant::Str(u"IS")}, true);
  for (; !websites.Eof(); websites.Next()) {
    if (websites.vqFieldByName(u"SystemId")->GetAsInteger() != 0 ||
        !SameText(websites, u"CountryCode", u"IS")) {
      break;  // past the range
    }
    if (SameText(websites, u"Distributor", u"006") &&
        SameText(websites, u"DisplayOrder", orderText)) {
      found = true;
      break;
    }
  }
  if (found) {
    websites.Edit();
  } else {
    // The key and default fields are written for a new row only, so an existing row keeps its
    // AllowedUsers and HintText.
    websites.Insert();
    websites.vqFieldByName(u"SystemId")->SetAsInteger(0);
    websites.vqFieldByName(u"CountryCode")->SetAsString(u"IS");
    websites.vqFieldByName(u"Distributor")->SetAsString(u"006");
    websites.vqFieldByName(u"AllowedUsers")->SetAsString(u"0");
    websites.vqFieldByName(u"HintText")->SetAsString(String());
  }
  websites.vqFieldByName(u"DisplayOrder")->SetAsString(orderText);
  websites.vqFieldByName(u"MenuDescription")->SetAsString(caption);
  websites.vqFieldByName(u"URL")->SetAsString(url);
  websites.Post();
}

// Runs the batches above the stored counter in rising order. A counter of 0 runs all three, while
// 4 runs only the standard menu. An error leaves the function at once, so no later batch can store
// its higher number over a failed one.
void RunSystemUpgrades(const TRepairSettings& settings) {
  TvqDefaultDatabase& database = ThreadDatabase();
  int32_t counter = database.GetSystemCtrlIntNumber(kRepairCounterId);
  if (counter < kUsersBatch) {
    // No transaction of its own: the counter is stored only after both parts succeeded.
    TvqPasswordCrypto::HashUserPasswords(database);
    // If the rebuild raises, the stored counter stays below 2 and the next run begins again with
    // the hashing.
    RebuildUsersFile(database);
    counter = kUsersBatch;
    database.SetSystemCtrlIntNumber(kRepairCounterId, counter);
  }
  if (counter < kCourseLinksBatch) {
    if (settings.CourseHosts[0].empty() || settings.CourseHosts[1].empty()) {
      AddRunNotice(kNoCourseHosts);
      return;  // a later batch would raise the counter past this one
    }
    RunInTransaction(database, [&] {
      AddCourseLinks(database, settings);
      database.SetSystemCtrlIntNumber(kRepairCounterId, kCourseLinksBatch);
    });
    // The local counter follows only once the transaction has returned without an error, and the
    // test for the next batch reads it.
    counter = kCourseLinksBatch;
  }
  // As the last batch, this one leaves the local counter alone; a batch added after it would need
  // it raised here too.
  if (counter < kStandardMenuBatch) {
    RunInTransaction(database, [&] {
      TvqMenuCreator::UpdateVqMenu(false, true);
      database.SetSystemCtrlIntNumber(kRepairCounterId, kStandardMenuBatch);
    });
  }
}

}  // namespace brennic
