// Included in the body of TvqDefaultDatabase: questions about sales documents (open invoice
// lines and journals before a date, an invoice's attachments and customer or payer, posted heads
// and lines) and the small head and line updates (companydb/trade/sales_document_queries.cpp,
// sales_document_updates.cpp).

// Whether an open sales order, project or point-of-sale line is dated before the date (0: any).
bool HasOpenSoInvoices(int32_t beforeDate);
// Whether a sales journal exists (beforeDate 0) or one's period starts or ends on or after it.
bool HasOpenSoJournals(int32_t beforeDate);
// Whether a sales journal's period lies in, or ends in, fromDate..toDate.
bool HasOpenSoJournals(int32_t fromDate, int32_t toDate);
// The first attachment of the invoice's head; empty when it has none.
String SOInvoiceAttachment(int32_t invoiceRecordID, bool postedInvoice);
// The names of the head's attachments that are not blank; never null.
std::unique_ptr<StringList> SOInvoiceAttachments(int32_t invoiceRecordID, bool postedInvoice);
bool HasSOInvoiceAttachment(int32_t invoiceRecordID, bool postedInvoice);
// The head's customer without surrounding blanks; empty when there is no head.
String SOInvoiceCustomerNumber(int32_t invoiceRecordID, bool postedInvoice);
// The other payer kept in the head's extra rows; empty when none.
String SOInvoicePayerNumber(int32_t invoiceRecordID, bool postedInvoice);
// The line's health-insurance amount; 0 when there is no such line or the line class keeps none.
double SOLineSIAmount(int32_t headId, int32_t seqNo, bool postedInvoiceLine);
// PostedDate of the posted head; 0 when there is none.
TDateTime SOPostedHeadPostedDate(int32_t sOPostedInvoiceRecordID);
double SOPostedLineTotalNetAmountWithTax(int32_t sOHeadID);
// False when a posted line of the head has an amount with tax; true also without lines.
bool SOPostedHeadHasAllZeroLines(int32_t sOHeadID);
// The record ids (as text) of the customer's posted sales orders of the day; null, not an empty
// list, when there is none.
std::unique_ptr<StringList> SOPostedHeadRecordIdListForCustomer(TDateTime aRefDate,
                                                                const String& aCustomerNumber);

// The open head, or with postedHeadBQ the delivered backorder's head; nothing when missing.
void SetSOSalesOrderStatus(int32_t sOHeadRecordID, TComboBox_SOHeadStatus newStatus,
                           bool postedHeadBQ);
void SetSOHeadCustomerOrderNo(int32_t sOHeadRecordID, const String& customerOrderNo, bool postedBQ);
// Sequence number -1: every line of the head, in one transaction. Each line gets its own
// quantity with setAllQuantityDelivered, else quantityDelivered.
void SetSOLineQuantityDelivered(int32_t sOHeadRecordID, int32_t sOLineSequenceNumber, bool postedBQ,
                                double quantityDelivered, bool setAllQuantityDelivered);
