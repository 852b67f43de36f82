// The e-document data service over the calling thread's company database (or one database
// given at creation). Its tables are opened on first use and bound again to the database of
// each call, so a service kept for long follows the thread that uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "documents/edoc/bdocs_data_interface.h"
#include "platform/variant.h"

namespace brennic {

class TBDocsApInvoiceHelper;
class TBaseUserNotifier;
class TBDocsOrderHelper;
class TFileLinkHelper;
class TTableAPInvoiceLine;
class TTableAPInvoiceLineBreakdown;
struct BDocReadinessLine;
struct TBDocItemLine;
class TTableAPInvoiceHead;
class TTableAPInvoiceLineMapping;
class TTableAPInvoicePostedHead;
class TTablePOrderJournalHead;
class TTablePOrderJournalLine;
class TTablePPostedOrderJournalHead;
class TTableSoHead;
class TTableGeProfileIdentifiers;
class TTableGeUBLHead;
class TTableGeUBLLines;
class TvqDefaultDatabase;
class TvqTable;

class TBDOCvqDataService : public IBDOCDataService {
 public:
  // Follows the calling thread's database.
  TBDOCvqDataService();
  // Always on database.
  explicit TBDOCvqDataService(TvqDefaultDatabase& database);
  ~TBDOCvqDataService() override;
  TBDOCvqDataService(const TBDOCvqDataService&) = delete;
  TBDOCvqDataService& operator=(const TBDOCvqDataService&) = delete;

  void Log(const String& logMessage, int32_t messageType, int32_t linkId,
           const String& linkToId) override;
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool DebugMode() override;
  bool UseTestService() override;
  void InsertTransactionIdentifier(const String& theCustomerNumber,
                                   const String& theTransactionIdentifier,
                                   const String& transactionGroupIdentifier) override;
  // Empty when no identifier is in range.
  TProfileIdentifierList GetCompanyIdentifiers(const String& theCustomerNumber,
                                               TDateTime theCreatedDate) override;
  // Null when none qualifies.
  std::unique_ptr<TProfileIdentifierModel> GetPreferredProfileIdentifier(
      const String& theCustomerNumber, TComboBox_GeUnimazeTransGroups theTransactionGroupIdentifier,
      bool ignoreTimeToLive) override;
  void DeleteIdentifiersByCustomer(const String& theCustomerNumber, TDateTime theCreatedDate,
                                   const String& transactionGroupIdentifier) override;
  void InsertBDocOrder(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                       int32_t theMessageLedgerRecId) override;
  bool BDOCOrderExists(const String& customerNumber, const String& orderNumber,
                       TDateTime orderDate) override;
  int32_t GetSOOrderRecId(const String& customerNumber, const String& orderNumber,
                          TDateTime orderDate) override;
  bool BDocSOOrderReadyForInsert(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                                 String& notExistItemCode) override;
  bool CustomerExists(const String& customerSSNumber, const String& currencyCode,
                      String& customerNumber) override;
  bool CustomerExists(const String& customerSSNumber, const String& currencyCode) override;
  bool InsertBDocPOJInvoice(const Invoice& theBDocInvoice, int32_t theMessageLedgerRecId) override;
  bool InsertBDocPOJCreditNote(const CreditNote& theBDocCreditNote,
                               int32_t theMessageLedgerRecId) override;
  bool BDocInvoiceReadyForInsert(const Invoice& theBDocInvoice, Destination destinationType,
                                 int32_t messageLedgerRecId) override;
  bool BDocInvoiceReadyForInsert(const CreditNote& theBDocCreditNote, Destination destinationType,
                                 int32_t messageLedgerRecId) override;
  bool InsertBDocAPInvoice(const Invoice& theBDocInvoice, int32_t theMessageLedgerRecId) override;
  bool InsertBDocAPCreditNote(const CreditNote& theBDocCreditNote,
                              int32_t theMessageLedgerRecId) override;
  void CreateAPInvoiceBreakDown(int32_t apInvoiceRecId) override;
  bool BDocAPInvoiceExists(const String& vendorNumber, const String& invoiceNumber) override;
  bool BDocAPInvoiceExists(const Invoice& theBDocInvoice) override;
  bool BDocAPInvoiceExists(const CreditNote& theBDocInvoice) override;
  int32_t GetInvoiceRecId(const String& vendorNumber, const String& invoiceNumber) override;
  int32_t GetPostedInvoiceRecId(const String& vendorNumber, const String& invoiceNumber) override;
  bool BDocPOJournalInvoiceExists(const String& vendorNumber, const String& invoiceNumber) override;
  bool BDocPOJournalInvoiceExists(const Invoice& theBDocInvoice) override;
  bool BDocPOJournalInvoiceExists(const CreditNote& theBDocInvoice) override;
  int32_t GetPOJournalInvoiceRecId(const String& vendorNumber,
                                   const String& invoiceNumber) override;
  int32_t GetPOJournalPostedInvoiceRecId(const String& vendorNumber,
                                         const String& invoiceNumber) override;
  bool VendorExists(const String& vendorSSNumber, const String& currencyCode,
                    String& vendorNumber) override;
  bool VendorExists(const String& vendorSSNumber, const String& currencyCode) override;
  bool VendorInvoiceExists(const String& vendorNumber) override;
  bool VendorInvoiceWithItemExists(const String& vendorNumber,
                                   const String& vendorItemCode) override;
  bool VendorItemCodeExists(const String& vendorNumber, const String& vendorItemCode,
                            String& itemCode) override;
  int32_t CreateInItemsFromBDoc(const Invoice& theBDocInvoice) override;
  int32_t CreateInItemsFromBDoc(const CreditNote& theBDocCreditNote) override;
  int32_t VendorItemCodeRecordId(const String& vendorNumber, const String& vendorItemCode) override;
  bool InvoiceLineMappingExists(const String& vendorNumber, const String& vendorItemCode) override;
  bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                const String& vendorItemCode) override;
  bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                const String& vendorItemCode, const String& invoiceReferenceFrom,
                                const String& invoiceLineReferenceFrom,
                                const String& currencyCodeFrom, String& mapToPOjType) override;
  bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                const String& vendorItemCode, const String& invoiceReferenceFrom,
                                const String& invoiceLineReferenceFrom,
                                const String& currencyCodeFrom) override;
  // Null when no mapping fits.
  std::unique_ptr<TInvoiceLineMapping> GetInvoiceLineMapping(
      Destination destinationType, const String& vendorNumber, const String& vendorItemCode,
      const String& invoiceReferenceFrom, const String& invoiceLineReferenceFrom,
      const String& currencyCodeFrom) override;
  void LinkAttachementToInvoice(const String& theFileName, int32_t theRecId) override;
  bool InsertInvoiceLineMapping(Destination destinationType, const String& vendorNumber,
                                const String& vendorItemCode, const String& vendorItemDescription,
                                const String& currencyCode, const String& mapToAccount,
                                const String& mapToDescription, const String& mapToReference,
                                const String& mapToDim1, const String& mapToDim2,
                                const String& mapToDim3, const String& mapToPOjType) override;
  bool DeleteInvoiceLineMapping(Destination destinationType, const String& vendorNumber,
                                const String& vendorItemCode) override;
  bool DeleteInvoiceLineMapping(int32_t mappingRecordId) override;
  bool SetMessageDestination(int32_t theMsgLedgerRecId, Destination newDestination) override;
  int32_t AddToMessageLedger(const TUBLMessageLedgerModel& messageLedgerInfo) override;
  void UpdateMessageLedgerStatus(const String& theMessageId,
                                 TComboBox_GeUnimazeMessageStatus theMessageStatus) override;
  void UpdateMessageLedgerAttachmentFlag(const String& theMessageId, bool hasAttachment) override;
  void UpdateMessageLedgerAttachmentFlag(int32_t theMsgLedgerRecId, bool hasAttachment) override;
  void UpdateMessageLedgerValidationStatus(
      int32_t theMsgLedgerRecId, TComboBox_GeUBLMsgValidationStatus theValidationStatus) override;
  bool MessageExistsInLedger(const String& theMessageId) override;
  bool MessageExistsInLedger(int32_t ledgerRecId) override;
  int32_t GetMessageLedgerRecId(const String& theMessageId) override;
  String GetMessageLedgerMessageId(int32_t ledgerRecId) override;
  String GetMessageLedgerDocFromRecId(int32_t ledgerRecId) override;
  bool ChangeMessageProcessStatus(int32_t messageRecordId,
                                  TComboBox_GeUBLMessageProcessStatus newStatus) override;
  bool ChangeMessageDestination(int32_t messageRecordId, Destination newDestination) override;
  // Never null; empty when every message is processed.
  TUBLMessageLedgerList GetUnprosessedMessages() override;
  // Null when no head has the id.
  std::unique_ptr<TUBLMessageLedgerModel> GetMessage(int32_t messageRecordId) override;
  bool HasUnprosessedMessages(TComboBox_GeUBLDocumentType documentType) override;
  Destination GetInvoiceDestination(const Invoice& theBDocInvoice,
                                    int32_t messageLedgerRecId) override;
  Destination GetInvoiceDestination(const CreditNote& theBDocCreditNote,
                                    int32_t messageLedgerRecId) override;
  bool CheckErrorMessageIsSame(const TUBLMessageLedgerModel& sourceMessage,
                               const TUBLMessageLedgerModel* messageToCheckAndUpdate) override;
  void GetSupplierAndLegalId(const Invoice& theBDocInvoice, String& supplierId,
                             String& supplierLegalId) override;
  void GetSupplierAndLegalId(const CreditNote& theBDocCreditNote, String& supplierId,
                             String& supplierLegalId) override;

  // Outside the interface.
  bool MessageHasAttachment(int32_t theMsgLedgerRecId);
  // The URIs of the invoice's external references, each marking the message as having
  // attachments; null for a null invoice or one without any.
  std::unique_ptr<std::vector<String>> GetAttachementExternalReferences(
      const Invoice& theBDocInvoice, const String& theMessageId);
  // Marks the head as having attachments when the invoice embeds one.
  void GetAttachmentsEmbedded(const Invoice& theBDocInvoice, int32_t invoiceHeadRecId);
  // Made on first use; lives as long as the service.
  TBDocsApInvoiceHelper& BDocInvoiceHelper();
  // The customer id an order's longer custom id begins with, when the installation lists that
  // customer; else the custom id unchanged.
  String GetCustomerFromCustomId(const String& customerId);
  // The vendor's Dim1, its ExpenceDim1, and the LedgerDim1 of its ledger code; empty when the
  // vendor (or the code) is not there.
  String VendorDim1(const String& vendorNumber);
  String VendorExpenceDim1(const String& vendorNumber);
  String VendorLedgerDim1(const String& vendorNumber);
  // The payables head's TypeOfPaymentSlip of a UNCL 4461 payment means code.
  static int32_t PaymentSlipTypeOf(int32_t paymentMeansCode);
  // The after-post event of the lines of the head being inserted: a head without an approver
  // takes the approver of the first posted line's department that has one.
  void DoAfterLinePost(TTableAPInvoiceLine& lines);
  // The head DoAfterLinePost gives an approver; null outside an insert.
  void SetAfterLinePostHead(TTableAPInvoiceHead* head) { fTableAPInvoiceHeadDoAfterLinePost = head; }
  // Made on first use; lives as long as the service.
  TFileLinkHelper& FileLinkHelper();
  // Made on first use; lives as long as the service.
  TBDocsOrderHelper& OrderHelper();
  // The notifier of the vendor's approvers, kept for later documents of the same vendor.
  TBaseUserNotifier& ApprovalNotifier(const String& vendorNumber);
  // For tests: run inside a payables (or goods-receipt) insert's transaction after its
  // attachments are linked, and inside a payables insert's after its approvers are notified.
  std::function<void()> AfterAttachmentsLinked, AfterApproversNotified;

 private:
  friend class TAPDocumentInsert;
  friend class TPOJDocumentInsert;
  TvqDefaultDatabase& Database();
  TTableGeProfileIdentifiers& Profiles();
  TTableGeUBLHead& Heads();
  TTableGeUBLLines& Lines();
  TTableAPInvoiceLineMapping& Mappings();
  // The RecordId of the head found on the index by the keys; 0 when none.
  template <class T>
  int32_t HeadRecId(T*& table, int32_t index, const std::vector<Variant>& keys);
  String CustomerCountryCode(const String& customer);
  // The head of the record id (index 0) or the message id (index 7); false when missing.
  bool FindHead(int32_t recordId);
  bool FindHead(const String& messageId);
  void ReadHead(TUBLMessageLedgerModel& model);
  // The line's item made when missing and linked to the document's vendor, in one transaction.
  void CreateItemOfLine(const IvqBDocsDocument& document, const TBDocItemLine& item);
  // A supplier's id as the look-ups compare it.
  static String WithoutDashes(const String& text);
  void SupplierAndLegalId(const IvqBDocsDocument& document, String& supplierId,
                          String& supplierLegalId);
  // The vendor of the document's supplier, made when asked and missing; a failure to make it is
  // logged on the ledger row and answers false.
  bool DocumentVendorExists(const IvqBDocsDocument* document, bool createIfNotExist,
                            int32_t messageLedgerRecId, String& vendorNumber);
  bool DocumentHeadExists(const IvqBDocsDocument& document, const String& documentId,
                          bool journal);
  bool OpenPurchaseOrderExists(const String& vendorNumber, const String& orderReference);
  bool LinesBookOnOrder(const std::vector<BDocReadinessLine>& lines, const String& vendorNumber);
  bool LinePassesForOrders(const BDocReadinessLine& line, const String& vendorNumber, bool mapped,
                           const String& poJType);
  bool DocumentReadyForInsert(const IvqBDocsDocument& document,
                              const std::vector<BDocReadinessLine>& lines,
                              Destination destinationType, int32_t messageLedgerRecId);
  Destination DocumentDestination(const IvqBDocsDocument* document, int32_t messageLedgerRecId,
                                  const std::function<bool(Destination)>& ready);

  TvqDefaultDatabase* fPinnedDatabase = nullptr;
  TTableGeProfileIdentifiers* fProfileTable = nullptr;
  TTableGeUBLHead* fUBLHeadTable = nullptr;
  TTableGeUBLLines* fUBLLinesTable = nullptr;
  TTableAPInvoiceLineMapping* fAPInvoiceLineMapping = nullptr;
  TTableAPInvoiceHead* fAPInvHead = nullptr;
  TTableAPInvoicePostedHead* fAPInvPostedHead = nullptr;
  // The goods-receipt head (also read by the look-ups), its lines and the breakdown rows the
  // goods-receipt insert opens: kept for the next document, bound again to each call's database.
  TTablePOrderJournalHead* fPOJHeadTable = nullptr;
  TTablePOrderJournalLine* fPOJLineTable = nullptr;
  TTableAPInvoiceLineBreakdown* fAPInvLineBreakdown = nullptr;
  TTablePPostedOrderJournalHead* fPOPJHeadTable = nullptr;
  TTableSoHead* fSalesOrderHead = nullptr;
  std::unique_ptr<TBDocsApInvoiceHelper> fBDocsInvoiceHelper;
  TTableAPInvoiceHead* fTableAPInvoiceHeadDoAfterLinePost = nullptr;
  std::unique_ptr<TFileLinkHelper> fFileLinkHelper;
  std::unique_ptr<TBDocsOrderHelper> fOrderHelper;
  std::unique_ptr<TBaseUserNotifier> fNotifier;
  String fNotifierVendor;
};

}  // namespace brennic
