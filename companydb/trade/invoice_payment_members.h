// Included in the body of TvqDefaultDatabase: a sales invoice's register payments against its
// total, its deposit, health-insurance and payer amounts, whether it is a credit, and the day it
// was last paid (companydb/trade/invoice_payments.cpp, invoice_paid_dates.cpp). Every invoice
// member takes the head's record id and chooses the posted or the open documents by its flag.

// True when the payments (change given back subtracted) meet the total within the currency's
// decimals, or when there is no payment; difference holds what is left. Raises for a missing
// head and for a payment whose mode is missing.
bool DoSOInvoicePaymentMatch(int32_t invoiceRecordID, bool posted, double& difference);
// False when a payment's mode is anything but charged to the account; a payment whose mode is
// missing is passed over.
bool SOInvoiceHasOnlyInvoicePayments(int32_t invoiceRecordID, bool postedInvoice,
                                     bool returnValueIfNoPayment);
// The payments not charged to the account, change given back subtracted.
double SoInvoiceDepositAmount(int32_t invoiceRecordID, bool postedInvoice);
// False without payments or with one charged to the account; else whether the payments meet
// the total within the company's decimals.
bool SoInvoiceFullyPaid(double totalAmount, int32_t invoiceRecordID, bool postedInvoice);
bool SOInvoiceHasPayment(int32_t invoiceRecordID, bool postedInvoice);
// The health-insurance payments, negated on a credit invoice.
double SOInvoiceGetSIPaymentsAmount(int32_t invoiceRecordID, bool postedInvoice);
// The head's payer share; 0 when there is no head.
double SOInvoicePayerAmount(int32_t invoiceRecordID, bool postedInvoice);
bool IsCreditSOHead(int32_t invoiceRecordID, bool postedInvoice);
// The later of the invoice's own receivables date and the latest other date of the settlement;
// 0 when there is neither. A missing transaction raises with raiseIfError, else ends the walk.
int32_t InvoiceLastPaidDate(int32_t invoiceNumber, int32_t settledId, bool raiseIfError);

private:
// The head of the invoice on the open or posted heads, or nullptr.
TvqTable* FindInvoiceHead(int32_t invoiceRecordID, bool posted);
// The payment type of the register payment mode; raises with the message id when it is missing.
int32_t RegisterModeType(int32_t paymentTypeId, int32_t messageId);

public:
