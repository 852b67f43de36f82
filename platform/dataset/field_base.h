// The dataset framework's field: the services every field of a dataset has (name, type, kind,
// size, label, the value bytes through the dataset, validation and change events, the typed
// accessors). The kernel's field class overrides the accessors.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/dataset/field_types.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class DataSetCore;

// PERSISTENT ordinals of the framework.
enum TFieldKind : int { fkData = 0, fkCalculated = 1, fkLookup = 2, fkInternalCalc = 3 };

class TField {
 public:
  using FieldEvent = std::function<void(TField&)>;

  TField() = default;
  virtual ~TField() = default;
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const String& FieldName() const { return fFieldName; }
  void SetFieldName(const String& name) { fFieldName = name; }
  TFieldType DataType() const { return fDataType; }
  TFieldKind FieldKind() const { return fFieldKind; }
  void SetFieldKind(TFieldKind kind) { fFieldKind = kind; }
  bool Calculated() const { return fFieldKind == fkCalculated || fFieldKind == fkInternalCalc; }
  // Not owned. The dataset lists the field when it is set (AddField), not this setter.
  DataSetCore* DataSet() const { return fDataSet; }
  void SetDataSet(DataSetCore* dataSet) { fDataSet = dataSet; }
  bool ReadOnly() const { return fReadOnly; }
  void SetReadOnly(bool value) { fReadOnly = value; }
  bool Visible() const { return fVisible; }
  void SetVisible(bool value) { fVisible = value; }
  virtual int32_t GetSize() const { return fSize; }
  void SetSize(int32_t size) { fSize = size; }
  // Bytes of the value in a record buffer.
  virtual int32_t GetDataSize() const { return fSize; }
  // The field name while no label is set.
  const String& DisplayLabel() const { return fDisplayLabel.empty() ? fFieldName : fDisplayLabel; }
  void SetDisplayLabel(const String& label) { fDisplayLabel = label; }
  int32_t DisplayWidth() const { return fDisplayWidth > 0 ? fDisplayWidth : GetSize(); }
  void SetDisplayWidth(int32_t width) { fDisplayWidth = width; }
  // Position in the dataset's data fields from 1; negative for calculated fields.
  int32_t FieldNo() const { return fFieldNo; }
  void SetFieldNo(int32_t number) { fFieldNo = number; }
  // Start of the field's value in the calculated area (BindFields), -1 when unbound.
  int32_t CalcOffset() const { return fCalcOffset; }
  void SetCalcOffset(int32_t offset) { fCalcOffset = offset; }

  // The dataset's GetFieldData / SetFieldData. GetData answers false (buffer untouched) without a
  // dataset or without a current record; SetData with a null buffer stores an empty value.
  bool GetData(uint8_t* buffer) const;
  void SetData(const uint8_t* buffer);

  // OnValidate, when assigned, sees the field before a new value is stored; it refuses by
  // throwing.
  virtual void Validate();
  // OnChange after a new value was stored.
  virtual void Change();
  FieldEvent OnValidate;
  FieldEvent OnChange;

  // The value of another field (an empty source clears this one).
  virtual void Assign(const TField* source);
  virtual void Clear();
  virtual bool GetIsNull() const;
  virtual bool GetCanModify() const;

  // The base refuses every typed access with EDatabaseError; field classes override them.
  virtual bool GetAsBoolean() const;
  virtual int32_t GetAsInteger() const;
  virtual int64_t GetAsLargeInt() const;
  virtual double GetAsFloat() const;
  virtual double GetAsDateTime() const;
  virtual String GetAsString() const;
  virtual Variant GetAsVariant() const;
  virtual void SetAsBoolean(bool value);
  virtual void SetAsInteger(int32_t value);
  virtual void SetAsLargeInt(int64_t value);
  virtual void SetAsFloat(double value);
  virtual void SetAsDateTime(double value);
  virtual void SetAsString(const String& value);
  virtual void SetAsVariant(const Variant& value);
  // The edit text and, with displayText, the text shown; both AsString in the base.
  virtual String GetText(bool displayText) const;
  virtual void SetText(const String& value);
  // Display handlers: when assigned, OnGetText gives the text instead of GetText's own form and
  // OnSetText stores a typed text instead of SetText's conversion (the field classes ask them
  // first). A handler reads and writes the value through the typed accessors.
  using GetTextEvent = std::function<String(const TField&, bool displayText)>;
  using SetTextEvent = std::function<void(TField&, const String& text)>;
  GetTextEvent OnGetText;
  SetTextEvent OnSetText;

 protected:
  void SetDataTypeValue(TFieldType type) { fDataType = type; }

 private:
  [[noreturn]] void AccessError(const char16_t* typeName) const;

  String fFieldName;
  String fDisplayLabel;
  DataSetCore* fDataSet = nullptr;
  TFieldType fDataType = ftUnknown;
  TFieldKind fFieldKind = fkData;
  int32_t fSize = 0;
  int32_t fDisplayWidth = 0;
  int32_t fFieldNo = 0;
  int32_t fCalcOffset = -1;
  bool fReadOnly = false;
  bool fVisible = true;
};

}  // namespace brennic
