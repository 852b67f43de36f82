// A table class that only fixes its file, its data area and its table id and binds its record
// definition as Obj: the pattern the module classes start from before their rules come. Files
// of the "COMPANY" area are per company; "SYSTEM" and "COMMON" files are shared. None is
// country dependent.
#pragma once

#include "db/table/table.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"

namespace brennic {

template <class Object>
class TBoundTable : public TvqTable {
 public:
  // The bound record definition; null until the first open builds the fields.
  Object* Obj() const { return fObj; }

 protected:
  TBoundTable(const String& fileName, const String& dataPath, int32_t tableId) {
    SetTableName(fileName);
    SetDatapath(dataPath);
    UseCompany = dataPath == u"COMPANY";
    SetCountryDependent(false);
    SetTableID(tableId);
  }
  // The file named by the table registry for the id.
  TBoundTable(const String& dataPath, int32_t tableId)
      : TBoundTable(IdTableConsToFileName(tableId, u".DAT"), dataPath, tableId) {}
  void DoCreateFields() override {
    TvqTable::DoCreateFields();
    BindRecordObject(*this, fObj);
  }

 private:
  Object* fObj = nullptr;
};

}  // namespace brennic
