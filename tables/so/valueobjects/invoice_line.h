// A line of an invoice: a copy of a sales line with its print switches, texts and the extension
// that holds the line's extended fields.
#pragma once

#include <memory>

#include "records/values/generated/value_objects.h"
#include "tables/so/valueobjects/invoice_collection.h"
#include "tables/so/valueobjects/invoice_line_interface.h"
#include "tables/so/valueobjects/invoice_stamps.h"

namespace brennic {

// Fields used below but not declared here, such as Quantity and NetAmount, are inherited. Most
// accessors pass straight through to a field, so direct access and access through the interface
// see the same value. A line cannot be copied, because its collection item base forbids it; it is
// handed on by pointer or reference.
class TvqInvoiceLine : public SOLineValueObject,
                       public TInvoiceCollectionItem,
                       public IvqInvoiceLine {
 public:
  String InvoiceLineText;
  String InvoiceLineText2;
  String InvoiceLineText3;
  // Six independent switches, all off on a new line. GetAnyPrintBOM combines them on each call, so
  // no summary flag has to be kept in step.
  bool PrintBOM1 = false;
  bool PrintBOM2 = false;
  bool PrintBOM3 = false;
  bool PrintBOM4 = false;
  bool PrintBOM5 = false;
  bool PrintBOM6 = false;
  // Off on a new line, and not taken into account by GetAnyPrintBOM.
  bool PrintLine = false;
  // One byte, so the order runs from 0 to 255; the accessors use the same type and nothing is cut
  // off.
  uint8_t BOMPrintSortOrder = 0;
  // This flag and HasIncludedItems are set separately; changing one does not adjust the other.
  bool IsIncludedItem = false;
  bool HasIncludedItems = false;
  bool BOMBoldItem = false;
  bool ItemsOnZeroNotOnInvoice = false;
  bool ReadFromScale = false;
  // Kept for the object's users; nothing here reads them.
  double BenefitCardValue = 0;
  // From here to ItemSerialNumber the fields have no getter or setter in this class and are
  // reached directly on the object.
  bool IsPrescriptionLine = false;
  String ItemBarcode;
  String ItemGroupDescription;
  bool PrintItemGroupDescription = false;
  String ItemSerialNumber;
  String AttachmentItemCode;
  int32_t AttachmentItemAddSubtract = 0;
  // Held as a TDateTime, unlike the created and modified stamps, which are converted when read. It
  // is 0 until set.
  TDateTime RecordDeleted = 0;

  // Made on the first read and kept; never null.
  SOExtendedLineValueObject& InvoiceLineExtension();
  // The line owns the given extension; the one it holds already changes nothing.
  void SetInvoiceLineExtension(std::unique_ptr<SOExtendedLineValueObject> extension);
  // Asks without making one. Test this before calling InvoiceLineExtension when the line should
  // stay without an extension.
  bool HasInvoiceLineExtension() const { return fInvoiceLineExtension != nullptr; }

  // (1 - DiscountPercent / 100) * (UnitPriceWithTax * Quantity).
  double CalcNetAmountWithTax() const override;

  // The created and modified stamps are converted on every read and have no setter here; only the
  // deleted time can be set through these accessors.
  TDateTime GetRecordCreated() const override { return StampAsDateTime(RecordCreated); }
  TDateTime GetRecordModified() const override { return StampAsDateTime(RecordModified); }
  TDateTime GetRecordDeleted() const override { return RecordDeleted; }
  void SetRecordDeleted(TDateTime value) override { RecordDeleted = value; }
  String GetItemDescription() const override { return ItemDescription; }
  void SetItemDescription(const String& value) override { ItemDescription = value; }
  double GetBruttoAmountWithTax() const override { return BruttoAmountWithTax; }
  void SetBruttoAmountWithTax(double value) override { BruttoAmountWithTax = value; }
  String GetTaxCode() const override { return TaxCode; }
  // CommonTaxes groups lines by the exact text of this code, so two spellings that differ only in
  // case give two entries.
  void SetTaxCode(const String& value) override { TaxCode = value; }
  double GetQuantity() const override { return Quantity; }
  // Changing the quantity, the unit price or the discount percentage recalculates nothing. The
  // stored net, tax and discount amounts keep their old values until they are set themselves.
  void SetQuantity(double value) override { Quantity = value; }
  double GetUnitPriceWithTax() const override { return UnitPriceWithTax; }
  void SetUnitPriceWithTax(double value) override { UnitPriceWithTax = value; }
  double GetDiscountPercent() const override { return DiscountPercent; }
  void SetDiscountPercent(double value) override { DiscountPercent = value; }
  double GetDiscountWithTax() const override { return DiscountWithTax; }
  void SetDiscountWithTax(double value) override { DiscountWithTax = value; }
  // Returns the stored amount, which can differ from CalcNetAmountWithTax. The stored one is what
  // DoLinesMatch and CommonTaxes add up.
  double GetNetAmountWithTax() const override { return NetAmountWithTax; }
  void SetNetAmountWithTax(double value) override { NetAmountWithTax = value; }
  double GetTax() const override { return Tax; }
  // The head's TotalTax and the common tax entries are sums of this stored value; neither is
  // worked out again from TaxPercent.
  void SetTax(double value) override { Tax = value; }
  double GetTaxPercent() const override { return TaxPercent; }
  void SetTaxPercent(double value) override { TaxPercent = value; }
  double GetTaxOnDiscount() const override { return TaxOnDiscount; }
  void SetTaxOnDiscount(double value) override { TaxOnDiscount = value; }
  double GetNetAmount() const override { return NetAmount; }
  void SetNetAmount(double value) override { NetAmount = value; }
  double GetBruttoAmount() const override { return BruttoAmount; }
  void SetBruttoAmount(double value) override { BruttoAmount = value; }
  double GetUnitPrice() const override { return UnitPrice; }
  void SetUnitPrice(double value) override { UnitPrice = value; }
  double GetDiscount() const override { return Discount; }
  void SetDiscount(double value) override { Discount = value; }
  int32_t GetSequenceNumber() const override { return SequenceNumber; }
  int32_t GetReservedInteger1() const override { return 0; }
  void SetSequenceNumber(int32_t value) override { SequenceNumber = value; }
  void SetReservedInteger1(int32_t) override {}
  String GetItemCode() const override { return ItemCode; }
  void SetItemCode(const String& value) override { ItemCode = value; }
  bool GetPrintBOM1() const override { return PrintBOM1; }
  bool GetPrintBOM2() const override { return PrintBOM2; }
  bool GetPrintBOM3() const override { return PrintBOM3; }
  bool GetPrintBOM4() const override { return PrintBOM4; }
  bool GetPrintBOM5() const override { return PrintBOM5; }
  bool GetPrintBOM6() const override { return PrintBOM6; }
  bool GetAnyPrintBOM() const override;
  // The value is derived from the six switches, and a single flag could not say which of them to
  // change, so setting it has no effect. Set the switches one by one instead.
  void SetAnyPrintBOM(bool) override {}
  void SetPrintBOM1(bool value) override { PrintBOM1 = value; }
  void SetPrintBOM2(bool value) override { PrintBOM2 = value; }
  void SetPrintBOM3(bool value) override { PrintBOM3 = value; }
  void SetPrintBOM4(bool value) override { PrintBOM4 = value; }
  void SetPrintBOM5(bool value) override { PrintBOM5 = value; }
  void SetPrintBOM6(bool value) override { PrintBOM6 = value; }
  bool GetPrintLine() const override { return PrintLine; }
  void SetPrintLine(bool value) override { PrintLine = value; }
  bool GetReservedBoolean1() const override { return false; }
  void SetReservedBoolean1(bool) override {}
  String GetInvoiceLineText() const override { return InvoiceLineText; }
  void SetInvoiceLineText(const String& value) override { InvoiceLineText = value; }
  String GetInvoiceLineText2() const override { return InvoiceLineText2; }
  void SetInvoiceLineText2(const String& value) override { InvoiceLineText2 = value; }
  String GetInvoiceLineText3() const override { return InvoiceLineText3; }
  void SetInvoiceLineText3(const String& value) override { InvoiceLineText3 = value; }
  int32_t GetReservedInteger2() const override { return 0; }
  void SetReservedInteger2(int32_t) override {}
  bool GetBOMBoldItem() const override { return BOMBoldItem; }
  void SetBOMBoldItem(bool value) override { BOMBoldItem = value; }
  bool GetIsIncludedItem() const override { return IsIncludedItem; }
  void SetIsIncludedItem(bool value) override { IsIncludedItem = value; }
  uint8_t GetBOMPrintSortOrder() const override { return BOMPrintSortOrder; }
  bool GetHasIncludedItems() const override { return HasIncludedItems; }
  void SetBOMPrintSortOrder(uint8_t value) override { BOMPrintSortOrder = value; }
  void SetHasIncludedItems(bool value) override { HasIncludedItems = value; }
  bool GetItemsOnZeroNotOnInvoice() const override { return ItemsOnZeroNotOnInvoice; }
  void SetItemsOnZeroNotOnInvoice(bool value) override { ItemsOnZeroNotOnInvoice = value; }
  bool GetReadFromScale() const override { return ReadFromScale; }
  void SetReadFromScale(bool value) override { ReadFromScale = value; }
  double GetReservedDouble1() const override { return 0; }
  void SetReservedDouble1(double) override {}
  bool GetReservedBoolean2() const override { return false; }
  void SetReservedBoolean2(bool) override {}
  // Read this together with PayerShareAmountUsed, which decides whether the number is a percentage
  // or an amount.
  double GetPayerPercentAmount() const override { return PayerPercentAmount; }
  void SetPayerPercentAmount(double value) override { PayerPercentAmount = value; }
  // RecalculateHeadAmounts adds this up into TotalSelfShare. It is stored separately from the
  // payer's part, and setting one does not adjust the other.
  double GetSelfAmountShare() const override { return SelfAmountShare; }
  void SetSelfAmountShare(double value) override { SelfAmountShare = value; }
  String GetReference() const override { return Reference; }
  void SetReference(const String& value) override { Reference = value; }
  String GetReservedString1() const override { return String(); }
  void SetReservedString1(const String&) override {}
  String GetReservedString2() const override { return String(); }
  void SetReservedString2(const String&) override {}
  bool GetReservedBoolean3() const override { return false; }
  void SetReservedBoolean3(bool) override {}
  String GetSalesPerson() const override { return SalesPerson; }
  void SetSalesPerson(const String& value) override { SalesPerson = value; }
  String GetReservedString3() const override { return String(); }
  void SetReservedString3(const String&) override {}
  bool GetReservedBoolean4() const override { return false; }
  void SetReservedBoolean4(bool) override {}
  String GetReservedString4() const override { return String(); }
  void SetReservedString4(const String&) override {}
  String GetItemGroup() const override { return ItemGroup; }
  void SetItemGroup(const String& value) override { ItemGroup = value; }
  bool GetReservedBoolean5() const override { return false; }
  void SetReservedBoolean5(bool) override {}
  String GetReservedString5() const override { return String(); }
  void SetReservedString5(const String&) override {}
  String GetItemDescription2() const override { return ItemDescription2; }
  void SetItemDescription2(const String& value) override { ItemDescription2 = value; }
  String GetReservedString6() const override { return String(); }
  void SetReservedString6(const String&) override {}
  // The getter cannot be const, because reading may make the extension: after this call
  // HasInvoiceLineExtension is true even if nothing was ever set. The value is kept in the
  // extension's TheriakDoctor field.
  String GetSalvixDoctor() override { return InvoiceLineExtension().TheriakDoctor; }
  void SetSalvixDoctor(const String& value) override {
    // The value lives in the extension and not in the line, so replacing the extension with
    // SetInvoiceLineExtension replaces this text as well.
    InvoiceLineExtension().TheriakDoctor = value;
  }
  String GetAttachmentItemCode() const override { return AttachmentItemCode; }
  void SetAttachmentItemCode(const String& value) override { AttachmentItemCode = value; }
  int32_t GetAttachmentItemAddSubtract() const override { return AttachmentItemAddSubtract; }
  void SetAttachmentItemAddSubtract(int32_t value) override { AttachmentItemAddSubtract = value; }
  int32_t GetLineType() const override { return LineType; }
  // The type is stored in one byte and only the low eight bits are kept: 300 is read back as 44
  // and -1 as 255. Values from 0 to 255 come back unchanged.
  void SetLineType(int32_t value) override { LineType = static_cast<uint8_t>(value & 0xFF); }
  // Like the doctor's name, this is held in the extension, so reading it on a line that has none
  // makes one.
  double GetSIAmount() override { return InvoiceLineExtension().SIAmount; }
  void SetSIAmount(double value) override { InvoiceLineExtension().SIAmount = value; }
  bool GetKeepPriceFixed() const override { return KeepPriceFixed; }
  void SetKeepPriceFixed(bool value) override { KeepPriceFixed = value; }
  int32_t GetHeadId() const override { return HeadId; }
  void SetHeadId(int32_t value) override { HeadId = value; }
  bool GetPayerShareAmountUsed() const override { return PayerShareAmountUsed; }
  // Switching this changes the meaning of PayerPercentAmount without converting it. On a net with
  // tax of 2000, a value of 25 is a share of 500 while this is off and a share of 25 once it is
  // on.
  void SetPayerShareAmountUsed(bool value) override { PayerShareAmountUsed = value; }
  String GetWarehouse() const override { return Warehouse; }
  void SetWarehouse(const String& value) override { Warehouse = value; }
  String GetUnitCode() const override { return UnitCode; }
  void SetUnitCode(const String& value) override { UnitCode = value; }
  // The date passes through as a plain integer, without the conversion to TDateTime that the
  // created and modified stamps get.
  int32_t GetInvoiceDate() const override { return InvoiceDate; }
  void SetInvoiceDate(int32_t value) override { InvoiceDate = value; }
  // The line keeps no such collection. The argument is neither stored nor freed, so ownership
  // stays with the caller.
  void SetVariationsTransactions(TInvoiceCollectionBase*) override {}
  // Always null, whatever was passed to the setter, so test the result before using it. The count
  // below is 0 to agree with it.
  TInvoiceCollectionBase* GetVariationsTransaction() const override { return nullptr; }
  int32_t GetVariationTransCount() const override { return 0; }

 private:
  // Null until the first InvoiceLineExtension call or until one is handed over, and freed with the
  // line. Go through InvoiceLineExtension instead of using this pointer directly, since that call
  // fills it when it is empty.
  std::unique_ptr<SOExtendedLineValueObject> fInvoiceLineExtension;
};

}  // namespace brennic
