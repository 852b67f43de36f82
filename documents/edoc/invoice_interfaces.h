// What the system reads of a received UBL invoice or credit note. Documents and the objects they
// hand out are read-only and shared; a getter that answers an object answers null when the
// element behind it is absent. Dates are texts of Unix seconds (UTC); "0" or an empty text means
// no date (see document_dates.h). Amounts, quantities and percents are doubles, counts start the
// indexes of their getters at 0, and an index outside the count answers null.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

template <class T>
using TDocPart = std::shared_ptr<const T>;

class IvqTaxCategory {
 public:
  virtual ~IvqTaxCategory() = default;
  virtual String GetId() const = 0;
  virtual double GetPercent() const = 0;
};

class IvqTaxSubtotal {
 public:
  virtual ~IvqTaxSubtotal() = default;
  virtual TDocPart<IvqTaxCategory> GetTaxCategory() const = 0;
};

class IvqTaxTotal {
 public:
  virtual ~IvqTaxTotal() = default;
  virtual double GetTaxAmount() const = 0;
  virtual int32_t GetTaxSubtotalCount() const = 0;
  virtual TDocPart<IvqTaxSubtotal> GetTaxSubtotal(int32_t index) const = 0;
};

// A line, price or document-level allowance (charge indicator false) or charge.
class IvqAllowanceCharge {
 public:
  virtual ~IvqAllowanceCharge() = default;
  virtual bool GetChargeIndicator() const = 0;
  virtual String GetReason() const = 0;
  virtual double GetMultiplierFactor() const = 0;
  virtual double GetAmount() const = 0;
  virtual String GetCurrencyCode() const = 0;
  virtual double GetBaseAmount() const = 0;
  virtual TDocPart<IvqTaxCategory> GetTaxCategory() const = 0;
};

// Allowances and charges of a document, a line or a price.
class IvqAllowanceCharges {
 public:
  virtual ~IvqAllowanceCharges() = default;
  virtual int32_t GetAllowanceChargeCount() const = 0;
  virtual TDocPart<IvqAllowanceCharge> GetAllowanceCharge(int32_t index) const = 0;
};

class IvqPrice : public IvqAllowanceCharges {
 public:
  virtual double GetPriceAmount() const = 0;
  virtual double GetBaseQuantity() const = 0;
};

// The item of a credit-note line.
class IvqItem {
 public:
  virtual ~IvqItem() = default;
  virtual String GetName() const = 0;
  virtual String GetSellersItemId() const = 0;
  virtual String GetTaxCategoryId() const = 0;
  virtual double GetTaxPercent() const = 0;  // -1 when not given; 0 is a real 0 % rate
};

class IvqParty {
 public:
  virtual ~IvqParty() = default;
  virtual String GetPartyId() const = 0;  // may contain "-"
  virtual String GetName() const = 0;
  virtual String GetStreetName() const = 0;
  virtual String GetPostalZone() const = 0;
  virtual String GetCountryCode() const = 0;  // ISO 3166 alpha-2, any case
  virtual String GetLegalId() const = 0;      // may contain "-"
};

class IvqPayeeParty {
 public:
  virtual ~IvqPayeeParty() = default;
  virtual String GetPartyId() const = 0;
};

class IvqAccountingReference {
 public:
  virtual ~IvqAccountingReference() = default;
  virtual String GetDepartmentCode() const = 0;
  // Used instead of GetDepartmentCode for PEPPOL BIS 3 documents.
  virtual String GetPeppolDepartmentCode() const = 0;
};

class IvqMonetaryTotal {
 public:
  virtual ~IvqMonetaryTotal() = default;
  virtual double GetAmount() const = 0;       // the AP invoice head's amount
  virtual double GetInputAmount() const = 0;  // the amount entered on a purchase-order journal
  virtual String GetCurrencyCode() const = 0;
};

class IvqPaymentMeans {
 public:
  virtual ~IvqPaymentMeans() = default;
  virtual String GetPaymentMeansCode() const = 0;  // UNCL 4461
  virtual String GetPaymentDueDate() const = 0;
  // An Icelandic account is 12 digits: bank 4, account type 2, account 6.
  virtual String GetPayeeAccountId() const = 0;
  virtual String GetAccountTypeText() const = 0;  // "list:code"; the code is the account type
  virtual String GetBankBranchId() const = 0;
  virtual String GetPaymentId() const = 0;
};

class IvqPaymentTerms {
 public:
  virtual ~IvqPaymentTerms() = default;
  virtual String GetPaymentDueDate() const = 0;
};

class IvqDepartmentRef {
 public:
  virtual ~IvqDepartmentRef() = default;
  virtual String GetCode() const = 0;
};

class IvqBuyerDepartment {
 public:
  virtual ~IvqBuyerDepartment() = default;
  virtual TDocPart<IvqDepartmentRef> GetDepartmentRef() const = 0;
};

class IvqAdditionalDocRef {
 public:
  virtual ~IvqAdditionalDocRef() = default;
  virtual bool GetIsExternal() const = 0;
  virtual bool GetIsEmbedded() const = 0;
  virtual String GetUri() const = 0;
  virtual String GetEmbeddedDocumentCode() const = 0;
  virtual String GetEmbeddedFileName() const = 0;
  // The decoded bytes; throws EConvertError when the text is not Base64.
  virtual AnsiStr GetEmbeddedContent() const = 0;
};

// What a line of an invoice and of a credit note both have.
class IvqDocumentLine : public IvqAllowanceCharges {
 public:
  virtual String GetUnitCode() const = 0;  // UN/ECE Recommendation 20
  virtual int32_t GetTaxTotalCount() const = 0;
  virtual TDocPart<IvqTaxTotal> GetTaxTotal(int32_t index) const = 0;
  virtual TDocPart<IvqPrice> GetPrice() const = 0;
  virtual double GetLineExtensionAmount() const = 0;  // net, without tax
  virtual String GetLineReference() const = 0;
};

class IvqBDocsInvoiceLine : public IvqDocumentLine {
 public:
  virtual String GetLineId() const = 0;
  virtual double GetInvoicedQuantity() const = 0;
  virtual String GetItemName() const = 0;
  virtual String GetSellersItemId() const = 0;
  virtual String GetTaxCategoryId() const = 0;  // "S", "Z" and so on
  virtual double GetTaxPercent() const = 0;     // -1 when not given; 0 is a real 0 % rate
};

class IvqCreditNoteLine : public IvqDocumentLine {
 public:
  virtual double GetCreditedQuantity() const = 0;
  virtual TDocPart<IvqItem> GetItem() const = 0;
};

// What an invoice and a credit note both have.
class IvqBDocsDocument : public IvqAllowanceCharges {
 public:
  // A document whose identifier holds the PEPPOL specifications' domain followed by ":2017" is
  // a PEPPOL BIS 3 document.
  virtual String GetCustomizationId() const = 0;
  virtual String GetOrderReferenceId() const = 0;
  virtual String GetIssueDate() const = 0;
  virtual String GetNote() const = 0;
  virtual String GetDocumentCurrencyCode() const = 0;
  virtual String GetReferenceText() const = 0;
  virtual String GetSecondaryReferenceText() const = 0;  // used when GetReferenceText is empty
  virtual TDocPart<IvqParty> GetSupplierParty() const = 0;
  virtual TDocPart<IvqAccountingReference> GetAccountingReference() const = 0;
  virtual TDocPart<IvqMonetaryTotal> GetMonetaryTotal() const = 0;
  virtual TDocPart<IvqBuyerDepartment> GetBuyerDepartment() const = 0;
};

class IvqBDocsInvoice : public IvqBDocsDocument {
 public:
  virtual String GetInvoiceId() const = 0;
  virtual int32_t GetInvoiceLineCount() const = 0;
  virtual TDocPart<IvqBDocsInvoiceLine> GetInvoiceLine(int32_t index) const = 0;
  virtual TDocPart<IvqPaymentMeans> GetPaymentMeans() const = 0;
  virtual TDocPart<IvqPaymentTerms> GetPaymentTerms() const = 0;
  virtual int32_t GetAdditionalDocRefCount() const = 0;
  virtual TDocPart<IvqAdditionalDocRef> GetAdditionalDocRef(int32_t index) const = 0;
  virtual String GetDueDate() const = 0;  // empty when absent
  virtual TDocPart<IvqPayeeParty> GetPayeeParty() const = 0;
};

class IvqBDocsCreditNote : public IvqBDocsDocument {
 public:
  virtual String GetCreditNoteId() const = 0;
  virtual int32_t GetCreditNoteLineCount() const = 0;
  virtual TDocPart<IvqCreditNoteLine> GetCreditNoteLine(int32_t index) const = 0;
};

}  // namespace brennic
