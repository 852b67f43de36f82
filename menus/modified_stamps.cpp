#include "menus/modified_stamps.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_registry.h"
#include "engine/engine_codes.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

std::unique_ptr<TvqTable> OpenByFileName(TvqDefaultDatabase& database, const String& fileName) {
  const int32_t tableId = FileNameToTableId(fileName);
  if (tableId == 0) {
    throw Exception(u"FillTableModifiedStamps: no table is stored as \"" + fileName + u"\".");
  }
  constexpr const char16_t* kAreas[] = {u"COMPANY", u"SYSTEM", u"COMMON"};
  for (const char16_t* area : kAreas) {
    try {
      return database.Factory(tableId, area);
    } catch (const EvqDatabaseError& error) {
      if (error.ErrorNumber() != engine::kStatusFileNotFound || area == kAreas[2]) throw;
    }
  }
  return nullptr;  // not reached: the last area raises
}

bool NoStamp(const TvqField& stamp) { return stamp.GetAsDateTime() == 0; }

constexpr char16_t kPlaceholderModifier[] = u"Admin";

// The fill runs without a transaction: a run cut short leaves rows stamped 1..k seconds after
// first. The highest k, so that a second run numbers on from it and the rows end as one whole
// run leaves them (a first run finds 0). The walk on the stamp key reads only the placeholders'
// day, never the rows without a stamp.
int32_t PlaceholdersWritten(TvqTable& table, const TvqField& modified, const TvqField& modifier,
                            TDateTime first) {
  int32_t highest = 0;
  table.FindNearest({Variant::Date(first)}, true);
  for (; !table.Eof(); table.Next()) {
    const TDateTime at = modified.GetAsDateTime();
    if (at <= first) continue;
    if (at >= first + 1) break;
    if (modifier.GetAsString() != kPlaceholderModifier) continue;
    highest = std::max(highest, static_cast<int32_t>(std::lround((at - first) / kSecond)));
  }
  return highest;
}

// The key the walk goes by. One that leads with the stamp will do. A key of the walk itself is
// made here and dropped when the table closes, so the file keeps its template's keys; a run whose
// drop failed (the step failed with it) left that key as the file's last, the stamp alone, so
// this run drops it when done (leftover).
int32_t WalkKey(TvqTable& table, bool& leftover) {
  const int32_t found = table.IndexForFields(u"RecordModified", false);
  const int32_t last = table.IndexCount() - 1;
  leftover = found >= 0 && found == last && table.IndexFieldsList(last).Count() == 1 &&
             table.IndexIsDuplicate(last) && table.IndexIsModifiable(last);
  if (found >= 0) return found;
  return table.CreateIndex({u"RecordModified"}, true, -1, true, true, false, false);
}

// Empty stamps sort first; each row stamped moves behind them. The number of rows stamped.
int32_t StampRows(TvqTable& table) {
  TvqField& modified = *table.vqFieldByName(u"RecordModified");
  TvqField& modifier = *table.vqFieldByName(u"RecordModifier");
  const TvqField& created = *table.vqFieldByName(u"RecordCreated");
  const TvqField& creator = *table.vqFieldByName(u"RecordCreator");
  const TDateTime firstUncreated = EncodeDate(1998, 11, 26);
  int32_t stamped = 0;
  int32_t uncreated = PlaceholdersWritten(table, modified, modifier, firstUncreated);
  for (table.First(); !table.Eof() && NoStamp(modified); table.First()) {
    table.Edit();
    if (NoStamp(created)) {
      ++uncreated;
      modified.SetAsDateTime(firstUncreated + uncreated * kSecond);
      modifier.SetAsString(kPlaceholderModifier);
    } else {
      modified.SetAsDateTime(created.GetAsDateTime());
      modifier.SetAsString(creator.GetAsString());
    }
    table.Post();
    ++stamped;
  }
  return stamped;
}

}  // namespace

String DefaultModifiedStampTables() {
  return u"ARCUST,ARCONTCT,ARTRANS,ARITMRCV,APTRANS,APVEND,COUNTRY,CURHEADS,CURLINES,GEFILELI,"
         u"GLACCNTS,GLTRANS,INITEMS,INBARCOD,INITMWH,POSTCODE,PJJOB,PJJHEAD,PJPJHEAD,PJJLINE,"
         u"PJPJLINE,SOHEAD,SOPHEAD,SOLINE,SOPLINE,SOPLBQ,SORUPAY,SORUPPAY";
}

int32_t FillTableModifiedStamps(TvqDefaultDatabase& database, const String& tableFileName) {
  const std::unique_ptr<TvqTable> table = OpenByFileName(database, tableFileName);
  bool leftover = false;
  const int32_t byModified = WalkKey(*table, leftover);
  table->SetIndexNumber(byModified);
  table->TakeStampRecordsOff();
  const int32_t stamped = StampRows(*table);
  if (leftover) table->DropIndex(byModified);
  // Closed here, not by the destructor: a drop of the walk's key that fails must fail the step,
  // or the step is stored as done with the key left in the file.
  table->Close();
  return stamped;
}

}  // namespace brennic
