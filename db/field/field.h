// TvqField: one value of a record, stored in the fixed byte form of its internal type code
// (1000..1051), either at RecOffset in the table's active record (kind ifkData) or in a value
// buffer the field owns (key, range and filter holders, record-definition objects). The typed
// views convert through the type code; every failure is an EvqDatabaseError with the field
// attached. A field belongs to one table and takes no lock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "db/database_error.h"
#include "platform/dataset/field_base.h"
#include "platform/string_list.h"
#include "platform/variant.h"

namespace brennic {

class FieldTable;
struct TTimeStamp;

using FieldBytes = std::vector<uint8_t>;

// PERSISTENT ordinals.
enum TvqInternalFieldKind : uint8_t { ifkData = 0, ifkBuffer = 1, ifkFilter = 2 };
enum TSystemFieldState : uint8_t { sfsNOTVisible = 0, sfsReadOnly = 1, sfsMandatory = 2 };
using TSystemFieldStateSet = uint8_t;  // bits 1 << TSystemFieldState
constexpr TSystemFieldStateSet SystemStateBit(TSystemFieldState state) { return 1u << state; }

// The display option of a field, values 0 to 34 in this order (PERSISTENT).
enum TFieldOptions : uint8_t {
  foNone, foTableId, foLookup, foShowTimeAs, foLabelColor, foGender, foStatus, foMembership,
  foBookingCompanyType, foActiveInActiveQuit, foColorCombox, foSumKindAVG, foPaymentType, foMemo,
  foFieldWithColorLink, foSumKindNone, foPosLogType, foFileLink, foVSKCombo, foSumKindCount,
  foPosPaymentType, foSkipInAutoAllocation, foSumKindWeightedAVG, foWaitingList, foTableIdToName,
  foPosCardIssuerType, foPosMobileAppPaymentType, foPerFieldType, foMembershipApplication,
  foComboAsImageCombo, foUppercase, foCheckBox_0, foCheckBox_1, foPrescriptionStatus,
  foPrescriptionSIInvoiceStatus
};

class TvqField : public TField, public ErrorField {
 public:
  using FieldHandler = std::function<void(TvqField&)>;
  using DisplayTextHandler = std::function<String(const TvqField&, const Variant&)>;
  using SortHandler = std::function<int(const Variant&, const Variant&)>;

  TvqField();
  ~TvqField() override;

  // --- Definition ---
  int32_t InternalDataType() const { return fInternalDataType; }
  // Leaving 1029 clears ComboKey; the dataset type follows (10030 outside 1000..1051).
  void SetInternalDataType(int32_t code);
  int32_t GetDataSize() const override { return fDataSize; }
  // A new size drops the value buffer; a holder kind gets a fresh cleared one (10005 for size 0),
  // a data field needs a dataset (10003).
  void SetDataSize(int32_t size);
  int32_t GetSize() const override;
  TvqInternalFieldKind InternalFieldKind() const { return fInternalFieldKind; }
  void SetInternalFieldKind(TvqInternalFieldKind kind);
  // Kind and size at once, for a holder made without a dataset: a cleared value buffer of size
  // bytes (10005 for size 0).
  void MakeHolder(TvqInternalFieldKind kind, int32_t size);
  // Small integer, integer, word and large integer types also set Decimals to 0.
  void SetFieldType(TFieldType type);
  uint16_t RecOffset() const { return fRecOffset; }
  void SetRecOffset(uint16_t offset) { fRecOffset = offset; }
  int32_t ComboKey() const { return fComboKey; }
  // A value list of the vocabulary: on a small integer or integer field a non-zero key makes the
  // code 1029; otherwise nothing changes.
  void SetComboKey(int32_t key);
  // A value list of its own: on a small integer or integer field the code becomes 1029, ComboKey
  // -1 and the field owns list (true); otherwise nothing changes and list stays with the caller.
  bool SetComboStringList(std::unique_ptr<StringList>&& list);
  // The own value list, or null.
  const StringList* ComboStringList() const { return fComboStringList.get(); }
  bool IsComboStringlist() const { return fComboStringList && fComboKey == -1; }
  bool IsArray() const { return fIsArray; }
  void SetIsArray(bool value) { fIsArray = value; }
  int32_t InternalFieldNumber() const { return fInternalFieldNumber; }
  void SetInternalFieldNumber(int32_t number) { fInternalFieldNumber = number; }
  // The table the field belongs to, or null (no dataset, or a dataset that is no table).
  FieldTable* Table() const;

  // --- State ---
  bool Active() const { return fActive; }
  void SetActive(bool value);
  TSystemFieldStateSet SystemState() const { return fSystemState; }
  void SetSystemState(TSystemFieldStateSet state);
  bool VisibleSystemState() const { return !(fSystemState & SystemStateBit(sfsNOTVisible)); }
  bool ReadOnlySystemState() const { return fSystemState & SystemStateBit(sfsReadOnly); }
  bool ShowInGrids() const { return VisibleSystemState() && !fViewHidden; }
  bool ViewHidden() const { return fViewHidden; }
  void SetViewHidden(bool value);
  bool Modified() const { return fModified; }
  void SetModified(bool value);
  bool IsModifiable() const { return fIsModifiable; }
  void SetIsModifiable(bool value);
  bool KeyFlagsSet() const { return fKeyFlagsSet; }
  const Variant& NewRecordValue() const { return fNewRecordValue; }
  void SetNewRecordValue(const Variant& value);
  const FieldHandler& OnValidateField() const { return fOnValidateField; }
  void SetOnValidateField(FieldHandler handler);
  bool IsNumber() const;
  bool IsDate() const;
  bool IsBoolean() const { return DataType() == ftBoolean; }

  // --- Value bytes ---
  // DataSize bytes: the own buffer, or a copy from the dataset (all zero without a record).
  FieldBytes ReadValueBytes() const;
  // The whole buffer goes to the own buffer or through SetData.
  void StoreValueBytes(const FieldBytes& bytes);
  void SetInternalBufferValue(const uint8_t* buffer);
  void GetInternalBufferValue(uint8_t* buffer) const;
  bool HasMemoBytes() const;
  uint16_t MemoSize() const;
  void SetMemoSize(uint16_t size);
  void SetBlobData(const uint8_t* rec, int32_t size);
  void GetBlobData(uint8_t* rec, int32_t& size) const;

  // --- Operations of the field ---
  void AssignProperties(TvqField& clone) const;
  void Assign(const TField* source) override;
  void Clear() override;
  void ClearNoEvent();
  void Change() override;
  bool GetCanModify() const override;
  bool GetIsNull() const override;
  bool IsZero() const;
  // -1 when value is smaller than the field's value, 1 when larger, 0 when equal.
  int Compare(const Variant& value) const;

  // --- Typed views (conversions by type code) ---
  bool GetAsBoolean() const override;
  int32_t GetAsInteger() const override;
  int64_t GetAsLargeInt() const override;
  double GetAsFloat() const override;
  double GetAsDateTime() const override;
  String GetAsString() const override;
  Variant GetAsVariant() const override;
  void SetAsBoolean(bool value) override;
  void SetAsInteger(int32_t value) override;
  void SetAsLargeInt(int64_t value) override;
  void SetAsFloat(double value) override;
  void SetAsDateTime(double value) override;
  void SetAsString(const String& value) override;
  void SetAsVariant(const Variant& value) override;
  uint32_t GetAsDate() const;
  void SetAsDate(uint32_t value);
  uint32_t GetAsTime() const;
  void SetAsTime(uint32_t value);
  TTimeStamp GetAsTimeStamp() const;
  void SetAsTimeStamp(const TTimeStamp& value);
  // Writes value in the stored form into buffer (DataSize bytes); the field is not touched.
  void SetVariantToBuffer(const Variant& value, uint8_t* buffer) const;
  // Reads buffer in the stored form and writes it through AsVariant.
  void SetBufferToVariant(const uint8_t* buffer);
  // The text of given value bytes; never fails ("UNKNOWN" for what has no text).
  String ValueTextOfBuffer(const uint8_t* buffer) const;
  // ConvertVariant is in effect: set, with a dataset not showing old values.
  bool ConvertsVariant() const;

  // --- Texts for users (field_display_text.cpp, field_text_views.cpp) ---
  // "<n/a>" when view-hidden, else OnGetDisplayTextForValue (unassigned while it runs), else the
  // form of the type code. Never raises: a failure's message becomes the text.
  String GetDisplayTextForValue(const Variant& value) const;
  // With displayText, and always for code 1029, the display text (empty when not visible).
  String GetText(bool displayText) const override;
  // Code 1029 stores the value of the text in its value list.
  void SetText(const String& value) override;
  // Owned by the field and filled anew on every call: the own value list's lines, or AsString.
  StringList& AsStringList();
  String AsCsvString() const;
  // HTML-encoded (trimmed) unless the table's database has HTMLEncodeStrings cleared.
  String AsHTMLString() const;
  void SetAsHTMLString(const String& value);

  // ErrorField
  String ErrorFieldName() const override { return FieldName(); }
  String ErrorDisplayLabel() const override { return DisplayLabel(); }
  bool ErrorTable(String& tableName, String& agentLetters) const override;

  // --- Settings read and written as they stand ---
  int32_t fCompareType = 0;  // the comparison of a filter holder
  bool fOrFlag = false;
  int32_t Tag = 0;
  int32_t TagLink = 0;
  TvqField* CompareField = nullptr;
  FieldHandler OnActivate;
  // Set by the owning field list.
  FieldHandler InternalActivationHandler;
  // Mutable: unassigned while it runs, so that it cannot recurse through the display text.
  mutable DisplayTextHandler OnGetDisplayTextForValue;
  SortHandler OnSort;
  bool StringRJust = false;
  bool StringLJust = false;
  bool IsDuplicate = true;
  bool IsAutoInc = false;
  bool IsPartOfIndex = false;
  int32_t Viewid = 0;
  int32_t SubViewid = 0;
  String DisplayFormat;
  int32_t Decimals = 2;
  bool ConvertVariant = false;
  bool IsMonthfield = false;
  bool IsYearMonthfield = false;
  TFieldOptions FieldOptions = foNone;
  bool UseShortComboKeyName = false;
  bool KeyOrRange = false;
  // A key or range holder of a descending segment: its lowest key holds the highest value.
  bool KeyDescending = false;
  bool IsLookup = false;
  String StringTag;
  String StringTag2;
  uint8_t ExtendedKeyType = 0;
  bool LookupChangeField = false;
  bool EditingInView = false;
  bool ForceViewWhenExitField = false;
  bool RecordModifiedOnChange = false;
  bool DataChangeEvent = false;
  uint8_t MaxInputLength = 0;
  TvqField* LinkToField = nullptr;
  String LinkToFieldLookupFieldName;
  int32_t LinkToFieldRangeIndex = -1;
  String LinkToFieldKey;
  int32_t FieldCodeLanguageId = 0;
  bool NoRTrim = false;
  bool StringTailMin = false;
  TvqField* NumeratorField = nullptr;
  TvqField* DenominatorField = nullptr;

 private:
  void AllocateValueBuffer();
  [[noreturn]] void RaiseNoDataset(const char16_t* format) const;
  [[noreturn]] void RaiseNoValueBuffer() const;
  void CheckInternalBuffer() const;

  int32_t fInternalDataType = 0;
  int32_t fDataSize = 0;
  int32_t fComboKey = 0;
  int32_t fInternalFieldNumber = -1;
  uint16_t fRecOffset = 0;
  uint16_t fOwnMemoSize = 0;
  TvqInternalFieldKind fInternalFieldKind = ifkData;
  TSystemFieldStateSet fSystemState = 0;
  bool fIsArray = false;
  bool fActive = true;
  bool fIsModifiable = true;
  bool fKeyFlagsSet = false;
  bool fViewHidden = false;
  bool fModified = false;
  FieldBytes fValueBuffer;
  Variant fNewRecordValue;
  FieldHandler fOnValidateField;
  std::unique_ptr<StringList> fComboStringList;
  std::unique_ptr<StringList> fStringList;
};

// AsVariant with ConvertVariant cleared for the call and restored afterwards, also on failure.
Variant GetAsVariantUnconverted(TvqField& field);
void SetAsVariantUnconverted(TvqField& field, const Variant& value);

}  // namespace brennic
