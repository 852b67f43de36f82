// TvqField: copying settings, clearing, change handling, null and zero tests, comparison.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "db/field/date_variants.h"
#include "db/field/field.h"
#include "db/field/field_codec.h"
#include "db/field/field_table.h"
#include "db/field/text_justify.h"
#include "foundation/icelandic_collation.h"

namespace brennic {

// Copies the field's definition but not its value. A setting added to the class has to be added
// here too, or clones will lack it.
void TvqField::AssignProperties(TvqField& clone) const {
  clone.fInternalDataType = fInternalDataType;
  clone.fComboKey = fComboKey;
  clone.fRecOffset = fRecOffset;
  clone.fIsArray = fIsArray;
  // Drops any bytes laid out for the clone's former type. Fields of a kind other than ifkData get
  // a new buffer at the end.
  clone.fValueBuffer.clear();
  clone.fCompareType = fCompareType;
  clone.fOrFlag = fOrFlag;
  clone.fInternalFieldKind = fInternalFieldKind;
  clone.fDataSize = fDataSize;
  clone.Tag = Tag;
  clone.KeyOrRange = KeyOrRange;
  clone.CompareField = CompareField;
  clone.StringRJust = StringRJust;
  clone.NoRTrim = NoRTrim;
  clone.StringLJust = StringLJust;
  clone.IsDuplicate = IsDuplicate;
  clone.fIsModifiable = fIsModifiable;
  clone.IsAutoInc = IsAutoInc;
  clone.IsPartOfIndex = IsPartOfIndex;
  clone.DisplayFormat = DisplayFormat;
  clone.Decimals = Decimals;
  clone.TagLink = TagLink;
  clone.Viewid = Viewid;
  clone.fSystemState = fSystemState;
  clone.IsMonthfield = IsMonthfield;
  clone.IsYearMonthfield = IsYearMonthfield;
  clone.FieldOptions = FieldOptions;
  clone.UseShortComboKeyName = UseShortComboKeyName;
  clone.StringTag = StringTag;
  clone.StringTag2 = StringTag2;
  clone.SubViewid = SubViewid;
  clone.ExtendedKeyType = ExtendedKeyType;
  clone.fViewHidden = fViewHidden;
  clone.LookupChangeField = LookupChangeField;
  clone.fOnValidateField = fOnValidateField;
  clone.OnSort = OnSort;
  clone.EditingInView = EditingInView;
  clone.MaxInputLength = MaxInputLength;
  clone.fNewRecordValue = fNewRecordValue;
  clone.LinkToField = LinkToField;
  clone.LinkToFieldLookupFieldName = LinkToFieldLookupFieldName;
  clone.LinkToFieldRangeIndex = LinkToFieldRangeIndex;
  clone.SetFieldType(DataType());
  // Stays last, after the kind, the data size and the field type have been set on the clone.
  if (clone.fInternalFieldKind != ifkData) clone.AllocateValueBuffer();
}

void TvqField::Assign(const TField* source) {
  TField::Assign(source);
  // The call runs on the source and writes into this field. A source that is no TvqField gives
  // only what the base class copies.
  if (const auto* field = dynamic_cast<const TvqField*>(source)) field->AssignProperties(*this);
}

void TvqField::Clear() {
  if (fInternalFieldKind != ifkData) {
    // Fields outside the record keep their value in their own buffer, which is zeroed without any
    // change notice. A buffer that does not match the data size, such as one not yet allocated, is
    // left alone.
    if (fValueBuffer.size() == static_cast<size_t>(fDataSize)) {
      std::fill(fValueBuffer.begin(), fValueBuffer.end(), uint8_t{0});
    }
    return;
  }
  TField::Clear();
}

void TvqField::ClearNoEvent() {
  FieldTable* table = Table();
  if (!table) {
    Clear();
    return;
  }
  // The temporary state keeps the clearing from raising a data event. The old state has to come
  // back on both paths, or the table would stay in internal calculation after an error.
  const TDataSetState old = table->SetFieldTableTempState(dsInternalCalc);
  try {
    Clear();
  } catch (...) {
    table->RestoreFieldTableState(old);
    throw;
  }
  table->RestoreFieldTableState(old);
}

// A record field always notifies its table. A calculated one stays quiet unless one of its two
// marks is set, and only RecordModifiedOnChange also marks the table as modified. The field's own
// modified mark is set after the notification, so a handler still sees its former state.
void TvqField::Change() {
  if (FieldTable* table = Table()) {
    if (!Calculated()) {
      table->NotifyFieldChange(*this);
    } else if (RecordModifiedOnChange) {
      table->NotifyFieldChange(*this);
      table->SetTableModified();
    } else if (DataChangeEvent) {
      table->NotifyFieldChange(*this);
    }
  }
  fModified = true;
  TField::Change();
}

bool TvqField::GetCanModify() const {
  // For a lookup field the read-only mark alone decides, and the base class is not asked.
  return IsLookup ? !ReadOnly() : TField::GetCanModify();
}

bool TvqField::GetIsNull() const {
  // Only auto-increment fields can be null. In other fields a zero or a blank is a value like any
  // other.
  if (!IsAutoInc) return false;
  if (fInternalFieldKind == ifkData && !VisibleSystemState()) return true;
  const FieldBytes bytes = ReadValueBytes();
  int32_t value = 0;
  // Copies at most four bytes into a number that starts as 0. A two-byte field fills just part of
  // it, which is enough for a test against zero.
  std::memcpy(&value, bytes.data(), std::min<size_t>(bytes.size(), 4));
  return value == 0;
}

bool TvqField::IsZero() const {
  // With two decimals the bound is 0.01 as a float, a little below the double 0.01. So 0.009
  // counts as zero and 0.01 does not, with either sign.
  const auto bound = static_cast<float>(std::pow(10.0, -Decimals));
  return std::fabs(GetAsFloat()) < bound;
}

namespace {

template <typename T>
int Order(T value, T fieldValue) {
  return value < fieldValue ? -1 : (value > fieldValue ? 1 : 0);
}

}  // namespace

// The result orders the given value against the field, not the reverse: 3 against a field holding
// 5 gives -1. The variant's type picks the branch and with it the form in which the field is read.
// A type that no branch takes ends in the error at the bottom.
int TvqField::Compare(const Variant& value) const {
  // A boolean compares by truth: 1 and -1 are the same true, whichever form the record holds.
  bool truth = false;
  if (CodecOf(InternalDataType()).IsBooleanCode() && !value.IsEmptyOrNull() &&
      TryBooleanOfVariant(value, truth)) {
    return Order<int>(truth, GetAsBoolean());
  }
  if (value.IsInteger()) {
    // The field is read as 32 bits, so the value is limited to that range instead of wrapping.
    // 3000000000 becomes 2147483647 and still compares as large, where a wrapped value would be
    // negative.
    const int64_t clamped = std::clamp<int64_t>(value.AsInt64(), std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
    return Order<int64_t>(clamped, GetAsInteger());
  }
  if (value.Type() == varInt64) return Order<int64_t>(value.AsInt64(), GetAsLargeInt());
  if (value.Type() == varDate) {
    // A number field holds the packed number a date variant stands for, as writing stores it.
    const FieldCodec& codec = CodecOf(InternalDataType());
    // Compares addresses: each codec is one shared object, so identity tells the kind of field.
    // Other fields fall through and compare the date as a plain double.
    if (&codec == &IntegerCodec() || &codec == &FloatCodec()) {
      return Order<double>(PackedNumberOfDateVariant(value.AsDouble()), GetAsFloat());
    }
  }
  if (value.IsFloat() || value.Type() == varDate) return Order(value.AsDouble(), GetAsFloat());
  if (value.IsText()) {
    // In the form the field would store it: a number handed over padded in another width or
    // with a trailing blank equals the same number stored right-justified here. Only text is
    // stored padded: a number field that carries the mark holds its number.
    return CompareTextIcelandic(StoredTextForm(*this, value.AsString()), GetAsString());
  }
  if (value.Type() == varBoolean) {
    if (value.AsBoolean() == GetAsBoolean()) return 0;
    return value.AsBoolean() ? 1 : -1;
  }
  RaiseDatabaseError(u"Fieldcompare error \"%s\" type %d",
                     {FieldName(), static_cast<int>(value.Type())}, kErrFieldCompare, this);
}

}  // namespace brennic
