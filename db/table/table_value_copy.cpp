// Copying values between the current record and other holders: another table, a record-
// definition object, a value object or collection item, and a JSON object. Every copy converts by
// the value group of the field that receives (into fields) or gives (into objects) the value.
#include <nlohmann/json.hpp>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/published_field_list.h"
#include "db/published_property_list.h"
#include "db/table/data_change_lock.h"
#include "db/table/table.h"
#include "db/table/value_groups.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

namespace {

constexpr int32_t kErrUnknownCollectionType = 10007;
constexpr int32_t kErrRecordModifiedMissing = 10033;
constexpr double kUnixEpoch = 25569.0;  // 1970-01-01 as a date-time
constexpr double kMsPerDay = 86400000.0;

// Field and property names go through the Icelandic comparison here and in PropertyIndex, so both
// follow one rule for when two names match.
bool SameName(const String& a, const char16_t* b) { return CompareTextIcelandic(a, b) == 0; }

// Field-to-field: dates and times through their accessors, stamps as date-times.
void CopyFieldValue(const TvqField& from, TvqField& to) {
  switch (ValueGroupOf(to.InternalDataType())) {
    case ValueGroup::kInteger: to.SetAsInteger(from.GetAsInteger()); return;
    case ValueGroup::kLargeInteger: to.SetAsLargeInt(from.GetAsLargeInt()); return;
    case ValueGroup::kFloat: to.SetAsFloat(from.GetAsFloat()); return;
    case ValueGroup::kPackedDate: to.SetAsDate(from.GetAsDate()); return;
    case ValueGroup::kPackedTime: to.SetAsTime(from.GetAsTime()); return;
    case ValueGroup::kBoolean: to.SetAsBoolean(from.GetAsBoolean()); return;
    case ValueGroup::kTimeStamp:
    case ValueGroup::kDateTime: to.SetAsDateTime(from.GetAsDateTime()); return;
    // Text, special codes and codes outside the range end here and travel as strings.
    default: to.SetAsString(from.GetAsString()); return;
  }
}

// A field's value into a property; false for a code without an object form (special codes and
// those outside the range) when specialAsText is not set.
bool WriteProperty(const TvqField& field, PublishedPropertyList& object, int index,
                   bool specialAsText) {
  switch (ValueGroupOf(field.InternalDataType())) {
    case ValueGroup::kInteger:
      // An array field of code 1006 has no single integer to give, so it goes out as text.
      // ReadProperty makes the same test, and the two must stay in step for a value to survive the
      // round trip.
      if (field.InternalDataType() == 1006 && field.IsArray()) {
        object.SetProperty(index, Variant::Str(field.GetAsString()));
      } else {
        object.SetProperty(index, Variant::Integer(field.GetAsInteger()));
      }
      return true;
    case ValueGroup::kLargeInteger: object.SetProperty(index, Variant::Int64(field.GetAsLargeInt())); return true;
    case ValueGroup::kFloat: object.SetProperty(index, Variant::Double(field.GetAsFloat())); return true;
    case ValueGroup::kPackedDate:
      // The packed date goes out as a signed integer of the same 32 bits, and ReadProperty casts
      // it back to unsigned. A packed value of 2147483648 thus appears as -2147483648 in the
      // object.
      object.SetProperty(index, Variant::Integer(static_cast<int32_t>(field.GetAsDate())));
      return true;
    case ValueGroup::kPackedTime:
      object.SetProperty(index, Variant::Integer(static_cast<int32_t>(field.GetAsTime())));
      return true;
    case ValueGroup::kBoolean: object.SetProperty(index, Variant::Boolean(field.GetAsBoolean())); return true;
    case ValueGroup::kTimeStamp:
      // A property of the time stamp kind has its own setter, which takes the stamp unconverted.
      // Other kinds receive the same moment as a date-time.
      if (object.PropertyKindOf(index) == PropertyKind::kTimeStamp) {
        object.SetTimeStamp(index, field.GetAsTimeStamp());
      } else {
        object.SetProperty(index, Variant::Date(field.GetAsDateTime()));
      }
      return true;
    case ValueGroup::kDateTime: object.SetProperty(index, Variant::Date(field.GetAsDateTime())); return true;
    case ValueGroup::kText: object.SetProperty(index, Variant::Str(field.GetAsString())); return true;
    case ValueGroup::kSpecial:
    case ValueGroup::kOutside:
      // The caller decides what a code such as 1001 means: AssignFields passes false and turns the
      // result into an error, while FieldsToCollectionItem passes true and gets the text.
      if (!specialAsText) return false;
      object.SetProperty(index, Variant::Str(field.GetAsString()));
      return true;
  }
  return false;
}

// A property's value into a field. A value object without creation data leaves the record's
// creation stamps alone.
void ReadProperty(const PublishedPropertyList& object, int index, TvqField& field) {
  const Variant value = object.GetProperty(index);
  const String& name = field.FieldName();
  switch (ValueGroupOf(field.InternalDataType())) {
    case ValueGroup::kInteger:
      if (field.InternalDataType() == 1006 && field.IsArray()) {
        field.SetAsString(value.AsString());
      } else {
        field.SetAsInteger(value.AsInteger());
      }
      return;
    case ValueGroup::kLargeInteger: field.SetAsLargeInt(value.AsInt64()); return;
    case ValueGroup::kFloat: field.SetAsFloat(value.AsDouble()); return;
    case ValueGroup::kPackedDate: field.SetAsDate(static_cast<uint32_t>(value.AsInteger())); return;
    case ValueGroup::kPackedTime: field.SetAsTime(static_cast<uint32_t>(value.AsInteger())); return;
    case ValueGroup::kBoolean: field.SetAsBoolean(value.AsBoolean()); return;
    case ValueGroup::kTimeStamp:
    case ValueGroup::kDateTime: {
      if (object.PropertyKindOf(index) == PropertyKind::kTimeStamp) {
        const TTimeStamp stamp = object.GetTimeStamp(index);
        // An empty creation stamp returns before the setter. Writing it would wipe the stamp
        // already in the record when an object built without one is saved. RecordModified has no
        // such guard, so a zero there is written.
        if (stamp.Time == 0 && stamp.Date == 0 && SameName(name, u"RecordCreated")) return;
        field.SetAsTimeStamp(stamp);
        return;
      }
      const double dateTime = value.AsDouble();
      if (dateTime == 0 && SameName(name, u"RecordCreated")) return;
      field.SetAsDateTime(dateTime);
      return;
    }
    default: {
      const String text = value.AsString();
      // An empty creator leaves the name in the record as it is, while other text fields do take
      // an empty string.
      if (text.empty() && SameName(name, u"RecordCreator")) return;
      field.SetAsString(text);
      return;
    }
  }
}

// The record's number: RecordID, else SequenceNumber, else RecID; 0 when none or unreadable.
int32_t RecordNumberOf(const TvqTable& table, String* fieldName = nullptr) {
  for (const char16_t* name : {u"RecordID", u"SequenceNumber", u"RecID"}) {
    TvqField* field = table.vqFindField(name);
    if (!field) continue;
    // The name is handed out before the value is read, so the caller gets it even when the
    // conversion fails and the number is 0. The first field found decides: with an unreadable
    // RecordID, SequenceNumber is not tried.
    if (fieldName) *fieldName = name;
    try {
      return field->GetAsInteger();
    } catch (const Exception&) {
      return 0;
    }
  }
  return 0;
}

// An object without the property, or one that refuses the value, is left as it is. PostValueObject
// depends on this, since by then the record is posted and a failed write-back must not look like a
// failed save.
void SetPropertyIgnoringFailure(PublishedPropertyList& object, const char16_t* name,
                                const Variant& value) {
  const int index = object.PropertyIndex(name);
  if (index < 0) return;
  try {
    object.SetProperty(index, value);
  } catch (const Exception&) {
  }
}

// Builds a detached field with the source's description and its raw value bytes, so no conversion
// takes place. The holder is made to the source's data size before the bytes are stored in it. The
// memo size is carried over just for the memo type that the caller names.
std::unique_ptr<TvqField> BufferCopy(const TvqField& source, TFieldType memoType) {
  auto copy = std::make_unique<TvqField>();
  source.AssignProperties(*copy);
  copy->SetFieldName(source.FieldName());
  copy->SetFieldType(source.DataType());
  copy->SetSize(source.GetSize());
  copy->SetDisplayLabel(source.DisplayLabel());
  copy->MakeHolder(ifkBuffer, source.GetDataSize());
  copy->StoreValueBytes(source.ReadValueBytes());
  if (source.DataType() == memoType) copy->SetMemoSize(source.MemoSize());
  return copy;
}

}  // namespace

// Searches from the front, so the first of two matching names wins. Callers test for a negative
// result before using the index.
int PublishedPropertyList::PropertyIndex(const String& name) const {
  for (int i = 0; i < PropertyCount(); ++i) {
    if (CompareTextIcelandic(PropertyName(i), name) == 0) return i;
  }
  return -1;
}

// --- into the current record ---

int32_t TvqTable::FirstFieldAfterRecordModified(const TvqTable& table) const {
  return table.fRecordModified ? table.fRecordModified->FieldNo() : 0;
}

// Pairs fields by position, not by name, so both tables need the same layout from the start index
// on; the shorter one ends the copy. A start of -1 means after RecordModified of the source table,
// and other negative values count as 0.
void TvqTable::AssignValues(TvqTable& tableFrom, int32_t fromFieldNumber) {
  if (fromFieldNumber == -1) {
    if (!tableFrom.fRecordModified) {
      RaiseDatabaseError(u"RecordModified must be set in table \"%s\"", {DirectoryAndName()},
                         kErrRecordModifiedMissing);
    }
    fromFieldNumber = FirstFieldAfterRecordModified(tableFrom);
  }
  DataChangeLock lock(*this);
  const int last = std::min(vqFieldCount(), tableFrom.vqFieldCount());
  for (int i = std::max(fromFieldNumber, 0); i < last; ++i) {
    TvqField& to = *vqFields(i);
    // An auto-increment number belongs to the receiving record and is not taken from the source.
    if (to.DataType() == ftAutoInc) continue;
    to.SetAsVariant(tableFrom.vqFields(i)->GetAsVariant());
  }
}

// Works by position like the table overload, but -1 is resolved against this table's own
// RecordModified. When the table has none, copying starts at the first field instead of raising an
// error.
void TvqTable::AssignValues(const TvqFieldList& fromObj, int32_t fromFieldNumber) {
  const bool afterRecordModified = fromFieldNumber == -1;
  if (afterRecordModified) fromFieldNumber = FirstFieldAfterRecordModified(*this);
  DataChangeLock lock(*this);
  const int last = std::min(vqFieldCount(), fromObj.Count());
  for (int i = std::max(fromFieldNumber, 0); i < last; ++i) {
    TvqField& to = *vqFields(i);
    if (to.DataType() == ftAutoInc) continue;
    to.SetAsVariant(fromObj.Fields(i)->GetAsVariant());
  }
  // LineType lies before RecordModified in line records.
  if (fLineType && afterRecordModified && fLineType->InternalFieldNumber() < fromObj.Count()) {
    fLineType->SetAsVariant(fromObj.Fields(fLineType->InternalFieldNumber())->GetAsVariant());
  }
}

// Pairs the fields by position and copies calculated ones marked RecordModifiedOnChange. Fields of
// another class or kind are passed over.
void TvqTable::AssignCalcValues(TvqTable& tableFrom) {
  DataChangeLock lock(*this);
  const int last = std::min(FieldCount(), tableFrom.FieldCount());
  for (int i = 0; i < last; ++i) {
    auto* to = dynamic_cast<TvqField*>(Fields(i));
    auto* from = dynamic_cast<TvqField*>(tableFrom.Fields(i));
    if (!to || !from || to->FieldKind() != fkCalculated || !to->RecordModifiedOnChange) continue;
    const Variant value = from->GetAsVariant();
    // Comparing first keeps the setter from running on a field whose value is already equal.
    if (to->Compare(value) != 0) to->SetAsVariant(value);
  }
}

// Members are matched to fields by name. A string member is taken as it is and any other as its
// JSON text, so 12 and "12" both reach an integer field as 12.
void TvqTable::AssignFields(const nlohmann::json& jsonObj) {
  DataChangeLock lock(*this);
  for (const auto& [name, member] : jsonObj.items()) {
    TvqField& field = *vqFieldByName(FromUtf8(name));
    const String text = member.is_string() ? FromUtf8(member.get<std::string>())
                                           : FromUtf8(member.dump());
    switch (ValueGroupOf(field.InternalDataType())) {
      case ValueGroup::kInteger: field.SetAsInteger(StrToInt(text)); break;
      case ValueGroup::kLargeInteger: field.SetAsLargeInt(StrToInt64(text)); break;
      case ValueGroup::kFloat: field.SetAsFloat(StrToFloat(text)); break;
      case ValueGroup::kText: field.SetAsString(text); break;
      case ValueGroup::kPackedDate:
      case ValueGroup::kPackedTime:
      case ValueGroup::kTimeStamp:
      case ValueGroup::kDateTime: {
        const int64_t ms = StrToInt64(text);
        // Dates come as milliseconds since 1970-01-01: 43200000 is half a day and gives 25569.5,
        // noon on that day. Zero is kept for an empty date, so midnight at the start of 1970
        // cannot be told from no date.
        field.SetAsDateTime(ms == 0 ? 0 : kUnixEpoch + static_cast<double>(ms) / kMsPerDay);
        break;
      }
      // Just the JSON value true sets the field; a string "true" or the number 1 gives false.
      case ValueGroup::kBoolean: field.SetAsBoolean(member.is_boolean() && member.get<bool>()); break;
      case ValueGroup::kSpecial:
      case ValueGroup::kOutside: break;
    }
  }
}

// Goes by name, so the list may hold the fields in another order or only some of them.
void TvqTable::AssignFromFieldList(const TvqFieldList& list) {
  for (int i = 0; i < list.Count(); ++i) {
    const TvqField& from = *list.Fields(i);
    CopyFieldValue(from, *vqFieldByName(from.FieldName()));
  }
}

void TvqTable::AssignFromValueObject(PublishedPropertyList& valueObject) {
  valueObject.SetValueTable(this);
  ValueObjectToFields(valueObject, *fInternalFieldList);
}

// The properties lead: one without a matching field is passed over, and a field without a property
// keeps its value.
void TvqTable::ValueObjectToFields(const PublishedPropertyList& valueObject,
                                   const TvqFieldList& fields) {
  for (int i = 0; i < valueObject.PropertyCount(); ++i) {
    const String name = valueObject.PropertyName(i);
    // The record's number is not taken from the object, so assigning an object cannot turn the
    // record into another one.
    if (SameName(name, u"RecordId")) continue;
    TvqField* field = fields.FindField(name);
    if (!field) continue;
    try {
      ReadProperty(valueObject, i, *field);
    } catch (const Exception&) {
      // One property that does not convert leaves the others to follow.
    }
  }
}

// Without postIt the record stays open for insertion with the values set, 0 is returned, and
// posting is left to the caller. The record number is read after Post.
int32_t TvqTable::InsertFieldsValues(const TvqFieldList& toObject, bool postIt) {
  Insert();
  AssignFromFieldList(toObject);
  if (!postIt) return 0;
  Post();
  return RecordNumberOf(*this);
}

int32_t TvqTable::EditFieldsValues(const TvqFieldList& toObject, bool postIt) {
  Edit();
  AssignFromFieldList(toObject);
  if (!postIt) return 0;
  Post();
  return RecordNumberOf(*this);
}

namespace {

// Posts first and then brings the object up to date with the creator, modifier and stamps the
// record now holds. Failures in this write-back are swallowed because the record is already
// posted.
int32_t PostValueObject(TvqTable& table, PublishedPropertyList& object, bool writeNumber) {
  table.Post();
  for (const char16_t* name : {u"RecordCreator", u"RecordModifier"}) {
    if (TvqField* field = table.vqFindField(name)) {
      try {
        SetPropertyIgnoringFailure(object, name, Variant::Str(field->GetAsString()));
      } catch (const Exception&) {
      }
    }
  }
  for (const char16_t* name : {u"RecordCreated", u"RecordModified"}) {
    TvqField* field = table.vqFindField(name);
    const int index = object.PropertyIndex(name);
    if (!field || index < 0) continue;
    try {
      if (object.PropertyKindOf(index) == PropertyKind::kTimeStamp) {
        object.SetTimeStamp(index, field->GetAsTimeStamp());
      } else {
        object.SetProperty(index, Variant::Date(field->GetAsDateTime()));
      }
    } catch (const Exception&) {
    }
  }
  String numberField;
  const int32_t number = RecordNumberOf(table, &numberField);
  // An insert writes the number into the property named like the field it came from. An edit
  // passes false, and its number goes just to the caller.
  if (writeNumber && !numberField.empty()) {
    SetPropertyIgnoringFailure(object, numberField.c_str(), Variant::Integer(number));
  }
  return number;
}

}  // namespace

int32_t TvqTable::InsertFieldsValues(PublishedPropertyList& toObject, bool postIt) {
  toObject.SetValueTable(this);
  Insert();
  AssignFromValueObject(toObject);
  return postIt ? PostValueObject(*this, toObject, true) : 0;
}

int32_t TvqTable::EditFieldsValues(PublishedPropertyList& toObject, bool postIt) {
  toObject.SetValueTable(this);
  Edit();
  AssignFromValueObject(toObject);
  return postIt ? PostValueObject(*this, toObject, false) : 0;
}

// --- out of the current record ---

void TvqTable::AssignFields(TvqFieldList& toObject) {
  if (toObject.IsObjLink()) return;
  if (toObject.LinkedTable() == this) {
    const bool sameLayout = toObject.Count() == vqFieldCount();
    for (int i = 0; i < toObject.Count(); ++i) {
      TvqField& to = *toObject.Fields(i);
      // Equal field counts are taken to mean equal order, which allows pairing by index; otherwise
      // each field is looked up by name.
      const TvqField& from = sameLayout ? *vqFields(i) : *vqFieldByName(to.FieldName());
      to.StoreValueBytes(from.ReadValueBytes());
    }
    return;
  }
  toObject.Clear();
  auto* published = dynamic_cast<PublishedFieldList*>(&toObject);
  if (published) {
    // Slots are emptied first, so one whose field this table lacks ends as null and not as a
    // pointer from an earlier fill.
    for (int slot = 0; slot < published->PublishedFieldCount(); ++slot) {
      published->SetPublishedField(slot, nullptr);
    }
    for (int i = 0; i < vqFieldCount(); ++i) {
      const TvqField& field = *vqFields(i);
      const int slot = published->PublishedFieldSlot(field.FieldName());
      if (slot < 0) continue;
      std::unique_ptr<TvqField> copy = BufferCopy(field, fMemoFieldType);
      // The copy is still owned here while Add runs, so it is freed if Add throws. After release,
      // the list and the slot refer to the same object.
      published->Add(copy.get());
      published->SetPublishedField(slot, copy.release());
    }
  }
  toObject.SetLinkedTable(this);
}

// The table's fields lead, and those without a property are skipped. Unlike
// FieldsToCollectionItem, a conversion failure reaches the caller, and a special code with a
// matching property raises an error.
void TvqTable::AssignFields(PublishedPropertyList& toObject) {
  toObject.SetValueTable(this);
  for (int i = 0; i < vqFieldCount(); ++i) {
    const TvqField& field = *vqFields(i);
    if (SameName(field.FieldName(), u"FILLER")) continue;
    const int index = toObject.PropertyIndex(field.FieldName());
    if (index < 0) continue;
    if (!WriteProperty(field, toObject, index, false)) {
      RaiseDatabaseError(u"Unknown type in field \"%s\" when returning TCollection \"%s\"",
                         {field.FieldName(), toObject.ClassName()}, kErrUnknownCollectionType);
    }
  }
  // Set last, so an object whose copy broke off with an exception is not marked as read. Objects
  // without the property are accepted.
  SetPropertyIgnoringFailure(toObject, u"_ReadFromDB", Variant::Boolean(true));
}

void TvqTable::FieldsToCollectionItem(const TvqFieldList& fields, PublishedPropertyList& item) {
  for (int i = 0; i < item.PropertyCount(); ++i) {
    const String name = item.PropertyName(i);
    // These two describe the item's own state and must not be overwritten from a field of the same
    // name.
    if (SameName(name, u"_ReadFromDB") || SameName(name, u"_Deleted")) continue;
    // Record-typed properties (the time stamps) are not in the item's property list.
    if (item.PropertyKindOf(i) == PropertyKind::kTimeStamp) continue;
    const TvqField* field = fields.FindField(name);
    if (!field) continue;
    try {
      WriteProperty(*field, item, i, true);
    } catch (const Exception&) {
      // One property that does not convert leaves the others to follow.
    }
  }
}

// Pairs by position up to the shorter list and converts by the receiving field. A failed
// conversion ends the copy, with the earlier fields already changed.
void TvqTable::CopyObjectFieldValues(const TvqFieldList& fromObj, TvqFieldList& toObj) {
  const int last = std::min(fromObj.Count(), toObj.Count());
  for (int i = 0; i < last; ++i) CopyFieldValue(*fromObj.Fields(i), *toObj.Fields(i));
}

// Copies from this table into toTable by position; -1 is resolved against this table, the source.
void TvqTable::AssignValuesToTable(TvqTable& toTable, int32_t fromFieldNumber,
                                   const String& exceptFields) {
  if (fromFieldNumber == -1) fromFieldNumber = FirstFieldAfterRecordModified(*this);
  const String except = UpperCase(exceptFields) + u";";
  const int last = std::min(toTable.vqFieldCount(), vqFieldCount());
  for (int i = std::max(fromFieldNumber, 0); i < last; ++i) {
    TvqField& to = *toTable.vqFields(i);
    // The closing semicolon makes whole names match. With exceptions "Name;City" the list becomes
    // "NAME;CITY;": City is found as ";CITY;" and Name at the start, while a field Cit gives
    // "CIT;" and is still copied.
    const String probe = UpperCase(to.FieldName()) + u";";
    if (!exceptFields.empty() && (except.starts_with(probe) ||
                                  except.find(u";" + probe) != String::npos)) {
      continue;
    }
    to.SetAsVariant(vqFields(i)->GetAsVariant());
  }
}

}  // namespace brennic
