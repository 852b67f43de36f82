// TvqDatabase: one connection to the data (directory, company, user, table-definition path and
// engine session) under which all of its tables work. It keeps the list of its tables (data
// sets), opens and closes them with itself, runs their nested transactions and offers the virtual
// hooks that the application's database class overrides.
//
// States: created unconnected -> SetConnected(true) takes a session and reopens the tables ->
// SetConnected(false) closes them and ends the session. Paths, country code and client id are
// set while unconnected; the company may also be set once while connected without one.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "db/client_id.h"
#include "db/database_data_set.h"
#include "db/database_events.h"
#include "platform/text.h"

namespace brennic {

class TvqCriticalSection;
class TDatabaseHelperClass;
class TTableFieldManager;
class TTableLookupManager;
struct TvqLockInformation;

using TvqTableBookmark = uint32_t;

// The view-information record the view hooks exchange: 2,000 bytes.
struct TSaveViewInfo {
  uint8_t bytes[2000] = {};
};

class TvqDatabase : public TvqDatabaseEvents {
 public:
  TvqDatabase();
  // The database owns the helper.
  explicit TvqDatabase(std::unique_ptr<TDatabaseHelperClass> helper);
  // Closes, then frees every table still bound, the last first. The close runs the base
  // SetConnected: a class that overrides it closes in its own destructor.
  virtual ~TvqDatabase();
  TvqDatabase(const TvqDatabase&) = delete;
  TvqDatabase& operator=(const TvqDatabase&) = delete;

  // --- connection (database_connection.cpp) ---
  bool Connected() const { return fConnected; }
  virtual void SetConnected(bool value);
  void Open();
  void Close();

  // --- properties; the refused ones raise EvqDatabaseError with DatabaseName ---
  const String& DatabaseName() const { return fDatabaseName; }
  void SetDatabaseName(const String& value) { fDatabaseName = value; }
  bool IsDefault() const { return fIsDefault; }
  void SetIsDefault(bool value) { fIsDefault = value; }
  // Ends in a folder delimiter or ":" when not empty; refused (10025) while connected.
  const String& Directory() const { return fDirectory; }
  void SetDirectory(const String& value);
  // Ends in a folder delimiter when not empty; refused (10027) while connected.
  const String& TableDefPath() const { return fTableDefPath; }
  void SetTableDefPath(const String& value);
  const String& EmptyDirectory() const { return fEmptyDirectory; }
  void SetEmptyDirectory(const String& value);
  // Refused (10026) when connected and a company is already set.
  String Company() const { return GetCompany(); }
  virtual String GetCompany() const { return fCompany; }
  virtual void SetCompany(const String& value);
  virtual String GetCompanyName() const { return String(); }
  String CompanyName() const { return GetCompanyName(); }
  // Refused (10026) while connected.
  const String& CountryDependentCode() const { return fCountryDependentCode; }
  void SetCountryDependentCode(const String& value);
  // Refused (10028) while connected with a client identifier set.
  const TTableClientID& ClientID() const { return fClientID; }
  void SetClientID(const TTableClientID& value);

  String UserId, ExternalUserId, UserPath, UserLanguage;
  bool LoginPrompt = false;
  bool DontThrowErrorIfNoCompany = false;
  bool DoTerminate = false;
  bool HTMLEncodeStrings = true;
  bool NoStamp = false, NoStampRecordCreated = false, NoStampRecordModified = false;
  bool NoStampRecordCreator = false, NoStampRecordModifier = false;
  bool DoLogDatabaseChanges = true;
  bool DoingRepeatValues = false;
  bool IsParentChildParent = false, IsParentChildChild = false;
  bool CompanyCurrencyTables() { return UseCompanyCurrencyTables(); }
  void SetCompanyCurrencyTables(bool value) { fUseCompanyCurrencyTables = value; }

  // The owner name tables open owner-protected files with: the first 8 characters of the fixed-
  // salt hash of the stored seed, or "" without a seed. The setter stores the seed.
  String TableOwner() const;
  void SetTableOwner(const String& seed) { fTableOwner = seed; }

  // This database's own dictionary, else the global one (may be null). The database owns its own.
  TTableFieldManager* ThreadTableFieldManager() const;
  void SetThreadTableFieldManager(std::unique_ptr<TTableFieldManager> manager);

  TDatabaseHelperClass* HelperClass() const { return fHelperClass.get(); }

  // --- tables (database_data_sets.cpp) ---
  int DataSetCount() const { return static_cast<int>(fDataSets.size()); }
  // True while the destructor frees the tables still bound to it.
  bool Destroying() const { return fDestroying; }
  TvqDatabaseDataSet* GetDataSet(int index) const { return fDataSets.at(index); }
  void AddDataSet(TvqDatabaseDataSet* dataSet);
  void RemoveDataSet(TvqDatabaseDataSet* dataSet);
  // Closes every table (only the "COMPANY" ones when justCompanyTables).
  void CloseDataSets(bool justCompanyTables);
  void OpenDataSets();
  void RefreshDataSets();
  // The first table of the class or a descendant, else null.
  template <class T>
  T* TableExistsInDatabase() const;
  // The first table whose name equals tableName (CompareTextIcelandic), else null.
  TvqDatabaseDataSet* TableExistsInDatabase(const String& tableName) const;
  // Hands out a table of class T through a variable of the caller: creates it on this database
  // when the variable is null (the database owns it and clears the variable when it frees it),
  // then opens it unless it is open.
  template <class T>
  void OpenTable(T*& table);

  // --- shared lookup tables ---
  // The database's one shared, open, read-only table of class T; freed when the database closes
  // its tables. Defined here, so that no caller can miss the definition and fail to link.
  template <class T>
  T& RegisterLookupTable() {
    return static_cast<T&>(
        RegisterLookupTableOf(typeid(T), [] { return static_cast<TvqTable*>(new T()); }));
  }
  TvqTable& RegisterLookupTableOf(std::type_index tableClass, TvqTable* (*create)());
  template <class T>
  T& ReturnTable() {
    return RegisterLookupTable<T>();
  }
  TTableLookupManager& TableLookupManager() { return *fTableLookupManager; }

  // --- transactions (nested_transactions.cpp) ---
  void StartTransaction(int32_t flags = 0);
  void StartNoWaitTransaction();
  void Commit();
  void Rollback();
  bool TransactionActive() const;
  // Held through every transaction call; named "vqDatabase".
  TvqCriticalSection& CriticalSection() { return *fCriticalSection; }
  // Set while a closing database ends its own transaction without looking at the stack.
  bool ForceCommit() const { return fForceCommit; }
  void SetForceCommit(bool value) { fForceCommit = value; }
  // After the engine rolled a transaction back: tables give up their pending edits (cancelled when
  // they cancel on post failures, else an insert in progress no longer counts).
  virtual void AfterEngineRollback();

  // --- copies ---
  // Closes the clone and gives it TableDefPath, Directory, Company, UserId, CountryDependentCode.
  void AssignProperties(TvqDatabase& clone) const;
  // A new connected database for another company; the caller owns it.
  std::unique_ptr<TvqDatabase> CloneDatabase(const String& newCompany) const;

  // --- company paths (company_paths.cpp); failures raise Exception ---
  // Company ids also come from data (a linked company): whether the id names one folder inside
  // the company folder (no delimiter, "..", NUL, at most 8 characters).
  static bool ValidCompanyId(const String& companyId);
  // Directory + "COMPANY/" + companyId. Refuses an empty id and one that is not ValidCompanyId.
  String DataCompanyPath(const String& companyId, bool checkDir) const;
  // DataCompanyPath + "/" + the table's file name with ".DAT".
  String DataCompanyFileNamePath(const String& companyId, int32_t fileId, bool checkDir) const;

  // --- record-lock probe (record_lock_probe.cpp); never raises for engine statuses ---
  // True when another session (or, without excludeSelf, any session) holds a lock on the
  // table's active record or has its file to itself; then information names the holder.
  bool RecordLocked(TvqDatabaseDataSet& table, TvqLockInformation& information, bool excludeSelf);
  bool RecordLocked(TvqDatabaseDataSet& table, bool excludeSelf);

  // --- virtual hooks: base behaviour (database_hooks.cpp) ---
  virtual void BindTableDatabase(TvqTable* table);
  virtual void OnLogTableChanges(TvqTable* table, int32_t action);
  virtual void LogGetRec(const String& ident, TvqTable* table, int32_t readMode, bool entering,
                         int32_t readCounter);
  virtual void AfterTableOpen(TvqTable* sender);
  // The owner seed of the owner-control record; "" without a helper or record.
  virtual String LoadTableOwner();
  // Marks (setOn) or unmarks the owner-control record as in use.
  virtual void FlaggTableOwner(bool setOn);
  virtual TvqTableBookmark LockPosting();
  virtual void UnLockPosting(TvqTableBookmark bookmark);
  virtual void SaveDefaultGridSetup(int32_t id, const TSaveViewInfo& gridInfo, int32_t type,
                                    int32_t sequenceNumber, int32_t defHeadId);
  virtual TSaveViewInfo LoadViewInfo(int32_t id, const String& userId, int32_t type,
                                     int32_t sequenceNumber, int32_t defHeadId);
  virtual void SaveViewInfo(int32_t id, const TSaveViewInfo& gridInfo, const String& userId,
                            int32_t type, int32_t sequenceNumber, int32_t defHeadId,
                            bool forceSave);
  virtual bool HasViewInfo(int32_t id, const String& userId, int32_t type, int32_t sequenceNumber,
                           int32_t defHeadId);
  virtual void DeleteViewInfo(int32_t id, const String& userId, int32_t type,
                              int32_t sequenceNumber, int32_t defHeadId);
  virtual bool UseCompanyCurrencyTables() { return fUseCompanyCurrencyTables; }
  virtual bool UserIsAdmin(const String& user);
  virtual bool UserHasAdminRights(const String& user);
  virtual bool UserColumnOrderChangeNotAllowed(const String& user);

 private:
  void Connect();
  void Disconnect();
  void ReopenDataSets();
  // The system database and the global dictionary follow the default database's company.
  void LinkDefaultCompany(const String& company);
  bool ChangingDataSetsAllowed() const { return !fDestroying; }
  [[noreturn]] void RefuseWhenConnected(int32_t code, const String& format) const;
  // The destructor's answer to a Close that failed: a line on the trace, at error level.
  void TraceClosingFailure(const String& what) const;

  std::vector<TvqDatabaseDataSet*> fDataSets;
  String fDatabaseName = u"vqDatabase";
  String fDirectory;
  String fTableDefPath;
  String fCompany;
  String fCountryDependentCode;
  String fEmptyDirectory;
  String fTableOwner;
  TTableClientID fClientID;
  bool fConnected = false;
  bool fIsDefault = false;
  bool fForceCommit = false;
  bool fUseCompanyCurrencyTables = false;
  bool fDestroying = false;
  std::unique_ptr<TvqCriticalSection> fCriticalSection;
  std::unique_ptr<TTableFieldManager> fThreadTableFieldManager;
  std::unique_ptr<TDatabaseHelperClass> fHelperClass;
  std::unique_ptr<TTableLookupManager> fTableLookupManager;
};

// Process-wide: no database has a transaction.
bool NoTransactionActive();

// The process-wide database "SystemDatabase": created and connected with directory on the first
// call, the same object afterwards (whatever directory later calls pass). Null before the first
// call; FreeSystemDatabase (shutdown) frees it.
TvqDatabase& GetSystemDatabase(const String& directory);
TvqDatabase* SystemDatabase();
void FreeSystemDatabase();
// The database layer's shutdown: the transaction stack, the global dictionary (and its cache
// setting) and the system database, in that order. The session pool and the kernel's lock live
// until the process ends.
void ShutdownDatabaseLayer();

template <class T>
T* TvqDatabase::TableExistsInDatabase() const {
  for (TvqDatabaseDataSet* d : fDataSets) {
    if (auto* t = dynamic_cast<T*>(d)) return t;
  }
  return nullptr;
}

template <class T>
void TvqDatabase::OpenTable(T*& table) {
  if (table == nullptr) {
    table = new T();
    table->SetDatabase(this);
    T** variable = &table;
    table->SetLinkToVarible([variable] { *variable = nullptr; });
  }
  if (!table->Active()) table->Open();
}

}  // namespace brennic
