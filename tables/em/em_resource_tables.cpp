/*
 * Gives three resource tables one base that sets up the file, binds the record and flags the
 * database cache after a change. A post or delete runs the base step first, then MarkOwnCacheDirty
 * finds the cache of the table's company database, and the virtual MarkCacheDirty lets each table
 * set its own flag there.
 */
#include "tables/em/em_resource_tables.h"

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

template <class Record>
TEMCachedTable<Record>::TEMCachedTable(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
}

template <class Record>
void TEMCachedTable<Record>::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The record is handed over with its ownership; fObj is a plain pointer to it and must not be
  // deleted.
  fObj = static_cast<Record*>(&LinkObjToFields(std::make_unique<Record>()));
}

template <class Record>
void TEMCachedTable<Record>::DoAfterPost() {
  TvqTable::DoAfterPost();
  MarkOwnCacheDirty();
}

template <class Record>
void TEMCachedTable<Record>::DoAfterDelete() {
  TvqTable::DoAfterDelete();
  MarkOwnCacheDirty();
}

template <class Record>
void TEMCachedTable<Record>::MarkOwnCacheDirty() {
  // Only a company database has a cache; the table's own, not the calling thread's.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    // The cast also gives null for a table without a database, so such a table skips this.
    MarkCacheDirty(company->DatabaseCache());
  }
}

// The member bodies are in this .cpp, so a further record type needs its own line here to link.
template class TEMCachedTable<EMResourceObject>;
template class TEMCachedTable<EMResourceGroupObject>;
template class TEMCachedTable<EMResourceBookingPeriodsObject>;

TTableEMResource::TTableEMResource() : TEMCachedTable(IDTABLEEMRESOURCE) {}

void TTableEMResource::MarkCacheDirty(TvqDatabaseCache& cache) { cache.EMResourceCacheDirty(true); }

TTableEMResourceGroup::TTableEMResourceGroup() : TEMCachedTable(IDTABLEEMRESOURCEGROUP) {}

void TTableEMResourceGroup::MarkCacheDirty(TvqDatabaseCache& cache) {
  cache.EMResourceGroupCacheDirty(true);
}

TTableEMResourceBookingPeriods::TTableEMResourceBookingPeriods()
    : TEMCachedTable(IDTABLEEMRESOURCEBOOKINGPERIODS) {}

void TTableEMResourceBookingPeriods::MarkCacheDirty(TvqDatabaseCache& cache) {
  cache.EMResourceBookingPeriodGroupCacheDirty(true);
}

}  // namespace brennic
