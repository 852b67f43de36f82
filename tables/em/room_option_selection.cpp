// The room option selection: its hotel and colour from its room type, its owner number, the
// checks before a write and the delete that takes its links, options and prices along.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "platform/format.h"
#include "platform/variant.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr EMCalcFieldDef kSelectionCalcFields[] = {
    {u"HotelName", ftString, 50, u"Hótel", 3027448},
    {u"LabelColor", ftInteger, 4, u"Litur", 3032724},
    {u"OwnerNumber", ftString, 11, u"Eigandi", 3032528},
};

// PERSISTENT: the lookup views, the selections' index (HotelId, RoomTypeId, Description), the
// dependants' indexes by selection and the colour of a room type without group.
constexpr int32_t kSelectionOwnerView = 11358;
constexpr int32_t kSelectionRoomTypeView = 11357;
constexpr int32_t kSelectionsByDescription = 2;
constexpr int32_t kLinksOfSelection = 0;
constexpr int32_t kOptionsOfSelection = 1;
constexpr int32_t kPricesOfSelection = 1;
constexpr int32_t kSelectionWhite = 16777215;

// Deletes the rows of one table that belong to a selection. The index must have the selection's id
// as its leading key, since that id is the whole search key passed on; table id and index
// therefore have to be changed together.
void DeleteRowsOfSelection(TvqDefaultDatabase& company, int32_t tableId, int32_t index,
                           int32_t selectionRecId) {
  company.TableDeleteTransactions(FindTableClassById(tableId)->create, index,
                                  {Variant::Integer(selectionRecId)});
}

}  // namespace

void TTableEMHotelroomOptionsSelection::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // Creates the fields that DoCreateFields then finds by the same names.
  AddEMCalcFields(*this, kSelectionCalcFields);
}

void TTableEMHotelroomOptionsSelection::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fHotelName = vqFieldByName(u"HotelName", true);
  fLabelColor = vqFieldByName(u"LabelColor", true);
  fOwnerNumber = vqFieldByName(u"OwnerNumber", true);
  fOwnerNumber->Viewid = kSelectionOwnerView;
  fLabelColor->FieldOptions = foColorCombox;
  Obj()->RoomTypeId()->Viewid = kSelectionRoomTypeView;
  ge::Hide(*Obj()->Constructed());
}

// Shows the number of the hotel whose id is stored in the row. The number itself is a calculated
// field and only HotelId belongs to the record; a hotel that is not found gives an empty number.
void TTableEMHotelroomOptionsSelection::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (!fOwnerNumber->Active()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t hotel = Obj()->HotelId()->GetAsInteger();
  fOwnerNumber->SetAsString(
      company.EMResourceGroupOwnerExists(hotel, false)
          ? tables::EMResourceGroupOwnerTable(company).vqFieldByName(u"Number", true)->GetAsString()
          : String());
  // InternalPost takes the modified mark as a sign that the number was edited. Without this line,
  // merely showing a row would set the mark, and the next post would work out HotelId again from
  // the number.
  fOwnerNumber->SetModified(false);
}

void TTableEMHotelroomOptionsSelection::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The value -1 marks that no group was found. The hotel name then becomes empty and the colour
  // stays white, so nothing is left over from the row shown before.
  int32_t owner = -1;
  int32_t color = kSelectionWhite;
  if (company.EMResourceGroupExists(Obj()->RoomTypeId()->GetAsString(),
                                    Obj()->HotelId()->GetAsInteger(), false)) {
    // EMResourceGroupExists has just put this table on the room type's group; owner and colour
    // must be read before another group look-up moves it.
    TvqTable& groups = tables::EMResourceGroupTable(company);
    owner = groups.vqFieldByName(u"OwnerRecordId", true)->GetAsInteger();
    color = groups.vqFieldByName(u"Color", true)->GetAsInteger();
  }
  // The name belongs to the owner recorded on the group, so it depends on the room type being
  // found under the hotel, not on HotelId alone.
  fHotelName->SetAsString(owner == -1 ? String() : company.EMResourceGroupOwnerName(owner, false));
  if (fLabelColor->Active()) fLabelColor->SetAsInteger(color);
}

void TTableEMHotelroomOptionsSelection::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  int32_t hotel = 0;
  // The variable is used only when the call returns true; otherwise HotelId keeps what the base
  // defaults gave it.
  if (DefaultDatabase(*this).GetOnlyHotelId(hotel)) Obj()->HotelId()->SetAsInteger(hotel);
}

bool TTableEMHotelroomOptionsSelection::CanDelete(String& errorText) {
  if (DefaultDatabase(*this).CanDeleteEMHotelroomOptionsSelection(RecordId()->GetAsInteger())) {
    return true;
  }
  // Written only on a refusal; when the delete is allowed, errorText stays as the caller passed
  // it.
  errorText = ge::Label(
      u"Ekki er hægt að fella verðuppsetningu þar sem það eru komnar bókanir á hana.", 3039151);
  return false;
}

void TTableEMHotelroomOptionsSelection::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  HotelroomOptionSelectionObject& row = *Obj();
  TValidationMessages messages(*this);
  // An id of 0 means that no hotel has been chosen.
  if (row.HotelId()->GetAsInteger() == 0) {
    messages.Fail(u"Nauðsynlegt að skrá hótel.", 3033922, row.HotelId());
  }
  const String roomType = row.RoomTypeId()->GetAsString();
  const String description = row.Description()->GetAsString();
  // A blank room type is reported by itself, without a search for a duplicate.
  if (ge::IsBlank(*row.RoomTypeId())) {
    messages.Fail(u"Nauðsynlegt að skrá tegund herbergis.", 3033175, row.RoomTypeId());
  } else if (State() == dsInsert) {
    // A table of its own: this one stands on the row being inserted.
    auto selections = company.Factory(FindTableClassById(IDTABLEEMHOTEROOMOPTIONSSELECTION)->create);
    selections->SetIndexNumber(kSelectionsByDescription);
    // The three values must follow the order of the index. With hotel 3, type DBL and description
    // Summer, only a selection equal in all three is a duplicate; the same type with another
    // description passes.
    if (selections->Findkey({Variant::Integer(row.HotelId()->GetAsInteger()),
                             Variant::Str(roomType), Variant::Str(description)})) {
      messages.Fail(u"Til er verðuppsetning fyrir herbergjategundina %s með lýsingunni %s",
                    {FormatArg(roomType), FormatArg(description)}, 3033176, row.RoomTypeId());
    }
  }
  if (description.empty()) {
    messages.Fail(u"Nauðsynlegt að skrá lýsingu.", 3033923, row.Description());
  }
  // One guest is the least allowed; 0 and negative numbers are refused.
  if (row.MaxGuests()->GetAsInteger() < 1) {
    messages.Fail(u"Gestafjöldi verður að vera meiri en 0", 3033177, row.MaxGuests());
  }
  messages.RaiseIfAny();
}

void TTableEMHotelroomOptionsSelection::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The new hotel id and the write of the row run inside the same transaction.
  RunInTransaction(*Database(), [&] {
    // The typed number is turned into an id only if it was edited. This has to come before the
    // base post, which writes the record with the HotelId it then holds.
    if (fOwnerNumber->Modified()) {
      Obj()->HotelId()->SetAsInteger(
          company.EMResourceGroupOwnerRecId(fOwnerNumber->GetAsString(), false));
    }
    TBoundTable::InternalPost();
  });
}

void TTableEMHotelroomOptionsSelection::DeleteLinks() {
  DeleteRowsOfSelection(DefaultDatabase(*this), IDTABLEEMROOMOPTIONSLINKS, kLinksOfSelection,
                        RecordId()->GetAsInteger());
}

void TTableEMHotelroomOptionsSelection::DeleteOptions() {
  DeleteRowsOfSelection(DefaultDatabase(*this), IDTABLEEMINCLUDEDHOTELROOMOPTIONS,
                        kOptionsOfSelection, RecordId()->GetAsInteger());
}

void TTableEMHotelroomOptionsSelection::DeletePrices() {
  DeleteRowsOfSelection(DefaultDatabase(*this), IDTABLEEMHOTELROOMPRICES, kPricesOfSelection,
                        RecordId()->GetAsInteger());
}

// Links, options and prices go before the selection itself. The three deletes read the current
// row's RecordId, which can be relied on only while that row still exists, so the base delete must
// stay last. One transaction around all four keeps a failure part way from leaving a selection
// stripped of some of its rows.
void TTableEMHotelroomOptionsSelection::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    DeleteLinks();
    DeleteOptions();
    DeletePrices();
    TBoundTable::InternalDelete();
  });
}

// Removes the links of a selection given by its id, whatever row this table stands on. It opens no
// transaction here, so a caller who needs the delete tied to other changes must provide one.
void TTableEMRoomOptionsLinks::DeleteLinks(int32_t selectionRecId) {
  DeleteRowsOfSelection(DefaultDatabase(*this), IDTABLEEMROOMOPTIONSLINKS, kLinksOfSelection,
                        selectionRecId);
}

}  // namespace brennic
