// Included in the body of TvqDefaultDatabase: sales heads by sales type and invoice number, the
// address a document is e-mailed to, the register's payment modes and papers, and the item
// writes into sales lines (companydb/trade/sales_heads.cpp, sales_head_emails.cpp,
// register_payment_modes.cpp, item_sales_lines.cpp).

// The raw record of a sales head, laid out as the open heads' definition.
using SOHeadRec = std::vector<uint8_t>;

// 0 when there is no such head. Open distribution heads have their own table; posted sales
// orders are in the posted heads, every other posted type in the heads kept apart.
int32_t SOHeadRecordId(TComboBox_SalesType salesType, int32_t invoice, bool posted);
bool SOHeadExists(TComboBox_SalesType salesType, int32_t invoice, bool posted);
// The record id of the first posted head not below (0, invoice number) when it holds that
// invoice number, else -1.
int32_t SoGetPostedRecordId(int32_t invoicenumber);
// RecordModified of the head; 0 when there is none.
TDateTime SOHeadModifiedDate(int32_t aRecordID, bool posted);
// Marks the head sent (or not) by e-mail when its customer exists. These look in the open heads
// for every type; posted back orders are in the heads kept apart, every other type in the posted
// heads. The record-id form leaves its range set on the head table.
void UpdateSOHeadEmailStatus(TComboBox_SalesType salesType, int32_t invoice, bool posted,
                             bool emailSent);
void UpdateSOHeadEmailStatusFromRecordID(TComboBox_SalesType salesType, int32_t recID, bool posted,
                                         bool emailSent);
// The address the head's document goes to: the contact's, the item receiver's, then the
// customer's; "?" for one invoice to a customer without any address, empty when none serves.
String SOHeadHasValidEmail(const SOHeadObject& headObj, bool oneInvoice);
String SOHeadHasValidEmail(const SOHeadRec& headRec, bool oneInvoice);
String SOHeadHasValidEmail(int32_t salesType, const String& customer, const String& itemReceiver,
                           const String& contact, bool oneInvoice);

// The mode of the payment type and card issuer (index 2).
bool SORUPaymentModeExists(int32_t paymentType, int32_t cardIssuerType, bool raiseIfNot);
// The description of the mode, or its not-exists or inactive text; active is left as it came
// when the mode does not exist.
void GetSORUPaymentModeInfo(int32_t aPaymentTypeID, bool& aPaymentTypeExists,
                            bool& aPaymentTypeActive, String& aPaymentTypeDesc);
bool SOPaperBarcodeExists(int32_t paperType, const String& paperBarcode, bool raiseIfNot);

// Writes the item group into the item's open and posted sales lines through plain tables (no
// sales-line rule runs), line by line without a transaction; onProcess gets each changed table.
void UpdateItemGroupOnSalesLines(const String& itemCode, const String& newItemGroup,
                                 const std::function<void(void* sender)>& onProcess);
void UpdateItemNegativeInventory(const String& itemCode, bool allowNegativeInventory);

private:
// "Innleggsnóta" for a credit note (paper type 8), else "Gjafabréf".
String SOPaperKindCaption(int32_t paperType);
// The head table the call, the posted flag and the sales type choose.
TvqTable& SalesHeadTableFor(int32_t call, bool posted, TComboBox_SalesType salesType);

public:
