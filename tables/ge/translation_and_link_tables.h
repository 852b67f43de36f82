// Translations of the texts of other tables (GETRANSL), shown with the translated table's display
// name, and links of a line of one table to a line of another (GELINELK), with the columns that
// the screens showing the links fill in.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeTranslate : public TBoundTable<GeTranslateObject> {
 public:
  TTableGeTranslate() : TBoundTable(u"COMPANY", IDTABLEGETRANSLATE) {}
  // Frees the table definitions unless the database is going (it frees them then).
  ~TTableGeTranslate() override;
  // The calculated display name of the row's table; null until the first open.
  TvqField* TableDisplayName() const { return fTableDisplayName; }
  // The table definitions on the table's database, opened on first use.
  TvqTable& TableTableDef();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableGeTranslate"; }

 private:
  TvqTable* fTableTableDef = nullptr;
  TvqField* fTableDisplayName = nullptr;
};

// The calculated columns are never computed here: the screens that show the links set them.
class TTableGELineLink : public TBoundTable<GELineLinkObject> {
 public:
  TTableGELineLink() : TBoundTable(u"COMPANY", IDTABLEGELINELINK) {}

 protected:
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableGELineLink"; }
};

}  // namespace brennic
