// The resource booking's fields by the kind of booking the table serves.
#include <vector>

#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

using ResourceBookingType = TComboBox_EMBookingTypes;

// The text and the id go to ge::Label together, so a changed label needs both members changed as a
// pair.
struct ResourceBookingLabel {
  const char16_t* field;
  const char16_t* text;
  int32_t id;
};
// One row serves one or more booking kinds. The two name lists differ in the call that takes them:
// hidden goes through HideField, notVisible through ge::Hide.
struct ResourceBookingSetUp {
  std::vector<ResourceBookingType> types;
  std::vector<const char16_t*> hidden, notVisible;
  std::vector<ResourceBookingLabel> labels;
};

// Conferences and any other kind take no row.
const std::vector<ResourceBookingSetUp>& ResourceBookingSetUps() {
  // Built once, on the first call, and handed out by reference after that. No kind stands in two
  // rows, so at most one row takes effect for a table.
  static const std::vector<ResourceBookingSetUp> setUps = {
      {{ResourceBookingType::_cbEMEtUndefined, ResourceBookingType::_cbEMEtEvent,
        ResourceBookingType::_cbEMEtJobRequest},
       {u"CheckInTime", u"CheckOutTime", u"ChannelManagerBookId"},
       {},
       {{u"NumberOfResourcesReserved", u"Fjöldi pantað", 3037224}}},
      {{ResourceBookingType::_cbEMEtSeminar},
       {u"IsInvoiced", u"ChannelManagerBookId"},
       {u"ResourceLinkCount", u"ExtraDesc", u"ResourceBookingNumber"},
       {}},
      {{ResourceBookingType::_cbEMEtHotelBooking},
       {u"IsInvoiced"},
       {u"ResourceType"},
       {{u"ResourceCode", u"Herbergi", 3030414},
        {u"CheckOutTime", u"Skráður út", 3030436},
        {u"CheckInTime", u"Skráður inn", 3030437},
        {u"ParticipantCount", u"Gestir", 3032876},
        {u"ResourceLinkCount", u"Fjöldi gesta", 3031689}}},
  };
  return setUps;
}

}  // namespace

// Reads BookingType when it runs, so the kind must be set beforehand. For a hotel booking the
// first two rows are passed over; the third sends IsInvoiced to HideField and ResourceType to
// ge::Hide and gives five fields a new label, such as ParticipantCount becoming "Gestir".
void TTableEMResourceBooking::SetUpFieldsByBookingType() {
  for (const ResourceBookingSetUp& setUp : ResourceBookingSetUps()) {
    bool applies = false;
    for (ResourceBookingType type : setUp.types) applies = applies || type == BookingType;
    if (!applies) continue;
    for (const char16_t* name : setUp.hidden) HideField(vqFieldByName(name, true));
    for (const char16_t* name : setUp.notVisible) ge::Hide(*vqFieldByName(name, true));
    for (const ResourceBookingLabel& label : setUp.labels) {
      vqFieldByName(label.field, true)->SetDisplayLabel(ge::Label(label.text, label.id));
    }
  }
}

}  // namespace brennic
