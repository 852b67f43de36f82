// The e-document data service as the imports see it: everything the e-document import stores in
// or looks up from the company's data. Lists and models handed back belong to the caller.
#pragma once

#include <cstdint>
#include <memory>

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/invoice_line_mapping.h"
#include "documents/edoc/message_ledger_model.h"
#include "documents/edoc/order_interfaces.h"
#include "documents/edoc/profile_identifier_model.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

// TBDOCvqDataService implements this interface, so callers can be written without the database
// headers. Most document operations come as a pair of overloads, one for an Invoice and one for a
// CreditNote. Message ids are Strings while record ids are int32_t, and several overloads are told
// apart by that alone. A non-const String& parameter needs a variable of the caller's. An
// implementation has to override each overload, since every one is pure virtual.
class IBDOCDataService {
 public:
  using Destination = TComboBox_GeUBLDocumentDestination;
  using Invoice = TDocPart<IvqBDocsInvoice>;
  using CreditNote = TDocPart<IvqBDocsCreditNote>;

  // Virtual so that deleting a service through this interface runs the derived destructor, which
  // in TBDOCvqDataService frees the tables it has opened.
  virtual ~IBDOCDataService() = default;

  // messageType is the numeric value of a TComboBox_vqLogMessageType. TBDOCvqDataService casts it
  // without a range check, so pass a value of that enumeration.
  virtual void Log(const String& logMessage, int32_t messageType, int32_t linkId,
                   const String& linkToId) = 0;
  // The three transaction calls act on the database the service resolves at that moment. A service
  // that follows the calling thread therefore needs StartTransaction and its Commit or Rollback
  // made on the same thread, or they reach different databases.
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  // True only when the control number read by TBDOCvqDataService is exactly 1; another non-zero
  // value counts as off.
  virtual bool DebugMode() = 0;
  // False as well when the company has no extra row to hold the setting, so a missing row and a
  // cleared flag look alike to the caller.
  virtual bool UseTestService() = 0;
  // Calling this twice with the same three values stores one row: TBDOCvqDataService returns
  // quietly when the identifier and group are already there. That comparison is exact, including
  // upper and lower case.
  virtual void InsertTransactionIdentifier(const String& theCustomerNumber,
                                           const String& theTransactionIdentifier,
                                           const String& transactionGroupIdentifier) = 0;
  // Empty when no identifier is in range.
  virtual TProfileIdentifierList GetCompanyIdentifiers(const String& theCustomerNumber,
                                                       TDateTime theCreatedDate) = 0;
  // Null when none qualifies.
  virtual std::unique_ptr<TProfileIdentifierModel> GetPreferredProfileIdentifier(
      const String& theCustomerNumber, TComboBox_GeUnimazeTransGroups theTransactionGroupIdentifier,
      bool ignoreTimeToLive) = 0;
  // In TBDOCvqDataService the group is matched without regard to case, and the customer's rows
  // with a blank group are removed too. Deleting for "SubmitOrder" thus also takes a row stored
  // with spaces as its group.
  virtual void DeleteIdentifiersByCustomer(const String& theCustomerNumber,
                                           TDateTime theCreatedDate,
                                           const String& transactionGroupIdentifier) = 0;
  virtual void InsertBDocOrder(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                               int32_t theMessageLedgerRecId) = 0;
  virtual bool BDOCOrderExists(const String& customerNumber, const String& orderNumber,
                               TDateTime orderDate) = 0;
  // Takes the same three keys as BDOCOrderExists, so one set of values serves both the test and
  // the fetch of the id.
  virtual int32_t GetSOOrderRecId(const String& customerNumber, const String& orderNumber,
                                  TDateTime orderDate) = 0;
  virtual bool BDocSOOrderReadyForInsert(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                                         String& notExistItemCode) = 0;
  // Besides the yes or no, this overload has customerNumber to write to; the shorter one below is
  // for callers that only need the answer.
  virtual bool CustomerExists(const String& customerSSNumber, const String& currencyCode,
                              String& customerNumber) = 0;
  virtual bool CustomerExists(const String& customerSSNumber, const String& currencyCode) = 0;
  // The outcome comes back as a bool, so a caller must look at it and not rely on an exception
  // alone. TBDOCvqDataService links the attachments inside the transaction of the insert, so they
  // are stored or undone together with the document.
  virtual bool InsertBDocPOJInvoice(const Invoice& theBDocInvoice,
                                    int32_t theMessageLedgerRecId) = 0;
  virtual bool InsertBDocPOJCreditNote(const CreditNote& theBDocCreditNote,
                                       int32_t theMessageLedgerRecId) = 0;
  virtual bool BDocInvoiceReadyForInsert(const Invoice& theBDocInvoice, Destination destinationType,
                                         int32_t messageLedgerRecId) = 0;
  virtual bool BDocInvoiceReadyForInsert(const CreditNote& theBDocCreditNote,
                                         Destination destinationType,
                                         int32_t messageLedgerRecId) = 0;
  // TBDOCvqDataService links the attachments and notifies the vendor's approvers inside the
  // insert's transaction. While the lines are posted, a head without an approver takes the one of
  // the first posted line's department that has one, so the order of the lines can decide who
  // approves.
  virtual bool InsertBDocAPInvoice(const Invoice& theBDocInvoice,
                                   int32_t theMessageLedgerRecId) = 0;
  virtual bool InsertBDocAPCreditNote(const CreditNote& theBDocCreditNote,
                                      int32_t theMessageLedgerRecId) = 0;
  // Expects the record id of a payables invoice, not of a message ledger row. Both kinds of id are
  // plain int32_t, so the compiler does not catch a mix-up.
  virtual void CreateAPInvoiceBreakDown(int32_t apInvoiceRecId) = 0;
  virtual bool BDocAPInvoiceExists(const String& vendorNumber, const String& invoiceNumber) = 0;
  virtual bool BDocAPInvoiceExists(const Invoice& theBDocInvoice) = 0;
  virtual bool BDocAPInvoiceExists(const CreditNote& theBDocInvoice) = 0;
  virtual int32_t GetInvoiceRecId(const String& vendorNumber, const String& invoiceNumber) = 0;
  // Unposted and posted payables heads are kept in separate tables with record ids of their own.
  // An id from here must not be used where one from GetInvoiceRecId is expected.
  virtual int32_t GetPostedInvoiceRecId(const String& vendorNumber,
                                        const String& invoiceNumber) = 0;
  virtual bool BDocPOJournalInvoiceExists(const String& vendorNumber,
                                          const String& invoiceNumber) = 0;
  virtual bool BDocPOJournalInvoiceExists(const Invoice& theBDocInvoice) = 0;
  virtual bool BDocPOJournalInvoiceExists(const CreditNote& theBDocInvoice) = 0;
  virtual int32_t GetPOJournalInvoiceRecId(const String& vendorNumber,
                                           const String& invoiceNumber) = 0;
  // The purchase order journal has the same split: an id of a posted journal head belongs to
  // another table than one from GetPOJournalInvoiceRecId.
  virtual int32_t GetPOJournalPostedInvoiceRecId(const String& vendorNumber,
                                                 const String& invoiceNumber) = 0;
  virtual bool VendorExists(const String& vendorSSNumber, const String& currencyCode,
                            String& vendorNumber) = 0;
  virtual bool VendorExists(const String& vendorSSNumber, const String& currencyCode) = 0;
  virtual bool VendorInvoiceExists(const String& vendorNumber) = 0;
  virtual bool VendorInvoiceWithItemExists(const String& vendorNumber,
                                           const String& vendorItemCode) = 0;
  virtual bool VendorItemCodeExists(const String& vendorNumber, const String& vendorItemCode,
                                    String& itemCode) = 0;
  virtual int32_t CreateInItemsFromBDoc(const Invoice& theBDocInvoice) = 0;
  virtual int32_t CreateInItemsFromBDoc(const CreditNote& theBDocCreditNote) = 0;
  virtual int32_t VendorItemCodeRecordId(const String& vendorNumber,
                                         const String& vendorItemCode) = 0;
  virtual bool InvoiceLineMappingExists(const String& vendorNumber,
                                        const String& vendorItemCode) = 0;
  virtual bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                        const String& vendorItemCode) = 0;
  // The six String arguments stand side by side and share a type, so swapped values still compile.
  // The last one, mapToPOjType, is the only one the call can write to; the next overload leaves it
  // out for callers that need just the answer.
  virtual bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                        const String& vendorItemCode,
                                        const String& invoiceReferenceFrom,
                                        const String& invoiceLineReferenceFrom,
                                        const String& currencyCodeFrom, String& mapToPOjType) = 0;
  virtual bool InvoiceLineMappingExists(Destination destinationType, const String& vendorNumber,
                                        const String& vendorItemCode,
                                        const String& invoiceReferenceFrom,
                                        const String& invoiceLineReferenceFrom,
                                        const String& currencyCodeFrom) = 0;
  // Null when no mapping fits.
  virtual std::unique_ptr<TInvoiceLineMapping> GetInvoiceLineMapping(
      Destination destinationType, const String& vendorNumber, const String& vendorItemCode,
      const String& invoiceReferenceFrom, const String& invoiceLineReferenceFrom,
      const String& currencyCodeFrom) = 0;
  virtual void LinkAttachementToInvoice(const String& theFileName, int32_t theRecId) = 0;
  // Eleven String arguments follow the destination, so the compiler cannot notice two in the wrong
  // order. Check each call against this list, above all the run of mapTo values.
  virtual bool InsertInvoiceLineMapping(
      Destination destinationType, const String& vendorNumber, const String& vendorItemCode,
      const String& vendorItemDescription, const String& currencyCode, const String& mapToAccount,
      const String& mapToDescription, const String& mapToReference, const String& mapToDim1,
      const String& mapToDim2, const String& mapToDim3, const String& mapToPOjType) = 0;
  virtual bool DeleteInvoiceLineMapping(Destination destinationType, const String& vendorNumber,
                                        const String& vendorItemCode) = 0;
  // Addresses one mapping by its record id, where the overload above goes by destination, vendor
  // and vendor item code.
  virtual bool DeleteInvoiceLineMapping(int32_t mappingRecordId) = 0;
  virtual bool SetMessageDestination(int32_t theMsgLedgerRecId, Destination newDestination) = 0;
  virtual int32_t AddToMessageLedger(const TUBLMessageLedgerModel& messageLedgerInfo) = 0;
  // Keyed by the message id, unlike the validation status below, which is set by the ledger row's
  // record id.
  virtual void UpdateMessageLedgerStatus(const String& theMessageId,
                                         TComboBox_GeUnimazeMessageStatus theMessageStatus) = 0;
  virtual void UpdateMessageLedgerAttachmentFlag(const String& theMessageId,
                                                 bool hasAttachment) = 0;
  // The same flag as above, for callers that hold the ledger row's record id and not the message
  // id.
  virtual void UpdateMessageLedgerAttachmentFlag(int32_t theMsgLedgerRecId, bool hasAttachment) = 0;
  virtual void UpdateMessageLedgerValidationStatus(
      int32_t theMsgLedgerRecId, TComboBox_GeUBLMsgValidationStatus theValidationStatus) = 0;
  virtual bool MessageExistsInLedger(const String& theMessageId) = 0;
  virtual bool MessageExistsInLedger(int32_t ledgerRecId) = 0;
  virtual int32_t GetMessageLedgerRecId(const String& theMessageId) = 0;
  virtual String GetMessageLedgerMessageId(int32_t ledgerRecId) = 0;
  virtual String GetMessageLedgerDocFromRecId(int32_t ledgerRecId) = 0;
  virtual bool ChangeMessageProcessStatus(int32_t messageRecordId,
                                          TComboBox_GeUBLMessageProcessStatus newStatus) = 0;
  virtual bool ChangeMessageDestination(int32_t messageRecordId, Destination newDestination) = 0;
  // Never null; empty when every message is processed.
  virtual TUBLMessageLedgerList GetUnprosessedMessages() = 0;
  // Null when no head has the id.
  virtual std::unique_ptr<TUBLMessageLedgerModel> GetMessage(int32_t messageRecordId) = 0;
  // Answers for one document type and hands over no models, whereas GetUnprosessedMessages takes
  // no type and returns a list the caller then owns.
  virtual bool HasUnprosessedMessages(TComboBox_GeUBLDocumentType documentType) = 0;
  virtual Destination GetInvoiceDestination(const Invoice& theBDocInvoice,
                                            int32_t messageLedgerRecId) = 0;
  virtual Destination GetInvoiceDestination(const CreditNote& theBDocCreditNote,
                                            int32_t messageLedgerRecId) = 0;
  // The second message is a pointer to const, so despite its name the caller's model cannot be
  // updated through it. Being a pointer it can also be null, which the source message, a
  // reference, cannot.
  virtual bool CheckErrorMessageIsSame(const TUBLMessageLedgerModel& sourceMessage,
                                       const TUBLMessageLedgerModel* messageToCheckAndUpdate) = 0;
  // Both results come back through references of the same type, so supplierId and supplierLegalId
  // must be passed in this order; a swap would compile.
  virtual void GetSupplierAndLegalId(const Invoice& theBDocInvoice, String& supplierId,
                                     String& supplierLegalId) = 0;
  virtual void GetSupplierAndLegalId(const CreditNote& theBDocCreditNote, String& supplierId,
                                     String& supplierLegalId) = 0;
};

}  // namespace brennic
