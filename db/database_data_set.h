// The side of a table that its database sees. A database keeps the tables bound to it in a list
// (its data sets), opens and closes them with itself, probes their record locks and frees those
// still bound when it is freed. The table class implements it.
//
// Ownership: a table bound to a database is freed by the database at the latest when the database
// is freed, so it must be allocated with new. Freeing a table takes it out of its database's list.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;

class TvqDatabaseDataSet {
 public:
  TvqDatabaseDataSet() = default;
  virtual ~TvqDatabaseDataSet();
  TvqDatabaseDataSet(const TvqDatabaseDataSet&) = delete;
  TvqDatabaseDataSet& operator=(const TvqDatabaseDataSet&) = delete;

  TvqDatabase* Database() const { return fDatabase; }
  // Leaves the old database's list and joins the end of the new one's.
  void SetDatabase(TvqDatabase* database);

  virtual bool Active() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void Refresh() = 0;
  // "COMPANY" for tables of a company folder.
  virtual String Datapath() const = 0;
  virtual String TableName() const = 0;

  // What the record-lock probe needs: the full file name, the owner name the file is opened with
  // ("" for none), the fixed record size and the position of the active record (0 for none).
  virtual String FileName() const = 0;
  virtual String TableOwner() const = 0;
  virtual uint32_t RecordSize() const = 0;
  virtual uint32_t ActiveRecordPosition() const = 0;

  // The variable through which the database handed this table out (OpenTable); the database
  // clears it when it frees the table.
  bool HasLinkToVarible() const { return static_cast<bool>(fLinkToVarible); }
  void SetLinkToVarible(std::function<void()> clear) { fLinkToVarible = std::move(clear); }
  void ClearLinkToVarible();

 private:
  TvqDatabase* fDatabase = nullptr;
  std::function<void()> fLinkToVarible;
};

}  // namespace brennic
