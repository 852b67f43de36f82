// Included in the body of TvqDefaultDatabase: card-terminal authorisations stored against the
// document they pay, and the register's setup services (companydb/trade/payment_authorisations.cpp,
// register_payment_services.cpp). Nothing of an authorisation reaches a log or an error text.

// What the card terminal returns after a payment.
struct TPOSReturnParameters {
  int32_t TransactionNumber = 0;
  String AuthCode;
  double Amount = 0;
  String CardNumber, Expire, BatchNumber, CardName;
  TDateTime DateTime = 0;
  int32_t PaymentType = 0, SubPaymentType = 0, CardIssuerType = 0, CardType = 0;
  String MerchantID, MerchantNumber, TerminalID, TerminalNumber;
  bool PhonePayment = false;
  String locationID, AuthorisationCode, EntrySourceCode, BatchNumberEx, AuthNumberRAS, AcquirerName,
      ReferralTelNumber, ResponseMessage, ReceiptXML, CurrencyCode;
  double DiscountTotalAmount = 0;
  String TransactionId, CardAcceptorID, TransactionInfo, StoreTerminalNumber, TerminalCapabilities,
      SoftwareInfo;
  int32_t CardDataInputMode = 0;
  String OriginalTransactionNumber, MerchantReceiptHTML, CardHolderReceiptHTML;
  int32_t IsMobilePayment = 0, ServiceProcessor = 0;
  String ProviderTransactionId, XLSRegPayId, MobilePaymentUserId, CardReceiptInfo,
      JsonTerminalTransactionResponse, CardMetaDataInfo;
};

// The authorisation of the parent (type, head) and record within it; recordId is left as it
// came when there is none.
bool PaymentAuthorisationExists(TComboBox_vqPosAuthorisationType authParentType,
                                int32_t parentHeadID, int32_t parentRecID, int32_t& recordId);
// Writes the terminal's result (recordID -1: the parent's row, else that row, which then takes
// the parent key from any other row holding it) with its receipt and response as memo pages, in
// one transaction; the row's record id. Card number and expiry are stored empty.
int32_t InsertUpdateSOPaymentAuthorisation(TComboBox_vqPosAuthorisationType authParentType,
                                           int32_t recordID, int32_t parentHeadID,
                                           int32_t parentRecID, const String& currencyCode,
                                           const String& salesPerson, const String& registerID,
                                           const TPOSReturnParameters& posResultParams);
// The first claim (ParentRecID 1 or more) of the parent head in index order; the outputs are
// cleared first and the claim range is left set.
bool GetLastSOPaymentAuthorisationInfo(TComboBox_vqPosAuthorisationType authParentType,
                                       int32_t recordID, int32_t& transactionNumber,
                                       String& authorisationNumber,
                                       double& lastClaimTransactionAmount, String& lastCardNumber);
std::unique_ptr<SOPaymentAuthorisationsValueObject> GetLastSOPaymentAuthorisationObject(
    TComboBox_vqPosAuthorisationType authParentType, int32_t recordID);
String GetSOPaymentAuthorisationTransactionId(int32_t recordId);
void DeleteSOPaymentAuthorisation(int32_t recordID);
// The parent's authorisations become detached (type 5, head and record 0); the rows stay.
void UnlinkSOPaymentAuthorisation(TComboBox_vqPosAuthorisationType authParentType,
                                  int32_t parentHeadID);
int32_t SOInvoiceAuthClaimsCount(TComboBox_vqPosAuthorisationType authType, int32_t recordID);
bool HasSOInvoiceAuthClaims(TComboBox_vqPosAuthorisationType authType, int32_t recordID);

int32_t GetNextSORUPaymentTypeFormIndexNumber();
int32_t GetNextSORUPaymentTypeID();
bool SORegisterExists(const String& registerID);
// The register's cash-pay customer when it exists as a customer, else empty.
String SORegisterCashPayCustomer(const String& registerID);
String SOCurrentTerminalCashPayCustomer();
// The total of one payment type on the posted invoice; 0 for an invoice never posted.
double GetSORUPaymentAmount(int32_t invoiceNumber, TComboBox_SORUPaymentType sORUPaymentType);
// Makes sure the system types of undefined credit and debit cards exist.
void InitSORUPaymentModes();

private:
// Positions the first claim of the parent head: the claim range of index 3 set.
bool FirstSOPaymentAuthorisationClaim(TComboBox_vqPosAuthorisationType authParentType,
                                      int32_t recordID);

public:
