// Included in the private part of TvqDefaultDatabase: the helpers of the trade services of
// companydb/trade/ (stock, warehouse updates, batches, serial numbers, last vendors).

// Warehouses not in use: every one; else one in the warehouse table without DisableInTotalSum.
bool WarehouseCountsInTotals(const String& warehouse);
// The quantity of the item's rows (index 1 from ItemCode) whose Warehouse the selection accepts.
double SumOverWarehouseSelection(TvqTable& rows, const String& itemCode, const String& selection);
// On hand less back orders plus purchase orders, by the full InVentOnHand.
double FreeStockOf(const String& itemCode, const String& warehouse);
// The warehouse of the user's sales person, else the default warehouse.
String UserDefaultWarehouse();
bool MovementBookedPerBatch(const String& batchNumber, int32_t origin, int32_t transactionCode);
// Raises the batch message when the movement's batch must exist and does not.
void CheckMovementBatch(const String& itemCode, const String& batchNumber, int32_t origin);
// Adds to the batch-stock row, made when missing (the items table stands on the item).
void AddToBatchStock(const String& itemCode, const String& batchNumber, const String& warehouse,
                     double quantity);
// Adds to a field of the row the table stands on and posts; an error cancels the edit.
void AddToItemWarehouseRow(TvqTable& rows, const char16_t* fieldName, double quantity);
// The item-warehouse row of a purchase counter; raises message 3018902 when missing.
TvqTable& PurchaseRowOf(const String& itemCode, const String& warehouse);
// The batch stock of the item's batch in the warehouse; 0 without a row.
double BatchStockIn(const String& itemCode, const String& batchNumber, const String& warehouse);
// Runs work on the serial-number table of yourDatabase (this database's own, or one made for it)
// in one transaction of yourDatabase.
void WithSerialNumbersOf(TvqDatabase& yourDatabase, const std::function<void(TvqTable&)>& work);
// A field of the last vendor's item-vendor row, fetched alone; 0 without one.
double LastVendorsField(const String& itemCode, const char16_t* fieldName);
// Deletes the serial numbers of the link on the index of yourDatabase's serial-number table.
void DeleteSerialNumbersOfLink(int32_t indexNumber, const std::vector<Variant>& link,
                               TvqDatabase& yourDatabase);
