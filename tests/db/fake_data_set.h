// A stand-in for a table bound to a database: counts opens and closes and fails its open with a
// chosen engine status.
#pragma once

#include "db/database_data_set.h"
#include "db/database_error.h"

namespace brennic::test {

class FakeDataSet : public TvqDatabaseDataSet {
 public:
  FakeDataSet() = default;
  FakeDataSet(TvqDatabase* database, String datapath) : datapath(std::move(datapath)) {
    SetDatabase(database);
  }

  bool Active() const override { return active; }
  void Open() override {
    ++opens;
    if (failOpenWith != 0) RaiseDatabaseError(u"open failed", {}, failOpenWith);
    active = true;
  }
  void Close() override {
    ++closes;
    active = false;
  }
  void Refresh() override {}
  String Datapath() const override { return datapath; }
  String TableName() const override { return tableName; }
  String FileName() const override { return fileName; }
  String TableOwner() const override { return String(); }
  uint32_t RecordSize() const override { return 16; }
  uint32_t ActiveRecordPosition() const override { return position; }

  bool active = false;
  int opens = 0, closes = 0;
  int32_t failOpenWith = 0;
  String datapath;
  String tableName = u"GLTRANS.DAT";
  String fileName;
  uint32_t position = 0;
};

}  // namespace brennic::test
