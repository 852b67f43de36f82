// A payment of an invoice and one tax rate's sums, with the collection of common taxes.
#pragma once

#include "records/values/generated/value_objects.h"
#include "tables/so/valueobjects/invoice_collection.h"
#include "tables/so/valueobjects/invoice_interfaces.h"

namespace brennic {

// Holds invoice payments and per-rate tax sums as plain values that are reached either through
// public fields or through the invoice interfaces. The interface methods mostly forward to those
// fields, so a write by one route is seen by the other. Both classes are also collection items,
// and the tax entries are gathered in a collection that finds them by position or by tax code.
// Nothing is calculated in the accessors, so whoever fills the objects keeps the amounts
// consistent.
class TvqInvoicePayment : public SORUPaymentValueObject,
                          public TInvoiceCollectionItem,
                          public IvqInvoicePayment {
 public:
  String PaymentTypeDescription;
  String PaperNumber;  // the paper, claim note or gift note paid with
  bool IsCashPayment = false;
  // Independent of the deleted flag: a date-time stored here reads back, yet Deleted() and
  // GetDeleted() stay false.
  TDateTime RecordDeleted = 0;
  String GiftCardTransactionIdMemo;

  // A payment of an invoice is never marked deleted: reads false, a write is ignored.
  bool Deleted() const { return false; }

  int32_t GetPaymentType() const override { return PaymentType; }
  void SetPaymentType(int32_t value) override { PaymentType = value; }
  String GetCurrencyCode() const override { return CurrencyCode; }
  void SetCurrencyCode(const String& value) override { CurrencyCode = value; }
  double GetLocalCurAmount() const override { return LocalCurAmount; }
  void SetLocalCurAmount(double value) override { LocalCurAmount = value; }
  String GetPaymentTypeDescription() const override { return PaymentTypeDescription; }
  void SetPaymentTypeDescription(const String& value) override { PaymentTypeDescription = value; }
  int32_t GetPaymentTypeId() const override { return PaymentTypeId; }
  void SetPaymentTypeId(int32_t value) override { PaymentTypeId = value; }
  String GetPaperNumber() const override { return PaperNumber; }
  void SetPaperNumber(const String& value) override { PaperNumber = value; }
  bool GetIsCashPayment() const override { return IsCashPayment; }
  void SetIsCashPayment(bool value) override { IsCashPayment = value; }
  double GetAmount() const override { return Amount; }
  void SetAmount(double value) override { Amount = value; }
  bool GetDeleted() const override { return false; }
  void SetDeleted(bool) override {}
  // Reads empty whatever was written before, because the setter drops its argument.
  String GetReservedString1() const override { return String(); }
  void SetReservedString1(const String&) override {}
  TDateTime GetRecordDeleted() const override { return RecordDeleted; }
  void SetRecordDeleted(TDateTime value) override { RecordDeleted = value; }
  String GetGiftCardTransactionIdMemo() const override { return GiftCardTransactionIdMemo; }
  void SetGiftCardTransactionIdMemo(const String& value) override {
    GiftCardTransactionIdMemo = value;
  }
  // Null goes together with HasInvoicePaymentClaim() being false, so callers must test one of the
  // two before using the claim.
  IvqInvoicePaymentClaim* GetInvoicePaymentClaim() const override { return nullptr; }
  bool HasInvoicePaymentClaim() const override { return false; }
};

// One entry stands for one tax code. The numbers start at zero and the code empty, and each setter
// touches its own field alone: setting Tax, for example, leaves Amount and AmountWithTax as they
// were.
class TvqInvoiceTax : public TInvoiceCollectionItem, public IvqInvoiceTax {
 public:
  double AmountWithTax = 0;
  double Amount = 0;
  double TaxPercent = 0;
  double Tax = 0;
  String TaxCode;
  double Discount = 0;
  double DiscountWithTax = 0;
  // Kept apart from Tax; no accessor here adds it in.
  double TaxRoundOff = 0;

  String GetTaxCode() const override { return TaxCode; }
  void SetTaxCode(const String& value) override { TaxCode = value; }
  double GetTaxPercent() const override { return TaxPercent; }
  void SetTaxPercent(double value) override { TaxPercent = value; }
  double GetAmount() const override { return Amount; }
  void SetAmount(double value) override { Amount = value; }
  double GetAmountWithTax() const override { return AmountWithTax; }
  void SetAmountWithTax(double value) override { AmountWithTax = value; }
  double GetDiscount() const override { return Discount; }
  void SetDiscount(double value) override { Discount = value; }
  double GetDiscountWithTax() const override { return DiscountWithTax; }
  void SetDiscountWithTax(double value) override { DiscountWithTax = value; }
  double GetTax() const override { return Tax; }
  void SetTax(double value) override { Tax = value; }
  double GetTaxRoundOff() const override { return TaxRoundOff; }
  void SetTaxRoundOff(double value) override { TaxRoundOff = value; }
};

// The two GetInvoiceTax overloads differ in result as well as in key: an index gives a reference,
// a code gives a pointer. If two entries share a code, the lookup by code reaches the first and
// the second can be reached only by its index.
class TInvoiceCommonTaxCollection : public TInvoiceCollection<TvqInvoiceTax> {
 public:
  // Const applies to the collection and not to its entries: the reference is writable, so a change
  // made through it alters the stored entry.
  TvqInvoiceTax& GetInvoiceTax(int index) const { return Items(index); }
  // The first entry whose code equals taxCode under the Icelandic comparison, case ignored.
  TvqInvoiceTax* GetInvoiceTax(const String& taxCode) const;
  // Copies the eight values of entry into the entry at index; the caller keeps entry.
  void SetInvoiceTax(int index, const TvqInvoiceTax& entry);
};

}  // namespace brennic
