// Included in the body of TvqDefaultDatabase: the claim queries, the invoice links of claims and
// the claim payment modes (companydb/trade/claim_queries.cpp, claim_invoice_links.cpp,
// claim_payment_mode_types.cpp). None raises for what is not found; the tables are left on the
// rows read, and ranges stay only where said.

// An unposted head of the number (index 3), positioned on it.
bool ARBankServiceHeadExist(int32_t claimNumber);
// An unposted (posted) head of the number and date: index 6, the range left in place.
bool ARBankServiceHeadExist(int32_t claimNumber, int32_t claimDate);
bool ARPostedBankServiceHeadExist(int32_t claimNumber, int32_t claimDate);
// The lines of the claim; the range stays on the line table.
int32_t GetARBSLineCount(int32_t headId, bool posted);
// -1 when there is no such posted head.
int32_t GetPostedClaimNumber(int32_t recId);
int32_t GetPostedClaimRecID(int32_t claimNumber);
// Of the first posted head of the number, else of the first unposted one, else empty.
String GetClaimBankNumber(int32_t claimNumber);
bool GetClaimPaymentMode(int32_t claimNumber, int32_t claimDate, String& paymentMode);
// The first posted head of the number and date has the amount (within 1e-16).
bool GetClaim(int32_t claimNumber, int32_t claimDate, double amount);
// The RecordId of the posted head of the bank and payer; 28 and 29 February stand for each
// other. 0 for none.
int32_t GetClaim(int32_t claimNumber, int32_t claimDate, const String& bankNumber,
                 const String& sSNumber);
int32_t GetClaimNumberForInvoice(int32_t invoiceNumber, int32_t& claimDate);
// The writers of invoice links post each invoice on its own, in the caller's transaction.
bool SetClaimNumberToInvoices(int32_t recordID, int32_t claimNumber, bool posted);
bool SetClaimNumberAndDateToInvoices(int32_t recordID, int32_t claimNumber, int32_t claimDate,
                                     bool posted);
void GetClaimORMemFeeDim3(int32_t claimNumber, String& dim3);
// The member-fee transaction range stays on the table.
bool GetClaimORMemFeeTransCampaignID(const String& member, int32_t claimNumber,
                                     String& campaignID);
int32_t GetClaimDateFromORJournalDate(int32_t oRJournalDateTo);
void UpdateARPayedClaimStatus(int32_t recordID, TComboBox_BSSPostedToJournal status);
// Booked payments of the claim on the journal date go back to not posted.
void UpdatePaidClaim(int32_t claimNumber, int32_t journalDate);

bool ARClaimPaymentMode(const String& paymentMode, bool checkAllPaymentModeTypes);
bool ARClaimPaymentMode(const String& paymentMode, TComboBox_ORMemberFeeType paymentModeType);
bool ARClaimPaymentModeUsesWebService(const String& paymentMode);
TComboBox_ORMemberFeeType GetARClaimPaymentModeType(const String& paymentMode);
