// The lines of the batches a container-deposit collection machine delivers (RECMLINE.DAT): rows
// numbered on index 0 whose batch, vendor, item and machine numbers look up their registers. The
// machines, sort codes, batch heads and code links are least table classes.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

class TTableRecMBatchLine : public TBoundTable<RecMLineObject> {
 public:
  TTableRecMBatchLine();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableRecMBatchLine"; }
};

}  // namespace brennic
