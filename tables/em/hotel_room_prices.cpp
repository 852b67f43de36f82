// A hotel-room price period: the price item's three levels with and without VAT, the hotel-stay
// fee of its class-7 fee item (whatever the date) added to each, and the checks of the period and
// the item before a write.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "platform/format.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// In the order of TTableEMHotelroomPrices::PriceField.
constexpr EMCalcFieldDef kRoomPriceCalcFields[] = {
    {u"UnitPrice1", ftFloat, 8, u"Verð", 3032529},
    {u"UnitPrice1WithTax", ftFloat, 8, u"Verð m/vsk", 3032530},
    {u"UnitPrice1HotelStayFee", ftFloat, 8, u"Verð með gistináttagjaldi", 3032531},
    {u"UnitPrice1WithTaxHotelStayFee", ftFloat, 8, u"Verð m/vsk með gistináttagjaldi", 3032532},
    {u"UnitPrice2", ftFloat, 8, u"Verð 2", 3038552},
    {u"UnitPrice2WithTax", ftFloat, 8, u"Verð 2 m/vsk", 3038553},
    {u"UnitPrice2HotelStayFee", ftFloat, 8, u"Verð 2 með gistináttagjaldi", 3038554},
    {u"UnitPrice2WithTaxHotelStayFee", ftFloat, 8, u"Verð 2 m/vsk með gistináttagjaldi", 3038555},
    {u"UnitPrice3", ftFloat, 8, u"Verð 3", 3038556},
    {u"UnitPrice3WithTax", ftFloat, 8, u"Verð 3 m/vsk", 3038557},
    {u"UnitPrice3HotelStayFee", ftFloat, 8, u"Verð 3 með gistináttagjaldi", 3038558},
    {u"UnitPrice3WithTaxHotelStayFee", ftFloat, 8, u"Verð 3 m/vsk með gistináttagjaldi", 3038559},
    {u"HotelStayFee", ftFloat, 8, u"Gistináttagjald", 3032533},
    {u"HotelStayFeeWithTax", ftFloat, 8, u"Gistináttagjald m/vsk", 3032534},
    {u"ItemRecID", ftInteger, 4, u"Auðkenni vöru", 3033939},
};

// PERSISTENT: the lookup view of items; the four fields of a level follow each other.
constexpr int32_t kRoomPriceItemView = 9216;
// Level n starts at slot (n - 1) * 4: level 3 begins at slot 8, kUnitPrice3, and the two fee
// fields follow the levels at slots 12 and 13.
constexpr int kFieldsPerLevel = 4;

}  // namespace

void TTableEMHotelroomPrices::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kRoomPriceCalcFields);
}

void TTableEMHotelroomPrices::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // Each field goes into the slot of its position in the list, while readers address the slots
  // through PriceField. An entry moved in only one of the two would show its value under another
  // field's name.
  for (int i = 0; i < kPriceFieldCount; ++i) {
    fCalc[i] = vqFieldByName(kRoomPriceCalcFields[i].name, true);
  }
  Obj()->ItemCode()->Viewid = kRoomPriceItemView;
  HideField(Obj()->DiscountPercent());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (int level = 2; level <= 3; ++level) {
    // Level 1 is not subject to this setting. When level 2 is not visible, slots 4 to 7 are
    // hidden, the prices with the hotel-stay fee included.
    if (company.GetPriceVisible(level)) continue;
    for (int i = 0; i < kFieldsPerLevel; ++i) HideField(fCalc[(level - 1) * kFieldsPerLevel + i]);
  }
}

void TTableEMHotelroomPrices::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  bool anyActive = false;
  for (TvqField* field : fCalc) anyActive = anyActive || field->Active();
  if (!anyActive) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String itemCode = Obj()->ItemCode()->GetAsString();
  // Without a known item the method stops here and sets none of the fields.
  if (itemCode.empty() || !company.ItemCodeExists(itemCode, false)) return;
  // The look-up above has left the item table on the price item. The cast to a reference throws if
  // the table is of another class, so no null check is needed after it.
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(company));
  // The item's id, its six prices and its fee item code are all copied out before the fee look-up
  // below, because that look-up moves the same item table to another row.
  fCalc[kItemRecID]->SetAsInteger(items.RecordId()->GetAsInteger());
  double prices[3] = {}, pricesWithTax[3] = {};
  for (int level = 1; level <= 3; ++level) {
    prices[level - 1] = items.GetUnitPrice(level).GetAsFloat();
    pricesWithTax[level - 1] = items.GetUnitPriceWithTax(level).GetAsFloat();
  }
  const String feeItem = items.vqFieldByName(u"ExtraFeeItemCode", true)->GetAsString();
  double fee = 0, feeWithTax = 0;
  // The order of the conditions matters: ItemClass is read after the look-up has moved the table,
  // so it is the class of the fee item and not of the room's item. If the code is empty, unknown
  // or of another class, both fees stay 0 and the prices with the fee equal the plain ones.
  if (!feeItem.empty() && company.ItemCodeExists(feeItem, false) &&
      items.vqFieldByName(u"ItemClass", true)->GetAsInteger() ==
          static_cast<int32_t>(TComboBox_ItemClass::_cbHotelStayFeeItem)) {
    fee = items.GetUnitPrice(1).GetAsFloat();
    feeWithTax = items.GetUnitPriceWithTax(1).GetAsFloat();
  }
  for (int level = 0; level < 3; ++level) {
    // The four slots are price, price with VAT, and the same two with the fee. A price of 10000
    // (11100 with VAT) and a fee of 300 (333 with VAT) give 10000, 11100, 10300 and 11433. Every
    // level gets the same fee, the fee item's level 1 price.
    TvqField* const* f = &fCalc[level * kFieldsPerLevel];
    if (f[0]->Active()) f[0]->SetAsFloat(prices[level]);
    if (f[1]->Active()) f[1]->SetAsFloat(pricesWithTax[level]);
    if (f[2]->Active()) f[2]->SetAsFloat(prices[level] + fee);
    if (f[3]->Active()) f[3]->SetAsFloat(pricesWithTax[level] + feeWithTax);
  }
  if (fCalc[kHotelStayFee]->Active()) fCalc[kHotelStayFee]->SetAsFloat(fee);
  if (fCalc[kHotelStayFeeWithTax]->Active()) fCalc[kHotelStayFeeWithTax]->SetAsFloat(feeWithTax);
}

// Failures are gathered and raised together by the last line, so one write can report both a wrong
// period and a missing item.
void TTableEMHotelroomPrices::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMHotelroomPricesObject& row = *Obj();
  TValidationMessages messages(*this);
  const TDateTime from = row.FromDate()->GetAsDateTime();
  const TDateTime to = row.ToDate()->GetAsDateTime();
  if (from == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil frá.", 3032718, row.FromDate());
  if (to == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil til.", 3032719, row.FromDate());
  // Equal dates are refused too. Two empty dates, 0 and 0, also meet this condition and add this
  // message to the two above.
  if (to <= from) {
    messages.Fail(u"Tímabil til verður að vera seinna en tímabil frá", 3032720, row.FromDate());
  }
  // The overlap is looked for within the same room option selection. The row's own id goes along
  // so that a stored period being edited can be told from the others.
  if (company.EMHotelRoomPricesDatesIntersect(row.HotelroomOptionsSelectionRecId()->GetAsInteger(),
                                              RecordId()->GetAsInteger(), from, to)) {
    messages.Fail(u"Dagsetningar á þessari færslu skarast á við aðra færslu", 3033940,
                  row.FromDate());
  }
  const String itemCode = row.ItemCode()->GetAsString();
  if (itemCode.empty()) {
    messages.Fail(u"Nauðsynlegt að skrá vörunúmer.", 3031579, row.ItemCode());
  } else if (!company.ItemCodeExists(itemCode, false)) {
    messages.Fail(u"Engin vara til með vörunúmerið %s.", {FormatArg(itemCode)}, 3031580,
                  row.ItemCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
