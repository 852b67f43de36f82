// The sale lines of event bookings ("EMBSOL"): one item sold on a booking, priced in the local
// currency and in the line's. Field set-up, defaults, master link and delete check are in
// booking_sale_lines_table.cpp, the price and discount rules of a field change in
// sale_line_prices.cpp, the calculated fields in sale_line_figures.cpp, the checks in
// sale_line_checks.cpp and the write with its attachment and hotel-stay-fee lines in
// sale_line_post.cpp.
//
// The rules read and reposition the company database's shared items, customers, bookings and
// resource groups; a caller holding a position there must not rely on it afterwards.
#pragma once

#include <memory>
#include <set>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/base/registered_scroll_link.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {


class TTableEMBookingSaleLines : public TBoundTable<EMBookingSaleslinesObject> {
 public:
  TTableEMBookingSaleLines();
  ~TTableEMBookingSaleLines() override;

  // Fixed by the table's user before opening; the hotel type relabels the room fields.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  // True after a write that created at least one attachment or fee line.
  bool AttachmentRecordWasPosted = false;
  bool SkipAttachmentItems = false;
  bool SkipHotelStayFeeItems = false;
  // While true, DoFieldChange does nothing beyond the inherited step.
  bool SkipDoFieldChange = false;

  using TBoundTable::CanDelete;
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

  // Makes the booking table this table's master (null unlinks): the master's rows range this
  // table, whose current index must begin with BookingRecordId, on their lines.
  void LinkMaster(TTableEMBooking* tableMaster);
  TTableEMBooking* MasterTable() const { return fMasterLink.Master(); }
  // A line in the booking's currency takes over the booking's rate; the caller edits and posts.
  void RefreshLineFields(TTableEMBooking& booking);

  TvqField* ItemDescription2() const { return fCalc[kItemDescription2]; }
  TvqField* CustomerName() const { return fCalc[kCustomerName]; }
  TvqField* Total() const { return fCalc[kTotal]; }
  TvqField* TotalWithTax() const { return fCalc[kTotalWithTax]; }
  TvqField* NetAmount() const { return fCalc[kNetAmount]; }
  TvqField* NetAmountWithTax() const { return fCalc[kNetAmountWithTax]; }
  TvqField* BookingNumber() const { return fCalc[kBookingNumber]; }
  TvqField* Color() const { return fCalc[kColor]; }
  TvqField* CurNetAmount() const { return fCalc[kCurNetAmount]; }
  TvqField* CurNetAmountWithTax() const { return fCalc[kCurNetAmountWithTax]; }
  TvqField* CurItemDiscount() const { return fCalc[kCurItemDiscount]; }
  TvqField* CurItemDiscountWithTax() const { return fCalc[kCurItemDiscountWithTax]; }
  TvqField* BookingCurNetAmount() const { return fCalc[kBookingCurNetAmount]; }
  TvqField* BookingCurNetAmountWithTax() const { return fCalc[kBookingCurNetAmountWithTax]; }
  TvqField* InvoiceNumber() const { return fCalc[kInvoiceNumber]; }
  TvqField* Settled() const { return fCalc[kSettled]; }
  TvqField* ParticipantName() const { return fCalc[kParticipantName]; }

  // The calculated fields in the order the calculated-field hook adds them.
  enum CalcField {
    kItemDescription2, kCustomerName, kTotal, kTotalWithTax, kNetAmount, kNetAmountWithTax,
    kBookingNumber, kColor, kCurNetAmount, kCurNetAmountWithTax, kCurItemDiscount,
    kCurItemDiscountWithTax, kBookingCurNetAmount, kBookingCurNetAmountWithTax, kInvoiceNumber,
    kSettled, kParticipantName, kCalcFieldCount
  };

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  String PhysicalTableName() const override { return u"EMBSOL.DAT"; }
  String ClassName() const override { return u"_TTableEMBookingSaleLines"; }

 private:
  // The currency and rate amounts convert with: the master's current booking, else the row's.
  struct TCurrencyAndRate {
    String code;
    double rate = 1;
  };
  TCurrencyAndRate BookingCurrency();
  double LineRate() const;
  void FillPricesFromItem(const TCurrencyAndRate& booking, int32_t priceLevel);
  void NetPricesFromPricesWithTax();
  void RecalculateDiscount(bool fromPercent);
  void MasterAfterScroll(TvqTable& master);
  // Writes one line per attachment and fee item of the inserted row, each through a fresh
  // object of the class whose chain holds every item already above it.
  void PostExtraLines();
  void CreateExtraLine(const String& itemCode);

  TvqField* fCalc[kCalcFieldCount] = {};
  TRegisteredScrollLink<TTableEMBooking, TTableEMBookingSaleLines,
                        &TTableEMBooking::LinkBookingSalesLines>
      fMasterLink{*this, [this](TvqTable& master) { MasterAfterScroll(master); }};
  bool fInDiscountChange = false;
  // The item numbers of the lines whose writes led to this one: an attachment chain that comes
  // back to one of them stops there.
  std::set<String> fAttachmentChain;
};

}  // namespace brennic
