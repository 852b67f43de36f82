// The consolidation mapping setups: GECONSSU.DAT in the company folder, index 1 by text id. How
// the member companies' accounts, references and dimensions map into the consolidating
// company's journal, and the journal's texts, which users see and type with the catalogue's words
// for the place holders.
#pragma once

#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/consolidation_table.h"

namespace brennic {

class TTableGEConsolidationSetup
    : public TConsolidationTable<GEConsolidationSetupObject, IDTABLEGECONSOLIDATIONSETUP> {
 public:
  TTableGEConsolidationSetup();
  // JournalDescription and JournalText of the current row in display form.
  void GetJournalName(String& text);
  void GetJournalRecText(String& text);
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGEConsolidationSetup"; }
};

}  // namespace brennic
