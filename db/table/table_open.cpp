// Configuration, the field build and the open/close sequence of a table.
//
// State: fOpeningStatus 1 = an open is in progress (InternalOpen sets it, DoAfterOpen clears it),
// 2 = inside InternalOpen (a nested InternalOpen does nothing), 4 = the database's AfterTableOpen
// runs. fCursorOpen is true from a completed InternalOpen to InternalClose. The fields are built
// by the first open (BuildFields) and kept over later opens until CloseAndFreeFields.
//   closed --InternalOpen: OpenFile, BuildFields or key fields only--> open
//   open --InternalClose: CloseFile--> closed (fields kept)
#include <algorithm>
#include <exception>
#include <utility>

#include "db/database.h"
#include "db/database_error.h"
#include "db/database_helper.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/filter/filter_expression.h"
#include "db/published_field_list.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table/table_open_check.h"
#include "db/table/table_open_observer.h"
#include "platform/filesystem.h"
#include "db/table/table_internal.h"
#include "db/table_registry.h"
#include "db/table_tab_filer.h"
#include "engine/engine_codes.h"
#include "platform/dataset/master_data_link.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/trace.h"

namespace brennic {

namespace {

TTableOpenObserver& OpenObserver() {
  static TTableOpenObserver observer;
  return observer;
}

TTableOpenCheck& OpenCheck() {
  static TTableOpenCheck check;
  return check;
}

int gComponentCounter = 0;  // process-wide, as the component names it makes

bool IsDirectoryEnd(char16_t c) { return c == u'/' || c == u'\\' || c == u':'; }

}  // namespace

void SetTableOpenObserver(TTableOpenObserver observer) {
  OpenObserver() = std::move(observer);
}

void SetTableOpenCheck(TTableOpenCheck check) { OpenCheck() = std::move(check); }

int8_t OpenModeKeyNumber(TvqOpenModes mode) {
  switch (mode) {
    case omACCELERATED:
    case omMINUSONE:
      return engine::kOpenAccelerated;
    case omEXCLUSIVE:
      return engine::kOpenExclusive;
    case omREADONLY:
      return engine::kOpenReadOnly;
    case omNORMAL:
      break;
  }
  return engine::kOpenNormal;
}

TvqTable::TvqTable()
    : fInternalFieldList(std::make_unique<TvqFieldList>(this)),
      fIndexList(std::make_unique<TvqIndexList>(this)),
      fSetKeyList(std::make_unique<TvqFieldList>(this)),
      fRangeStartList(std::make_unique<TvqFieldList>(this)),
      fRangeEndList(std::make_unique<TvqFieldList>(this)),
      fFilterList(std::make_unique<TvqFieldList>(this)),
      fSystemFilterList(std::make_unique<TvqFieldList>(this)),
      fMasterLink(std::make_unique<TMasterDataLink>(
          this, [this] { MasterChanged(); }, [this] { MasterDisabled(); })) {
  fInternalFieldList->SetIsObjLink(true);
  fInternalFieldList->SetUseActiveFieldList(true);
  fInternalFieldList->SetDataset(this);
  fStatData.assign(engine::kStatBufferSize, 0);
  DisableControls();
}

TvqTable::TvqTable(TvqDatabase* database) : TvqTable() { SetDatabase(database); }

TvqTable::~TvqTable() {
  fDestroying = true;
  try {
    DataSetCore::Close();
  } catch (...) {
    // A table that goes must not throw; the file is closed with its session at the latest.
  }
  FreeFields();
}

void TvqTable::SetBoolProp(TvqTableBoolProp bit, bool value) {
  const bool wasSet = BoolProp(bit);
  fTableBoolProp = value ? (fTableBoolProp | bit) : (fTableBoolProp & ~bit);
  if (bit == tbpDisableDoAfterScroll && wasSet && !value && Active()) DoAfterScroll();
}

void TvqTable::SetTableName(const String& value) {
  CheckInactive();
  fIndexNumber = 0;
  fTableName = value;
  fName = ClassName() + u"_" + IntToStr(++gComponentCounter);
}

void TvqTable::SetTableID(int32_t value) {
  CheckInactive();
  fTableID = value;
}

void TvqTable::SetDatapath(const String& value) {
  CheckInactive();
  fDataPath = value;
}

void TvqTable::SetCountryDependent(bool value) {
  CheckInactive();
  fCountryDependent = value;
}

void TvqTable::SetOpenMode(TvqOpenModes value) {
  CheckInactive();
  fOpenMode = value;
}

void TvqTable::SetTableDefFileName(const String& value) {
  CheckInactive();
  fTableDefFileName = value;
}

void TvqTable::SetDatabase(TvqDatabase* value) {
  CheckInactive();
  TvqDatabaseDataSet::SetDatabase(value);
  if (OnSetDatabase) OnSetDatabase(*this, value);
}

void TvqTable::SetDirectory(const String& value) {
  if (Active()) {
    RaiseDatabaseError(u"Cant set directory when active in table \"%s\".", {fTableName}, kErrDBDir);
  }
  fDirectory = value;
  if (!value.empty() && !IsDirectoryEnd(value.back())) fDirectory += u'/';
}

String TvqTable::Directory() const {
  if (!fDirectory.empty()) return fDirectory;
  const TvqDatabase* db = Database();
  if (!db) return String();
  String dir = db->Directory();
  if (!fDataPath.empty()) {
    dir += fDataPath + u"/";
    if (fCountryDependent && !db->CountryDependentCode().empty()) {
      dir += db->CountryDependentCode() + u"/";
    }
  }
  if (UseCompany) {
    const String company = db->Company();
    if (!company.empty()) {
      // The company may come from data (a linked company): it must stay one folder in there.
      if (!TvqDatabase::ValidCompanyId(company)) {
        RaiseDatabaseError(u"Open error - Invalid company \"%s\" in table \"%s\", \"%s\"",
                           {company, fTableName, dir}, kErrNoCompany);
      }
      dir += company + u"/";
    } else if (!db->DontThrowErrorIfNoCompany) {
      RaiseDatabaseError(u"Open error - Company not set in table \"%s\", \"%s\"", {fTableName, dir},
                         kErrNoCompany);
    }
  }
  if (dir != fComposedDirectory) {
    const String spelled = IncludeTrailingPathDelimiter(ResolvePath(dir));
    // A folder not made yet is spelled again once it exists.
    if (!DirectoryExists(spelled)) return dir;
    fComposedDirectory = dir;
    fSpelledDirectory = spelled;
  }
  return fSpelledDirectory;
}

void TvqTable::SetAllFields(bool value) {
  if (value && fAllFields) return;
  if (!Active()) {
    RaiseDatabaseError(u"Allfields can not be set in inactive table \"%s\"", {DirectoryAndName()},
                       kErrAllfields);
  }
  fAllFields = value;
  for (int i = 0; i < fInternalFieldList->Count(); ++i) fInternalFieldList->Fields(i)->SetActive(value);
}

void TvqTable::CloseAndFreeFields() {
  Close();
  FreeFields();
}

void TvqTable::FreeFields() {
  FreeObjClass();  // the linked objects refer to the fields that go now
  BindFields(false);
  DestroyFields();
  fInternalFieldList->Clear();
  fSetKeyList->Clear();
  // Bounds and conditions point at the fields that go.
  fRangeStartList->Clear();
  fRangeEndList->Clear();
  fFilterList->Clear();
  fSystemFilterList->Clear();
  fFilterExpression.reset();
  fFilterText.clear();
  fIndexList->Clear();
  fMadeFieldNames.clear();
  ForgetRecentFieldNames();
  fOwnedFields.clear();
  ResetSpecialFields();
}

void TvqTable::DoCreateCalcFields() {
  if (OnCreateCalcFields) OnCreateCalcFields(*this);
}

void TvqTable::SafeCheckBrowseMode() {
  try {
    CheckBrowseMode();
  } catch (const Exception& e) {
    RaiseDatabaseError(u"\"%s\" for table: \"%s\"", {e.Message(), fTableName}, kErrBrowseMode);
  }
}

void TvqTable::CheckTableActive() const {
  try {
    CheckActive();
  } catch (const Exception& e) {
    RaiseDatabaseError(u"\"%s\" for table: \"%s\"", {e.Message(), fTableName}, kErrInactive);
  }
}

int16_t TvqTable::BtrieveTableCall(uint16_t operation, void* dataBuffer, uint32_t& dataLength,
                                   void* keyBuffer, int8_t keyNumber) {
  TTableClientID clientId = Database() ? Database()->ClientID() : GlobalClientId();
  fEditReadPosition = 0;
  return CallBtrieve(operation, fHandle.bytes, dataBuffer, dataLength, keyBuffer, keyNumber,
                     clientId);
}

// --- opening ---

void TvqTable::DoBeforeOpen() {
  DataSetCore::DoBeforeOpen();
  TakeHelperSettings();
}

// The table's id, and whether it is opened with the owner name and logs its changes, from the
// database's helper where the table does not set them itself.
void TvqTable::TakeHelperSettings() {
  TvqDatabase* db = Database();
  if (!db || !db->HelperClass()) return;
  const TDatabaseHelperClass& helper = *db->HelperClass();
  if (fTableID == 0) fTableID = helper.FileNameToTableId(fTableName);
  if (!BoolProp(tbpDoUseTableOwner)) SetBoolProp(tbpDoUseTableOwner, helper.UseTableOwner(fTableID));
  if (!BoolProp(tbpDoLogChanges)) SetBoolProp(tbpDoLogChanges, helper.LogTableChanges(fTableID));
}

void TvqTable::OpenCursor(bool infoQuery) {
  if (!Database()) {
    RaiseDatabaseError(u"Database not set in table \"%s\"", {DirectoryAndName()}, kErrNoDatabase);
  }
  DataSetCore::OpenCursor(infoQuery);
}

void TvqTable::InternalOpen() {
  if (fOpeningStatus & 2) return;
  fOpeningStatus = 3;
  fWasOpening = true;
  try {
    OpenCheckedFile();
    if (!fOwnedFields.empty()) {
      BuildIndexAndKeyFields(false);
    } else {
      BuildFields();
    }
  } catch (const Exception& e) {
    if (fFileOpen) CloseFile(true);
    FreeFields();
    fCursorOpen = false;
    fOpeningStatus &= ~2;
    RaiseOpenError(e);
  }
  fCursorOpen = true;
  fGetRecordCount = -1;
  fOpeningStatus &= ~2;
  fFirstRead = true;
  ResetReadAhead();
}

// An open's checks of the table and its database, then the file's open.
void TvqTable::OpenCheckedFile() {
  if (TvqDatabase* db = Database()) db->BindTableDatabase(this);
  if (fTableName.empty()) RaiseDatabaseError(u"Tablename missing", {}, kErrNoTableName);
  TvqDatabase* db = Database();
  if (!db) RaiseDatabaseError(u"No database for table \"%s\".", {fTableName}, kErrNoDatabase);
  if (!db->Connected()) {
    RaiseDatabaseError(u"Database \"%s\" is not connected in table \"%s\".",
                       {db->DatabaseName(), fTableName}, kErrDBNotCon);
  }
  OpenFile();
}

void TvqTable::RaiseOpenError(const Exception& e) const {
  const auto* dbError = dynamic_cast<const EvqDatabaseError*>(&e);
  const int32_t number = dbError ? dbError->ErrorNumber() : -1;
  RaiseDatabaseError(u"Open error in table: %s. Exception: %s", {fTableName, e.Message()}, number);
}

void TvqTable::OpenFile() {
  fHandle = TPositionBlock();
  fKeyBuffer = KeyBufferType();
  std::fill(fStatData.begin(), fStatData.end(), uint8_t{0});
  fFileName = Directory() + fTableName;
  KeyBufferType key;
  TvqDatabase* db = Database();
  if (!PutFileName(key, fFileName)) {
    RaiseDatabaseError(u"[%s] Open error %d in table \"%s\", \"%s\"",
                       {db->Company(), int32_t{engine::kStatusInvalidFileName}, DirectoryAndName(),
                        fFileName},
                       engine::kStatusInvalidFileName);
  }
  if (BoolProp(tbpDoUseTableOwner) && fTableOwner.empty()) fTableOwner = db->TableOwner();
  uint8_t owner[25] = {};
  uint32_t length = 0;
  if (!fTableOwner.empty()) {
    const bool blank = std::all_of(fTableOwner.begin(), fTableOwner.end(),
                                   [](char16_t c) { return c == u' '; });
    if (fTableOwner.size() > 24 || blank) {
      RaiseDatabaseError(u"[%s] Owner invalid in table \"%s\"", {db->Company(), DirectoryAndName()},
                         engine::kStatusInvalidOwner);
    }
    const AnsiStr bytes = ToAnsi(fTableOwner);
    std::copy(bytes.begin(), bytes.end(), owner);
    length = static_cast<uint32_t>(bytes.size()) + 1;
  }
  const int16_t status =
      BtrieveTableCall(engine::kOpOpen, owner, length, key.bytes, OpenModeKeyNumber(fOpenMode));
  if (status != 0) {
    if (const String refusal = RefusedRedoLogMessage(status); !refusal.empty()) {
      RaiseDatabaseError(u"[%s] %s", {db->Company(), refusal}, status);
    }
    RaiseDatabaseError(u"[%s] Open error %d in table \"%s\", \"%s\"",
                       {db->Company(), int32_t{status}, DirectoryAndName(), fFileName}, status);
  }
  fFileOpen = true;
  if (OpenObserver()) OpenObserver()(fFileName);
  ReadFileStat(true);
  fGetRecordCount = StatRecordCount(fStatData);
  FileInformation(fFileInformation);
  if (!OpenCheck()) return;
  try {
    OpenCheck()(*this);
  } catch (...) {
    CloseFile(true);
    throw;
  }
}

void TvqTable::WithFileAlone(const std::function<void()>& read) {
  if (fFileOpen) {
    read();
    return;
  }
  try {
    TakeHelperSettings();  // the owner name is given as an open gives it
    OpenCheckedFile();
  } catch (const Exception& e) {
    if (fFileOpen) CloseFile(true);
    RaiseOpenError(e);
  }
  try {
    read();
  } catch (...) {
    CloseFile(true);
    throw;
  }
  CloseFile(true);  // as the table's own close when it goes: a failed close only lets go
}

void TvqTable::ReadFileStat(bool setSizes) {
  std::fill(fStatData.begin(), fStatData.end(), uint8_t{0});
  KeyBufferType key;
  uint32_t length = static_cast<uint32_t>(fStatData.size());
  const int16_t status = BtrieveTableCall(engine::kOpStat, fStatData.data(), length, key.bytes, 0);
  if (status != 0) {
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  if (!setSizes) return;
  fRecFixedSize = fRecRecordSize = StatGet16(fStatData, 0);
  SetBoolProp(tbpVarRec, (StatGet16(fStatData, 10) & engine::kFileVariableLength) != 0);
  uint32_t readBufferSize = 8192;
  if (VarRec()) {
    const bool blob = fMemoFieldType == ftBlob;
    fRecRecordSize += blob ? engine::kMaxVariableTail : 2000;
    readBufferSize = blob ? 65535 : 8192;
  }
  // A whole record must fit the read buffer, also a blob record over a large fixed part.
  fReadRecordBuffer.assign(std::max(readBufferSize, fRecRecordSize + 6), 0);
}

void TvqTable::DoAfterOpen() {
  DataSetCore::DoAfterOpen();
  if (fOpeningStatus & 1) {
    fOpeningStatus = static_cast<uint8_t>((fOpeningStatus & ~1) | 4);
    try {
      if (TvqDatabase* db = Database()) db->AfterTableOpen(this);
    } catch (...) {
      fOpeningStatus &= ~4;
      throw;
    }
    fOpeningStatus &= ~4;
  }
}

// --- closing ---

void TvqTable::InternalClose() {
  fOpeningStatus = 0;
  if (!fCursorOpen) {
    if (fFileOpen) CloseFile(true);
    return;
  }
  try {
    if (fDestroying) FreeFields();
    CloseFile(fDestroying);
  } catch (...) {
    fCursorOpen = false;
    fGetRecordCount = -1;
    throw;
  }
  fCursorOpen = false;
  fGetRecordCount = -1;
}

void TvqTable::CloseFile(bool destroying) {
  // Temporary keys go with the file; a key that cannot be dropped must not keep it open.
  std::exception_ptr dropFailure;
  try {
    DropTempIndexes();
  } catch (...) {
    fTempIndexNumbers.clear();
    if (!destroying) dropFailure = std::current_exception();
  }
  KeyBufferType key;
  uint32_t length = 0;
  const int16_t status = BtrieveTableCall(engine::kOpClose, nullptr, length, key.bytes, 0);
  fFileOpen = false;
  fLockBookmark = 0;
  fHandle = TPositionBlock();
  fKeyBuffer = KeyBufferType();
  std::fill(fStatData.begin(), fStatData.end(), uint8_t{0});
  const bool databaseGoing = !Database();
  if (status != 0 && status != engine::kStatusFileNotOpen) {
    const String message =
        Format(u"Close error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()});
    if (!destroying && !databaseGoing) RaiseDatabaseError(u"%s", {message}, status);
    // Nobody is left to be told: the writes the close could not commit are lost, which the run
    // must not pass over (program_trace.h).
    TraceText(TraceLevel::Error, message);
  }
  if (dropFailure) std::rethrow_exception(dropFailure);
}

// --- statistics ---

uint8_t TvqTable::FileVersion() const { return fStatData[5]; }
int32_t TvqTable::PageSize() const { return StatGet16(fStatData, 2); }
int32_t TvqTable::AllRecordCount() const { return StatRecordCount(fStatData); }

uint8_t TvqTable::IndexCount() const {
  CheckTableActive();
  return fStatData[4];
}

TvqTableBookmark TvqTable::EnginePosition() {
  uint8_t position[4] = {};
  uint32_t length = 4;
  KeyBufferType key;
  const int16_t status =
      BtrieveTableCall(engine::kOpGetPosition, position, length, key.bytes, fIndexNumber);
  if (status != 0) {
    RaiseDatabaseError(u"Bookmark error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  return Get32(position);
}

TvqTableBookmark TvqTable::CurrentPosition() {
  if (fRecordInReadBuffer || !UseExtendedReads()) return EnginePosition();
  if (fBufCount == 0) {
    RaiseDatabaseError(u"No bookmark error %d in table \"%s\"",
                       {int32_t{engine::kStatusInvalidRecordAddress}, DirectoryAndName()},
                       engine::kStatusInvalidRecordAddress);
  }
  return Get32(CurrentEntry() + 2);
}

uint32_t TvqTable::ActiveRecordPosition() const {
  if (!Active() || BufferRecordCount() == 0) return 0;
  return GetBookmarkData(ActiveBuffer());
}

String TvqTable::FieldTableAgentLetters() const {
  if (!Database()) return String();
  const TTableClientID& id = Database()->ClientID();
  return String{static_cast<char16_t>(static_cast<uint8_t>(id.ServiceAgentID[0])),
                static_cast<char16_t>(static_cast<uint8_t>(id.ServiceAgentID[1]))};
}

}  // namespace brennic
