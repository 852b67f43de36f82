// Our reader of UBL 2.1 invoices, credit notes and orders. Elements are found by namespace (any
// prefix, or a default namespace); text that is not well-formed XML, a document element of
// another kind, an attribute or an element at any depth under a prefix no declaration binds, and
// an element in no namespace or, outside an extension's content, in another namespace than the
// component namespace UBL 2.1 gives its name, are refused (ubl_names.h). Each reader throws EXmlDocumentError (safe_xml.h) for a text it
// refuses, and nothing is kept then.
//
// Where each getter reads. Paths start at the object's own element; "@x" is an attribute. When
// the element is absent: texts are empty, amounts and counts 0, dates "0", objects null, unless
// the row says otherwise. Dates yyyy-mm-dd become the Unix seconds of 00:00 UTC. Amounts,
// quantities and percents are xs:decimal ("+1656.25"; NaN, INF and exponents are refused); one
// whose element is there but empty is refused as well, as an empty date is, and only an absent
// one reads as the absent value. A value's text is its text, CDATA and blank pieces joined, whatever comments lie
// between them.
//
// Invoice (inv:Invoice) and credit note (crn:CreditNote)
//   GetInvoiceId, GetCreditNoteId   cbc:ID
//   GetCustomizationId              cbc:CustomizationID
//   GetOrderReferenceId             cac:OrderReference/cbc:ID
//   GetIssueDate                    cbc:IssueDate
//   GetDueDate                      cbc:DueDate; empty when absent (invoice only)
//   GetDocumentCurrencyCode         cbc:DocumentCurrencyCode
//   GetNote                         the first cbc:Note
//   GetReferenceText                cbc:BuyerReference: the buyer's own reference of UBL 2.1
//   GetSecondaryReferenceText       cac:AccountingCustomerParty/cac:Party/cac:Contact/cbc:ID:
//                                   where UBL 2.0 senders put that reference before it had its
//                                   own element
//   GetInvoiceLineCount, -Line(i)   cac:InvoiceLine
//   GetCreditNoteLineCount, -Line   cac:CreditNoteLine
//   GetAllowanceChargeCount, -(i)   cac:AllowanceCharge
//   GetAdditionalDocRefCount, -(i)  cac:AdditionalDocumentReference (invoice only)
//   GetSupplierParty                cac:AccountingSupplierParty/cac:Party
//   GetPayeeParty                   cac:PayeeParty (invoice only)
//   GetMonetaryTotal                cac:LegalMonetaryTotal
//   GetPaymentMeans                 the first cac:PaymentMeans (invoice only)
//   GetPaymentTerms                 the first cac:PaymentTerms (invoice only)
//   GetAccountingReference          the document element itself: never null
//   GetBuyerDepartment              cac:AccountingCustomerParty/cac:Party/cac:PostalAddress:
//                                   UBL 2.1 names a buyer's department only in its address
// Accounting reference (the document element)
//   GetDepartmentCode               cbc:AccountingCostCode: the buyer's code for the document
//   GetPeppolDepartmentCode         cbc:AccountingCost: PEPPOL BIS 3 carries the buyer's
//                                   accounting reference there and does not use the code
// Buyer department (the address) and its department reference
//   GetDepartmentRef                cbc:Department
//   GetCode                         the text of cbc:Department
// Invoice line (cac:InvoiceLine) and credit-note line (cac:CreditNoteLine)
//   GetLineId                       cbc:ID
//   GetInvoicedQuantity             cbc:InvoicedQuantity
//   GetCreditedQuantity             cbc:CreditedQuantity
//   GetUnitCode                     the quantity's @unitCode
//   GetLineExtensionAmount          cbc:LineExtensionAmount
//   GetLineReference                cac:OrderLineReference/cbc:LineID: the buyer's order line
//                                   the line answers
//   GetTaxTotalCount, GetTaxTotal   cac:TaxTotal
//   GetAllowanceChargeCount, -(i)   cac:AllowanceCharge
//   GetPrice                        cac:Price
//   GetItem                         cac:Item (credit-note line)
//   GetItemName                     cac:Item/cbc:Name
//   GetSellersItemId                cac:Item/cac:SellersItemIdentification/cbc:ID
//   GetTaxCategoryId                cac:Item/cac:ClassifiedTaxCategory/cbc:ID
//   GetTaxPercent                   cac:Item/cac:ClassifiedTaxCategory/cbc:Percent; -1 absent
// Item (cac:Item): GetName, GetSellersItemId, GetTaxCategoryId, GetTaxPercent as in the line
// Price (cac:Price)
//   GetPriceAmount                  cbc:PriceAmount
//   GetBaseQuantity                 cbc:BaseQuantity
//   GetAllowanceChargeCount, -(i)   cac:AllowanceCharge
// Additional document reference (cac:AdditionalDocumentReference)
//   GetIsExternal                   cac:Attachment/cac:ExternalReference is present
//   GetIsEmbedded                   cac:Attachment/cbc:EmbeddedDocumentBinaryObject is present
//   GetUri                          cac:Attachment/cac:ExternalReference/cbc:URI
//   GetEmbeddedDocumentCode         cbc:DocumentTypeCode
//   GetEmbeddedFileName             cac:Attachment/cbc:EmbeddedDocumentBinaryObject/@filename
//   GetEmbeddedContent              the Base64 text of that object, decoded (blanks passed over)
// Party (cac:Party)
//   GetPartyId                      cac:PartyIdentification/cbc:ID
//   GetName                         cac:PartyName/cbc:Name
//   GetStreetName                   cac:PostalAddress/cbc:StreetName
//   GetPostalZone                   cac:PostalAddress/cbc:PostalZone
//   GetCountryCode                  cac:PostalAddress/cac:Country/cbc:IdentificationCode
//   GetLegalId                      cac:PartyLegalEntity/cbc:CompanyID
// Payee party (cac:PayeeParty): GetPartyId  cac:PartyIdentification/cbc:ID
// Monetary total (cac:LegalMonetaryTotal)
//   GetAmount                       cbc:PayableAmount: what the invoice asks to be paid, the
//                                   amount of the payables head
//   GetInputAmount                  cbc:TaxInclusiveAmount: the invoice's total with tax,
//                                   before prepaid amounts and rounding, as keyed from paper
//   GetCurrencyCode                 cbc:PayableAmount/@currencyID
// Payment means (cac:PaymentMeans)
//   GetPaymentMeansCode             cbc:PaymentMeansCode
//   GetPaymentDueDate               cbc:PaymentDueDate
//   GetPayeeAccountId               cac:PayeeFinancialAccount/cbc:ID
//   GetAccountTypeText              cac:PayeeFinancialAccount/cbc:AccountTypeCode as
//                                   "@listID:code", empty when absent: UBL 2.1 keeps the account
//                                   type as a code of a list, and readers take the code after ":"
//   GetBankBranchId                 cac:PayeeFinancialAccount/cac:FinancialInstitutionBranch/cbc:ID
//   GetPaymentId                    the first cbc:PaymentID
// Payment terms (cac:PaymentTerms): GetPaymentDueDate  cbc:PaymentDueDate
// Tax total (cac:TaxTotal)
//   GetTaxAmount                    cbc:TaxAmount
//   GetTaxSubtotalCount, -(i)       cac:TaxSubtotal
// Tax subtotal: GetTaxCategory      cac:TaxCategory
// Tax category (cac:TaxCategory): GetId  cbc:ID; GetPercent  cbc:Percent
// Allowance or charge (cac:AllowanceCharge)
//   GetChargeIndicator              cbc:ChargeIndicator is "true" or "1" ("false", "0" or
//                                   absent: false; any other text, or none, is refused)
//   GetReason                       cbc:AllowanceChargeReason
//   GetMultiplierFactor             cbc:MultiplierFactorNumeric
//   GetAmount                       cbc:Amount
//   GetCurrencyCode                 cbc:Amount/@currencyID
//   GetBaseAmount                   cbc:BaseAmount
//   GetTaxCategory                  cac:TaxCategory
//
// Order (ord:Order)
//   GetOrderId                      cbc:ID
//   GetCustomizationId              cbc:CustomizationID
//   GetUBLVersionId                 cbc:UBLVersionID
//   GetIssueDate                    cbc:IssueDate
//   GetDocumentCurrencyCode         cbc:DocumentCurrencyCode
//   GetNote                         the first cbc:Note
//   GetLineCount, GetLine(i)        cac:OrderLine
//   GetBuyerCustomerParty           cac:BuyerCustomerParty
//   GetSellerSupplierParty          cac:SellerSupplierParty
//   GetDelivery                     the first cac:Delivery
// Order delivery (cac:Delivery)
//   GetRequestedDeliveryDate        cac:RequestedDeliveryPeriod/cbc:StartDate: UBL 2.1 asks
//                                   for delivery as a period; its start is the date wanted
// Order party (cac:BuyerCustomerParty or cac:SellerSupplierParty)
//   GetAccountNumber                cbc:SupplierAssignedAccountID (the buyer's number at the
//                                   seller); for the seller cbc:CustomerAssignedAccountID
//   GetPartyId                      cac:Party/cac:PartyIdentification/cbc:ID
//   GetPartyName                    cac:Party/cac:PartyLegalEntity/cbc:RegistrationName
//   GetName                         cac:Party/cac:PartyName/cbc:Name
//   GetStreetName, GetCityName, GetPostalZone, GetAdditionalStreetName
//                                   cac:Party/cac:PostalAddress/cbc:StreetName, cbc:CityName,
//                                   cbc:PostalZone, cbc:AdditionalStreetName
//   GetCountryCode                  cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode
//   GetContactName                  cac:Party/cac:Contact/cbc:Name
//   GetAccountingCostCode           the order's cbc:AccountingCostCode and
//   GetAccountingCost               cbc:AccountingCost: UBL keeps the buyer's accounting
//                                   references on the document, not on the party
// Order line (cac:OrderLine; the rest below its cac:LineItem)
//   GetNote                         cbc:Note of the order line
//   GetLineId                       cbc:ID
//   GetQuantity, GetQuantityUnitCode  cbc:Quantity, its @unitCode
//   GetLineExtensionAmount          cbc:LineExtensionAmount
//   GetTotalTaxAmount               cbc:TotalTaxAmount
//   GetAccountingCost, -CostCode    cbc:AccountingCost, cbc:AccountingCostCode
//   GetPriceAmount                  cac:Price/cbc:PriceAmount
//   GetBaseQuantity, -UnitCode      cac:Price/cbc:BaseQuantity, its @unitCode
//   GetItemName                     cac:Item/cbc:Name
//   GetSellersItemId                cac:Item/cac:SellersItemIdentification/cbc:ID
//   GetStandardItemId               cac:Item/cac:StandardItemIdentification/cbc:ID
#pragma once

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/order_interfaces.h"
#include "platform/text.h"

namespace brennic {

TDocPart<IvqBDocsInvoice> ReadUblInvoice(const String& xml);
TDocPart<IvqBDocsCreditNote> ReadUblCreditNote(const String& xml);
TDocPart<IvqBDocsOrder> ReadUblOrder(const String& xml);

}  // namespace brennic
