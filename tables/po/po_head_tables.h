// The purchase-order heads: open orders (POHEAD.DAT) and the received part of orders
// (POPHEAD.DAT, posted, under the definition of POHEAD), both in the company folder binding
// PurchaseOrderHeadObject. The head takes its defaults from the vendor, the deliverer and the
// ship-to customer, keeps the totals of its lines, six free texts as memos and, while quality
// control is on (control number 25765), one quality row in SOHMISC.
//
// State of the table object: the vendor and purchase-person tables follow the current head after
// every scroll (searched only when the head names another row); the quality table exists only
// while quality control is on. The owned tables are freed with the head unless the database
// frees them itself. Field rules in po_head_rules.cpp, post, delete and totals in
// po_head_store.cpp, the copies into other documents in po_head_copies.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "platform/variant.h"
#include "records/base/base_head_table.h"

namespace brennic {

class APVendorObject;
class CustomHeadObject;
class GePurchasePersonObject;
class InJournalHeadObject;
class POrderJournalHeadObject;
class PurchaseOrderHeadObject;
class SOHeadObject;
class TTableAPVendorLookup;
class TTableGePurchasePerson;
class TTableSOMisc;
class TvqDefaultDatabase;

class TTablePOHead : public BaseHeadTable {
 public:
  static constexpr int kTextCount = 6;
  static constexpr int kQualityCount = 8;
  // PERSISTENT: the memo kinds of the six texts, in the order of TextField.
  static constexpr std::array<int32_t, kTextCount> kTextMiscIds{300, 301, 401, 403, 404, 405};

  TTablePOHead();
  ~TTablePOHead() override;
  PurchaseOrderHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

  // Without it a head whose vendor does not exist is refused at post.
  bool OKToCreateEmptyRecord = false;

  // The six memo texts (Text1, Text2, PaymentText, DeliverText, InfoText1, InfoText2) and the
  // eight quality fields; null until the first open builds the fields.
  TvqField* TextField(int index) const { return fTexts[index]; }
  TvqField* QualityField(int index) const { return fQuality[index]; }
  TvqField* PaymentText() const { return fTexts[2]; }
  TvqField* DeliverText() const { return fTexts[3]; }
  TvqField* InfoText1() const { return fTexts[4]; }
  TvqField* InfoText2() const { return fTexts[5]; }

  // The vendor and purchase-person rows of the current head (an empty record when the number has
  // no row); raise while the tables are not open.
  APVendorObject* VendorObj();
  GePurchasePersonObject* PurchasePersonObj();
  void RefreshSOMiscQualityFields();
  // Every business field of from (after RecordModified) without change events; the three totals
  // zeroed when asked.
  void AssignObjValues(const PurchaseOrderHeadObject& from, bool doZeroTotals);

  // Fill another document's head from the current order (po_head_copies.cpp).
  void AssignTo(CustomHeadObject& target);
  void AssignTo(InJournalHeadObject& target);
  void AssignTo(POrderJournalHeadObject& target);
  void AssignTo(SOHeadObject& target);

  // The field as stored before the current edit (its value outside edit state).
  Variant OldHeadValue(TvqField& field);
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  // Whether the posted edit changed a field the lines copy from the head.
  bool CanDeleteDetailLines() override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void InternalOpen() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoAfterScroll() override;
  void InternalPost() override;
  void InternalCancel() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTablePOHead"; }

  // What the open and the posted head do differently.
  virtual bool TakesOrderNumber() const { return true; }
  // Delivered-part lines (line flag 1) leave the open head's totals alone.
  virtual bool CountsDeliveredPartLines() const { return false; }
  virtual const char16_t* LineClassName() const { return u"_TTablePOLine"; }
  void UseFileOf(int32_t tableId);
  TvqDefaultDatabase& Company() const;

 private:
  enum class LookupTrigger { kAll, kVendor, kPurchasePerson };
  void PositionLookups(LookupTrigger trigger);
  bool QualityControlOn() const;
  // Field rules (po_head_rules.cpp).
  void VendorChanged();
  void ExchangeFromCurrency();
  void CurrencyCodeChanged();
  void PurchasePersonChanged();
  void DelivererChanged();
  void ShipToChanged();
  void CopyVendorQualityRows();
  bool VendorAsksQualityChecking();
  // The quality fields from the quality table's current row, or cleared without one; asStored
  // marks them unmodified.
  void ShowQualityRow(bool found, bool asStored);
  void ReplaceQualityRowsByVendor();
  // post and delete (po_head_store.cpp)
  void StoreMemosAndQuality(const std::array<bool, kTextCount>& textChanged,
                            const std::array<String, kTextCount>& texts, bool qualityChanged,
                            const std::array<Variant, kQualityCount>& quality);
  void DeleteDependents();
  PurchaseOrderHeadObject* fObj = nullptr;
  TTableAPVendorLookup* fVendors = nullptr;
  TTableGePurchasePerson* fPurchasePersons = nullptr;
  TTableSOMisc* fQualityRows = nullptr;
  std::array<TvqField*, kTextCount> fTexts{};
  std::array<TvqField*, kQualityCount> fQuality{};
  // A stored head's vendor changed while quality control is on: its post replaces the quality
  // rows by the vendor's.
  bool fVendorQualityPending = false;
};

class TTablePOPHead : public TTablePOHead {
 public:
  TTablePOPHead();

 protected:
  String ClassName() const override { return u"_TTablePOPHead"; }
  bool TakesOrderNumber() const override { return false; }
  bool CountsDeliveredPartLines() const override { return true; }
  const char16_t* LineClassName() const override { return u"_TTablePOPLine"; }
};

}  // namespace brennic
