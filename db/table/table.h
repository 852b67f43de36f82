// TvqTable: a dataset over exactly one record-manager data file. One class split into files by
// concern; each file opens with the state it owns:
//   table_open.cpp        configuration, the field build from the definition, open and close
//   table_fields.cpp      the special fields and the field access of the table
//   table_buffer.cpp      the record buffer, field data and calculated fields
//   table_navigation.cpp  first/last/next/prior through plain and extended reads, bookmarks
//   table_keys.cpp        indexes, key fields and searches by key
//   table_counts.cpp      record counts and record numbers
//   table_filters.cpp     filter conditions, the filter text and the extended-read request
//   table_post.cpp        posting, deleting and record stamps
//   table_validation.cpp  validation messages, mandatory fields
//   table_locks.cpp       locks, owner names, file information and supplemental indexes
//   table_binding.cpp     record-definition binding, the data-change lock and value copying
//   table_sequence.cpp    line sequence numbers and renumbering
//   table_dictionary.cpp  the Insert Extended call of batched inserts
//   table_ranges.cpp      key ranges, their saving and restoring, and the checks after a refresh
//   table_master_link.cpp the detail's link to a master dataset and the data-event dispatch
//
// Keep this header cheap: every table class of the system includes it. Only forward declarations
// of the field lists, the definition and the database.
//
// Ownership: the table owns its fields, its key fields, its read buffer and the record buffers it
// hands to the dataset core. A table bound to a database must be allocated with new (the database
// frees the tables still bound when it goes). Errors are EvqDatabaseError.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "db/database_data_set.h"
#include <nlohmann/json_fwd.hpp>

#include "db/field/field_table.h"
#include "db/link_obj_to_fields.h"
#include "db/record_manager_calls.h"
#include "db/table/table_stat_records.h"
#include "platform/ascii_case_blind.h"
#include "platform/dataset/dataset.h"
#include "platform/datetime.h"
#include "platform/variant.h"

namespace brennic {

class StringList;
class TExpressionDataset;
class TMasterDataLink;
class TTableTabFiler;
class TvqDatabase;
class TvqField;
class TvqFieldList;
class TvqIndexList;
class StringList;
class PublishedFieldList;
class PublishedPropertyList;
struct TFixedFieldsRec;
// A calculated field appended at the end of the field build (AddLookupField). The name keeps at
// most 40 characters, the label at most 60.
struct TableLookupFieldDef {
  String name;
  String displayLabel;
  TFieldType type = ftUnknown;
  int32_t size = 0;
  TvqField* linkField = nullptr;
  bool viewHidden = false;
  int32_t comboKey = 0;
  int32_t decimals = 0;
};

// The record manager's 4-byte record position; 0 = no record.
using TvqTableBookmark = uint32_t;

// The comparison of a filter condition (PERSISTENT ordinals). The engine knows 1 to 6: the
// record's field against the condition's value.
enum TCompareType : int32_t {
  CTNOTDefined_ = 0, Eq = 1, Gr = 2, Less = 3, NotEq = 4, GeEq = 5, LeEq = 6, Between = 7,
  NOTBetween = 8, Like = 9, Blank = 10, NotBlank = 11
};

// The key number of an open (PERSISTENT values of the call).
enum TvqOpenModes : int8_t { omNORMAL, omACCELERATED, omEXCLUSIVE, omMINUSONE, omREADONLY };
int8_t OpenModeKeyNumber(TvqOpenModes mode);

// Bits of the table's flag set (PERSISTENT: the flag set is copied between table objects).
enum TvqTableBoolProp : uint32_t {
  tbpVarRec = 0x1, tbpHasACS = 0x2, tbpIsUsedAsLookupTable = 0x4, tbpUseDefaultRec = 0x8,
  tbpUseBaseCalcFields = 0x10, tbpDoNotCalcFields = 0x20, tbpUseBalanceFields = 0x40,
  tbpUseBookmarkField = 0x80, tbpDoLogChanges = 0x100, tbpDoUseTableOwner = 0x200,
  tbpSkipObjCheck = 0x400, tbpIsPostedTable = 0x800, tbpDisableDoAfterScroll = 0x1000
};

// Bookmark conversions: the first four bytes as a value (missing bytes 0); four bytes of a value;
// the four bytes as 8-bit text (empty when shorter than 4).
int32_t BookmarkToInteger(const std::vector<uint8_t>& bookmark);
std::vector<uint8_t> IntegerToBookmark(int32_t value);
std::string BookmarkToAnsiString(const std::vector<uint8_t>& bookmark);
// True when name is not "RecordId" (Icelandic comparison, case ignored).
bool IsNotRecordIdName(const String& name);

// --- locks, owner names, file information and supplemental indexes (table_locks.cpp) ---
// The pause between the attempts of a lock that meets a locked record. Returns the previous one;
// an empty function restores the real pause.
using LockRetryWait = std::function<void(int milliseconds)>;
LockRetryWait SetLockRetryWait(LockRetryWait wait);
// For status 84 or 85 the text of who holds the lock, asked through a copy of block under the
// database's session; else empty.
String LockTextForStatus(int16_t status, const TPositionBlock& block, const TvqDatabase* database);

// The object a table class makes through ResolveExternalDatabase; the table owns it.
class TvqExternalDatabase {
 public:
  virtual ~TvqExternalDatabase() = default;
};

class TvqTable : public DataSetCore,
                 public FieldTable,
                 public TvqDatabaseDataSet,
                 public ObjLinkTable {
 public:
  using NotifyEvent = std::function<void(TvqTable&)>;
  using CreateTableDefFileEvent =
      std::function<std::unique_ptr<TTableTabFiler>(TvqTable&, const String& path)>;
  using RecordReadEvent = std::function<bool(TvqTable&, int32_t count)>;
  using FilterRecordTableEvent = std::function<void(TvqTable&, bool& accept)>;
  // Count is MaxInt when the set of records changed, 1 / -1 for one insert / delete.
  using RecordChangeEvent = std::function<void(TvqTable&, int32_t count)>;

  TvqTable();
  explicit TvqTable(TvqDatabase* database);
  ~TvqTable() override;

  // --- configuration (table_open.cpp); the setters refuse on an open table ---
  void SetTableName(const String& value);
  // The component name: class name, "_" and a process-wide counter.
  const String& Name() const { return fName; }
  int32_t TableID() const { return fTableID; }
  void SetTableID(int32_t value);
  void SetDatapath(const String& value);
  bool CountryDependent() const { return fCountryDependent; }
  void SetCountryDependent(bool value);
  TvqOpenModes OpenMode() const { return fOpenMode; }
  void SetOpenMode(TvqOpenModes value);
  // The explicit directory, else one built from the database (Datapath, country code, company).
  String Directory() const;
  void SetDirectory(const String& value);
  const String& TableDefFileName() const { return fTableDefFileName; }
  void SetTableDefFileName(const String& value);
  virtual void SetDatabase(TvqDatabase* value);
  const String& DisplayName() const { return fDisplayName; }
  void SetDisplayName(const String& value) { fDisplayName = value; }
  void SetTableOwner(const String& value) { fTableOwner = value; }
  const String& Filename() const { return fFileName; }
  bool UseCompany = false;
  bool NoRefreshAfterIndexChange = false;
  bool RetryUpdateAfterConflict = false;
  bool ShowDBError = false;
  // The field by which the table change log names a row of this table ("" for the record id).
  String ChangeLogEntryIDField;
  // Settings the change log of table classes reads; the kernel only keeps them.
  String ChangeLogEntryNameField;
  bool ChangeLogSkipUpdate = false, ChangeLogSkipDelete = false;
  bool UseSystemStateReadOnly = false;
  // Chooses among the definition variants of the table in the dictionary (read at open).
  int32_t TableDefRangeValue = 0;

  bool BoolProp(TvqTableBoolProp bit) const { return (fTableBoolProp & bit) != 0; }
  void SetBoolProp(TvqTableBoolProp bit, bool value);
  bool VarRec() const { return BoolProp(tbpVarRec); }
  bool HasACS() const { return BoolProp(tbpHasACS); }
  TFieldType MemoFieldType() const { return fMemoFieldType; }
  void SetMemoFieldType(TFieldType value) { fMemoFieldType = value; }
  bool AllFields() const { return fAllFields; }
  virtual void SetAllFields(bool value);
  void CloseAndFreeFields();

  // --- file statistics ---
  uint32_t RecFixedSize() const { return fRecFixedSize; }
  uint32_t RecRecordSize() const { return fRecRecordSize; }
  uint32_t DatasetRecordBufferSize() const { return fDatasetRecordBufferSize; }
  uint32_t ReadRecordBufferSize() const { return static_cast<uint32_t>(fReadRecordBuffer.size()); }
  uint8_t FileVersion() const;
  int32_t PageSize() const;
  int32_t AllRecordCount() const;
  uint8_t IndexCount() const;
  // The 4-byte position of the current record: Get Position when the record came from a single
  // read or reads are plain, else the position stored with the current read-ahead entry (43 when
  // the read-ahead is empty).
  TvqTableBookmark CurrentPosition();
  // Get Position on the record the engine stands on. After a write the read-ahead is empty, so
  // the written record's position must come from here, not from CurrentPosition.
  TvqTableBookmark EnginePosition();

  // --- fields (table_fields.cpp) ---
  int vqFieldCount() const;
  TvqFieldList& vqFieldList() const { return *fInternalFieldList; }
  TvqField* vqFields(int index) const;
  TvqField* vqFindField(std::u16string_view name) const;
  // A data field; with searchForCalcField also the calculated ones (raises when none matches).
  // A name given as a literal is looked up as it stands, without a string made of it.
  TvqField* vqFieldByName(std::u16string_view name, bool searchForCalcField = false) const;
  int32_t FieldNumber(const TField* field) const;
  TvqField* FieldByRecordOffset(int32_t offset) const;
  void ActivateAllFields();
  void ActivateAllCalcFields(bool justModifiable, bool doActivate);
  void SetFieldsReadOnly(bool onOff);
  TvqField* RecordId() const { return fRecordId; }
  TvqField* HeadId() const { return fHeadId; }
  TvqField* SequenceNumber() const { return fSequenceNumber; }
  TvqField* MemoField() const { return fMemoField; }
  TvqField* BookmarkField() const { return fBookmarkField; }
  TvqField* TableIdField() const { return fTableIdField; }
  TvqField* LineCounter() const { return fLineCounter; }
  TvqField* InUse() const { return fInUse; }
  TvqField* InUseBy() const { return fInUseBy; }
  TvqField* RecordCreator() const { return fRecordCreator; }
  TvqField* RecordCreated() const { return fRecordCreated; }
  TvqField* RecordModifier() const { return fRecordModifier; }
  TvqField* RecordModified() const { return fRecordModified; }
  TvqField* LineType() const { return fLineType; }
  TvqField* SumLineIdFrom() const { return fSumLineIdFrom; }
  TvqField* SumLineIdTo() const { return fSumLineIdTo; }
  TvqField* FixedFiller() const { return fFixedFiller; }
  TvqField* BlobSize() const { return fBlobSize; }
  TvqField* BlobOffset() const { return fBlobOffset; }
  // The calculated mirrors of the head's line counter and filler flags, and of a line's number.
  TvqField* LineNextSeqNumber_() const { return fLineNextSeqNumber_; }
  TvqField* LineFixedSeqNumber_() const { return fLineFixedSeqNumber_; }
  TvqField* FixedFillerFlags_() const { return fFixedFillerFlags_; }
  // The running balances and what they sum (BeginCalcBalance sets them).
  TvqField* BalanceYear() const { return fBalanceYear; }
  TvqField* BalanceMonth() const { return fBalanceMonth; }
  TvqField* BalYear() const { return fBalYear; }
  TvqField* BalMonth() const { return fBalMonth; }
  TvqField* BalanceSumField() const { return fBalanceSumField; }
  void SetBalanceSumField(TvqField* value) { fBalanceSumField = value; }
  TvqField* BalanceDateField() const { return fBalanceDateField; }
  void SetBalanceDateField(TvqField* value) { fBalanceDateField = value; }
  double StartingBalance() const { return fStartingBalance; }
  void SetStartingBalance(double value) { fStartingBalance = value; }
  int32_t BalanceYearStartMonth() const { return fBalanceYearStartMonth; }
  void SetBalanceYearStartMonth(int32_t value) { fBalanceYearStartMonth = value; }
  // The date parts of ADateField.
  TvqField* YearYear() const { return fYearYear; }
  TvqField* YearMonth() const { return fYearMonth; }
  TvqField* YearWeek() const { return fYearWeek; }
  TvqField* ADate() const { return fADate; }
  TvqField* ADateField() const { return fADateField; }
  void SetADateField(TvqField* value);
  bool YearMonthFields() const { return fYearMonthFields; }
  void SetYearMonthFields(bool value) { fYearMonthFields = value; }
  String ToString() const;

  // --- field data (table_buffer.cpp) ---
  bool GetFieldData(const TField* field, uint8_t* buffer) const override;
  void SetFieldData(TField* field, const uint8_t* buffer) override;
  // The byte-array forms: a buffer of another length than the field's data size reads nothing and
  // writes an empty value (null for a calculated field, zeros for a data field).
  bool GetFieldData(const TField* field, std::vector<uint8_t>& buffer) const;
  void SetFieldData(TField* field, const std::vector<uint8_t>& buffer);
  // Never supported (error 10013).
  [[noreturn]] void DataConvert();
  int32_t GetRecordSize() const;
  void BeginCalcBalance(TvqField* sumField, TvqField* dateField, int32_t yearStartMonth,
                        double startingBalance);
  void EndCalcBalance() { fBalanceCalcOn = false; }
  virtual void ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent);
  // Keeps the fixed fields of the current record (identity, line counter, in-use marks, stamps
  // and the filler of a known size); ResoreFixedFields writes them back once.
  void SaveFixedFields();
  void ResoreFixedFields();
  // The value texts of the field's value list from 0 up; null without a combo key.
  std::unique_ptr<StringList> ComboValues(const TvqField& field) const;
  // The record of the last single read into the active buffer again, with a record-change event.
  void ReLoadRecord();
  // Keeps the edits of the active record over a fresh copy of it (Cancel, then Edit, which
  // reads the record again), so that the next Post updates the record as it is stored now.
  void ReLoadRecordAfterConflict();
  void DoCalculateFields() { CalculateFields(ActiveBuffer()); }
  bool IsCursorOpen() const { return fCursorOpen; }
  // Record count unknown, no current record, the read-ahead and the active buffers emptied.
  void ClearRecordBuffer();
  void PostDataChange();
  void PostLayoutChange() { DataEvent(deLayoutChange, 0); }

  // --- navigation (table_navigation.cpp) ---
  int32_t CompareBookmarks(TvqTableBookmark bookmark1, TvqTableBookmark bookmark2) const;
  bool BookmarkValid(TvqTableBookmark bookmark);
  void GotoBookmark(TvqTableBookmark bookmark);
  // Fills list with the positions of every record the table shows, in its index's order and
  // within the range and filter conditions AssignProperties copies, read by a second object; the
  // answer is the list index of bookmarkIndex, -1 when it is not there, is 0 or list is null.
  int32_t BookmarkList(std::vector<TvqTableBookmark>* list, TvqTableBookmark bookmarkIndex);
  int32_t MaxReadRecordCount = 0;
  int32_t MaxRejectCount = 0;
  // True when reads go through batched extended reads.
  bool UseExtendedReads() const;
  int32_t BufCount() const { return fBufCount; }
  FilterRecordTableEvent OnFilterCalcRecord;
  // Kept for table classes; the kernel's reads never ask it.
  FilterRecordTableEvent OnFilterRecordTag;
  RecordReadEvent OnRecordRead;
  NotifyEvent OnCreateCalcFields, OnLinkCalcFields, OnCalcAllFields, OnLookupFields,
      OnDoOnNewRecord, AfterSetIndexNumber;
  // For table classes and their callers to hang on: the kernel itself never fires it.
  NotifyEvent OnLocateRecordLost;
  CreateTableDefFileEvent OnCreateTableDefFile;
  std::function<void(TvqTable&, TvqDatabase*)> OnSetDatabase;

  // --- keys and indexes (table_keys.cpp) ---
  uint8_t IndexNumber() const { return fIndexNumber; }
  virtual void SetIndexNumber(int32_t value);
  int32_t IndexFieldCount() const;
  String IndexFieldNames() const;
  String IndexFieldValuesAsString() const;
  TvqField* IndexFields(int index) const;
  TvqFieldList& IndexFieldsList(int indexNumber) const;
  bool IndexIsModifiable(int indexNumber) const;
  bool IndexIsDuplicate(int indexNumber) const;
  bool IndexIsAutoinc(int indexNumber) const;
  int32_t IndexForFields(const String& fields, bool exactMatch) const;
  TvqFieldList& SetKeyList() const { return *fSetKeyList; }
  virtual bool Findkey(const std::vector<Variant>& keyValues);
  bool FindKey(const TvqFieldList& indexList);
  bool FindkeyValue();
  void SetKeyValue(int index, const Variant& value, bool greater);
  void GotoNearest(bool greater);
  bool FindNearest(const std::vector<Variant>& keyValues, bool greater);
  // Options of the framework are not used.
  bool Locate(const String& keyFields, const std::vector<Variant>& keyValues);
  Variant Lookup(const String& keyFields, const std::vector<Variant>& keyValues,
                 const String& resultFields);
  int32_t IndexNumberToLocate = -1;

  // --- counts and record numbers (table_counts.cpp) ---
  int32_t GetRecordCount();
  int32_t EstimatedRecordCount();
  int32_t GetRealRecordCount();
  void ResetRecordCount() { fGetRecordCount = -1; }
  int32_t GetRecNo();
  void SetRecNo(int32_t value);
  bool RecordCountReturns0 = false;
  bool RecordCountReturnsIsEstimated = false;

  // --- ranges (table_ranges.cpp) ---
  // The bounds restrict the leading key fields of the current index; fields a caller leaves open
  // get their lowest (start) or highest (end) value. None of these moves the cursor.
  void SetRange(const std::vector<Variant>& startValues, const std::vector<Variant>& endValues);
  // One list for both bounds (the variant-array form): value i bounds field i from both sides,
  // the range is range-alike and restricts as many fields as there are values; both bounds are
  // on also for an empty list, which then restricts nothing.
  void SetRange(const std::vector<Variant>& startEndValues);
  void SetRange(const Variant& startEndValue);
  // IndexNumber, SetRange, First.
  void PrepareRange(int32_t indexNumber, const std::vector<Variant>& startValues,
                    const std::vector<Variant>& endValues);
  // Texts of ";"-separated parts; endRange "\0" (one character 0) means no separate end.
  void SetKeyRangeValue(const String& range, const String& value, const String& endRange);
  void CancelRange();
  // The saved index, bound values and bookmark stay after a restore.
  void SaveRange();
  void RestoreRange();
  // Moves the cursor into the range and filter when the current record left them; whether it
  // moved (or the table is empty).
  bool CheckRangeValid();
  // Whether the current record is gone from the table's view; unless justCheckLost the table
  // then moves on to the next record.
  bool RefreshPosIfRecordLost(bool justCheckLost);
  bool IndexNumberHasValidRange(int32_t idxNumber) const;
  // The texts of fieldName for every record of the range on that index; AllFields and the range
  // are restored also on failure.
  std::unique_ptr<StringList> RangeValues(int32_t indexNumber, const std::vector<Variant>& range,
                                          const String& fieldName);
  TvqFieldList& RangeStartList() const { return *fRangeStartList; }
  TvqFieldList& RangeEndList() const { return *fRangeEndList; }
  bool RangeStartActive() const { return fRangeStartActive; }
  bool RangeEndActive() const { return fRangeEndActive; }
  int32_t GetRangeActiveCount() const { return fRangeActiveCount; }
  bool RangeALike() const { return fRangeALike; }
  bool IsRefreshing() const { return fIsRefreshing; }
  RecordChangeEvent OnRecordChange;

  // --- filters (table_filters.cpp) ---
  // A condition on a field of the table (or a copy of another table's condition); its index.
  int Filter(TvqField* field, const Variant& value, TCompareType compareType, bool orIt);
  int Filter(TvqField* field, double value, TCompareType compareType, bool orIt);
  int Filter(TvqField* field, int32_t value, TCompareType compareType, bool orIt);
  int FilterCount() const;
  void ChangeFilterValue(int index, const Variant& value);
  void DeleteFilter(int index);
  // Filtered off; the filter text stays.
  void ClearFilter();
  bool Filtered() const { return fFiltered; }
  void SetFiltered(bool value);
  int SystemFilter(TvqField* field, const Variant& value, TCompareType compareType, bool orIt);
  int SystemFilterCount() const;
  void SystemDeleteFilter(int index);
  void SystemDeleteFilter(TvqField* field, const Variant& value);
  void ClearSystemFilter();
  bool SystemFiltered() const { return fSystemFiltered; }
  void SetSystemFiltered(bool value);
  // System conditions are suspended while the database is inside a transaction.
  bool SystemFilterActive() const;
  const String& FilterText() const { return fFilterText; }
  // Parses the text (EvqParserError on a syntax error); takes effect with Filtered.
  void SetFilterText(const String& value);
  // Table classes may keep a handler of their own in force and store the others.
  virtual void SetOnFilterRecord(FilterRecordEvent handler);
  // Makes clone read the same records: index, range bounds, conditions and filter text.
  void AssignRangeAndFilter(TvqTable& clone) const;

  // --- master link (table_master_link.cpp) ---
  DataSetCore* MasterSource() const;
  // Error 10014 when value follows this table already.
  void SetMasterSource(DataSetCore* value);
  String MasterFields() const;
  void SetMasterFields(const String& value);

  // --- locks, owner names, file information and supplemental indexes (table_locks.cpp) ---
  // Locks the current record (nothing for lmNONE, result 0) and reads it into the read buffer;
  // a no-wait lock that meets a locked record tries three more times, 500 ms apart. Returns the
  // record's position.
  TvqTableBookmark Lock(TvqLockModes value);
  // Releases the lock on bookmark, or on the last locked record for 0.
  void UnLock(TvqTableBookmark bookmark);
  bool IsLocked() const { return fLockBookmark != 0; }
  // Protects the file with TableOwner (at most 24 characters, not blank: error 51 otherwise).
  // The name goes only to the engine, never into a message.
  void SetOwner();
  // Drops the temporary indexes, then the owner name.
  void ClearOwner();
  TTableClientID GetClientID() const;
  // The stat-extended records; never raise, answer zeroes on any failure (and, but for the
  // gateway, on a closed table).
  void FileInformation(TvqFileInformation& value);
  void LockInformation(TvqLockInformation& value);
  void DuplicateconflictInformation(TvqDuplicateconflictInformation& value);
  TvqGatewayInformation GatewayInformation();
  // What the open or the last NeedRefresh read.
  const TvqFileInformation& LastFileInformation() const { return fFileInformation; }
  // True when the file changed since the stored information; stores the new one.
  bool NeedRefresh();
  bool InTransactionState(bool checkExplicitLock) const;
  // Adds a key over the fields (an autoincrement key: over the first only) as key keyNumber, or
  // as the next key for -1, and returns its number. A temporary key is dropped again before the
  // file closes. The engine needs the file to itself and no transaction.
  int32_t CreateIndex(const std::vector<String>& fieldList, bool tempIndex, int32_t keyNumber,
                      bool modifiable, bool duplicate, bool autoInc, bool setAsCurrentIdex);
  // Drops key number (silent when there is no such key); the keys above it move down.
  void DropIndex(int32_t number);
  // --- posting, deleting, validation and stamping (table_post.cpp) ---
  // (the validation messages live in table_validation.cpp)
  using ThrowValidateMessageEvent =
      std::function<void(TvqTable&, const String& message, TvqField* field)>;
  // Every exception leaving Post carries "[" + TableName + "] " before its message; with
  // CancelOnPostExceptions the edit or insert has been cancelled by then.
  void Post() override;
  void ValidatePost();
  // Table classes call the inherited one first, report each broken rule through
  // ThrowOrAddValidateMessage and end with ThrowValidateMessageIfNeeded.
  virtual void Validate(StringList* warningMessage);
  virtual bool ValidateMandatoryField(TvqField&) { return true; }
  // The first mandatory data field that is empty; null when none is (or fields do not convert
  // variants).
  TvqField* CheckMandatoryFields();
  // In insert state: the message for a text with "," ".." or "!", else empty.
  String ValidateForSelection(TvqField& field, TvqField*& setFocusField);
  // Raises error 10033 at once, or appends the message to toStoMessageStr when the database
  // collects messages for display.
  void ThrowOrAddValidateMessage(const String& messageStr, TvqField* field, String& toStoMessageStr);
  // Raises the collected text, or shows it through the database and ends in a silent abort.
  void ThrowValidateMessageIfNeeded(const String& messageStr, TvqField* field);
  virtual bool CanDelete(String& errorText);
  virtual bool CanDelete(String& errorText, bool& isWarning);
  // Asked by the CanDelete of table classes that offer another action than the delete: true when
  // it did the work instead (errorText then tells what); the base CanDelete never asks it.
  using DoInsteadOfDeleteEvent = std::function<bool(TvqTable&, String& errorText)>;
  DoInsteadOfDeleteEvent OnDoInsteadOfDelete;
  // Copies RecFixedSize bytes of the active record.
  bool GetCurrentRecord(uint8_t* buffer) const;
  // The active record itself, for whole-record copies that bypass the fields (the upgrade's
  // record transfer): RecFixedSize bytes, then a variable-length file's memo tail. Null when the
  // table has no active record; writing it is only meant in insert or edit state.
  using DataSetCore::ActiveBuffer;
  virtual bool GetDetailRecord(uint8_t*, int32_t) { return false; }
  void SetStampRecordsOn();
  void TakeStampRecordsOff();
  // The database rolled back: an insert in progress whose write raised the known count no longer
  // counts.
  void InsertRolledBack();
  // Sets the variant-conversion flag of the table and of every field.
  void ConvertVariant();
  // The time records are stamped with.
  TDateTime CurrentTime() const;
  bool InPostProcess() const { return fInPostProcess; }
  bool InDeleteProcess() const { return fInDeleteProcess; }
  TDataSetState PostState() const { return fPostState; }
  bool CancelOnPostExceptions = true;
  // An edit whose bytes did not change is not written; every write sets it back to true.
  bool SameBufferCheckOnEditPost = true;
  // Each stamp is then written only into an empty field.
  bool NoStampRecordCreated = false, NoStampRecordModified = false, NoStampRecordCreator = false,
       NoStampRecordModifier = false;
  // No stamp is written at all, not even into an empty field: a copy of whole records keeps
  // them as they were.
  bool KeepStampsAsTheyAre = false;
  // BlobSize and BlobOffset keep what the record holds: a copy of whole records into a table of
  // the same fixed size, whose records come over as they were stored.
  bool KeepBlobFieldsAsTheyAre = false;
  NotifyEvent BeforePostProcess, InternalBeforePost, InternalAfterPost, InternalAfterScroll,
      AfterPostDelete;
  DataSetErrorEvent OnBeforePostError;
  ThrowValidateMessageEvent OnThrowValidateMessage;
  // Waits between write retries on locked records; empty sleeps for real.
  std::function<void(int32_t milliseconds)> WriteRetryWait;

  // --- services for table classes (table_services.cpp) ---
  // The object ResolveExternalDatabase gives for the one kept so far; the table keeps it and
  // frees it with itself.
  TvqExternalDatabase* GetExternalDatabase();
  using FieldChangeEvent = std::function<void(TvqField&)>;
  FieldChangeEvent OnFieldChange;
  // Fires OnFieldChange under the data-change lock; nothing while the table goes or a field
  // change is being handled.
  void FireFieldChange(TvqField& field);
  // The field a field-change hook (DoFieldChange) asks to focus afterwards. Cleared before each
  // hook; when the hook sets it, OnFieldChange fires for the changed field.
  TvqField* FocusControlField() const { return fFocusControlField; }
  void SetFocusControlField(TvqField* value) { fFocusControlField = value; }
  // Nothing: the kernel's tables copy no record into an object this way.
  void GetRecordAsObject(PublishedPropertyList&) {}
  bool Descending = false;
  // Progress of long operations of table classes: a count and its callbacks.
  int32_t ProgressCount = 0;
  std::function<void(int32_t count)> OnSetProgressCount;
  std::function<void(const String& text, bool finished)> OnProgress;

  // --- batched inserts (table_dictionary.cpp) ---
  // Insert Extended with the table's position block and the database's client id: a zeroed key
  // buffer, key number -1. Returns the status; for TTableInsertExtended.
  int16_t InsertExtendedCall(uint8_t* batch, uint32_t& length);

  // --- the database's side (TvqDatabaseDataSet) ---
  bool Active() const override { return DataSetCore::Active(); }
  void Open() override { DataSetCore::Open(); }
  void Close() override { DataSetCore::Close(); }
  // IsRefreshing is true from InternalRefresh to DoAfterRefresh, and false again after a
  // refresh that failed (table_ranges.cpp).
  void Refresh() override;
  String Datapath() const override { return fDataPath; }
  String TableName() const override { return fTableName; }
  String FileName() const override { return fFileName; }
  String TableOwner() const override { return fTableOwner; }
  uint32_t RecordSize() const override { return fRecFixedSize; }
  uint32_t ActiveRecordPosition() const override;

  // --- the fields' side (FieldTable) ---
  String FieldTableName() const override { return fTableName; }
  String FieldTableAgentLetters() const override;
  bool FieldTableIsOpen() const override { return fCursorOpen; }
  int32_t FieldTableIndexNumber() const override { return fIndexNumber; }
  String FieldTableIndexFieldNames() const override { return IndexFieldNames(); }
  uint16_t VariableTailLength() const override;
  void SetVariableTailLength(uint16_t length) override;
  void IncMandatoryCount() override { ++fMandatoryFieldsCount; }
  void DecMandatoryCount() override;
  void NotifyFieldChange(TvqField& field) override;
  // table_binding.cpp
  void LockDatachangeEvent() override;
  void UnLockDatachangeEvent() override;
  TDataSetState SetFieldTableTempState(TDataSetState state) override;
  void RestoreFieldTableState(TDataSetState state) override { RestoreState(state); }
  void InvalidateActiveRecord() override { CursorPosChanged(); }
  void SetTableModified() override { SetModified(true); }
  void SetHasNewRecordValue() override { fNewRecordValueSet = true; }
  void FieldActivation(TvqField& field, bool& active) override;
  const TvqDatabase* FieldTableDatabase() const override { return Database(); }

  // --- record-definition binding and value copying (table_binding.cpp) ---
  // The table keeps every object it linked and frees them with itself or FreeObjClass; the
  // objects' lists hold the table's own fields. Refusals of the binding stop the open.
  PublishedFieldList& LinkObjToFields(std::unique_ptr<PublishedFieldList> object);
  // A calculated field whose name without its last character names a member binds to it.
  PublishedFieldList& LinkObjToCalcFields(std::unique_ptr<PublishedFieldList> object);
  void FreeObjClass();
  int32_t ObjRecSize() const { return fObjRecSize; }
  bool SkipObjCheck() const override { return BoolProp(tbpSkipObjCheck); }
  // Inactive tables only; a name already defined returns that definition's index unchanged.
  int AddLookupField(const String& name, const String& displayLabel, TFieldType type,
                     int32_t size, TvqField* linkField, bool viewHidden, int32_t comboKey,
                     int32_t decimals);
  bool DataChangeLocked() const { return flockDCECount > 0; }
  void AssignValueNoChangeEvent(TvqField* field, const Variant& value);
  // fromFieldNumber -1: the fields after RecordModified (error 10033 when tableFrom has none).
  void AssignValues(TvqTable& tableFrom, int32_t fromFieldNumber);
  void AssignValues(const TvqFieldList& fromObj, int32_t fromFieldNumber);
  void AssignCalcValues(TvqTable& tableFrom);
  void AssignFields(const nlohmann::json& jsonObj);
  void AssignFromFieldList(const TvqFieldList& list);
  void AssignFromValueObject(PublishedPropertyList& valueObject);
  void ValueObjectToFields(const PublishedPropertyList& valueObject, const TvqFieldList& fields);
  // Insert or Edit, then the values; with postIt Post and the record's number (else 0).
  int32_t InsertFieldsValues(const TvqFieldList& toObject, bool postIt);
  int32_t EditFieldsValues(const TvqFieldList& toObject, bool postIt);
  int32_t InsertFieldsValues(PublishedPropertyList& toObject, bool postIt);
  int32_t EditFieldsValues(PublishedPropertyList& toObject, bool postIt);
  // Copies out of the current record: into buffer copies the object owns, or its bound fields.
  void AssignFields(TvqFieldList& toObject);
  void AssignFields(PublishedPropertyList& toObject);
  static void FieldsToCollectionItem(const TvqFieldList& fields, PublishedPropertyList& item);
  static void CopyObjectFieldValues(const TvqFieldList& fromObj, TvqFieldList& toObj);
  // exceptFields: ";"-separated names, letter case ignored.
  void AssignValuesToTable(TvqTable& toTable, int32_t fromFieldNumber, const String& exceptFields);
  // The text commands: the field names (and "INDEXNUMBER=", "-NEW", "DO_DELETE_RECORD") once,
  // then one value list per record.
  void ActivateFields(const String& fieldList, int32_t setUniqIndexNumber, bool fieldExistsError);
  bool InsertEditFieldsValues(const String& valueList, bool doEdit, bool skipValidate);
  // Configures aClone like this table and opens it on the same file.
  virtual void AssignProperties(TvqTable& aClone);

  // --- line sequence numbers (table_sequence.cpp) ---
  // Numbers the new record in buffer between its neighbours of the same prefix on the sequence
  // index; error 10018 when an integer sequence has no room and the class cannot renumber.
  virtual void AssignSequenceNumber(TRecordBuffer buffer, bool append);
  void SetSeqNumberIndexNumber(int32_t value) { fSeqNumberIndexNumer = value; }
  int32_t SeqNumberIndexNumber() const { return fSeqNumberIndexNumer; }
  virtual bool CanRenumberLines() const { return false; }
  // The lines of the current head above fromNumber, 20000 apart, in one transaction (10009).
  void DoRenumberLines(double fromNumber);
  // Called for each renumbered line before it is posted.
  virtual void DoLineRenumbered(TRecordBuffer buffer, double oldSequence, double newSequence);
  // The head record's next line number, advanced in its fixed filler; 0 for other tables.
  uint32_t NextUniqHeadLineNumber();
  bool SeqNumberNeedRefresh() const { return fSeqNumberNeedRefresh; }
  double CurrSeqValue() const { return fCurrSeqValue; }
  int32_t StampSeqSpace = 0;

  // --- the opening procedures (db/table_open_procedures.cpp) ---
  friend void ClearActiveRecordBuffers(TvqTable& table);
  // Tests set what the ranges will set (the range marks) through it.
  friend struct TableSequenceProbe;

 protected:
  // --- hooks for table classes ---
  virtual void DoFieldActivate() {}
  virtual void DoSetDisplayLabels(TTableTabFiler&) {}
  virtual void DoFieldChange(TvqField&) {}
  virtual void DoLookupFields() {}
  virtual void DoCreateFields() {}
  virtual void DoCreateCalcFields();
  // A calculated field appended after the others while the fields are built (DoCreateCalcFields).
  void AddLookupField(const String& name, TFieldType type, int32_t size);
  // The smallest gap an integer sequence leaves; table classes may raise it.
  int32_t fSeqNumberIndexMinSpace = 1;
  virtual String PhysicalTableName() const { return String(); }
  virtual void MapFieldData(TvqField&, const Variant&, String& /*warningText*/) {}
  // Returns current (table_services.cpp); a table class may make or replace the object.
  virtual std::unique_ptr<TvqExternalDatabase> ResolveExternalDatabase(
      std::unique_ptr<TvqExternalDatabase> current);
  // The class name that the component name starts with.
  virtual String ClassName() const { return u"TvqTable"; }

  // --- the dataset core's hooks ---
  void DoBeforeOpen() override;
  void DoAfterOpen() override;
  void OpenCursor(bool infoQuery) override;
  void InternalOpen() override;
  void InternalClose() override;
  TRecordBuffer AllocRecordBuffer() override;
  void FreeRecordBuffer(TRecordBuffer& buffer) override;
  void InternalInitRecord(TRecordBuffer buffer) override;
  void ClearBuffers() override;
  TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const override;
  void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) override;
  TBookmark GetBookmarkData(TRecordBuffer buffer) const override;
  void SetBookmarkData(TRecordBuffer buffer, TBookmark bookmark) override;
  TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) override;
  void InternalFirst() override;
  void InternalLast() override;
  void InternalGotoBookmark(TBookmark bookmark) override;
  void InternalSetToRecord(TRecordBuffer buffer) override;
  void InternalRefresh() override;
  // Called inside a handler: there is no application handler to show the exception, so it goes
  // on to the caller (the program's own handler at the top). Outside a handler it does nothing.
  virtual void InternalHandleException();
  void DoAfterRefresh() override;
  void InternalPost() override;
  void InternalDelete() override;
  void InternalEdit() override;
  void InternalInsert() override;
  void InternalCancel() override;
  void DoBeforePost() override;
  void DoAfterPost() override;
  void DoBeforeDelete() override;
  void DoAfterDelete() override;
  void DoAfterEdit() override;
  void CalculateFields(TRecordBuffer buffer) override;
  void ClearCalcFields(TRecordBuffer buffer) override;
  void DataEvent(TDataEvent event, intptr_t info) override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void DoAfterScroll() override;

  // --- posting hooks (table_post.cpp) ---
  // Writes buffer as an insert or, in edit state, an update, with stamps and lock retries.
  void InternalAddRecord(TRecordBuffer buffer, bool append);
  virtual void AfterPostOrDelete(bool) {}
  // Clears the validation state and every Modified mark.
  virtual void StateChanged();
  // Moves the file cursor back to the active record and keeps the active buffer.
  void RepositionCurrentRecord();
  [[noreturn]] void RaiseActiveRecordGone(const char16_t* format);
  // A single insert (1) or delete (-1) changed the record set.
  virtual void RecordSetChanged(int32_t count) {
    if (OnRecordChange) OnRecordChange(*this, count);
  }
  // The lock holder's text after status 84 or 85 (table_locks.cpp).
  virtual String LockTextForWrite(int16_t status);
  // The key of the record a failed write collided with, from the duplicate-conflict
  // information; false when it names no record (table_locks.cpp).
  virtual bool ConflictingKeyNumber(int32_t& keyNumber);

  // --- head and line tables (records/base) ---
  // A delete that fails before its write no longer counts as in progress.
  void EndDeleteProcess() { fDeleting = fInDeleteProcess = false; }

  // Runs the framework's state check; any failure becomes error 10011.
  void SafeCheckBrowseMode();
  // The table is open (error 10015 otherwise).
  void CheckTableActive() const;
  String DirectoryAndName() const { return Directory() + fTableName; }
  int16_t BtrieveTableCall(uint16_t operation, void* dataBuffer, uint32_t& dataLength,
                           void* keyBuffer, int8_t keyNumber);
  // Runs read with the table's file open: a closed table's file is opened alone, as an open does
  // first, and closed again (no field is made and no record read). A failed open raises as the
  // table's open does; what read raises passes on, the file closed first.
  void WithFileAlone(const std::function<void()>& read);

 private:
  struct BalanceSum {
    double yearSum = 0, monthSum = 0;
    String year, month;
  };

  // table_open.cpp
  void TakeHelperSettings();
  void OpenCheckedFile();
  [[noreturn]] void RaiseOpenError(const Exception& e) const;
  void OpenFile();
  void ReadFileStat(bool setSizes);
  void CloseFile(bool destroying);
  void BuildFields();
  std::unique_ptr<TTableTabFiler> LoadDefinition();
  void CreateFieldsFromDefinition(TTableTabFiler& definition);
  void CreateCalculatedFields(TTableTabFiler& definition);
  TvqField* NewField(const String& name, TFieldType type, int32_t size, bool calculated);
  void FreeFields();
  String TranslateTableText(const String& text, int32_t messageId) const;
  String TranslateDefinitionText(const String& text, int32_t languageId) const;
  void ResetSpecialFields();
  // table_fields.cpp
  void BindSpecialFields();
  void BindCalculatedSpecialFields();
  void BindMemoField();
  void LayoutRecordBuffer();
  // table_buffer.cpp
  void ResetReadAhead();
  const uint8_t* CurrentEntry() const;
  void CopyCurrentRecord(uint8_t* dest) const;
  void CopyEntry(const uint8_t* entry, uint8_t* dest) const;
  void FillActiveRecord(TRecordBuffer buffer);
  bool RecordPassesFilter(bool useOnFilterRecord);
  void FilterReadAheadBuffer();
  void CalculateDateParts(TRecordBuffer buffer);
  void CalculateBalances(TvqTableBookmark position);
  void RefreshLookupMirrors(TRecordBuffer buffer);
  void CheckReadOnlyChange(TvqField& field, const uint8_t* buffer);
  // table_navigation.cpp
  int16_t ExtendedRead(bool useCurrent, uint16_t operation, bool stopWhenEmpty);
  int16_t AfterExtendedRead(int16_t status);
  void ReadFirstRecords(bool filteredOnly);
  void ReadLastRecords(bool filteredOnly);
  void ReadNextRecords();
  void ReadPriorRecords();
  void RepositionAtBuffer(bool forwards);
  // One get next or get previous into the read buffer.
  void PlainStep(uint16_t operation, const char16_t* errorFormat);
  uint16_t PlainReadMemoSize(uint32_t length) const;
  bool HasActiveMemoField() const;
  bool ClientFilterNeeded() const;
  [[noreturn]] void RaiseReadError(const char16_t* format, int16_t status) const;
  // table_filters.cpp
  uint32_t BuildExtendedReadBuffer(bool useCurrent, bool firstRound);
  int32_t ExtendedRecordsToReturn() const;
  int32_t ExtendedRejectCount(int32_t records, bool firstRound) const;
  // One condition sent to the engine (or folded on the client): holder, comparison, OR flag.
  struct ExtendedTerm {
    const TvqField* holder;
    int32_t comparison;
    bool orIt;
  };
  std::vector<ExtendedTerm> ExtendedTerms() const;
  int32_t ExtendedTermCount() const { return static_cast<int32_t>(ExtendedTerms().size()); }
  size_t AppendExtendedTerm(uint8_t* at, const ExtendedTerm& term, bool last) const;
  // The record just re-read into the read buffer against the range and the engine's conditions.
  bool StoredRecordInRangeAndConditions(const std::vector<ExtendedTerm>& terms);
  bool UserFilterInEffect() const;
  // A range-alike range with no conditions beside it: the first rejected record ends the range.
  bool RangeAlikeUnfiltered() const;
  int AddFilterCondition(TvqFieldList& list, TvqField* field, const Variant& value, char kind,
                         TCompareType compareType, bool orIt, bool checkField);
  // The conditions of the engine's terms evaluated on the active record, with its grouping.
  bool FilterConditionsPass(const std::vector<ExtendedTerm>& terms) const;
  // table_ranges.cpp
  bool RecordInRangeAndFilter();
  void AssignStartValues(const std::vector<Variant>& values, bool end);
  void PadRangeFields(int fromStart, int fromEnd);
  void RangeChanged();
  // table_master_link.cpp
  void MasterChanged();
  void MasterDisabled();
  void ApplyMasterRange();
  void RunFieldChangeHook(TvqField& field);
  // table_keys.cpp
  void BuildIndexAndKeyFields(bool rebuild);
  void BuildKeyBuffer();
  void SetKeyFieldsLowOrHigh(bool low, int from);
  // Keeps the range lists in step with the segments of the current index (matched: how many
  // leading range fields already stand for the key's fields).
  void FitRangeField(TvqField& field, int& matched, bool& diverged);
  void TrimRangeLists(int matched);
  bool GotoKey();
  String KeyDescriptionText() const;
  bool KeyValuesMatch(const std::vector<Variant>& keyValues) const;
  void ClearActiveRecordBuffers();
  // A search found nothing: no record shown, the ends kept or the table past one of them.
  enum class NoRecordEnd { kKeep, kEnd, kStart };
  void ShowNoRecord(NoRecordEnd end);
  bool BuildLocateKey(int32_t keyNumber, const std::vector<Variant>& keyValues,
                      KeyBufferType& key, std::vector<Variant>& keyed) const;
  // table_locks.cpp
  int16_t RequestStatExtended(uint32_t subfunction, void* value, uint32_t length);
  void DropTempIndexes();
  void DropIndexNumber(int32_t number, bool refreshKeys);
  void RefreshKeysAfterIndexChange();
  // table_counts.cpp
  int32_t CountRecordsByReading();
  void PrepareStartKeyEndKey();
  int32_t RangeBoundPercentage(const TvqFieldList& bounds, bool end);
  void RestorePosition(TvqTableBookmark position);
  // table_binding.cpp
  String ObjLinkTableName() const override { return fTableName; }
  const TvqFieldList& ObjLinkFields() const override { return *fInternalFieldList; }
  DataSetCore* ObjLinkDataset() override { return this; }
  void AdoptLinkedObject(std::unique_ptr<PublishedFieldList> object) override;
  void SetObjRecSize(int32_t size) override { fObjRecSize = size; }
  void SetInternalFillerSize(int32_t size) override;
  int32_t FirstFieldAfterRecordModified(const TvqTable& table) const;
  void AssignSemiCommaValues(const String& valueList, const std::vector<TvqField*>& fields);
  // table_sequence.cpp
  TvqField* SeqField() const;
  bool SamePrefix(const uint8_t* a, const uint8_t* b) const;
  double SeqValueOfRecord(const uint8_t* record) const;
  int16_t SeqNeighbour(uint16_t operation, const uint8_t* prefixRecord, double value,
                       std::vector<uint8_t>& record);
  void NumberNewLine(TRecordBuffer buffer, bool append);
  void RememberCurrSeqValue();
  // With nothing in the read buffer: the sequence value of the record at or below the key buffer
  // (0 when there is none), so that a new line numbers from where a failed search stopped.
  void RefreshCurrentSeqValue();

  // table_post.cpp
  void PostAskingBeforePostError();
  void LogTableChange(int32_t kind);
  bool UnchangedTestApplies(const uint8_t* buffer, uint32_t length) const;
  bool RecordUnchanged(const uint8_t* buffer, uint32_t length) const;
  uint32_t WriteLength(const uint8_t* buffer) const;
  void StampRecord(TRecordBuffer buffer, bool append);
  void StampBlobFields(TRecordBuffer buffer) const;
  void WriteWithRetries(TRecordBuffer buffer, uint32_t length);
  String WriteConflictKeyText(int16_t status);

  // --- identity and configuration (table_open.cpp) ---
  String fTableName, fName, fDisplayName, fDataPath, fDirectory, fTableDefFileName, fTableOwner;
  // The folder as the disk spells it ("Company" for the data area "COMPANY"), for the folder
  // composed last; messages name a path that exists.
  mutable String fComposedDirectory, fSpelledDirectory;
  String fFileName;  // directory plus table name of the open file
  int32_t fTableID = 0;
  bool fCountryDependent = false;
  TvqOpenModes fOpenMode = omNORMAL;
  uint32_t fTableBoolProp = tbpUseBaseCalcFields | tbpUseBookmarkField;
  TFieldType fMemoFieldType = ftMemo;
  bool fAllFields = true;
  bool fCursorOpen = false;
  bool fFileOpen = false;  // the record manager holds the file open for fHandle
  bool fWasOpening = false;
  bool fDestroying = false;
  uint8_t fOpeningStatus = 0;  // 1 open in progress, 2 inside InternalOpen, 4 after-open hook

  // --- record-manager buffers (table_open.cpp fills them at open) ---
  TPositionBlock fHandle;
  KeyBufferType fKeyBuffer;
  std::vector<uint8_t> fStatData;  // the last stat reply, 2,186 bytes

  // --- sizes and the record-buffer layout (table_open.cpp, table_fields.cpp). Kept in 32 bits:
  // a blob tail of 64,512 bytes behind a fixed part of 1,024 or more does not fit 16 bits ---
  uint32_t fRecFixedSize = 0, fRecRecordSize = 0;
  uint32_t fCalcFieldsOfs = 0, fLookupFieldsOfs = 0, fLookupFieldsSize = 0, fRecInfoOfs = 0,
           fBookmarkOfs = 0, fDatasetRecordBufferSize = 0;

  // --- fields (table_open.cpp builds them, table_fields.cpp binds the special ones) ---
  std::vector<std::unique_ptr<TvqField>> fOwnedFields;  // data fields first, then calculated
  std::unique_ptr<TvqFieldList> fInternalFieldList;     // the data fields, not owned
  // The fields NewField made, by name, the first of a name kept: the calculated fields that
  // vqFieldByName finds once the data fields have no field of the name (a scan of every field of
  // the table cost the sales totals a tenth of their time, a line's shown values asking for
  // dozens of names per row).
  std::unordered_map<String, TvqField*, AsciiCaseBlindHash, AsciiCaseBlindEqual> fMadeFieldNames;
  // What the latest look-ups by name found, two to a set chosen by the name, with the name as the
  // data fields or fMadeFieldNames keep it: a record's shown values ask for the same few dozen
  // names each record, most of them calculated fields that the data fields' map does not hold,
  // and a name spelt as kept is told by a compare of its bytes instead of a hash and search of
  // both maps. An entry holds only for the generation of the two maps it was found in; every change
  // of either makes a new one.
  struct RecentFieldName {
    const String* name = nullptr;
    TvqField* field = nullptr;
    uint64_t generation = 0;
    bool dataField = false;
  };
  mutable std::array<RecentFieldName, 64> fRecentFieldNames{};
  uint64_t fFieldNamesGeneration = 1;
  void ForgetRecentFieldNames() { ++fFieldNamesGeneration; }
  std::vector<TableLookupFieldDef> fLookupFieldDefs;
  int32_t fMandatoryFieldsCount = 0;
  int32_t flockDCECount = 0;
  bool fNewRecordValueSet = false;
  TvqField *fRecordId = nullptr, *fLineCounter = nullptr, *fInUse = nullptr, *fInUseBy = nullptr,
           *fRecordCreator = nullptr, *fRecordCreated = nullptr, *fRecordModifier = nullptr,
           *fRecordModified = nullptr, *fHeadId = nullptr, *fSequenceNumber = nullptr,
           *fLineType = nullptr, *fSumLineIdFrom = nullptr, *fSumLineIdTo = nullptr,
           *fFixedFiller = nullptr, *fLineNextSeqNumber_ = nullptr,
           *fLineFixedSeqNumber_ = nullptr, *fFixedFillerFlags_ = nullptr,
           *fMemoField = nullptr, *fBlobSize = nullptr, *fBlobOffset = nullptr;
  TvqField *fBookmarkField = nullptr, *fTableIdField = nullptr, *fBalanceYear = nullptr,
           *fBalanceMonth = nullptr, *fBalYear = nullptr, *fBalMonth = nullptr,
           *fYearYear = nullptr, *fYearMonth = nullptr, *fYearWeek = nullptr, *fADate = nullptr,
           *fADateField = nullptr;
  bool fYearMonthFields = false;

  // --- calculated fields and balances (table_buffer.cpp) ---
  TDataEvent fEvent = deLayoutChange;  // the data event in progress; deLayoutChange at rest
  TDataSetState fInernalState = dsInactive;
  int32_t fInDoOnNewRecord = 0;
  bool fCheckingBufferOnFilterValid = false;
  bool fBalanceCalcOn = false;
  double fBalanceYearSum = 0, fBalanceMonthSum = 0, fStartingBalance = 0;
  uint32_t fBalanceLastDate = 0;
  int32_t fBalanceYearStartMonth = 1;
  TvqField *fBalanceSumField = nullptr, *fBalanceDateField = nullptr;
  std::unique_ptr<std::unordered_map<TvqTableBookmark, BalanceSum>> fBalanceMap;
  struct FixedFieldsDeleter {
    void operator()(TFixedFieldsRec* saved) const;
  };
  std::unique_ptr<TFixedFieldsRec, FixedFieldsDeleter> fFixedFields;  // SaveFixedFields

  // --- read-ahead (table_navigation.cpp). The read buffer holds one record of a plain read
  // (fRecordInReadBuffer) or a block of an extended read: u16 count, then entries of u16 length,
  // u32 position and fExtRetRecordSize bytes; entry i counts from the end when fDirectionOfBuffer ---
  std::vector<uint8_t> fReadRecordBuffer;
  int32_t fBufCount = 0, fCurRecIndex = 0, fExtRetRecordSize = 0;
  uint8_t fDirectionOfBuffer = 0;
  bool fRecordInReadBuffer = false;
  uint16_t fMemoSize = 0;
  // The record the edit began on, while no other call has moved the handle since: the post then
  // updates without reading it again, so that the engine still sees a change another handle made
  // meanwhile (status 80) instead of the write overwriting it.
  TBookmark fEditReadPosition = 0;
  // The active record could not be read again: it is no longer in the file.
  bool fActiveRecordGone = false;
  int32_t fFirstdbStatus = 0, fLastdbStatus = 0;
  bool fFirstRead = true, fGeModeNext = false, fGeModePrior = false;
  bool fDeleting = false;

  // --- keys (table_keys.cpp) ---
  uint8_t fIndexNumber = 0;
  std::unique_ptr<TvqIndexList> fIndexList;
  std::unique_ptr<TvqFieldList> fSetKeyList;  // owns the key buffer fields
  bool fSettingIndex = false, fFromFindNearest = false;

  // --- ranges (table_ranges.cpp). One start and one end field per segment of the current
  // index, kept in step by BuildIndexAndKeyFields; the engine gets fRangeActiveCount start and
  // end terms (never more than the lists hold). Range-alike: all restricted fields but the last
  // have equal bounds, so the first record failing the range in key order lies past its end ---
  std::unique_ptr<TvqFieldList> fRangeStartList, fRangeEndList;
  bool fRangeStartActive = false, fRangeEndActive = false;
  int32_t fRangeActiveCount = 0;
  bool fRangeALike = false;
  int32_t fSaveRangeIndex = -1;  // -1: nothing saved
  TvqTableBookmark fSaveRangeBookmark = 0;
  std::vector<Variant> fSaveStartRange, fSaveEndRange;
  TvqTableBookmark fBeforeRefreshBookmark = 0;
  bool fIsRefreshing = false;

  // --- filters (table_filters.cpp). Conditions are filter holders whose CompareField is the
  // table field; the user list counts while Filtered, the system list while SystemFilterActive ---
  std::unique_ptr<TvqFieldList> fFilterList, fSystemFilterList;
  bool fFiltered = false, fSystemFiltered = false;
  String fFilterText;
  std::unique_ptr<TExpressionDataset> fFilterExpression;
  bool fFilterTextChanged = false;

  // --- master link (table_master_link.cpp) ---
  std::unique_ptr<TMasterDataLink> fMasterLink;
  TvqField* fFieldChanging = nullptr;

  // --- record-definition binding and the text commands (table_binding.cpp) ---
  std::vector<std::unique_ptr<PublishedFieldList>> fObjCass;
  int32_t fObjRecSize = 0;
  bool fInDoFieldChange = false, fSafeFieldChangeStatus = false;
  std::vector<TvqField*> fSemiCommaFieldList;
  std::unique_ptr<std::vector<TvqField*>> fSemiCommaNewFieldList;
  bool fSemiCommaFieldListDelete = false;

  // --- line sequences (table_sequence.cpp) ---
  int32_t fSeqNumberIndexNumer = -1;
  double fCurrSeqValue = 0;
  bool fSeqNumberNeedRefresh = false;
  bool fSeqRenumbering = false;  // the numbering repeated after a renumbering

  // --- locks, owner names, file information and supplemental indexes (table_locks.cpp) ---
  TvqTableBookmark fLockBookmark = 0;  // the record of the last Lock
  TvqFileInformation fFileInformation;
  std::vector<int32_t> fTempIndexNumbers;  // oldest first

  // --- services for table classes (table_services.cpp) ---
  std::unique_ptr<TvqExternalDatabase> fExternalDatabase;
  TvqField* fFocusControlField = nullptr;

  // --- counts (table_counts.cpp) ---
  int32_t fGetRecordCount = -1;
  // The insert in progress has written its record and raised the known count.
  bool fInsertCounted = false;
  bool fPrepareStartKeyEndKeyDone = false;
  int32_t fKeyStartp = 0, fKeyEndp = 10000;
  double fKeyRangePercent = 1.0;

  // --- posting (table_post.cpp). fInPostProcess spans a Post, fInDeleteProcess a delete from
  // DoBeforeDelete to DoAfterDelete; fInternalPostExecuted tells a failure of the write itself
  // from one before it ---
  bool fInPostProcess = false, fInDeleteProcess = false, fInternalPostExecuted = false;
  bool fValidating = false, fHasConvertVariant = false;
  int32_t fOnBeforePostErrorCounter = 0;
  TDataSetState fPostState = dsInactive, fOldValueState = dsInactive;
};

}  // namespace brennic
