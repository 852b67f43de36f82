// The batches (lots) of items: INBATCH.DAT in the company folder, one row per item and batch
// number (index 1), with its expiry date and closed mark. Shows each batch's stock, guards its
// keys and picks the batch with the earliest valid expiry that has stock in a warehouse.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInItemBatchWarehouse;

class TTableInBatchNumber : public TBoundTable<InBatchNumberObject> {
 public:
  TTableInBatchNumber();
  // Frees the batch-stock table, unless the database is being destroyed and frees it.
  ~TTableInBatchNumber() override;

  // The warehouse whose stock "InventInBatch" shows; empty: every warehouse.
  String WareHouse;

  // The item's open batch with the earliest expiry on or after saleDate (packed) that has more
  // than 0.009 in the warehouse (with checkQuantity, at least quantity); ties keep the first in
  // index order. On true the table stands on it.
  bool OldestValidBatchNumberExists(const String& itemCode, const String& wareHouse,
                                    int32_t saleDate, double quantity, bool checkQuantity);
  // The batch has a stock row in the warehouse.
  bool BatchNumberExistsInWarehouse(const String& itemCode, const String& batchNumber,
                                    const String& wareHouse);
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableInBatchNumber"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  // Number, item, known item and expiry date, and keys unchanged on an edit: each refused at
  // once with error 10033.
  void DoBeforePost() override;

 private:
  // Read-only, made on first use on this table's database.
  TTableInItemBatchWarehouse& BatchStock();
  Variant OldValue(TvqField& field);

  TTableInItemBatchWarehouse* fBatchStock = nullptr;
  TvqField* fInventInBatch = nullptr;
};

}  // namespace brennic
