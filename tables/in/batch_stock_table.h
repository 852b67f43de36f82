// The stock of each batch of an item per warehouse: INITBHWH.DAT in the company folder, index 1
// by item, batch and warehouse. The stock service keeps it; the class shows each row's batch
// expiry date and closed mark from a read-only batch register of its own.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInBatchNumber;

class TTableInItemBatchWarehouse : public TBoundTable<InItemBatchWarehouseObject> {
 public:
  TTableInItemBatchWarehouse();
  ~TTableInItemBatchWarehouse() override;

 protected:
  String ClassName() const override { return u"_TTableInItemBatchWarehouse"; }
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;

 private:
  TTableInBatchNumber& Batches();

  TTableInBatchNumber* fBatches = nullptr;  // the database frees it should it go first
  TvqField* fExpiryDate = nullptr;
  TvqField* fClosed = nullptr;
};

}  // namespace brennic
