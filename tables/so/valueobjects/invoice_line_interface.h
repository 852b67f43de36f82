// The face of an invoice line (see invoice_interfaces.h).
#pragma once

#include "tables/so/valueobjects/invoice_interfaces.h"

namespace brennic {

// Declares the full contract of one invoice line as pure virtual accessors, so code can work with
// a line without knowing the class behind it. Values pass through get and set pairs, with text
// returned by value and taken by const reference, so no caller holds a reference into the line.
// Amounts, quantities and percentages are doubles. Apart from the few behaviours noted beside
// their declarations, it does not say whether setting one value recalculates another. An
// implementing class has to define every member before it can be instantiated.
class IvqInvoiceLine {
 public:
  // Lets a line be deleted through an IvqInvoiceLine pointer and still run the implementing
  // class's destructor.
  virtual ~IvqInvoiceLine() = default;
  virtual TDateTime GetRecordCreated() const = 0;
  virtual TDateTime GetRecordModified() const = 0;
  virtual TDateTime GetRecordDeleted() const = 0;
  // Of the three record stamps this is the one with a setter; created and modified can only be
  // read through this interface.
  virtual void SetRecordDeleted(TDateTime value) = 0;
  virtual String GetItemDescription() const = 0;
  virtual void SetItemDescription(const String& value) = 0;
  // The brutto, net, unit price and discount figures each exist twice, with and without tax, and
  // each has its own setter. A caller that changes one of a pair cannot assume from this contract
  // that the other follows.
  virtual double GetBruttoAmountWithTax() const = 0;
  virtual void SetBruttoAmountWithTax(double value) = 0;
  virtual String GetTaxCode() const = 0;
  virtual void SetTaxCode(const String& value) = 0;
  virtual double GetQuantity() const = 0;
  virtual void SetQuantity(double value) = 0;
  virtual double GetUnitPriceWithTax() const = 0;
  virtual void SetUnitPriceWithTax(double value) = 0;
  // A discount is described by four separate values: this percentage, the amount with tax, the
  // amount without tax and the tax on the discount.
  virtual double GetDiscountPercent() const = 0;
  virtual void SetDiscountPercent(double value) = 0;
  virtual double GetDiscountWithTax() const = 0;
  virtual void SetDiscountWithTax(double value) = 0;
  virtual double GetNetAmountWithTax() const = 0;
  virtual void SetNetAmountWithTax(double value) = 0;
  virtual double GetTax() const = 0;
  virtual void SetTax(double value) = 0;
  virtual double GetTaxPercent() const = 0;
  virtual void SetTaxPercent(double value) = 0;
  virtual double GetTaxOnDiscount() const = 0;
  virtual void SetTaxOnDiscount(double value) = 0;
  virtual double GetNetAmount() const = 0;
  virtual void SetNetAmount(double value) = 0;
  virtual double GetBruttoAmount() const = 0;
  virtual void SetBruttoAmount(double value) = 0;
  virtual double GetUnitPrice() const = 0;
  virtual void SetUnitPrice(double value) = 0;
  virtual double GetDiscount() const = 0;
  virtual void SetDiscount(double value) = 0;
  virtual int32_t GetSequenceNumber() const = 0;
  // Reserved members are numbered per type, so ReservedInteger1, ReservedBoolean1, ReservedDouble1
  // and ReservedString1 are four different values.
  virtual int32_t GetReservedInteger1() const = 0;
  virtual void SetSequenceNumber(int32_t value) = 0;
  virtual void SetReservedInteger1(int32_t value) = 0;
  virtual String GetItemCode() const = 0;
  virtual void SetItemCode(const String& value) = 0;
  virtual bool GetPrintBOM1() const = 0;
  virtual bool GetPrintBOM2() const = 0;
  virtual bool GetPrintBOM3() const = 0;
  virtual bool GetPrintBOM4() const = 0;
  virtual bool GetPrintBOM5() const = 0;
  virtual bool GetPrintBOM6() const = 0;
  virtual bool GetAnyPrintBOM() const = 0;  // any of the six; its setter ignores the value
  // To change what GetAnyPrintBOM reads, write the six flags themselves. After SetPrintBOM3(true),
  // a call of SetAnyPrintBOM(false) still leaves it reading true.
  virtual void SetAnyPrintBOM(bool value) = 0;
  virtual void SetPrintBOM1(bool value) = 0;
  virtual void SetPrintBOM2(bool value) = 0;
  virtual void SetPrintBOM3(bool value) = 0;
  virtual void SetPrintBOM4(bool value) = 0;
  virtual void SetPrintBOM5(bool value) = 0;
  virtual void SetPrintBOM6(bool value) = 0;
  virtual bool GetPrintLine() const = 0;
  virtual void SetPrintLine(bool value) = 0;
  virtual bool GetReservedBoolean1() const = 0;
  virtual void SetReservedBoolean1(bool value) = 0;
  virtual String GetInvoiceLineText() const = 0;
  virtual void SetInvoiceLineText(const String& value) = 0;
  virtual String GetInvoiceLineText2() const = 0;
  virtual void SetInvoiceLineText2(const String& value) = 0;
  virtual String GetInvoiceLineText3() const = 0;
  virtual void SetInvoiceLineText3(const String& value) = 0;
  virtual int32_t GetReservedInteger2() const = 0;
  virtual void SetReservedInteger2(int32_t value) = 0;
  virtual bool GetBOMBoldItem() const = 0;
  virtual void SetBOMBoldItem(bool value) = 0;
  virtual bool GetIsIncludedItem() const = 0;
  virtual void SetIsIncludedItem(bool value) = 0;
  virtual uint8_t GetBOMPrintSortOrder() const = 0;
  virtual bool GetHasIncludedItems() const = 0;
  // The parameter is a single byte, so a wider integer is narrowed at the call: 256 arrives as 0.
  virtual void SetBOMPrintSortOrder(uint8_t value) = 0;
  virtual void SetHasIncludedItems(bool value) = 0;
  virtual bool GetItemsOnZeroNotOnInvoice() const = 0;
  virtual void SetItemsOnZeroNotOnInvoice(bool value) = 0;
  virtual bool GetReadFromScale() const = 0;
  virtual void SetReadFromScale(bool value) = 0;
  virtual double GetReservedDouble1() const = 0;
  virtual void SetReservedDouble1(double value) = 0;
  virtual bool GetReservedBoolean2() const = 0;
  virtual void SetReservedBoolean2(bool value) = 0;
  virtual double GetPayerPercentAmount() const = 0;
  virtual void SetPayerPercentAmount(double value) = 0;
  virtual double GetSelfAmountShare() const = 0;
  virtual void SetSelfAmountShare(double value) = 0;
  virtual String GetReference() const = 0;
  virtual void SetReference(const String& value) = 0;
  virtual String GetReservedString1() const = 0;
  virtual void SetReservedString1(const String& value) = 0;
  virtual String GetReservedString2() const = 0;
  virtual void SetReservedString2(const String& value) = 0;
  virtual bool GetReservedBoolean3() const = 0;
  virtual void SetReservedBoolean3(bool value) = 0;
  virtual String GetSalesPerson() const = 0;
  virtual void SetSalesPerson(const String& value) = 0;
  virtual String GetReservedString3() const = 0;
  virtual void SetReservedString3(const String& value) = 0;
  virtual bool GetReservedBoolean4() const = 0;
  virtual void SetReservedBoolean4(bool value) = 0;
  virtual String GetReservedString4() const = 0;
  virtual void SetReservedString4(const String& value) = 0;
  virtual String GetItemGroup() const = 0;
  virtual void SetItemGroup(const String& value) = 0;
  virtual bool GetReservedBoolean5() const = 0;
  virtual void SetReservedBoolean5(bool value) = 0;
  virtual String GetReservedString5() const = 0;
  virtual void SetReservedString5(const String& value) = 0;
  virtual String GetItemDescription2() const = 0;
  virtual void SetItemDescription2(const String& value) = 0;
  virtual String GetReservedString6() const = 0;
  virtual void SetReservedString6(const String& value) = 0;
  // The prescribing doctor's code and the insurer's amount live in the line's extension, which
  // the first access makes.
  virtual String GetSalvixDoctor() = 0;
  // Writing also goes through the extension, so a line that had none gets one.
  virtual void SetSalvixDoctor(const String& value) = 0;
  virtual String GetAttachmentItemCode() const = 0;
  virtual void SetAttachmentItemCode(const String& value) = 0;
  virtual int32_t GetAttachmentItemAddSubtract() const = 0;
  virtual void SetAttachmentItemAddSubtract(int32_t value) = 0;
  virtual int32_t GetLineType() const = 0;
  // Values above 255 do not survive a round trip: 259 is 256 + 3, so 3 is kept.
  virtual void SetLineType(int32_t value) = 0;  // keeps the low byte
  // Not const, because reading may have to make the extension first; code that holds a const line
  // cannot call it.
  virtual double GetSIAmount() = 0;
  virtual void SetSIAmount(double value) = 0;
  virtual bool GetKeepPriceFixed() const = 0;
  virtual void SetKeepPriceFixed(bool value) = 0;
  virtual int32_t GetHeadId() const = 0;
  virtual void SetHeadId(int32_t value) = 0;
  virtual bool GetPayerShareAmountUsed() const = 0;
  virtual void SetPayerShareAmountUsed(bool value) = 0;
  virtual String GetWarehouse() const = 0;
  virtual void SetWarehouse(const String& value) = 0;
  virtual String GetUnitCode() const = 0;
  virtual void SetUnitCode(const String& value) = 0;
  // The invoice date travels as an int32_t while the record stamps are TDateTime, so a caller that
  // compares or mixes them has to convert.
  virtual int32_t GetInvoiceDate() const = 0;
  virtual void SetInvoiceDate(int32_t value) = 0;
  // No line carries variation transactions: the setter ignores its argument.
  virtual void SetVariationsTransactions(TInvoiceCollectionBase* variations) = 0;
  virtual TInvoiceCollectionBase* GetVariationsTransaction() const = 0;  // null
  // Agrees with the null collection above: a loop bounded by this count never reaches the pointer.
  virtual int32_t GetVariationTransCount() const = 0;                    // 0
  // Hands its result back instead of taking part in a get and set pair. A caller that wants the
  // figure kept on the line passes it to SetNetAmountWithTax, and until then GetNetAmountWithTax
  // may give something else.
  virtual double CalcNetAmountWithTax() const = 0;
};

}  // namespace brennic
