// Included in the body of TvqDefaultDatabase: small services that sit among the event services
// but serve other modules (companydb/services/). Dates are packed dates (0: none).

// --- budget spreading (budget_spreading.cpp) ---
// Spreads number evenly (rounded to the company's decimals, the remainder on the last line) or
// copies it into the field of every budget line of the line's group: the lines of the head that
// share the line's codes at the levels above the head's last one in use. Works on lineTable when
// given, else on the company's budget-line table; all lines are posted in one transaction, and
// the range and filter are removed on every way out. A missing head or line does nothing.
void GEBudgetEvenOn(int32_t headId, int32_t sequenceNumber, const String& fieldName,
                    double number, TvqTable* lineTable);
void GEBudgetSameOn(int32_t headId, int32_t sequenceNumber, const String& fieldName,
                    double number, TvqTable* lineTable);

// --- bank-claim setup (bank_claim_setup.cpp) ---
// Raises the first missing piece of the collection setup: the company's id number, the bank of
// control string 16641 and its ledger kind, the claim-number series.
void CheckBSSControlRecord();

// --- earliest expiry (expiry_proposals.cpp) ---
// The serial (checkType 1) or batch (2) of the item that ends soonest without having ended, when
// it ends sooner than the chosen one; empty otherwise.
void CheckTheExpiryDateOrWarranty(int32_t checkType, const String& itemCode,
                                  const String& checkString, String& result);

// --- small record services (record_statuses.cpp) ---
// The fund kind of a member fund's automatic code; raises when the fund has no code row.
TComboBox_PrFundSALTypeType GetMeFundComboConstant(int32_t meFundRecordID);
void UpdateORGrantsPaymentsStarfsmenntSendingStatus(
    int32_t headID, int32_t sequenceNumber, TComboBox_StarfsmenntSendingStatus status);
void UpdateORJournalStarfsmenntSendingStatus(int32_t recordID,
                                             TComboBox_StarfsmenntSendingStatus status);
// Stores the gift-card gateway's transaction id on the sales head's payments of the type.
void UpdateLeikbreytirInvoicePayment(int32_t headId, int32_t paymentType,
                                     const String& leikbreytirTransactionId);
// The invoice date of the first unposted sales head of the type; 0 for none.
int32_t FirstUnpostedInvoiceDate(TComboBox_SalesType salesType);
// The e-document ledger head by record id or by message id, its two party id fields switched on.
bool GeUBLLedgerExists(int32_t theRecId);
bool GeUBLLedgerExists(const String& messageId);
