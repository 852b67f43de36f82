// Included in the body of TvqDefaultDatabase: the life cycle of bank-collection claims
// (companydb/trade/bank_claims.cpp, claim_status.cpp, claim_settings.cpp). The writers run in one
// transaction each (nested in the caller's) and roll back everything on an error.

// Moves the unposted claim to the posted tables (status 3); a posted drop claim marks the claim
// it withdraws as dropped (7). A missing head raises "Finn ekki kröfu með auðkennið %s".
void PostBankClaim(int32_t claimRecordID);
// Writes an unposted drop claim for the posted (or unposted) claim.
void ARBSSClaimDrop(int32_t recordId, bool posted);
// Gives each receivable transaction the claim named its claim status by the claims that remain.
void ResetClaimStatusOnARTransactions(int32_t claimRecordID, bool posted);
// Undoes a drop: the dropped posted heads of the number go back to 3.
void UpdateClaimStatus(int32_t claimNumber);
bool ARBSSClaimAlreadyDropped(int32_t claimNumber, const String& customer, double amount,
                              bool& isPosted);
bool ARBSSClaimAlreadyPaid(int32_t claimNumber, const String& cSSNumber);
// The band of the claim amount; raises below the lowest band.
double GetSecondFinanceChargeFromTable(double claimAmount);
TComboBox_BSSClaimLocation ARBSSClaimLocation(const String& paymentMode);
// A bank, general or great holiday, or a Saturday or Sunday.
bool IsDateHoliday(int32_t aDate);
bool ARBSSDueDateNotOnBankHolidays();
bool ARBSSUseSedilgjald();

private:
// What the claims other than claimRecordID still claim of one receivable transaction.
double AmountStillClaimed(const String& customer, int32_t transactionId, int32_t claimRecordID,
                          bool posted);

public:
