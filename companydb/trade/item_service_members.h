// Included in the body of TvqDefaultDatabase: serial numbers, goods-receipt journals and the
// small item services of companydb/trade/ (serial_*.cpp, purchase_journals.cpp, item_*.cpp,
// last_vendor.cpp, variation_locations.cpp).

// --- serial transactions of a document line (table id, record id, line id) ---
// Replaces the line's serial transactions by the collection's (nothing for an empty one),
// registering serial numbers not known yet; a non-zero invoice number marks them sold on date.
void InsertInSerialTrans(int32_t linkToTable, int32_t linkToRecordId, int32_t linkToLineId,
                         const TSerialNumberCollection& serialNumbers, int32_t date,
                         TComboBox_INJLineTransferStatus intransStatus, int32_t invoiceNumber);
void LoadInSerialTrans(int32_t linkToTable, int32_t linkToRecordId, int32_t linkToLineId,
                       TSerialNumberCollection& serialNumberCollection);
int32_t CountInSerialTrans(int32_t linkToTable, int32_t linkToRecordId, int32_t linkToLineId);
void DeleteInSerialTrans(int32_t linkToTable, int32_t linkToRecordId, int32_t linkToLineId);
// On yourDatabase, in one transaction of it (rolled back and raised again on an error).
void DeleteInSerialNumbers(int32_t registerOrigin, int32_t registerHeadId,
                           int32_t registerSequenceNumber, TvqDatabase& yourDatabase);
void DeleteCreditInSerialNumbers(int32_t saleOrigin, int32_t saleHeadId,
                                 int32_t saleSequenceNumber, TvqDatabase& yourDatabase);
// Moves the register link (a delivery, or a return of a credit) or else the sale link of the
// serial numbers of the From line to the To line.
void ChangeSerialLink(bool isDebet, double quantity, int32_t originFrom, int32_t headIdFrom,
                      int32_t numberFrom, int32_t originTo, int32_t headIdTo,
                      int32_t sequenceNumberTo, TvqDatabase& yourDatabase);
bool CloseQuantityInputOnSerialnumbers(TTableBaseSerial& table);

// --- goods-receipt journals, purchase prices and produced items (purchase_journals.cpp) ---
String PojTypesGLAccount(const String& number);
double PojTypesTaxPercent(const String& number, int32_t aDate);
bool PojTypesInPriceCalc(const String& number);
// Raises message 3019346 when a line of the journal is booked to stock.
void PojCanDelete(int32_t recordId);
// The next fixed journal number, 1 first; drawn under the counter row's lock.
int32_t PojGetPOJournalFixedNumber();
int32_t PojPoJournalFixedNumber(int32_t recordId);  // 0
String PojNextVoucherNumber(const String& currentInvoiceNumber);
double GetPurchasePrice(const String& itemCode, const String& vendor, const String& currencyCode,
                        int32_t aDate);
bool InBOMIsProduceItem(const String& number, bool raiseIfNot);
bool InBOMItemCodeIsProduceItem(const String& number, bool raiseIfNot);
bool EMChannelManagerBookIdExists(const String& channelManagerBookId);

// --- item batches, bar codes, last purchases, variations, locations and job prices ---
// Creates the batch (with the next free automatic number for an empty one, when automatic
// numbers are on) and returns its number; '' for no item or no expiry date. The marker
// "_JUST_RETURN_NEXT_BATCH_" returns the next free automatic number without creating it.
String CreateBatch(const String& itemCode, const String& bachNumber, int32_t expiryDate,
                   bool batchCreatedInInvoice);
void CreateBarCode(const String& itemCode, const String& barCode, double itemsPerUOM);
// The vendor of the newest receipt (transaction code 8, 5 or 0) with a positive quantity,
// right-aligned in 12; '' when none. The range on the item stays on the transactions table.
String GetLastVendorPurchasedBy(const String& itemCode);
// The item-vendor table's own record on the last vendor's row (not to be freed); null when none.
InItemVendorObject* GetLastVendorObj(const String& itemCode);
double LastVendorsPurchasePrice(const String& itemCode);
double LastVendorsDiscount(const String& itemCode);
bool INVariationTextHasTransAction(const String& code);
bool INVariationCodeHasTransAction(const String& code);
bool LocationExistsForItemCode(const String& code, const String& itemCode);
bool LocationExists(const String& code);
// The item's UnitPrice1, or its price of the price group of the job's customer; 0 for no item.
double GetItemPriceForJob(const String& jobNumber, const String& itemCode);
