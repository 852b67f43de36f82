// TvqInvoice: an invoice in memory, a copy of one sales head with its lines, payments and taxes,
// the texts kept as the head's memos and the health-insurance information, which the invoice
// services write to the sales tables in one go. The invoice owns its three collections and its
// information object; each collection owns its items. Setters that take a line, payment, tax or
// collection take the object over: one that another collection holds is taken out of it, one that
// stands alone passes to the invoice, and the one already in its place changes nothing.
// The invoice and its parts have no text form and never reach a log: payer numbers and the
// health-insurance information are personal data.
#pragma once

#include <memory>

#include "records/values/generated/value_objects.h"
#include "tables/so/valueobjects/invoice_head_interface.h"
#include "tables/so/valueobjects/invoice_line.h"
#include "tables/so/valueobjects/invoice_payment_tax.h"

namespace brennic {

// Joins two views of one storage. SOHeadValueObject brings the head's fields and the access by
// property name, IvqInvoice the virtual face that callers use without knowing this class. The
// accessors write straight to the fields without checks, so setting a field directly and calling
// its setter have the same effect. The collections are held by unique_ptr, so an invoice cannot be
// copied by assignment or construction.
class TvqInvoice : public SOHeadValueObject, public IvqInvoice {
 public:
  // The same code as row 8 of SalesTypeRowOf, the prescription row. It is compared with stored
  // sales types, so it has to stay in step with them.
  static constexpr int32_t kPrescriptionSalesType = 8;

  TvqInvoice();
  ~TvqInvoice() override;

  // The fields from here to PayerNumber belong to this class, not to the head value object. The
  // by-name members below add nothing but SIInformation to the base, so a new field here is not
  // reachable by name unless those members are extended too.
  String SalesPersonName;
  String CustomerName;
  // Has a default because a plain bool would otherwise start undefined; the strings around it
  // start empty by themselves.
  bool CustomerSalesOrderRequest = false;
  String ItemReceiverName;
  String ItemReceiverAddress1;
  String ItemReceiverZipCode;
  String ItemReceiverCity;
  String ItemReceiverMemo1Text;
  // The three memo texts are called MemoText1 to MemoText3 on the face; the numbers match.
  String Text1;
  String Text2;
  String Text3;
  String ProjectText;
  String Attachment;
  String RecipientExtraInfo1;
  String PayerNumber;  // the paying health insurer's number

  // Lines, payments and taxes. A getter by index gives null when the collection is absent and
  // raises EListError outside it; a setter raises "<Collection> is not assigned" when it is absent.
  TvqInvoiceLine* GetLine(int index) const override;
  // For callers that own the line. If the call raises, a line that stands alone is deleted with
  // the unique_ptr, while one held by a collection stays there.
  void SetLine(int index, std::unique_ptr<TvqInvoiceLine> line);
  // For callers that know just the interface. The object must be a TvqInvoiceLine underneath:
  // another implementation raises EInvalidCast, and null raises "Line is not assigned".
  void SetLine(int index, IvqInvoiceLine* line) override;
  // A borrowed pointer: the invoice still owns the collection, and giving another one to SetLines
  // deletes it. Do not keep the pointer across such a call.
  TInvoiceLineCollection* GetLines() const override { return fInvoiceLines.get(); }
  void SetLines(std::unique_ptr<TInvoiceLineCollection> lines);
  // Takes ownership although the parameter is a raw pointer, so the caller must not delete the
  // collection afterwards. Null is accepted and leaves the invoice without lines.
  void SetLines(TInvoiceLineCollection* lines) override;
  // 0 for an absent collection as well as for an empty one, so a loop up to the count never asks
  // an absent collection for an item. PaymentCount and TaxCount do the same.
  int32_t LineCount() const override;
  TvqInvoicePayment* GetPayment(int index) const override;
  // Payments follow the rules of the lines, with "InvoicePayments is not assigned" for a missing
  // collection and "Payment is not assigned" for a null payment given through the interface.
  void SetPayment(int index, std::unique_ptr<TvqInvoicePayment> payment);
  void SetPayment(int index, IvqInvoicePayment* payment) override;
  // Null after SetPayments was given null, so test it before use; PaymentCount does that test by
  // itself.
  TInvoicePaymentCollection* GetPayments() const override { return fInvoicePayments.get(); }
  void SetPayments(std::unique_ptr<TInvoicePaymentCollection> payments);
  void SetPayments(TInvoicePaymentCollection* payments) override;
  int32_t PaymentCount() const override;
  TvqInvoiceTax* GetTax(int index) const override;
  void SetTax(int index, std::unique_ptr<TvqInvoiceTax> tax);
  void SetTax(int index, IvqInvoiceTax* tax) override;
  // Stays owned by the invoice, like the lines and payments. These taxes are separate from the
  // result of CommonTaxes, which is a new collection of another type.
  TInvoiceTaxCollection* GetTaxes() const override { return fInvoiceTaxes.get(); }
  void SetTaxes(std::unique_ptr<TInvoiceTaxCollection> taxes);
  void SetTaxes(TInvoiceTaxCollection* taxes) override;
  int32_t TaxCount() const override;

  // The head's totals summed from the lines, with the payer's and the patient's shares.
  void RecalculateHeadAmounts() override;
  // The same, then the tax round-off folded into the tax or the totals rounded.
  void RecalculateHeadAmounts(bool totalsWithDecimals, int decimals, int curDecimals);
  bool DoLinesMatch(double& difference) const override;
  bool DoPaymentMatch(double& difference) const override;
  // Per tax code of the lines (case kept), in the order the codes first appear.
  std::unique_ptr<TInvoiceCommonTaxCollection> CommonTaxes() const;
  // The face hands out a raw pointer, so release passes the ownership on: the caller must delete
  // the collection. Code that knows this class can call CommonTaxes and keep the unique_ptr
  // instead.
  TInvoiceCommonTaxCollection* CreateCommonTaxes() const override { return CommonTaxes().release(); }
  TvqInvoicePayment* GetFirstNotePayment() const override;
  // Looks at the current SalesType at each call, so a change through SetSalesType or by property
  // name counts at once.
  bool IsPrescriptionInvoice() const { return SalesType == kPrescriptionSalesType; }
  int32_t PrescriptionLinesCount() const override;
  // A constant for the face: an invoice keeps no input mode, so 0 says nothing about how a payment
  // was made.
  int32_t GetLastPaymentClaimCardDataInputMode() const override { return 0; }

  // The JSON form of the information object, refreshed from the object while one is held.
  String SIInformation() const;
  // The face's name for SIInformation. It may write the object out as JSON at each call, so keep
  // the result rather than ask repeatedly in a loop.
  String GetSIInformation() override { return SIInformation(); }
  void SetSIInformation(const String& value) override { fSIInformation = value; }
  // Read from the JSON text when none is held; null when there is no text or it cannot be read.
  TInvoiceSIInformation* GetInvoiceSIInformation() override;
  // Keeps a copy of value (null: none) and clears the text; the object already held changes
  // nothing.
  void SetInvoiceSIInformation(const TInvoiceSIInformation* value) override;

  // By name: the head's published properties and then SIInformation, read and written through
  // the property.
  String ClassName() const override { return u"TvqInvoice"; }
  // One more than the base's count. The six members that take an index must agree on which index
  // is the extra one, and they do so through IsSIInformationIndex; a second added property would
  // have to be handled in each of them.
  int PropertyCount() const override;
  String PropertyName(int index) const override;
  PropertyKind PropertyKindOf(int index) const override;
  Variant GetProperty(int index) const override;
  void SetProperty(int index, const Variant& value) override;
  TTimeStamp GetTimeStamp(int index) const override;
  void SetTimeStamp(int index, const TTimeStamp& value) override;

  // The plain members of the face, each over one field.
  TDateTime GetRecordCreated() const override { return StampAsDateTime(RecordCreated); }
  // The record times are kept as TTimeStamp and shown on the face as TDateTime, so both directions
  // go through a conversion. PostedDate and CreatedDate work the same way.
  void SetRecordCreated(TDateTime value) override { RecordCreated = DateTimeAsStamp(value); }
  String GetRecordCreator() const override { return RecordCreator; }
  void SetRecordCreator(const String& value) override { RecordCreator = value; }
  TDateTime GetRecordModified() const override { return StampAsDateTime(RecordModified); }
  void SetRecordModified(TDateTime value) override { RecordModified = DateTimeAsStamp(value); }
  String GetRecordModifier() const override { return RecordModifier; }
  void SetRecordModifier(const String& value) override { RecordModifier = value; }
  void SetInvoiceNumber(int32_t value) override { InvoiceNumber = value; }
  int32_t GetInvoiceNumber() const override { return InvoiceNumber; }
  // A plain integer passed through unchanged, unlike the posted and created dates, which are
  // converted.
  void SetInvoiceDate(int32_t value) override { InvoiceDate = value; }
  int32_t GetInvoiceDate() const override { return InvoiceDate; }
  // The Reserved members have no storage: setters drop the value and getters return 0, false or an
  // empty string. A value written through one of them cannot be read back, so nothing may be
  // passed along this way.
  void SetReservedInteger1(int32_t) override {}
  int32_t GetReservedInteger1() const override { return 0; }
  void SetOrigin(int32_t value) override { Origin = value; }
  int32_t GetOrigin() const override { return Origin; }
  void SetRecordId(int32_t value) override { RecordId = value; }
  int32_t GetRecordId() const override { return RecordId; }
  void SetOrderNumber(int32_t value) override { OrderNumber = value; }
  int32_t GetOrderNumber() const override { return OrderNumber; }
  // Sets the code alone. CustomerName is a separate field and keeps its old value, so a caller
  // that changes the customer sets the name too.
  void SetCustomer(const String& value) override { Customer = value; }
  String GetCustomer() const override { return Customer; }
  void SetCustomerName(const String& value) override { CustomerName = value; }
  String GetCustomerName() const override { return CustomerName; }
  bool GetCustomerSalesOrderRequest() const override { return CustomerSalesOrderRequest; }
  void SetCustomerSalesOrderRequest(bool value) override { CustomerSalesOrderRequest = value; }
  // SalesPersonName is not touched here either; the code lives in the base and the name in this
  // class.
  void SetSalesPerson(const String& value) override { SalesPerson = value; }
  String GetSalesPerson() const override { return SalesPerson; }
  void SetSalesPersonName(const String& value) override { SalesPersonName = value; }
  String GetSalesPersonName() const override { return SalesPersonName; }
  // The receiver's name, address, zip code, city and memo are fields of their own and stay as they
  // were when the code changes.
  void SetItemReceiver(const String& value) override { ItemReceiver = value; }
  String GetItemReceiver() const override { return ItemReceiver; }
  void SetItemReceiverName(const String& value) override { ItemReceiverName = value; }
  String GetItemReceiverName() const override { return ItemReceiverName; }
  String GetItemReceiverAddress1() const override { return ItemReceiverAddress1; }
  void SetItemReceiverAddress1(const String& value) override { ItemReceiverAddress1 = value; }
  String GetItemReceiverZipCode() const override { return ItemReceiverZipCode; }
  void SetItemReceiverZipCode(const String& value) override { ItemReceiverZipCode = value; }
  String GetItemReceiverCity() const override { return ItemReceiverCity; }
  void SetItemReceiverCity(const String& value) override { ItemReceiverCity = value; }
  String GetItemReceiverMemo1Text() const override { return ItemReceiverMemo1Text; }
  void SetItemReceiverMemo1Text(const String& value) override { ItemReceiverMemo1Text = value; }
  void SetMemoText1(const String& value) override { Text1 = value; }
  String GetMemoText1() const override { return Text1; }
  void SetMemoText2(const String& value) override { Text2 = value; }
  String GetMemoText2() const override { return Text2; }
  void SetMemoText3(const String& value) override { Text3 = value; }
  String GetMemoText3() const override { return Text3; }
  void SetDim1(const String& value) override { Dim1 = value; }
  String GetDim1() const override { return Dim1; }
  void SetDim2(const String& value) override { Dim2 = value; }
  String GetDim2() const override { return Dim2; }
  void SetDim3(const String& value) override { Dim3 = value; }
  String GetDim3() const override { return Dim3; }
  void SetCurrencyCode(const String& value) override { CurrencyCode = value; }
  String GetCurrencyCode() const override { return CurrencyCode; }
  void SetPostedDate(TDateTime value) override { PostedDate = DateTimeAsStamp(value); }
  TDateTime GetPostedDate() const override { return StampAsDateTime(PostedDate); }
  void SetCreatedDate(TDateTime value) override { CreatedDate = DateTimeAsStamp(value); }
  TDateTime GetCreatedDate() const override { return StampAsDateTime(CreatedDate); }
  void SetNetAmount(double value) override { NetAmount = value; }
  double GetNetAmount() const override { return NetAmount; }
  // The face says TotalAmountWithTax, the field is TotalAmount; there is one value behind both
  // names.
  double GetTotalAmountWithTax() const override { return TotalAmount; }
  void SetTotalAmountWithTax(double value) override { TotalAmount = value; }
  void SetTotalDiscount(double value) override { TotalDiscount = value; }
  double GetTotalDiscount() const override { return TotalDiscount; }
  // Shares its field with GetTotalDiscount: writing through SetHeadTotalDiscount changes both
  // readings.
  double GetHeadTotalDiscount() const override { return TotalDiscount; }
  void SetHeadTotalDiscount(double value) override { TotalDiscount = value; }
  int32_t GetRURegisterId() const override;
  void SetRURegisterId(int32_t value) override;
  int32_t GetReservedInteger2() const override { return 0; }
  void SetReservedInteger2(int32_t) override {}
  String GetReservedString1() const override { return String(); }
  void SetReservedString1(const String&) override {}
  int32_t GetReservedInteger3() const override { return 0; }
  void SetReservedInteger3(int32_t) override {}
  String GetReference() const override { return Reference; }
  void SetReference(const String& value) override { Reference = value; }
  bool GetReservedBoolean1() const override { return false; }
  void SetReservedBoolean1(bool) override {}
  bool GetReservedBoolean2() const override { return false; }
  void SetReservedBoolean2(bool) override {}
  int32_t GetReservedInteger4() const override { return 0; }
  void SetReservedInteger4(int32_t) override {}
  // Reads the same field as GetSalesPerson, and GetHeadSalesPersonName likewise reads
  // SalesPersonName, so the head's sales person changes through the ordinary setters.
  String GetHeadSalesPerson() const override { return SalesPerson; }
  String GetHeadSalesPersonName() const override { return SalesPersonName; }
  void SetReservedBoolean3(bool) override {}
  bool GetReservedBoolean3() const override { return false; }
  void SetReservedString2(const String&) override {}
  String GetReservedString2() const override { return String(); }
  void SetReservedString3(const String&) override {}
  String GetReservedString3() const override { return String(); }
  void SetReservedString4(const String&) override {}
  String GetReservedString4() const override { return String(); }
  void SetReservedString5(const String&) override {}
  String GetReservedString5() const override { return String(); }
  void SetReservedString6(const String&) override {}
  String GetReservedString6() const override { return String(); }
  void SetReservedString7(const String&) override {}
  String GetReservedString7() const override { return String(); }
  void SetReservedString8(const String&) override {}
  String GetReservedString8() const override { return String(); }
  String GetReservedString9() const override { return String(); }
  void SetReservedString9(const String&) override {}
  String GetReservedString10() const override { return String(); }
  void SetReservedString10(const String&) override {}
  String GetReservedString11() const override { return String(); }
  void SetReservedString11(const String&) override {}
  String GetReservedString12() const override { return String(); }
  void SetReservedString12(const String&) override {}
  void SetReservedString13(const String&) override {}
  String GetReservedString13() const override { return String(); }
  bool GetTaxEnabled() const override { return TaxEnabled; }
  void SetTaxEnabled(bool value) override { TaxEnabled = value; }
  String GetReservedString14() const override { return String(); }
  void SetReservedString14(const String&) override {}
  String GetCContact() const override { return CContact; }
  void SetCContact(const String& value) override { CContact = value; }
  String GetReservedString15() const override { return String(); }
  void SetReservedString15(const String&) override {}
  String GetReservedString16() const override { return String(); }
  void SetReservedString16(const String&) override {}
  int32_t GetReservedInteger5() const override { return 0; }
  void SetReservedInteger5(int32_t) override {}
  int32_t GetReservedInteger6() const override { return 0; }
  void SetReservedInteger6(int32_t) override {}
  int32_t GetReservedInteger7() const override { return 0; }
  void SetReservedInteger7(int32_t) override {}
  void SetReservedDouble1(double) override {}
  double GetReservedDouble1() const override { return 0; }
  void SetReservedDouble2(double) override {}
  double GetReservedDouble2() const override { return 0; }
  int32_t GetReservedInteger8() const override { return 0; }
  void SetReservedInteger8(int32_t) override {}
  void SetReservedDouble3(double) override {}
  double GetReservedDouble3() const override { return 0; }
  // The face and the field use different names: both accessors work on TheriakDoctor of the base,
  // which is also the name to look for when searching for uses of the value.
  String GetSalvixDoctor() const override { return TheriakDoctor; }
  void SetSalvixDoctor(const String& value) override { TheriakDoctor = value; }
  String GetPayerNumber() const override { return PayerNumber; }
  void SetPayerNumber(const String& value) override { PayerNumber = value; }
  int32_t GetRefCreditInvoiceNumber() const override { return RefCreditInvoiceNumber; }
  void SetRefCreditInvoiceNumber(int32_t value) override { RefCreditInvoiceNumber = value; }
  bool GetReservedBoolean4() const override { return false; }
  void SetReservedBoolean4(bool) override {}
  // Not stored: it reads 0 whatever was set. The decimals used for rounding are parameters of
  // RecalculateHeadAmounts.
  uint8_t GetCurrencyDecimals() const override { return 0; }
  void SetCurrencyDecimals(uint8_t) override {}
  // Another pair without a field: the setter drops the number and the getter returns 0.
  int32_t GetOriginalTillNumber() const override { return 0; }
  void SetOriginalTillNumber(int32_t) override {}
  String GetWarehouse() const override { return Warehouse; }
  void SetWarehouse(const String& value) override { Warehouse = value; }
  // The raw stored code. SalesTypeRowOf knows the codes 0 to 8 and gives null for others; no range
  // is checked here.
  int32_t GetSalesType() const override { return SalesType; }
  void SetSalesType(int32_t value) override { SalesType = value; }
  // The codes are those of the TypeOfSalesOrder enumeration in so_sales_types.h, from 0 for a
  // debit invoice to 4 for a reversed settlement.
  int32_t GetTypeOfSalesOrder() const override { return TypeOfSalesOrder; }
  void SetTypeOfSalesOrder(int32_t value) override { TypeOfSalesOrder = value; }
  // This group has a getter and no setter for Posted, so code that holds just the face's plain
  // members can read the state but not change it.
  bool GetPosted() const override { return Posted; }
  double GetExchange() const override { return Exchange; }
  void SetExchange(double value) override { Exchange = value; }
  String GetAttachment() const override { return Attachment; }
  void SetAttachment(const String& value) override { Attachment = value; }
  String GetProjectText() const override { return ProjectText; }
  void SetProjectText(const String& value) override { ProjectText = value; }
  String GetRecipientExtraInfo1() const override { return RecipientExtraInfo1; }
  void SetRecipientExtraInfo1(const String& value) override { RecipientExtraInfo1 = value; }
  // True for a credit invoice, code 1. Returned goods, code 2, are a different type and give false
  // here.
  bool IsTypeOfSalesOrder1() const override { return TypeOfSalesOrder == 1; }

 private:
  // True for the one index just past the base's properties. Negative or larger indexes give false
  // and go on to the base class.
  bool IsSIInformationIndex(int index) const;

  // Null means absent, which is a different state from empty: reads by index give null and counts
  // give 0, while setters by index raise.
  std::unique_ptr<TInvoiceLineCollection> fInvoiceLines;
  std::unique_ptr<TInvoicePaymentCollection> fInvoicePayments;
  std::unique_ptr<TInvoiceTaxCollection> fInvoiceTaxes;  // nothing in the invoice fills it
  bool fIsPrescriptionInvoice = false;                   // kept; nothing reads it
  // Mutable because SIInformation is const and still stores the JSON it makes from the object.
  // Reading is therefore a write to the invoice, which matters if two threads share one.
  mutable String fSIInformation;
  // Null until the text is first parsed or a copy is set. While it is held, SIInformation takes
  // the text from it.
  std::unique_ptr<TInvoiceSIInformation> fInvoiceSIInformation;
};

}  // namespace brennic
