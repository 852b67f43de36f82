// The resource group's field set-up, defaults, looked-up owner number and remark, and its
// calculated parent description.
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {
namespace {

// PERSISTENT: the general-group types of booking periods and parent groups, the memo kind and
// page of the group's remark, the colour white.
constexpr int32_t kGroupFieldsPeriodType = 25;
constexpr int32_t kGroupFieldsParentType = 26;
// The remark is read back with this kind and page and written by InternalPost with
// kGroupPostRemarkMiscId and kGroupPostRemarkPage. The pairs must stay equal, 200 and 0, or a
// saved remark would not be found again.
constexpr int32_t kGroupFieldsRemarkMiscId = 200;
constexpr int32_t kGroupFieldsRemarkPage = 0;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kParentGroupInputLength = 6;

// DoCreateFields fetches these three by name, so a name changed here must be changed there too.
constexpr EMCalcFieldDef kGroupCalcFields[] = {
    {u"ParentGroupDescription", ftString, 31, u"Nafn yfirflokks", 3033393},
    {u"OwnerNumber", ftString, 11, u"Eigandi", 3032518},
    {u"ExtraDesc", ftString, 2001, u"Athugasemdir", 3031086},
};

}  // namespace

void TTableEMResourceGroup::DoCreateCalcFields() {
  TEMCachedTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kGroupCalcFields);
}

// Keeps pointers to the three calculated fields for DoLookupFields, DoOnCalcFields and
// InternalPost. They must have been added by the time vqFieldByName asks for them.
void TTableEMResourceGroup::DoCreateFields() {
  TEMCachedTable::DoCreateFields();
  EMResourceGroupObject& row = *Obj();
  fParentGroupDescription = vqFieldByName(u"ParentGroupDescription", true);
  fOwnerNumber = vqFieldByName(u"OwnerNumber", true);
  fExtraDesc = vqFieldByName(u"ExtraDesc", true);
  row.Color()->FieldOptions = foColorCombox;
  const std::pair<TvqField*, int32_t> views[] = {
      {row.GroupId(), IDTABLEEMRESOURCEGROUP},
      {row.ParentGroupId(), IDTABLEGEGROUPS},
      {row.ResourceBookingPeriod(), IDTABLEGEGROUPS},
      {row.ItemCode(), IDTABLEINITEMS},
      {row.VoucherReportNumber(), IDTABLEGEREPORTS},
      {row.ForeignVoucherReportNumber(), IDTABLEGEREPORTS},
      {row.ChannelManagerPriceId(), IDTABLEEMHOTEROOMOPTIONSSELECTION},
      {fOwnerNumber, IDTABLEEMRESOURCEGROUPOwner}};
  for (const auto& [field, view] : views) field->Viewid = view;
  // The parent group and the booking period share the general-groups view, so the sub-view tells
  // them apart: type 26 for parents, type 25 for periods. Validate and DoOnNewRecord look up the
  // same types.
  row.ParentGroupId()->SubViewid = kGroupFieldsParentType;
  row.ParentGroupId()->MaxInputLength = kParentGroupInputLength;
  row.ResourceBookingPeriod()->SubViewid = kGroupFieldsPeriodType;
  ge::Hide(*row.Linked());
  ge::Hide(*row.LinkType());
  HideField(row.MaxBookingPercent());
  if (TheLocaleManager.SystemCountry() != _scIceland) ge::Hide(*row.ForeignDescription());
  // BookingType is read while the fields are being made, so it has to be set before then for the
  // hotel labels to take effect.
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking) {
    row.GroupId()->SetDisplayLabel(ge::Label(u"Tegund", 3032541));
    row.Description()->SetDisplayLabel(ge::Label(u"Lýsing", 3032542));
    fOwnerNumber->SetDisplayLabel(ge::Label(u"Hótel", 3032717));
  }
}

// The base runs first, so the values below are laid over whatever it put in the new row.
void TTableEMResourceGroup::DoOnNewRecord() {
  TEMCachedTable::DoOnNewRecord();
  EMResourceGroupObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  row.MaxBookingPercent()->SetAsInteger(100);
  row.AllocateResource()->SetAsBoolean(true);
  row.Active()->SetAsBoolean(true);
  row.Color()->SetAsInteger(kWhite);
  row.CalcInQuotedPrice()->SetAsBoolean(true);
  row.CalcInCostPrice()->SetAsBoolean(true);
  // A default period that names no period is refused whatever the validation mode.
  const String period = row.ResourceBookingPeriod()->GetAsString();
  // Only a non-blank period can fail. When it does, the raise leaves the method before the
  // resource type, accommodation flag and owner are set.
  if (!period.empty() && !company.GeGroupsExists(kGroupFieldsPeriodType, period)) {
    TValidationMessages messages(*this);
    messages.Fail(u"Bókunartímabilið %s er ekki til.", {FormatArg(period)}, 3032149,
                  row.ResourceBookingPeriod());
    messages.RaiseIfAny();
  }
  // The type comes from the table's own ResourceGroupType, not from the user. Groups of the hotel
  // room type are marked as accommodation as well.
  row.ResourceType()->SetAsInteger(static_cast<int32_t>(ResourceGroupType));
  if (ResourceGroupType == TComboBox_EMResourceGroupType::_cbEMResourceTypeHotelRoom) {
    row.Accommodation()->SetAsBoolean(true);
  }
  int32_t hotelId = 0;
  // The hotel is looked up only for hotel bookings. When GetOnlyHotelId returns false, the owner
  // is left as it was.
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking && company.GetOnlyHotelId(hotelId)) {
    row.OwnerRecordId()->SetAsInteger(hotelId);
  }
}

// Reading the owner number or the remark for display never counts as an edit.
void TTableEMResourceGroup::DoLookupFields() {
  TEMCachedTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The owner number is fetched only when its field is shown. The row itself stores OwnerRecordId,
  // and this field is the readable form of it.
  if (ge::Shown(fOwnerNumber)) {
    fOwnerNumber->SetAsString(
        company.EMGetResourceGroupOwnerNumber(Obj()->OwnerRecordId()->GetAsInteger()));
    // InternalPost resolves the owner again whenever this field is marked as modified. Without the
    // reset, merely displaying a row would make a later post look the owner up from the displayed
    // text.
    fOwnerNumber->SetModified(false);
  }
  if (ge::Shown(fExtraDesc)) {
    fExtraDesc->SetAsString(company.GetGeMemo(IDTABLEEMRESOURCEGROUP, RecordId()->GetAsInteger(),
                                              kGroupFieldsRemarkMiscId, kGroupFieldsRemarkPage));
    // The same mark decides whether InternalPost writes the memo. If it stayed set, posting a
    // change to some other field would write the remark again too.
    fExtraDesc->SetModified(false);
  }
}

void TTableEMResourceGroup::DoOnCalcFields() {
  TEMCachedTable::DoOnCalcFields();
  // Spares the group lookup when the description is not on show.
  if (!ge::Shown(fParentGroupDescription)) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A successful lookup positions the shared general-groups table, and the description is read
  // from that row. With a blank or unknown parent nothing is written to the field here.
  if (company.GeGroupsExists(kGroupFieldsParentType, Obj()->ParentGroupId()->GetAsString())) {
    fParentGroupDescription->SetAsString(
        tables::GeGroupsTable(company).vqFieldByName(u"Description", true)->GetAsString());
  }
}

// The row and its remark change together or not at all.
}  // namespace brennic
