// Included in the body of TvqDefaultDatabase: stock on hand and the warehouse quantity updates
// (companydb/trade/stock_*.cpp, warehouse_*.cpp, batch_*.cpp). An empty warehouse means every
// warehouse of the item; dates are packed, 0 standing for today's stock. Ranges set here are
// lifted again on every way out; table errors pass through.

// The item's figures over the warehouses that count in totals (all of them while warehouses are
// not in use; a warehouse code missing from the warehouse table never counts). Also sets the two
// WOP totals below. lookUpPurchase has no effect.
void InVentOnHand(const String& itemCode, double& inventOnHand, double& inBackorders,
                  double& inPurchaseOrder, double& inPOJournals,
                  double& inPOJournalsUpdatedToIntrans, const String& warehouse,
                  bool lookUpPurchase);
// The quantity of the item's rows of the warehouse (all when empty); warehouseBreakDown lists
// every row of the item as "code:quantity" lines, whatever the warehouse.
void InVentOnHand(const String& itemCode, const String& warehouse, double& inventOnHand,
                  String& warehouseBreakDown);
// The quantity over the rows, no warehouse flags consulted.
double InVentOnHandTotal(const String& itemCode, const String& warehouse);
void InVentOnHandFromVariations(const String& itemCode, double& inventOnHand,
                                double& inBackorders, double& inPOJournals,
                                const String& warehouse);
// The stock of the batch ("_EMPTYBATCH_": of no batch; empty: in total) at the end of toDate.
double InVentOnHandInBatch(const String& itemCode, const String& batchNumber, int32_t toDate,
                           const String& warehouse);
// Over the items of the group, each in the warehouse given or else its default one, in units of
// the item's UnitQuantity unless item unit codes are in use.
double InventOnHandInGroup(const String& inGroup, int32_t toDate, const String& wareHouse);
// The quantity over the item's rows (batch-stock rows) whose warehouse the selection text
// accepts.
double GetInventOnHand(const String& itemCode, const String& wharehouse);
double GetInventOnHandInBatch(const String& itemCode, const String& wharehouse);
// How many of the item the stock allows: of a stock item its free stock, of a bill-of-material
// item the units its components in stock allow; 0 when unknown or nothing limits it.
double MaxInventToHandleInBom(const String& itemCode, const String& warehouse);
// True when the quantity is short in the warehouse and negative stock is not allowed there (or,
// where it is, the quantity is short over all warehouses); sets allowItemNegativeInventory.
bool DiplayInventOnHandError(const String& itemCode, const String& warehouse, double quantity,
                             double inventOnHandInWarehouse, double addOnQuantity,
                             bool& allowItemNegativeInventory);
bool InItemWarehouseMinInventOnHandLessThanQuantity(const String& itemCode,
                                                    const String& warehouse,
                                                    double quantitySold);
// The item's only warehouse; empty when it has none or more than one.
String ItemExistsInOneWarehouse(const String& itemCode);
// Set by the full InVentOnHand for its callers, 0 at the start of every call.
double fTotalInWOPJournalsAfterInventOnHand = 0;
double fTotalInInWOPJournalsPendingAfterInventOnHand = 0;

// --- warehouse quantity updates (warehouse_updates.cpp, warehouse_rows.cpp) ---
// One stock movement of an item-warehouse row, and of its batch stock when the movement is booked
// per batch; raises EvqDatabaseError 10033 on the inventory transaction table's fields for an
// unknown item, warehouse, item-warehouse row or batch, before anything is written.
// allowNegativeInventory has no effect.
void UpdateWarehouse_Intrans(const String& itemCode, const String& wareHouse,
                             const String& batchNumber, int32_t origin, int32_t transactionCode,
                             double quantity, double netWeight, bool allowNegativeInventory,
                             bool allowEmptyBatch);
// Adds the quantity to the counter of the kind (0 back orders, 1 purchase orders, 2 in receipt
// journals, 3 WOP, 4 booked in receipt journals, 5 WOP pending).
void UpdateWarehouseInTrans_ForQuantityType(const String& itemCode, const String& wareHouse,
                                            double quantity, uint8_t quantityType);
void UpdateWarehouse_PoLine(const String& itemCode, const String& warehouse, double quantity);
// debCred not 0 takes the quantity off the receipt-journal counter.
void UpdateWarehouse_PoJline(const String& itemCode, const String& wareHouse, double quantity,
                             int32_t debCred);
void UpdateWarehouse_PurchaseMinMax(const String& itemCode, const String& warehouse,
                                    double minOnStock, double maxOnStock,
                                    double purchaseQuantity,
                                    bool skipInPurchaseOrderSuggestions);
// "#" for a text leaves that field as it is.
void CreateItemInWarehouse(const String& itemCode, const String& warehouse,
                           const String& itemLocation,
                           const String& skipInPurchaseOrderSuggestions);
// In the warehouse of the user's sales person, else the default warehouse.
void CreateItemInDefaultWarehouse(const String& itemCode);
void UpdateLocationInDefaultWarehouse(const String& itemCode, const String& itemLocation);
void UpdateItemLocation(const String& itemCode, const String& warehouse, const String& location);

// --- batches (batch_choice.cpp, fabrication_batches.cpp) ---
bool INBatchNumberExists(const String& itemCode, const String& batchNumber);
// The open batch expiring first on or after the sale date with stock in the warehouse; empty
// and 0 when none.
String FindBatchNumber(const String& itemCode, const String& wareHouse, int32_t saleDate,
                       double& quantityLeft);
// The quantity broken down over the open batches in batch-number order; null unless batches are
// booked per batch for the item. Raises message 3021638 when the batches hold too little.
std::unique_ptr<TBatchBreakDownList> GetBatchNumbers(const String& itemCode,
                                                     const String& wareHouse, int32_t saleDate,
                                                     double quantity);
// Inserts a batch-stock row with the four values (the insert cancelled on an error).
void CreateItemBatchWareHouse(const String& itemCode, const String& bachNumber,
                              const String& warehouse, double quantity);
// The fabrication batch code to use now; the stored current code is already the next one. Drawn
// under a waiting lock on the counter row, so that two users never get the same code.
String ReturnNextFabricationBatch();
