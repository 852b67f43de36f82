// TvqDefaultDatabase: one company's database as one object. It knows the data directory, the
// table definitions, the company, the user and the country, hands out one lazily opened table
// object per table property (table_getters.h), keeps the company's settings and answers the
// database layer's per-application questions. One class split over files by subject:
//   default_database.cpp          construction, destruction, the helper class, country
//   default_database_factory.cpp  the sibling databases and tables made for callers
//   default_database_logon.cpp    LogOn, the connection setter, table binding
//   default_database_events.cpp   the event handlers the constructor installs
//   table_getters_core.cpp        the getter algorithm behind every table property
//   company_settings.cpp, user_settings.cpp, system_settings.cpp   the four settings stores
//   document_numbering.cpp        number series and text counters
//   named_locks.cpp, semaphores.cpp, table_file_reset.cpp   named locks, semaphores, file reset
//
// An object serves one thread; thread_databases.h keeps one per thread and the default. The
// settings never put a value into a log, the console or an error text (strings hold passwords).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "db/database.h"
#include "db/selection_list.h"
#include "companydb/company_records.h"
#include "db/table_class_registry.h"
#include "foundation/locale_manager.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class GeCompanyObject;
struct GeOAuthSettingsValueObject;
class TSISettings;
class TvqTable;
class TvqDatabaseCache;

class TvqDefaultDatabase : public TvqDatabase {
 public:
  using TShowValidateErrorEvent = std::function<void(TvqTable* dataSet, const String& errors)>;

  // The first object made on the main thread while no default is registered becomes the
  // default database (thread_databases.h).
  TvqDefaultDatabase();
  // Frees its tables and sibling databases and takes every registry entry of itself out.
  ~TvqDefaultDatabase() override;

  // --- sibling databases and tables (default_database_factory.cpp) ---
  // A new database named "VQDataBaseFactory_<n>" (n: a process-wide 8-bit counter from 1 that
  // wraps, so names repeat after 256 calls) with this one's TableDefPath, Directory, UserId,
  // CountryDependentCode, UserLanguage and validation event, for company; connected on request.
  std::unique_ptr<TvqDefaultDatabase> Factory(const String& company, bool connect);
  // A new open table of the class, bound to this database. Free it before the database.
  std::unique_ptr<TvqTable> Factory(TableClassFactory create);
  template <class T>
  std::unique_ptr<T> Factory() {
    return std::unique_ptr<T>(
        static_cast<T*>(Factory([] { return static_cast<TvqTable*>(new T()); }).release()));
  }
  // A new open generic table of a registry id in the data area dataPath ("COMPANY", "SYSTEM"
  // or "COMMON").
  std::unique_ptr<TvqTable> Factory(int32_t tableId, const String& dataPath);

  // --- log on and connection (default_database_logon.cpp) ---
  void LogOn(const String& theTableDefPath, const String& theDatabase, const String& theUser,
             const String& theCompany, const String& theCountryDependentCode,
             const String& theUserLanguage, TShowValidateErrorEvent showValidateErrorEvent,
             const String& theUserPath);
  // A non-administrator is refused while system value 24955 is 1: the object is disconnected
  // again and "Kerfið er í viðhaldsham. Reyndu aftur síðar." raised.
  void SetConnected(bool value) override;
  // Rebinds the member-organisation journal tables to the booking centre's company.
  void BindTableDatabase(TvqTable* table) override;
  void OnLogTableChanges(TvqTable* table, int32_t action) override;
  void LogGetRec(const String& ident, TvqTable* table, int32_t readMode, bool entering,
                 int32_t readCounter) override;
  // Returns at once under SkipAfterTableOpen.
  void AfterTableOpen(TvqTable* sender) override;
  // True when user (or, when empty, the logged-on user) is "Admin", letter case ignored.
  bool UserIsAdmin(const String& user) override;
  // Forgets the values remembered on the object, the cache's included (database_cache.h).
  void ClearStoreValue();
  // Marks (setOn) or unmarks the company's owner-control row, the control string
  // "LASTUSEDGUIDINSALE", as in use, through the control-strings table (table_owner_flag.cpp).
  // No company raises 10012; a missing row raises 10030 (with setOn: when loading the owner
  // seed did not make it either).
  void FlaggTableOwner(bool setOn) override;
  TvqDatabaseCache& DatabaseCache() const { return *fDatabaseCache; }

  TvqSupportedCountries SystemCountry() const;
  bool SystemCountryIsIceLand() const;

  bool IsvqProgram = false;
  bool SkipAfterTableOpen = false;
  bool RunningOnASPServer() const { return fRunningOnASPServer; }
  // How system control values are keyed (system_settings.cpp).
  bool UseMachineRestriction = false, UseUserIDRestriction = false, UseVqUserIDRestriction = false,
       UseCompanyRestriction = false;
  String UserIDRestrictionOverride;
  bool Destroying() const { return fDestroying; }

  // --- event handlers (default_database_events.cpp); each raises "not built yet" until the
  // service behind it exists ---
  double CurrencyRateSell(const String& key, uint32_t packedDate);
  double CurrencyRateBuy(const String& key, uint32_t packedDate);
  double CurrencyRateCust(const String& key, uint32_t packedDate);
  // The OnPutGeMemo handler (memos.cpp).
  void InsertUpdateGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                          const String& memoText, const String& memoName, int32_t action,
                          TvqDatabase* yourDatabase);
  // Price 1 always; 2 when control number 9 is 1 or 2; 3 when it is 2 (record_defaults.cpp).
  bool GetPriceVisible(int32_t priceNumber);
  String GetDefaultWareHouse();
  // A new row of a table that uses default records starts from its stored default.
  bool InitDefaultRecord(int32_t tableId, int32_t tableRecordSize, uint8_t* buffer);
  String LookupDescription(TvqTable* table, TvqField* field, const String& value,
                           const TvqRecordIdValue& recordId, int32_t viewId);
  bool ViewIdExists(TvqField* field, const String& keyValue);
  void GetLookupList(TvqTable* table, TvqField* field, StringList& list);
  // Stores, deletes or compares (result 1 when the whole record equals the stored default, 2
  // when not, 0 when none is stored) a table's default record.
  void DefaultRecordKeeper(TvqTable* table, TDefaultRecordAction action, int32_t& result);

  // --- display decimals of a field (field_decimals.cpp); each answers the decimals, a null field
  // is left alone ---
  int32_t SetExchangeDecimals(TvqField* field);
  int32_t SetPercentDecimals(TvqField* field);

  // --- company control numbers and strings (company_settings.cpp) ---
  int32_t GetGeCtrlNumber(int32_t index);
  void SetGeCtrlNumber(int32_t index, int32_t value);
  bool GetGeCtrlNumberExists(int32_t index);
  // Read, add 1 and write under a waiting record lock on the row (made with the default when
  // missing), so that two processes never get the same number.
  int32_t GetNextGeCtrlNumber(int32_t index);
  double GetGeCtrlFloatNumber(int32_t index);
  void SetGeCtrlFloatNumber(int32_t index, double value);
  int32_t GetGeCtrlNumberEx(const String& key);
  void SetGeCtrlNumberEx(const String& key, int32_t value);
  String GetGeCtrlString(int32_t index);
  void SetGeCtrlString(int32_t index, const String& value);
  bool GetGeCtrlStringExists(int32_t index);
  String GetGeCtrlStringEx(const String& key);
  void SetGeCtrlStringEx(const String& key, const String& value);
  bool GetFeatureFlag(const String& featureFlagName);
  void SetFeatureFlag(const String& featureFlagName, bool flagValue);

  // --- the logged-on user's values (user_settings.cpp); no user raises
  // "Enginn notandi innskráður" ---
  int32_t GetGeUserCtrlInteger(int32_t index);
  double GetGeUserCtrlDouble(int32_t index);
  bool GetGeUserCtrlBool(int32_t index);
  String GetGeUserCtrlString(int32_t index);
  void SetGeUserCtrlInteger(int32_t index, int32_t value);
  void SetGeUserCtrlDouble(int32_t index, double value);
  void SetGeUserCtrlBool(int32_t index, bool value);
  void SetGeUserCtrlString(int32_t index, const String& value);
  void ClearGeUserCtrlIntegerValue(int32_t index);
  void ClearGeUserCtrlDoubleValue(int32_t index);
  void ClearGeUserCtrlBoolValue(int32_t index);
  void ClearGeUserCtrlStringValue(int32_t index);

  // --- the installation's values (system_settings.cpp) ---
  String GetSystemCtrlString(int32_t index);
  int32_t GetSystemCtrlIntNumber(int32_t index);
  bool GetSystemCtrlBool(int32_t index);
  double GetSystemCtrlFloatNumber(int32_t index);
  void SetSystemCtrlString(int32_t index, const String& value);
  void SetSystemCtrlIntNumber(int32_t index, int32_t value);
  void SetSystemCtrlBool(int32_t index, bool value);
  void SetSystemCtrlFloatNumber(int32_t index, double value);
  // fieldName: "StringValue", "IntValue", "BoolValue" or "FloatValue".
  Variant GetSystemCtrlValue(int32_t index, const String& fieldName);
  void SetSystemCtrlValue(int32_t index, const String& fieldName, const String& company,
                          const String& user, const String& machine, const Variant& value);
  bool SystemControlValuesExists(const String& key, const String& userId,
                                 const String& computerName, const String& companyId);

  // --- users and payroll years (user_services.cpp, payroll_services.cpp) ---
  // The installation's system id: system control string 25963 ("ZORERARUVQINSTANCEID").
  String GetVqSystemId();
  // Inserts an administrator row with a new salt and the salted hash of password, a random
  // filler in the plain Password field, and marks the installation's passwords as hashed
  // (system control value 28675 := 2). A failing post raises and leaves the mark as it was.
  void CreateUser(const String& userId, const String& password, const String& name,
                  const String& menu);
  // --- user rights (user_rights.cpp) ---
  // Per table id, the logged-on user's groups with group-level rights rows for it, each upper
  // case and followed by ";". Built at the first table open that needs it, freed at every log-on.
  using UserRightsMap = std::map<int32_t, String>;
  const UserRightsMap* UserRightsCompanyList() const { return fUserRightsCompaynlist.get(); }
  void ClearUserRightsMap() { fUserRightsCompaynlist.reset(); }

  // --- ledger dimensions in use (dimension_switches.cpp) ---
  // Control numbers 2, 3 and 4 not 0, remembered in the visible map under the same numbers until
  // the next log-on; dimension 3 is also in use when it is the fund code. False without a company.
  bool Dim1Visible();
  bool Dim2Visible();
  bool Dim3Visible();
  // Control number 24815 ("OR-USEJOURNALSINMEMBERSYSTEM") is 1.
  bool Dim3isFundcode();
  // --- employees (ge_lookups.cpp) ---
  // Index 1; leaves GeEmployeeTable on the employee. Missing with raiseIfNot: the not-found text
  // with the caption "Starfsmaður".
  bool GeEmployeeExists(const String& number, bool raiseIfNot);

  // --- users of the installation (user_lookups.cpp) ---
  // An empty user id means the logged-on user, except in the Exists tests. The Users table is
  // repositioned only when it stands on another user, or when more than a minute has passed
  // since it was last positioned and its file changed; false when not connected or not found.
  bool GetUser(const String& userId);
  // Index 1 without the refresh rule; false when not connected.
  bool GetUserByUserId(const String& userId);
  String GetUserIdFromUserRecId(int32_t recordId);  // empty when there is none
  int32_t UserRecordID(const String& userId);       // 0 when there is none
  // Missing with raiseIfNot raises the not-found text with the caption "Notandi".
  bool UserExists(const String& userId, bool raiseIfNot);
  bool UserExists(int32_t recordId, bool raiseIfNot);
  bool UserByExternalIdExists(const String& externalId, bool raiseIfNot);
  // The user's flag; a user without a row has the rights only when it is "Admin". Leaves the
  // Users table on the logged-on user.
  bool UserHasASPServiceRights(const String& user);

  // Control number 43 ("PR-FIRSTTIMEINPAYROLLFINISHED") is 1.
  bool PrFirstTimeInPayrollFinished();
  // For a period (a row of the accounting periods) that ends on 31 December: inserts its payroll
  // year when none has its PeriodId.
  void CreatePayrollYear(TvqTable& period);
  // The years that have a third tax bracket: before 2017 and after 2019.
  static bool Skattthrep3Visible(int32_t year) { return year < 2017 || year > 2019; }
  // --- event-management lookups (em_lookups.cpp) ---
  // EMResourceGroupTable on index 1, positioned on (number, ownerRecordId) when found; raiseIfNot
  // raises the not-found error of "Flokkur forða" for a missing group.
  bool EMResourceGroupExists(const String& number, int32_t ownerRecordId, bool raiseIfNot);

  // --- document numbering (document_numbering.cpp; contracts in document_numbering.h) ---
  int32_t GetGeNumbers(int32_t index);
  int32_t GetGeNumbersEx(const String& key);  // 0 when the series has no row
  void SetGeNumbers(int32_t index, int32_t value);
  void SetGeNumbersEx(const String& key, int32_t value);
  int32_t GetNextGeNumbers(int32_t index);
  int32_t NextARBSSNumber();
  int32_t NextARGiroNumber();
  int32_t GetNextApplicationNumber(const String& fundCode);
  int32_t GetCurrentApplicationNumber(const String& fundCode);
  void PutCurrentApplicationNumber(const String& fundCode, int32_t number);
  // Raises, storing nothing, when the next text would outgrow the counter's largest length.
  String NextSpecialVoucherNumber(int32_t ctrlString, bool doUpdate);
  void RestoreSpecialVoucherNumber(int32_t ctrlString, const String& voucher);
  String GetNextGLWebServiceVoucher();

  // --- named locks and semaphores (named_locks.cpp, semaphores.cpp; see named_locks.h) ---
  TvqTableBookmark LockPosting() override;
  void UnLockPosting(TvqTableBookmark loockBookmark) override;
  bool LockPostingOn(TvqLockInformation* lockInformation);
  TvqTableBookmark LockPostingGeneral(const String& id, bool wait);
  bool IsRecordLockedGeneral(const String& id);
  void LockGeNumbersRecord(bool wait, int32_t geNumber, TvqTableBookmark& lockBookmark);
  void UnLockGeNumbersRecord(TvqTableBookmark lockBookmark);
  bool isRecordLocked(int32_t geNumber, bool raiseException);
  bool isRecordLocked(TvqTable& table, bool raiseException, bool excludeSelf);
  bool isRecordLocked(TableClassFactory tableClass, int32_t recordId, bool raiseException);
  bool SOAutoAllocationSemaphoreOn(int32_t actionIfFail);
  void SOAutoAllocationSemaphoreOnOff();
  bool SOAutoAllocationSemaphoreInProcess(int32_t actionIfFail);
  String SOAutoAllocationSemaphoreFailMessage(int32_t actionIfFailMessageId,
                                              const String& detailFailText);
  bool DbSemaphoreOn(int32_t theSemaphoreConstantKey, int32_t& theSemaphoreBookmark);
  void DbSemaphoreOff(int32_t& theSemaphoreBookmark);
  bool DbSemaphoreInProcess(int32_t theSemaphoreConstantKey);

  // --- the open company (current_company.cpp) ---
  // Positions the GeComp table on the company's row (index 1); an empty id counts as missing.
  // Missing with raiseIfNot: the not-found text with the caption "Fyrirtæki".
  bool GeCompanyExists(const String& number, bool raiseIfNot);
  // The record object of the open company's GeComp row; looked up again only when the file
  // changed or the table stands on another row. Raises the not-found text when there is none.
  GeCompanyObject& CurrentGeCompanyObject();

  // --- general registers (register_lookups.cpp) ---
  // The city of the post code, empty when there is none; the post code the table stands on is
  // not searched again.
  String ZipCodeName(const String& number);

  // --- companies of the installation (companies.cpp) ---
  // The Exists lookups position their table on the row; a missing row with raiseIfNot raises the
  // not-found text with their caption and the searched value. Company ids compare as Icelandic
  // text.
  // The Company table on index 1; an empty id counts as missing.
  bool CompanyExists(const String& number, bool raiseIfNot);
  bool CompanyExists(int32_t recordId);  // index 0
  // Index 4 on the national id; an empty id counts as missing.
  bool CompanyBySSNumberExists(const String& ssNumber, bool raiseIfNot);
  String CompanyName(const String& number);  // empty when there is none
  // The company's RecordId in the Company table, -1 when it has no row.
  int32_t GetCompanySystemTableRecordId(const String& companyId);
  // The GeComp record of another company of the installation, read through a second database
  // object that is freed on every path (also when opening that company raises, which is passed
  // on). rec is all zeros unless the company and its GeComp row exist; a shorter stored record
  // leaves the rest zero, a longer one is cut.
  bool CompanyRecord(const String& number, GeCompanyRec& rec);
  // GeCompanyExtra on index 1; an empty id counts as missing.
  bool GeCompanyExtraExists(const String& number, bool raiseIfNot);
  // The open company's address from CurrentGeCompanyObject (asked again for every field), the
  // city from the post code; Company and IfDefString stay empty.
  TCompanyRecord CompanyRecordData();
  TSlipSetupRecord SlipSetupRecordData() { return {}; }

  // --- membership companies of a member organisation (membership_companies.cpp) ---
  bool MembershipCompanyExists(const String& number, bool raiseIfNot);  // index 1
  bool MembershipCompanyExists(int32_t labourUnionNumber, bool raiseIfNot);  // index 4
  bool MembershipExists(const String& number, bool raiseIfNot);
  // The membership company's RecordId, 0 when there is none.
  int32_t MembershipLaborUnionNumberExists(int32_t labourUnionNumber, bool raiseIfNot);
  // Answers from the current row without a search when it already carries the number.
  String MembershipCompanyName(const String& number);
  String MembershipCompanyName(int32_t labourUnionNumber);
  String MembershipName(const String& number);
  String MembershipCompanyCompanyID(const String& number);
  // The main company id when the membership company and its main company both exist, else empty.
  String MembershipCompanyCompanyExists(const String& number, bool raiseIfNot);
  // Index 3 on the main company id; number is set only when found.
  bool MembershipCompanyExistsForCompany(const String& companyId, String& number);
  String GetMembershipCompanyForCompany(const String& companyId);
  int32_t MembershipCompanyLabourUnionNumber(const String& companyId);  // 0 when none
  int32_t MembershipCompanyLabourUnionNumberByNumber(const String& number);  // 0 when none
  // A new connected database of the membership company's main company, owned by the caller;
  // null when either is missing. Errors of opening that company are passed on.
  std::unique_ptr<TvqDefaultDatabase> GetDatabaseForMembershipCompany(const String& number);

  // --- the member-system settings of the company (member_system.cpp) ---
  TOrMemberSystemType OrMemberSystemType();
  bool CompanyIsSubCompany();
  bool CompanyIsBookingCenter();
  bool CompanyIsLinkToBookingCenter();
  // The booking center whose member journals this company takes, when it is one of the
  // installation's companies; else empty.
  String GetCompanyIfLinkToBookingCenter();
  bool CheckMembersSIDNumberinInput();
  String ORMembershipCompanyGroupHead();
  // Setting 1 for n == 1, setting 2 for any other n.
  String ORSubgroupsFromGroupInMember(int32_t n);

  // --- names from general code tables (code_names.cpp); empty when there is no row ---
  String GeCommunicationPropName(int32_t id);
  String GeCommunicationResultName(int32_t id);
  String GeCommunicationStatusName(int32_t id);
  String GeCommunicationTypeName(int32_t id);
  String GeCommunicationReasonName(int32_t id);
  String GeGroupHeadsName(int32_t groupType, const String& number);
  // The Group of the first general group at or after (groupType, tala1, tala2) on index 5, when
  // it is of that type.
  String GeGroupByTala1Tala2(int32_t groupType, double tala1, double tala2);

  // --- memos (memos.cpp, memo_settings.cpp; ge_lookups.cpp) ---
  // A memo is the pages (PageId 0, 1, ...) of one (TableId, TableRecordId, MiscId) in the
  // company's memo table. yourDatabase null or this: the own GeMemoTable; another database: a
  // temporary memo table on it.
  // Replaces every page of the kind by memoText cut into pages of 2000 characters, in one
  // transaction; an empty text only deletes.
  void SaveGeMemo(int32_t tableId, int32_t recordId, int32_t miscId, const String& memoText,
                  const String& memoName, int32_t action);
  String LoadGeMemo(int32_t tableId, int32_t recordId, int32_t miscId);
  // Writes one page, ending it with CR LF unless it ends in LF; a blank text deletes the page.
  void InsertUpdateGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                          const String& memoText, int32_t action, TvqDatabase* yourDatabase);
  // miscId -1: every memo of the record; pageId -1: every page of the kind; in one transaction.
  void DeleteGeMemo(int32_t tableId, int32_t tableRecordId, TvqDatabase* yourDatabase,
                    int32_t miscId, int32_t pageId);
  String GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                   String& memoName);
  String GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId);
  // The pages of that action only; pageId < 0: all of them, joined by two line feeds.
  String GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                   TComboBox_GEMemoAction action);
  bool HasGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId);
  int32_t GeMemoCount(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  String GeMemoPageName(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId);
  int32_t GetLastPageID(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  // pageIdFrom -1 copies every page (of every kind when miscIdFrom is -1; into the source's kind
  // when miscIdTo is -1); combineTexts puts the source text before a target page's own.
  void CopyGeMemo(int32_t tableIdFrom, int32_t tableRecordIdFrom, int32_t miscIdFrom,
                  int32_t pageIdFrom, int32_t tableIdTo, int32_t tableRecordIdTo, int32_t miscIdTo,
                  TvqDefaultDatabase* yourDatabaseFrom, TvqDefaultDatabase* yourDatabaseTo,
                  const String& memoNameTo, bool combineTexts);
  // Control number "SO-VQPOSMEMOUNIQUEID", drawn under a waiting lock; made on first use from
  // the highest id in the memo table.
  int32_t GetNextMemoUniqueID();
  // With pageId 0: any page of the kind.
  bool GeMemoExists(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId);
  // Settings kept as memos of the open company's row (empty text: removed).
  String GetOffice365OAuthSettings();
  void SetOffice365AuthSettings(const String& oAuthSettingsJson);
  bool Office365OAuthSettingsExists();
  String GetOffice365OAuthToken();
  void SetOffice365AuthToken(const String& oAuthTokenJson);
  bool Office365OAuthTokenExists();
  void ClearOffice365AuthToken();  // the token, then the settings
  String GetOAuthProviderSettings(int32_t providerType);
  void SetOAuthProviderSettings(const String& oAuthProviderSettingsJson, int32_t providerType);
  bool OAuthProviderSettingsExists(int32_t providerType);
  String GetLeikbreytirSettings();
  void SetLeikbreytirSettings(const String& leikbreytirSettingsJsonStr);
  bool LeikbreytirSettingsExists();
  String GetZadedarSyncSettings();
  void UpdateZadedarSyncSettings(const String& zadedarSyncSettingsJStr);
  String GetCardPaymentAuthJsonMemo(int32_t paymentAuthRecId);
  // The health-insurance settings kept as memo 200 of the company row; raise "not built yet"
  // until the health-insurance settings objects exist.
  std::unique_ptr<TSISettings> SISettings();
  void SetSISettings(const TSISettings* value);

  // --- OAuth tokens and client settings (oauth_tokens.cpp) ---
  // The token row of (usageType, link id) in the installation's token table: for usage type 1
  // the link is the user's RecordId (an unknown user raises, naming the user id only), for 4 the
  // open company's row in the company table, else nothing is looked up or written.
  String GetUserOAuthJWT(const String& userId, int32_t usageType);
  // True when a row was inserted; an existing row only gets the new token text.
  bool SaveUserOAuthJWT(const String& userId, int32_t usageType, const String& jwt,
                        int32_t tokenType);
  void ClearUserOAuthJWT(const String& userId, int32_t usageType);
  // The client settings row of (ProviderType, ClientIdentifier), edited or made.
  void SaveGeOAuthSettings(const GeOAuthSettingsValueObject& settings);
  // A new value object from the row, or null when there is none.
  std::unique_ptr<GeOAuthSettingsValueObject> GetGeOAuthSettings(int32_t oauthProviderType,
                                                                 const String& clientIdentifier);

  // --- core lookups and record defaults (record_defaults.cpp; ge_lookups.cpp,
  // system_lookups.cpp) ---
  // NATION index 1; a number of blanks only is missing. Raises the not-found text of
  // "Þjóðskránúmer" when asked to.
  bool NationNumberExists(const String& number, bool raiseIfNot);
  String NationName(const String& number);
  // The department's SkipVAT; false for a missing department.
  bool SkipTaxInDim(const String& dim1);
  bool OnlyOnevqMenu();
  // The menu exists and its MenuFile is found in the paths manager's menu folder.
  bool vqMenuOk(const String& theMenuId);
  // The four remote-service settings are all set; their values are never shown.
  bool SkarfurApiInitialized();
  // The newest ordinary barcode of the item, else its newest extra barcode, else empty.
  String NewestBarcode(const String& itemCode);
  // GEDim1Table / VqMenusTable on index 1, positioned on the row when found.
  bool Dim1Exists(const String& number, bool raiseIfNot);
  bool VqMenuExists(const String& menuId, bool raiseIfNot);

  // --- record operations and the event log (record_operations.cpp) ---
  // The activity links of (type, number), of one activity unless activityId is -1, in one
  // transaction of yourDatabase (null: this one).
  void DeleteGeActivityLink(int32_t activityLinkType, const String& linkNumber,
                            TvqDatabase* yourDatabase, int32_t activityId);
  // Raises "not built yet" until the inventory journal classes exist.
  int32_t CopyInJHead(int32_t recordId, bool fromPosted);
  // Into the program's one event-log database.
  void Log(const String& theMessage, TComboBox_vqLogModule module,
           TComboBox_vqLogMessageType messageType, int32_t linkId, const String& linkToId,
           double runId);
  void Log(const String& theMessage, TComboBox_vqLogModule module,
           TComboBox_vqLogMessageType messageType, double runId);
  void Log(const String& theMessage, int32_t messageType, double runId);
  void Log(const String& theMessage, TComboBox_vqLogMessageType messageType, double runId);

  // --- digests and table change times (digests.cpp) ---
  // The digest of a text is MD5 of its cp1252 bytes in lower-case hex; inputIsHashed passes a
  // digest unchanged. The digest table is left on the row found.
  bool MD5HashExists(const String& theMD5String, TComboBox_vqMD5Type md5Type, bool inputIsHashed);
  double MD5CreatedDate(const String& theMD5String, TComboBox_vqMD5Type md5Type,
                        bool inputIsHashed);  // 0 when there is none
  // The new row's RecordId; no duplicate check.
  int32_t InsertMD5Hash(const String& theMD5String, TComboBox_vqMD5Type md5Type,
                        const String& description, int32_t originLinkId, bool inputIsHashed);
  // The first row of (type, origin) on index 4 each.
  void UpdateMD5HashLinkID(TComboBox_vqMD5Type oldMD5Type, int32_t oldOriginLinkId,
                           TComboBox_vqMD5Type newMD5Type, int32_t newOriginLinkId);
  String GetMD5Hash(TComboBox_vqMD5Type md5Type, int32_t originLinkId);
  void DeleteMD5Hash(int32_t md5RecordId);
  void DeleteMD5Hash(TComboBox_vqMD5Type md5Type, int32_t originLinkId);
  double GetTableLastModified(const String& tableName, const String& company);  // 0: none
  void UpdateTableLastModified(const String& tableName, const String& company,
                               double lastModifiedDate);

  // --- grid view settings (view_settings.cpp) ---
  // 2000-byte default records of the company by (type, user, grid id, sequence, head). User ids:
  // empty means "Admin", the one character 0 the current user, and (loading only) the one
  // character 1 the shared settings stored without user. Storage errors are swallowed; loading
  // passes on error 10013 only and falls back to the administrator's settings.
  TSaveViewInfo LoadViewInfo(int32_t id, const String& userId, int32_t type,
                             int32_t sequenceNumber, int32_t defHeadId) override;
  void SaveViewInfo(int32_t id, const TSaveViewInfo& gridInfo, const String& userId, int32_t type,
                    int32_t sequenceNumber, int32_t defHeadId, bool forceSave) override;
  // Only a row of 2000 bytes counts.
  bool HasViewInfo(int32_t id, const String& userId, int32_t type, int32_t sequenceNumber,
                   int32_t defHeadId) override;
  // An empty user id deletes the grid's settings of every user, sequence and head.
  void DeleteViewInfo(int32_t id, const String& userId, int32_t type, int32_t sequenceNumber,
                      int32_t defHeadId) override;
  // IndexNumber of what LoadViewInfo answers; -1 when anything raises.
  int32_t IndexNumberViewInfo(int32_t id, const String& userId, int32_t type,
                              int32_t sequenceNumber, int32_t defHeadId);
  // Every grid view setting of the current user.
  void ClearUserViewSettings();

  // --- data versions (versions.cpp) ---
  // versionDate is a date-time (days since 30 December 1899).
  bool VersionExists(const String& versionNumber, double versionDate);
  // Adds the row unless that number and date are there already.
  void InsertVersion(const String& versionNumber, double versionDate);
  // VersionNumber of the last row on index 4, range and filter cancelled first; empty for none.
  String GetLatestVersion();

  // --- default records (default_records.cpp) ---
  // Byte records kept as settings by (RecordType, UserId, ItemId, SequenceNumber, DefHeadID);
  // theRec's size is the record's size. Above 2000 bytes (and a type other than 0) a record is
  // kept in pieces; a write that would meet a row of another record raises and writes nothing.
  // In the company's table; false, writing nothing, when no company is open. A type-0 record is
  // one row of at most what the memo tail holds.
  bool InsertUpdateDefaultRec(int32_t recordType, int32_t theItemId, const String& theUserId,
                              std::span<const uint8_t> theRec, int32_t sequenceNumber,
                              int32_t defHeadID);
  // True when a record of theRec's size was read. Type 2 falls back to the installation's row
  // without user (for the administrator, or without user or company) and zeroes theRec when it
  // answers false; a mis-sized row is left as it is.
  bool GetDefaultRec(int32_t recordType, int32_t theItemId, const String& theUserId,
                     std::span<uint8_t> theRec, int32_t sequenceNumber, int32_t defHeadID);
  // The single row or the first piece; the table stays on the row found.
  bool HasDefaultRec(int32_t recordType, int32_t theItemId, const String& theUserId,
                     int32_t sequenceNumber, int32_t defHeadID);
  // The row and its pieces, in one transaction.
  bool DeleteDefaultRec(int32_t recordType, int32_t theItemId, const String& theUserId,
                        int32_t sequenceNumber, int32_t defHeadID);
  // Sets RecordSize of the row (made without bytes when missing); nothing for type 0.
  bool InsertUpdateMemStringSize(int32_t recordType, int32_t theItemId, int32_t theRecordSize,
                                 const String& theUserId, int32_t sequenceNumber,
                                 int32_t defHeadID);
  // Stores theRec under the head of (theItemId, recordType) whose description matches
  // (trimmed, letter case and accents by Icelandic sort weight), made when none does; type 16
  // in the installation's tables. Head and record are written in one transaction.
  bool InsertUpdateDefaultRecHead(int32_t recordType, int32_t theItemId, const String& theUserId,
                                  const String& description, std::span<const uint8_t> theRec,
                                  int32_t sequenceNumber);
  // The rows under the head joined in key order, at most theRec's size.
  bool GetDefaultRecFromHead(std::span<uint8_t> theRec, int32_t headID, bool vqDef);
  String GetDefaultRecHeadDescription(int32_t recordId, bool vqDef);
  int32_t GetDefaultRecSize(int32_t recordId, bool vqDef);
  // The head and every row under it, in one transaction; false when there is no such head.
  bool DeleteDefaultRecHead(int32_t recordId, bool vqDef);

  // --- table getters (table_getters_core.cpp) ---
  // The slot's one object, created on the first read and opened on every read that finds it
  // closed. A class the registry lacks raises "table class <class> (property <name>) is not
  // built yet" and leaves the field empty.
  TvqTable& TableOfSlot(size_t slot);
  template <class T>
  T& TypedTableOfSlot(size_t slot);
  // By property name; an unknown name raises.
  TvqTable& TableOfProperty(std::u16string_view property);
  TvqTable& GetAPSettledTable();
  TvqTable& GetARSettledTable();
  TvqTable& GetARCustomerBalanceTable();
  TvqTable& GetDefaultRecHeadTable();
  // The installation's default-record tables when vqDefault, else the company's.
  void PrepareDefRecTable(TvqTable*& table, bool vqDefault);
  void PrepareDefRecHeadTable(TvqTable*& table, bool vqDefault);
  void CloseGEDefaultRecTable();

 private:
  // --- users (user_lookups.cpp) ---
  String UserOrLoggedOn(const String& userId) const;
  bool SeekUserById(const String& userId);  // index 1, exact
  // --- ledger dimensions (dimension_switches.cpp) ---
  bool DimensionVisible(int32_t switchNumber, const std::function<bool()>& compute);

  [[noreturn]] void RaiseWrongTableClass(size_t slot) const;
  // The default-record tables of the installation (vqDefault) or the company.
  TvqTable& DefaultRecTableOf(bool vqDefault);
  TvqTable& DefaultRecHeadTableOf(bool vqDefault);
  // The user a view-settings write or test is for (view_settings.cpp).
  String ViewSettingsUser(const String& userId) const;
  // The link id of a token row (oauth_tokens.cpp); missingUserText begins the unknown-user error.
  int32_t TokenLinkId(const String& userId, int32_t usageType, const String& missingUserText);
  // The next number of the series key (document_numbering.cpp).
  int32_t IncrementGeNumber(const String& key, const String& comment);
  // The next number of the control-number row key, drawn under its waiting lock; a missing row
  // is made with firstNumber(), which is the answer itself when firstNumberIsDrawn.
  // The open company's row id, which owns the settings kept as memos (memo_settings.cpp).
  int32_t CompanyMemoOwner();
  String GetCompanyMemoSetting(int32_t kind);
  void SetCompanyMemoSetting(int32_t kind, const String& text);
  bool CompanyMemoSettingExists(int32_t kind);
  int32_t NextGeCtrlNumberOfKey(const String& key, const std::function<int32_t()>& firstNumber,
                                bool firstNumberIsDrawn);
  // Puts the empty template in place of a company table file (table_file_reset.h).
  void ResetTableFile(int32_t tableId);
  // The sibling database of a company: made once with Factory, then reused.
  TvqDefaultDatabase& SiblingDatabase(const String& company);
  // Refuses a non-administrator while the installation is in maintenance mode.
  void CheckMaintenanceMode();
  void PointLoggDatabaseHere();
  // The system-value key parts of the restriction properties.
  String SystemUserPart() const;
  String SystemMachinePart() const;
  String SystemCompanyPart() const;

  std::vector<TvqTable*> fTables;  // one per backing field; the database owns the objects
  std::vector<std::unique_ptr<TvqDefaultDatabase>> fDatabaseList;
  TSelectionList fPeriodsList, fDimList, fAccountList, fWarehouseList;
  String fLocalCurrency, fLastEmployee, fLastSalesPersonNumber;
  int32_t fSOAutoAllocationBookmark = 0;
  bool fDisablePurchasefactorCalc = false;
  bool fRunningOnASPServer = false;
  bool fDestroying = false;
  std::unique_ptr<TvqDatabaseCache> fDatabaseCache;
  std::unique_ptr<UserRightsMap> fUserRightsCompaynlist;
};

template <class T>
T& TvqDefaultDatabase::TypedTableOfSlot(size_t slot) {
  auto* table = dynamic_cast<T*>(&TableOfSlot(slot));
  if (table == nullptr) RaiseWrongTableClass(slot);
  return *table;
}

// The per-application answers of the database layer for this program.
std::unique_ptr<TDatabaseHelperClass> NewTvqdbDatabaseHelperClass();

// The table's database as the company-database object: "TvqTableHelper.DefaultDatabase is NIL"
// without one, "TvqTableHelper.DefaultDatabase is <class>" for a database of another class.
TvqDefaultDatabase& DefaultDatabase(const TvqTable& table);

}  // namespace brennic
