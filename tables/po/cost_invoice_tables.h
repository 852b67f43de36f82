// The cost invoices of a goods receipt: further vendor invoices for costs of the same receipt,
// one row per invoice under the receipt head's record id (POJLAPI.DAT), and those of posted
// receipts (POPJLAPL.DAT, the same definition). An open row draws a company-unique number when
// it is inserted; a row booked as a vendor invoice has a booking link (GELINKS, system unit 6,
// KeyFrom = the number), which deleting the row removes unless the host asks it not to, once.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class APVendorObject;
class POjTypeObject;
class POrderJournalLineApInvoiceObject;
class StringList;
class TTableAPVendorLookup;
class TTableGeLinks;
class TTablePOjTypes;
class TvqFieldList;

// PERSISTENT: the booking link's system unit.
inline constexpr int32_t kGeLinkCostInvoiceBooked = 6;

class TTablePOrderJournalLineApInvoice : public TvqTable {
 public:
  TTablePOrderJournalLineApInvoice();
  ~TTablePOrderJournalLineApInvoice() override;
  POrderJournalLineApInvoiceObject* Obj() const { return fObj; }

  // The head id new rows take.
  int32_t AssignHeadId = 0;
  // Keeps the booking links of the next delete only.
  bool DoNotDeleteLink = false;

  // Copies the fields after RecordModified of fromObj, then takes the head's record id and
  // fixed number (without change events).
  void AssignObjValues(const TvqFieldList& fromObj, const TvqFieldList& currentHeadObj);
  // The look-ups' rows of Vendor and POType; raise while not open.
  APVendorObject* APVendorObj();
  POjTypeObject* POjTypeObj();
  void Validate(StringList* warningMessage) override;

  TvqField* VendorName() const { return fVendorName; }
  TvqField* Booked() const { return fBooked; }
  TvqField* APIHeadId() const { return fAPIHeadId; }
  TvqField* AmountWithoutTax() const { return fAmountWithoutTax; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void InternalOpen() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTablePOrderJournalLineApInvoice"; }

 private:
  void CurrencyCodeChanged();
  void CurAmountChanged();
  // A zero rate (to its decimals) counts as 1 and is stored so.
  double UsableExchange();
  void DeleteBookingLinks();

  POrderJournalLineApInvoiceObject* fObj = nullptr;
  TTableAPVendorLookup* fVendors = nullptr;
  TTablePOjTypes* fCostTypes = nullptr;
  TTableGeLinks* fLinks = nullptr;
  TvqField *fVendorName = nullptr, *fBooked = nullptr, *fAPIHeadId = nullptr,
           *fAmountWithoutTax = nullptr;
};

class TTablePOrderPostedJournalLineApInvoice : public TTablePOrderJournalLineApInvoice {
 public:
  TTablePOrderPostedJournalLineApInvoice();

 protected:
  String ClassName() const override { return u"_TTablePOrderPostedJournalLineApInvoice"; }
};

}  // namespace brennic
