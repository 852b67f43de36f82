/*
 * Walks a table's data fields in record order and ties each one that the object names to its
 * member slot, checking on the way that record and object have the same layout. The size found is
 * handed to the table, and CheckObjRecSize later compares such a size with the fixed record
 * length.
 */
#include "db/link_obj_to_fields.h"

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/published_field_list.h"
#include "foundation/messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kMsgRecordNotContiguous = 3054681;
constexpr int32_t kMsgTabFileNewer = 3026529;
constexpr int32_t kMsgObjClassNewer = 3026530;
constexpr int32_t kErrObjSizeMismatch = -103;

[[noreturn]] void RaiseBindingError(const char16_t* text, std::initializer_list<FormatArg> args,
                                    int32_t messageId) {
  throw Exception(FormatCatalogMessage(text, args, messageId) + TableDefHint());
}

}  // namespace

PublishedFieldList& LinkObjToFields(ObjLinkTable& table,
                                    std::unique_ptr<PublishedFieldList> object) {
  PublishedFieldList& obj = *object;
  table.AdoptLinkedObject(std::move(object));
  obj.SetDataset(table.ObjLinkDataset());
  obj.SetIsObjLink(true);
  // A refused binding leaves this 0, which means no size check.
  table.SetObjRecSize(0);

  const bool check = !table.SkipObjCheck();
  const TvqFieldList& fields = table.ObjLinkFields();
  int32_t offset = 0;
  int32_t boundSize = 0;
  int lastSlot = -1;
  for (int i = 0; i < fields.Count(); ++i) {
    TvqField* field = fields.Fields(i);
    if (field->FieldKind() != fkData) continue;
    // After data fields of 4 and 10 bytes the next one must start at 14.
    if (field->RecOffset() != offset) {
      RaiseBindingError(u"%s - Misræmi í skilgreiningu á svæði %s. Færsla ekki samfelld.",
                        {table.ObjLinkTableName(), field->FieldName()}, kMsgRecordNotContiguous);
    }
    offset += field->GetDataSize();
    const int slot = obj.PublishedFieldSlot(field->FieldName());
    // A field the object does not name has still moved offset, but it does not count in boundSize
    // or in the slot order.
    if (slot < 0) continue;
    // The first bound member may have any slot, as lastSlot is still -1.
    if (check && lastSlot >= 0 && slot != lastSlot + 1) {
      RaiseBindingError(
          u"Misræmi á tab-file og obj-class. Tab-file nýrri en obj. Tafla: %s, field: %s",
          {table.ObjLinkTableName(), field->FieldName()}, kMsgTabFileNewer);
    }
    lastSlot = slot;
    obj.Add(field);
    obj.SetPublishedField(slot, field);
    boundSize += field->GetDataSize();
  }

  const int endSlot = obj.PublishedFieldSlot(u"DoNotUseEndField");
  // With the last bound member in slot 4 the marker may stand in slot 5; in slot 6 a member
  // between them has no table field.
  if (check && endSlot >= 0 && endSlot > lastSlot + 1) {
    RaiseBindingError(u"obj-class er nýrri en tab-file. Tafla: %s", {table.ObjLinkTableName()},
                      kMsgObjClassNewer);
  }
  // Only an object with a filler implies a size: 120 bound bytes and a filler of 8 give 128.
  table.SetObjRecSize(obj.FillerSize() != 0 ? boundSize + obj.FillerSize() : 0);
  table.SetInternalFillerSize(obj.FillerSize());
  return obj;
}

void CheckObjRecSize(int32_t objRecSize, int32_t recFixedSize, bool skipObjCheck,
                     const String& tableFile) {
  if (objRecSize == 0 || objRecSize <= recFixedSize || skipObjCheck) return;
  RaiseDatabaseError(u"Size mismatch: Obj-size %d Table-size %d in table \"%s\"",
                     {objRecSize, recFixedSize, tableFile}, kErrObjSizeMismatch);
}

}  // namespace brennic
