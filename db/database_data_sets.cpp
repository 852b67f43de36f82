/*
 * Ties each table to one database from both sides: SetDatabase and the destructor keep the table's
 * pointer and the database's list in step, and the database walks that list to close, open,
 * refresh or find tables. Walks that call into tables use a copy holding bare pointers, so a table
 * not yet reached must stay alive until the walk ends.
 */
#include <algorithm>

#include "db/database.h"
#include "db/database_data_set.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"

namespace brennic {

TvqDatabaseDataSet::~TvqDatabaseDataSet() {
  if (fDatabase) fDatabase->RemoveDataSet(this);
}

void TvqDatabaseDataSet::SetDatabase(TvqDatabase* database) {
  if (database == fDatabase) return;
  if (fDatabase) fDatabase->RemoveDataSet(this);
  fDatabase = database;
  if (fDatabase) fDatabase->AddDataSet(this);
}

void TvqDatabaseDataSet::ClearLinkToVarible() {
  if (!fLinkToVarible) return;
  // The link is emptied before the callback runs, so a callback that comes back here finds nothing
  // to clear and is not run twice.
  auto clear = std::move(fLinkToVarible);
  fLinkToVarible = nullptr;
  clear();
}

void TvqDatabase::AddDataSet(TvqDatabaseDataSet* dataSet) {
  if (dataSet) fDataSets.push_back(dataSet);
}

void TvqDatabase::RemoveDataSet(TvqDatabaseDataSet* dataSet) {
  auto it = std::find(fDataSets.begin(), fDataSets.end(), dataSet);
  if (it != fDataSets.end()) fDataSets.erase(it);
}

void TvqDatabase::CloseDataSets(bool justCompanyTables) {
  // A copy: closing a table may unbind it.
  const std::vector<TvqDatabaseDataSet*> tables = fDataSets;
  for (TvqDatabaseDataSet* table : tables) {
    if (!justCompanyTables || table->Datapath() == u"COMPANY") table->Close();
  }
  // The lookup tables are dropped even when only the COMPANY tables were closed.
  fTableLookupManager->Clear();
}

void TvqDatabase::OpenDataSets() {
  if (!ChangingDataSetsAllowed()) return;
  const std::vector<TvqDatabaseDataSet*> tables = fDataSets;
  for (TvqDatabaseDataSet* table : tables) table->Open();
}

void TvqDatabase::RefreshDataSets() {
  if (!ChangingDataSetsAllowed()) return;
  const std::vector<TvqDatabaseDataSet*> tables = fDataSets;
  for (TvqDatabaseDataSet* table : tables) table->Refresh();
}

TvqDatabaseDataSet* TvqDatabase::TableExistsInDatabase(const String& tableName) const {
  for (TvqDatabaseDataSet* table : fDataSets) {
    // Names that the Icelandic collation ranks equal count as the same table; the first one bound
    // wins.
    if (CompareTextIcelandic(table->TableName(), tableName) == 0) return table;
  }
  return nullptr;
}

}  // namespace brennic
