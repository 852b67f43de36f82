/*
 * Implements the table of vehicle inspection appointments: its field setup, its defaults, and the
 * checks made before a row is saved or deleted. Display columns for the vehicle and the inspection
 * type are added, bound and filled through TVehicleColumns, which the inspection heads share.
 * Appointments are tied to heads by record id, and that link decides whether one may be deleted.
 */
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/so/vehicle_check_tables.h"
#include "tables/so/vehicle_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The heads by appointment: the key begins with AppointmentId.
constexpr int32_t kHeadsByAppointment = 6;
constexpr int32_t kNewPriority = 2;

}  // namespace

TTableSOVehicleInspectionAppointment::TTableSOVehicleInspectionAppointment()
    : TBoundTable(u"COMPANY", IDTABLESOVEHICLEINSPECTIONAPPOINTMENT) {}

void TTableSOVehicleInspectionAppointment::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SOVehicleInspectionAppointmentObject& obj = *Obj();
  obj.VehicleNumber()->Viewid = so::kViewVehicles;
  obj.Station()->Viewid = so::kViewDimension1;
  obj.InspectionTypeRecordId()->Viewid = so::kViewInspectionTypes;
  HideField(obj.InspectionType());
  if (!DefaultDatabase(*this).Dim1Visible()) HideField(obj.Station());
  // Bind finds the columns by name, so those added in DoCreateCalcFields must exist by now.
  fColumns.Bind(*this);
}

void TTableSOVehicleInspectionAppointment::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  TVehicleColumns::Create(*this, 3049961);
}

void TTableSOVehicleInspectionAppointment::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->Priority()->SetAsInteger(kNewPriority);
}

// An arrival time also becomes the appointment time when that is still 0. An appointment time
// already entered stands, and nothing is copied the other way.
void TTableSOVehicleInspectionAppointment::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field == Obj()->ArriveTime() && Obj()->AppointmentTime()->GetAsFloat() == 0) {
    Obj()->AppointmentTime()->SetAsDateTime(field.GetAsDateTime());
  }
}

void TTableSOVehicleInspectionAppointment::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  fColumns.Fill(*this, Obj()->VehicleNumber()->GetAsString());
}

void TTableSOVehicleInspectionAppointment::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fColumns.FillTypeName(*this, Obj()->InspectionTypeRecordId()->GetAsInteger());
}

bool TTableSOVehicleInspectionAppointment::CanDelete(String& errorText) {
  const int32_t recordId = RecordId()->GetAsInteger();
  std::unique_ptr<TTableSOVehicleInspectionHead> heads =
      DefaultDatabase(*this).Factory<TTableSOVehicleInspectionHead>();
  heads->SetIndexNumber(kHeadsByAppointment);
  heads->FindNearest({Variant::Integer(recordId)}, false);
  // The search lands on the nearest key, which may belong to another appointment. If 40 is being
  // deleted and the nearest head has 45, the ids differ and the delete is allowed.
  if (heads->Eof() || heads->Obj()->AppointmentId()->GetAsInteger() != recordId) return true;
  errorText = FormatCatalogMessage(
      u"Til eru skoðanir fyrir þessa biðraðafærslu. Fyrst þarf að fella þær.", {}, 3050193);
  return false;
}

void TTableSOVehicleInspectionAppointment::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SOVehicleInspectionAppointmentObject& obj = *Obj();
  // The station is required only while dimension 1 is visible; otherwise DoCreateFields has hidden
  // the field and the user could not fill it.
  if (company.Dim1Visible()) {
    const String station = obj.Station()->GetAsString();
    if (OnlySpaces(station)) {
      messages.Fail(u"Nauðsynlegt að fylla út skoðunarstöð", 3049560, obj.Station());
    } else if (!company.Dim1Exists(station, false)) {
      messages.Fail(u"Skoðunarstöðin %s er ekki til", {FormatArg(station)}, 3049561, obj.Station());
    }
  }
  const String number = obj.VehicleNumber()->GetAsString();
  if (OnlySpaces(number)) {
    messages.Fail(u"Nauðsynlegt að fylla út skráningarnúmer ökutækis", 3049555, obj.VehicleNumber());
  } else if (!company.SOVehicleExists(number)) {
    messages.Fail(u"Ökutæki með skráningarnúmerið %s er ekki til", {FormatArg(number)}, 3049556,
                  obj.VehicleNumber());
  }
  // Either time is enough; the check fails only when both are 0.
  if (obj.ArriveTime()->GetAsFloat() == 0 && obj.AppointmentTime()->GetAsFloat() == 0) {
    messages.Fail(u"Nauðsynlegt að fylla út skoðunartíma", 3049557, obj.AppointmentTime());
  }
  // Failures are gathered up to this point, so a missing station does not keep a missing vehicle
  // number from being recorded too.
  messages.RaiseIfAny();
}

}  // namespace brennic
