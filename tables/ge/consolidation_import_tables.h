// The log of consolidation imports: one head per import run (GECONSIH.DAT) and one detail per
// imported company (GECONSID.DAT), both in the company folder. The import itself is not part of
// this program; the tables show its results and mark the journals posted from them.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/consolidation_table.h"
#include "tables/ge/master_scroll_link.h"

namespace brennic {

class TTableGEConsolidationImportHeader
    : public TConsolidationTable<GEConsolidationImportHeaderObject,
                                 IDTABLEGECONSOLIDATIONIMPORTHEADER> {
 public:
  TTableGEConsolidationImportHeader();
  // The calculated field "SetupText": the TextId of the setup row the import used.
  TvqField* SetupTextId() const { return fSetupText; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableGEConsolidationImportHeader"; }

 private:
  TvqField* fSetupText = nullptr;
};

class TTableGEConsolidationImportDetail
    : public TConsolidationTable<GEConsolidationImportDetailObject,
                                 IDTABLEGECONSOLIDATIONIMPORTDETAIL> {
 public:
  TTableGEConsolidationImportDetail();
  TTableGEConsolidationImportHeader* MasterTable() const { return fMasterTable; }
  // Follows master's scrolls (null: the previous master gets its own handler back).
  void SetMasterTable(TTableGEConsolidationImportHeader* master);
  // Marks the first detail of the journal head posted as postedHeadRecId; false when none is.
  bool UpdatePostedJournal(int32_t journalHeadRecId, int32_t journalPostedHeadRecId);

 protected:
  String ClassName() const override { return u"_TTableGEConsolidationImportDetail"; }

 private:
  TMasterScrollLink fMaster;
  TTableGEConsolidationImportHeader* fMasterTable = nullptr;
};

}  // namespace brennic
