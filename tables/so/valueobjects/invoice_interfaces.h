// The published face of the invoice value objects (the payment and tax faces here, the line's and
// the invoice's in their own headers): one abstract class per object, without reference counting
// (an object lives as long as its owner keeps it, see invoice.h). Members are in their
// declaration order. Reserved members stand in a place of the face that nothing fills: the
// getter gives the zero value of its type and the setter ignores the value.
#pragma once

#include <cstdint>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TInvoiceCollectionBase;
template <class Item>
class TInvoiceCollection;
class TvqInvoiceLine;
class TvqInvoicePayment;
class TvqInvoiceTax;
class TInvoiceCommonTaxCollection;
class TInvoiceSIInformation;
using TInvoiceLineCollection = TInvoiceCollection<TvqInvoiceLine>;
using TInvoicePaymentCollection = TInvoiceCollection<TvqInvoicePayment>;
using TInvoiceTaxCollection = TInvoiceCollection<TvqInvoiceTax>;

// Nothing implements it and nothing hands one out but as null.
class IvqInvoicePaymentClaim {
 public:
  virtual ~IvqInvoicePaymentClaim() = default;
};

class IvqInvoiceTax {
 public:
  virtual ~IvqInvoiceTax() = default;
  virtual String GetTaxCode() const = 0;
  virtual void SetTaxCode(const String& value) = 0;
  virtual double GetTaxPercent() const = 0;
  virtual void SetTaxPercent(double value) = 0;
  virtual double GetAmount() const = 0;
  virtual void SetAmount(double value) = 0;
  virtual double GetAmountWithTax() const = 0;
  virtual void SetAmountWithTax(double value) = 0;
  virtual double GetDiscount() const = 0;
  virtual void SetDiscount(double value) = 0;
  virtual double GetDiscountWithTax() const = 0;
  virtual void SetDiscountWithTax(double value) = 0;
  virtual double GetTax() const = 0;
  virtual void SetTax(double value) = 0;
  virtual double GetTaxRoundOff() const = 0;
  virtual void SetTaxRoundOff(double value) = 0;
};

class IvqInvoicePayment {
 public:
  virtual ~IvqInvoicePayment() = default;
  virtual int32_t GetPaymentType() const = 0;
  virtual void SetPaymentType(int32_t value) = 0;
  virtual String GetCurrencyCode() const = 0;
  virtual void SetCurrencyCode(const String& value) = 0;
  virtual double GetLocalCurAmount() const = 0;
  virtual void SetLocalCurAmount(double value) = 0;
  virtual String GetPaymentTypeDescription() const = 0;
  virtual void SetPaymentTypeDescription(const String& value) = 0;
  virtual int32_t GetPaymentTypeId() const = 0;
  virtual void SetPaymentTypeId(int32_t value) = 0;
  virtual String GetPaperNumber() const = 0;
  virtual void SetPaperNumber(const String& value) = 0;
  virtual bool GetIsCashPayment() const = 0;
  virtual void SetIsCashPayment(bool value) = 0;
  virtual double GetAmount() const = 0;
  virtual void SetAmount(double value) = 0;
  virtual bool GetDeleted() const = 0;
  virtual void SetDeleted(bool value) = 0;
  virtual String GetReservedString1() const = 0;
  virtual void SetReservedString1(const String& value) = 0;
  virtual TDateTime GetRecordDeleted() const = 0;
  virtual void SetRecordDeleted(TDateTime value) = 0;
  virtual String GetGiftCardTransactionIdMemo() const = 0;
  virtual void SetGiftCardTransactionIdMemo(const String& value) = 0;
  virtual IvqInvoicePaymentClaim* GetInvoicePaymentClaim() const = 0;
  virtual bool HasInvoicePaymentClaim() const = 0;
};

}  // namespace brennic
