// The table of a call that names the database to work on: the company database's own table
// object when that database is the company database, else a new object of the registered class,
// opened on the named database and freed with this holder.
#pragma once

#include <memory>

#include "companydb/default_database.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/exception.h"

namespace brennic::events {

class CallDatabaseTable {
 public:
  CallDatabaseTable(TvqDefaultDatabase& self, TvqDatabase& database,
                    TvqTable& (*own)(TvqDefaultDatabase&), const String& className) {
    if (&database == static_cast<TvqDatabase*>(&self)) {
      fTable = &own(self);
      return;
    }
    const TableClassInfo* info = FindTableClassByName(className);
    if (info == nullptr || info->create == nullptr) {
      throw Exception(u"table class " + className + u" is not registered");
    }
    fMade.reset(info->create());
    fMade->SetDatabase(&database);
    fMade->Open();
    fTable = fMade.get();
  }
  TvqTable& operator*() const { return *fTable; }
  TvqTable* operator->() const { return fTable; }

 private:
  std::unique_ptr<TvqTable> fMade;
  TvqTable* fTable = nullptr;
};

}  // namespace brennic::events
