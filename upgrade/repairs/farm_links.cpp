// The farm edition's link tables: company batch 26 (the 2023 rows copied to 2024) and the copy of
// their update templates for step 486.
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/file_helpers.h"
#include "platform/filesystem.h"
#include "tables/gl/farm_link_tables.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/sync_errors.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

constexpr char16_t kFromYear[] = u"2023";
constexpr char16_t kToYear[] = u"2024";

// The index-1 key of the source's current row with the year replaced.
std::vector<Variant> KeyInYear(TvqTable& source, const String& year) {
  TvqFieldList& fields = source.IndexFieldsList(1);
  std::vector<Variant> key{Variant::Str(year)};
  for (int i = 1; i < fields.Count(); ++i) key.push_back(fields.Fields(i)->GetAsVariant());
  return key;
}

// Copies the rows of the from-year into the to-year. A row whose key already exists in the
// to-year is left alone, so that a unique index never makes every later upgrade fail.
template <class Table>
void CopyYearRows(TvqDefaultDatabase& database) {
  const std::unique_ptr<Table> source = database.Factory<Table>();
  const std::unique_ptr<Table> target = database.Factory<Table>();
  source->SetIndexNumber(1);
  target->SetIndexNumber(1);
  TvqField* sourceYear = source->IndexFieldsList(1).Fields(0);
  source->FindNearest({Variant::Str(kFromYear)}, true);
  for (; !source->Eof() && sourceYear->GetAsString() == kFromYear; source->Next()) {
    if (target->Findkey(KeyInYear(*source, kToYear))) continue;
    target->Insert();
    target->AssignValues(*source, -1);
    target->IndexFieldsList(1).Fields(0)->SetAsString(kToYear);
    target->Post();
  }
}

}  // namespace

void CopyFarmLinksToNewYear(TvqDefaultDatabase& database) {
  if (database.GetGeCtrlNumber(kRepairCounterId) >= kFarmLinksBatch) return;
  RunInTransaction(database, [&] {
    CopyYearRows<TTablevqFennorIDRLinks>(database);
    CopyYearRows<TTablevqFennorIDALinks>(database);
    database.SetGeCtrlNumber(kRepairCounterId, kFarmLinksBatch);
  });
}

void CopyUpdateReportFiles(TvqDefaultDatabase& database) {
  const String from = IncludeTrailingPathDelimiter(database.EmptyDirectory()) + u"Company" +
                      PathDelim + u"IS" + PathDelim + u"Update" + PathDelim;
  const String to = IncludeTrailingPathDelimiter(database.Directory()) + u"Company" + PathDelim +
                    database.Company() + PathDelim;
  // The engine lets go of the company's files before any of them is replaced.
  database.CloseDataSets(true);
  for (const int32_t tableId : {IDITABLEVQFRSKLINKS, IDITABLEVQFACCOUNTLINKS}) {
    const String name = IdTableConsToFileName(tableId, u".DAT");
    const String target = ResolvePath(to + name);
    const String staged = target + u".$$$";
    CopyFileReplacing(ResolvePath(from + name), staged);
    // A file nothing has open is replaced at once; only one in use waits.
    WaitForFileReleaseOrRaise(target, name);
    RenameFileChecked(staged, target);
  }
}

}  // namespace brennic
