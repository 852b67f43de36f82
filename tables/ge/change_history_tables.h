// The tables that record what happened around other records, in the company folder: dated
// history entries of a parent record (GEHIST.DAT), change heads with their lines (GECHAHEA.DAT,
// GECHALIN.DAT) and the field-value history of table records (GEFIEHIS).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeHistory : public TBoundTable<GeHistoryObject> {
 public:
  TTableGeHistory();
  // The parent kind new rows take.
  int32_t ParentType = 0;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String PhysicalTableName() const override { return u"GEHIST.DAT"; }
  String ClassName() const override { return u"_TTableGeHistory"; }
};

class TTableGeChangeLine : public TBoundTable<GEChangeLineObject> {
 public:
  TTableGeChangeLine();

 protected:
  String ClassName() const override { return u"_TTableGeChangeLine"; }
};

// A change head keeps its own line table on the database it is first bound to; deleting a head
// deletes its lines with it, all or nothing.
class TTableGeChangeHead : public TBoundTable<GEChangeHeadObject> {
 public:
  TTableGeChangeHead();
  // Frees the line table unless the database is going (it frees it then).
  ~TTableGeChangeHead() override;
  void SetDatabase(TvqDatabase* value) override;
  // The head's own line table; null until the head is bound to a database.
  TTableGeChangeLine* Lines() const { return fLines; }
  TvqField* TableFileName() const { return fTableFileName; }
  TvqField* TableDisplayName() const { return fTableDisplayName; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeChangeHead"; }

 private:
  void DeleteLines(int32_t headId);

  TTableGeChangeLine* fLines = nullptr;
  TvqField* fTableFileName = nullptr;
  TvqField* fTableDisplayName = nullptr;
};

class TTableGeTableFieldHistory : public TBoundTable<GeTableFieldHistoryObject> {
 public:
  TTableGeTableFieldHistory();

 protected:
  String PhysicalTableName() const override;
  String ClassName() const override { return u"_TTableGeTableFieldHistory"; }
};

}  // namespace brennic
