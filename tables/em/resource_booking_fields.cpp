// The resource booking's calculated and looked-up fields and its field set-up; their values are
// computed in resource_booking_display.cpp and resource_booking_prices.cpp.
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/em/calc_field_defs.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// Defines the computed columns of the resource booking table and prepares its fields for use.
// DoCreateCalcFields adds the columns listed here, and DoCreateFields looks several of them up by
// the same names, so a name changed in one place has to change in the other. The pointers it keeps
// are what the price and post code reads and writes later.
constexpr EMCalcFieldDef kResourceBookingCalcFields[] = {
    {u"EventDescription", ftString, 81, u"Lýsing á atburð", 3024547},
    {u"EventName", ftString, 31, u"Nafn á atburð", 3024548},
    {u"ResourceDescription", ftString, 61, u"Undirforði", 3036929},
    {u"Caption", ftString, 63, u"Texti", 3030979},
    {u"GroupIDUpperCase", ftString, 11, u"Forði í hástöfum", 3036930},
    {u"ResourceCodeUpperCase", ftString, 11, u"Undirforði í hástöfum", 3036931},
    {u"ResourceGroupDescription", ftString, 51, u"Forði", 3024549},
    {u"ResourceGroupForeignDescription", ftString, 51, u"Erlend lýsing forða", 3038082},
    {u"ResourceGroupExtraDesc", ftString, 2001, u"Aukatexti forða", 3038102},
    {u"LabelColorEx", ftInteger, 4, u"Litur", 3030980},
    {u"ParticipantCount", ftInteger, 4, u"Fjöldi þátttakenda", 3032875},
    {u"BookingHasMemo", ftBoolean, 1, u"MB?", 3033068},
    {u"IsInvoiced", ftBoolean, 1, u"Reikningsfært", 3038015},
    {u"HasResourceBookingPrice", ftBoolean, 1, u"Er með verðskráningu", 3039258},
    {u"DayCount", ftFloat, 8, u"Dagafjöldi", 3036505},
    {u"RoomDayCount", ftFloat, 8, u"Gistinætur", 3044543},
    {u"CheckOutTime", ftDateTime, 8, nullptr, 0},
    {u"CheckInTime", ftDateTime, 8, nullptr, 0},
    {u"RoundedDateFrom", ftDateTime, 8, nullptr, 0},
    {u"RoundedDateTo", ftDateTime, 8, nullptr, 0},
    {u"CurrencyCode", ftString, 5, u"Gjaldm.", 3037254},
    {u"ResourceBookingNumber", ftString, 20, u"Bókunarnr.", 3031222},
    {u"ChangeLogDescription", ftString, 35, u"Færslulýsing", 3044281},
    {u"TimeFrom", ftString, 6, u"Tími frá", 3043210},
    {u"TimeTo", ftString, 6, u"Tími til", 3043211},
    {u"JobID", ftString, 13, u"Verk", 3051560},
    {u"JobRequestDesc", ftString, 31, u"Verkbeiðna lýsing", 3051561},
    // The looked-up fields, after the calculated ones.
    {u"CostPriceWithTax", ftFloat, 8, u"Kostnaðarverð", 3032871},
    {u"TotalCostPriceWithTax", ftFloat, 8, u"Samtals kostnaður", 3032872},
    {u"ExtraDesc", ftString, 2001, u"Athugasemdir", 3031086},
    {u"ExtraDesc2", ftString, 2001, u"Athugasemdir akstursskýrslu", 3037793},
    {u"ExtraDesc3", ftString, 2001, u"Athugasemdir beiðna", 3038081},
    {u"TotalAmountWithTax", ftFloat, 8, u"Samtals", 3032873},
    {u"TotalCurAmountWithTax", ftFloat, 8, u"Samtals erl. verð", 3036503},
    {u"UnitPriceWithTax", ftFloat, 8, u"Einingaverð", 3037218},
    {u"CurAmountWithTax", ftFloat, 8, u"Erlent verð", 3037219},
};

// PERSISTENT: the price levels whose visibility shows the price group.
constexpr int32_t kSecondPrice = 2;
constexpr int32_t kThirdPrice = 3;

}  // namespace

// The base class adds its own fields first, then the list above goes in. DoCreateFields uses
// fields it finds by name without a null test, so they have to be added here.
void TTableEMResourceBooking::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kResourceBookingCalcFields);
}

void TTableEMResourceBooking::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Has to follow the base call, which makes the fields, and come before the next line, which
  // dereferences fObj.
  BindRecordObject(*this, fObj);
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fTotalAmountWithTax = vqFieldByName(u"TotalAmountWithTax", true);
  fTotalCurAmountWithTax = vqFieldByName(u"TotalCurAmountWithTax", true);
  fUnitPriceWithTax = vqFieldByName(u"UnitPriceWithTax", true);
  fCostPriceWithTax = vqFieldByName(u"CostPriceWithTax", true);
  fCurAmountWithTax = vqFieldByName(u"CurAmountWithTax", true);
  fTotalCostPriceWithTax = vqFieldByName(u"TotalCostPriceWithTax", true);
  // A price typed in carries into the others (DoFieldChange).
  for (TvqField* price : {fUnitPriceWithTax, fCostPriceWithTax, fCurAmountWithTax}) {
    // The three totals are left out: DoFieldChange has no branch for them, since they follow from
    // these prices or from the price list.
    price->DataChangeEvent = true;
  }
  // The index is the link to the post: fExtraDesc[i] is saved under kRemarkMiscIds[i], so
  // ExtraDesc goes to 200, ExtraDesc2 to 201 and ExtraDesc3 to 202. Reordering these lines would
  // save the remarks under each other's kind.
  fExtraDesc[0] = vqFieldByName(u"ExtraDesc", true);
  fExtraDesc[1] = vqFieldByName(u"ExtraDesc2", true);
  fExtraDesc[2] = vqFieldByName(u"ExtraDesc3", true);
  fTotalAmountWithTax->SetActive(false);
  fTotalCurAmountWithTax->SetActive(false);
  vqFieldByName(u"ResourceGroupDescription", true)->SetActive(false);
  row.LabelColor()->FieldOptions = foColorCombox;
  vqFieldByName(u"LabelColorEx", true)->FieldOptions = foColorCombox;
  ge::Hide(*row.EventType());
  ge::Hide(*row.State());
  // Either level being visible is enough to keep the field: with 2 off and 3 on it stays, and only
  // with both off is it hidden. The post uses PriceGroup + 1 as the price index, so group 0 means
  // the first price.
  if (!company.GetPriceVisible(kSecondPrice) && !company.GetPriceVisible(kThirdPrice)) {
    ge::Hide(*row.PriceGroup());
  }
  const std::pair<TvqField*, int32_t> views[] = {
      {row.ResourceCode(), IDTABLEEMRESOURCE},
      {row.GroupId(), IDTABLEEMRESOURCEGROUP},
      {row.InvoicedResourceBookingRecId(), IDTABLEEMRESOURCEBOOKING}};
  for (const auto& [field, view] : views) field->Viewid = view;
  for (const char16_t* hidden : {u"ChangeLogDescription", u"GroupIDUpperCase",
                                 u"ResourceCodeUpperCase", u"HasResourceBookingPrice",
                                 u"RoundedDateFrom", u"RoundedDateTo"}) {
    HideField(vqFieldByName(hidden, true));
  }
  for (TvqField* counted : {row.NumberOfResourcesReserved(), row.NumberOfResourcesConfirmed(),
                            row.MaxResourceLinkCount(), row.ResourceLinkCount()}) {
    // The final 0 in the format keeps a digit, so a count of zero still shows as 0.
    counted->DisplayFormat = u"###,##0";
  }
  // Comes last, when the fields, pointers and default visibility are in place, so what it sets for
  // the booking type is not overwritten by the defaults above.
  SetUpFieldsByBookingType();
}

}  // namespace brennic
