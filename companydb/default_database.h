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
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "companydb/company_records.h"
#include "db/database.h"
#include "db/selection_list.h"
#include "db/table_class_registry.h"
#include "documents/file_link_list.h"
#include "foundation/locale_manager.h"
#include "foundation/value_lists.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class BaseHeadTable;
class GeCompanyObject;
class TvqTable;
class TvqDatabaseCache;
class TVariationCollection;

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
  bool GetPriceVisible(int32_t priceNumber);
  String GetDefaultWareHouse();
  bool InitDefaultRecord(int32_t tableId, int32_t tableRecordSize, uint8_t* buffer);
  String LookupDescription(TvqTable* table, TvqField* field, const String& value,
                           const TvqRecordIdValue& recordId, int32_t viewId);
  bool ViewIdExists(TvqField* field, const String& keyValue);
  void GetLookupList(TvqTable* table, TvqField* field, StringList& list);
  void DefaultRecordKeeper(TvqTable* table, TDefaultRecordAction action, int32_t& result);

  // --- display decimals of a field (field_decimals.cpp); each answers the decimals and, for a
  // field, stores them in it (a null field is left alone). The inventory settings are read once
  // until ClearStoreValue. ---
  int32_t SetQuantityDecimals(TvqField* field);
  int32_t SetNetWeightDecimals(TvqField* field);
  int32_t SetNumberOfPackagesDecimals(TvqField* field);
  int32_t SetPurchaseDecimals(TvqField* field);
  // Company decimals for a total, else control number 24885.
  int32_t SetCostPriceDecimals(TvqField* field, bool isTotal);
  // Company decimals with tax, else control number 24916.
  int32_t SetUnitPriceDecimals(TvqField* field, bool withTax);
  // Company decimals; 2 for an amount without tax in a company without decimals.
  int32_t SetAmountDecimals(TvqField* field, bool amountWithTax);
  // These two also make the column's totals an average.
  int32_t SetExchangeDecimals(TvqField* field);
  int32_t SetPercentDecimals(TvqField* field);

  // --- the company's currency (currency_decimals.cpp) ---
  // Control number 83: the currency tables are the company's own, not the installation's.
  bool UseCompanyCurrencyTables() override;
  // 2 without a company, else the local currency's decimals (2 when it has no head row).
  int32_t CompanyDecimals();
  double CompanyDecimalsPower10();        // 10^CompanyDecimals
  double CompanySmallestVisibleAmount();  // 1 / 10^CompanyDecimals
  // "***": 2; a code without a head row: CompanyDecimals. The last answer is remembered until
  // ClearStoreValue, so a change of the head row is not seen before.
  int32_t CurrencyDecimals(const String& code);
  // Control string 35, else the currency of the installation country (empty when not defined).
  String LocalCurrency();
  // The empty code is local.
  bool IsLocalCurrency(const String& code);
  bool IsForeignCurrency(const String& code);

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

  // --- company groups and user access to companies (company_groups.cpp, company_access.cpp) ---
  // Company groups are installation-wide: a head (CompanyGroupId), its company lines (ItemType
  // 0, ItemId a company id) and its user links (ItemId a user id).
  bool CompanyGroupHeadExists(const String& companyGroupId, bool raiseIfNot);  // empty: missing
  String CompanyGroupHeadDescription(const String& companyGroupId);
  // An empty itemId counts as missing.
  bool CompanyGroupLineExists(int32_t headId, int32_t itemType, const String& itemId,
                              bool raiseIfNot);
  // Either id empty counts as missing.
  bool CompanyGroupLinkExists(const String& companyGroupId, const String& itemId,
                              bool raiseIfNot);
  // The group of the customer's group code, else the head with that GroupNumberId; the head
  // table is left on the group found.
  bool GetCompanyGroupByGroupNumberId(const String& customer, int32_t groupNumberId);
  // The logged-on user exempt (administrator, service rights, USVALID) or the user (the
  // logged-on one when empty) linked to the company.
  bool UserCanUseCompany(const String& company, const String& user);
  // True without any group head; else from the access pairs, read once and kept for the
  // object's life (later changes to groups do not reach them).
  bool UserAndCompanyLinkExists(const String& userId, const String& companyId);
  // The same question read from the tables every time.
  bool UserAndCompanyLinkExistsLegacy(const String& userId, const String& companyId);
  // Deletes the company's lines of every group; deletedGroups lists "<group id> <description>"
  // of each, joined by ",". False without any head or line. Takes no transaction of its own.
  bool DeleteCompanyFromCompanyGroups(const String& companyId, String& deletedGroups);
  // Deletes the user's links of every group; deletedGroups lists their group ids joined by ",".
  // Takes no transaction of its own.
  bool DeleteUserFromUsersGroups(const String& userId, String& deletedGroups);
  // "USVALID.TXT" lay in the program's folder (letter case ignored) when the object was made.
  bool USVALID() const { return fUSVALID; }
  // --- items and stock per variation, as line tables need them (item_lookups.cpp,
  // stock_on_hand.cpp) ---
  // InItemsTable on index 1, positioned on the item when found; raiseIfNot raises the not-found
  // error of "Vara" for a missing item.
  bool ItemCodeExists(const String& number, bool raiseIfNot);
  // The item's stock per variation in the warehouse (all warehouses when empty), less the
  // variation movements dated after dateTo when it is not 0 (movements of the head skipHeadid
  // are not taken off). Never null: empty when there is no stock.
  std::unique_ptr<TVariationCollection> InVentOnHandVariation(const String& itemCode,
                                                              const String& warehouse,
                                                              int32_t dateTo, int32_t skipHeadid);
  // --- table utilities over a table class and key values (table_delete_utilities.cpp). Each
  // makes its own table objects on this database and frees them on every path ---
  // Deletes the rows whose leading key parts on indexNumber equal values, asking each row's
  // CanDelete first (a refusal raises its text; the rows deleted before stay unless the caller's
  // transaction rolls back). afterOpen gets the opened table (filters, fields). With masterTable
  // the class must be a line table; the lines then delete as the master's active detail, and the
  // master gets its own detail back at the end.
  void TableDeleteTransactions(TableClassFactory tableClass, int32_t indexNumber,
                               const std::vector<Variant>& values,
                               BaseHeadTable* masterTable = nullptr,
                               const std::function<void(TvqTable&)>& afterOpen = nullptr);
  // Deletes the heads of the key range on indexNumber, each with its lines; no can-delete check.
  void TableDeleteHeadLineTransactions(TableClassFactory headTableClass,
                                       TableClassFactory lineTableClass, int32_t indexNumber,
                                       const std::vector<Variant>& values);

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

  // --- file links, attachments and pictures (file_links.cpp, file_link_moves.cpp,
  // file_link_content.cpp, file_link_helper_calls.cpp, images.cpp, image_folders.cpp) ---
  // A link names a file on disk (a folder row and a name), content stored in the database or a
  // web address, for the owner (TableId, TableRecordId) and a kind MiscId; FileId numbers the
  // owner's links. Folder texts are stored and compared as written ("C:\Docs\"); only a look at
  // the file system maps them ("\" and "/" both separate folders, names found case-insensitively,
  // a drive letter never exists here). The calls that belong to the attachment helper or the blob
  // store raise ENotBuiltYet naming it.
  // A link to fileName in filePath (which must exist unless forceCreate), made when the owner's
  // kind has none to that file: the link's id, or -1 (nothing written) for a missing folder.
  int32_t CreateGeFileLink(const String& fileName, const String& filePath, int32_t tableId,
                           int32_t tableRecordId, int32_t miscId, bool forceCreate);
  // The full name is cut after its last "\" or "/" into folder and name.
  int32_t CreateGeFileLink(const String& fileNameAndPath, int32_t tableId, int32_t tableRecordId,
                           int32_t miscId, bool forceCreate);
  // A web link with the address as content; -1 for an empty address. Never checks for a link to
  // the same address.
  int32_t CreateGeFileLinkUrl(const String& urlName, const String& theUrl, int32_t tableId,
                              int32_t tableRecordId, int32_t miscId);
  // Each value other than -1 replaces the link's owner, kind or file id; a missing link is left.
  void UpdateGeFileLink(int32_t fileLinkId, int32_t newTableId, int32_t newTableRecordId,
                        int32_t newMiscId, int32_t newFileId);
  void UpdateGeFileLinkStatus(int32_t fileLinkId, TComboBox_GeFileLinkStatus fileStatus);
  // The link and its content rows, in one transaction.
  void DeleteGeFileLink(int32_t fileLinkId);
  // miscId -1: every link of the record; fileId -1: every link of the kind. yourDatabase null or
  // this: the own tables; another database: temporary tables on it, in its transaction.
  void DeleteGeFileLink(int32_t tableId, int32_t tableRecordId, TvqDatabase* yourDatabase,
                        int32_t miscId, int32_t fileId);
  void DeleteFileLink(const TGeFileLinkItem& fileLinkItem);
  // Through the attachment helper: fileList emptied and filled with the links of the kind (of
  // the table when tableRecordId is -1); a null list does nothing.
  void LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                    TGeFileLinkList* fileList, bool loadFileData);
  void LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                    TGeFileLinkList* fileList);
  void SaveFileLink(TGeFileLinkList* fileList);
  String GetFileLinkData(const TGeFileLinkItem& fileLinkItem);
  void SaveFileFromDiskToDB(const String& fileNameAndPath, int32_t tableId,
                            int32_t tableRecordId, int32_t miscId);
  // Folder and name of the first loaded link; empty when there is none.
  String FirstFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  // The names of the loaded links that are not blank, in load order.
  std::unique_ptr<StringList> FileLinks(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  // FileLinks joined by the locale's list separator.
  String FileLinksAsString(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  int32_t FileLinkCount(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  // The kind's highest FileId + 1; 0 when the owner has no link of the kind.
  int32_t GetNextAvailableFileId(int32_t tableId, int32_t tableRecordId, int32_t miscId);
  // The link ids of the kind in index order.
  std::vector<int32_t> GetAllAttachmentFileLinkIDS(int32_t tableId, int32_t tableRecordId,
                                                   int32_t miscId);
  // The stored names of every link of the record as ";"-delimited text (a name holding a blank,
  // a control character, '"' or ';' quoted); includePaths puts each name after its folder.
  String GetAllAttachmentNames(int32_t tableId, int32_t tableRecordId, bool includePaths);
  // Links again the files of the source record's disk links (folder and name) to the target;
  // links without a folder are passed over. fromDatabase null: a new object for this company.
  void CopyGeFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t toTableId,
                      int32_t toTableRecordId, int32_t toMiscId, TvqDatabase* fromDatabase);
  void CopyAllFileLinkAttachmentsFromRecordToRecord(int32_t tableIdFrom,
                                                    int32_t tableRecordIdFrom,
                                                    int32_t miscIdFrom, int32_t tableIdTo,
                                                    int32_t tableRecordIdTo, int32_t miscIdTo);
  // The kind's links handed to the target in one transaction (SaveAllAttachmentFilesInListAs).
  void MoveAllFileLinkAttachmentsFromRecordToRecord(int32_t tableIdFrom,
                                                    int32_t tableRecordIdFrom,
                                                    int32_t miscIdFrom, int32_t tableIdTo,
                                                    int32_t tableRecordIdTo, int32_t miscIdTo);
  // Re-points each listed link, in order, to the target with the target kind's next file ids;
  // a link keeps its id, so its content, texts and digest stay with it. Missing ids are passed
  // over. One transaction.
  void SaveAllAttachmentFilesInListAs(const std::vector<int32_t>& filesToSave, int32_t tableId,
                                      int32_t recordId, int32_t miscId);
  // The content rows' texts joined in key order; empty when there is none.
  String LoadFileLinkData(int32_t fileLinkId);
  // Appends content rows of 2000 characters; no transaction, rows already there stay.
  void SaveFileLinkData(int32_t fileLinkId, const String& fileData);
  // Stamps the link and replaces its memo of kind 101 (in a transaction) or 102 (without one);
  // an empty text removes it. A missing link is left.
  void SaveFileLinkCustomTextData(int32_t fileLinkId, const String& fileCustomTextData);
  void SaveFileLinkRawTextData(int32_t fileLinkId, const String& fileCustomRawData);
  // Control string 95 (else the per-process work folder) + "Job-<project>-Iv-<invoice>.PDF".
  String ProjectInvoiceAttachmentFileName(const String& projectNumber, int32_t invoiceNumber);
  bool ProjectInvoiceAttachmentExists(const String& projectNumber, int32_t invoiceNumber);
  // Pictures: files in the picture folder named by image links, or (control number 25975 = 1)
  // blobs of the blob store written out to a new work folder. Null when there is none.
  std::unique_ptr<TGeImLinkList> GetAllLinkedImages(int32_t tableId, int32_t tableRecordId);
  // The full name of picture number index (from 0); empty when there is none.
  String GetPicturePath(int32_t tableId, int32_t tableRecordId, int32_t index);
  // The record's single type-0 link made or rewritten; errors raised as message 3047889.
  void SavePictureToTable(int32_t tableId, int32_t tableRecordId, const String& path,
                          const String& pictureName);
  // A new link (refused when the record links that name in that folder already); with a stream
  // the picture goes to the blob store. Errors raised as message 3047889.
  void AddPictureToRecord(int32_t tableId, int32_t tableRecordId, const String& path,
                          const String& pictureName, const TMemoryStream* theStream);
  void DeleteImage(int32_t theTableId, int32_t theRecordId, bool deleteAllImages, int32_t theType,
                   int32_t seqNumber);
  // With an existing folder theFullImagePath + the item's ImageSubFolder, both are set to it;
  // theSubFolder is empty otherwise.
  void AddINItemImageSubFolderToImagePath(const String& theKey, String& theFullImagePath,
                                          String& theSubFolder);
  // Empty when the chosen file lies under the browse folder and the subfolder is short and one
  // plain name; else the reason.
  String InItemBasicBrowseImagePathOk(const String& theSelectedFileNameWithPath,
                                      const String& theOriginalINDefaultBrowseImagePath,
                                      const String& theSubFolder);
  // InItemsTable positioned on the item (index 1 by code, index 0 by record id); raiseIfNot
  // raises the not-found text of "Vörunúmer" or "Vöru auðkenni" (item_lookups.cpp).
  bool ItemExists(const String& itemCode, bool raiseIfNot);
  bool ItemExists(int32_t recordId, bool raiseIfNot);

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

  [[noreturn]] void RaiseWrongTableClass(size_t slot) const;
  // The default-record tables of the installation (vqDefault) or the company.
  TvqTable& DefaultRecTableOf(bool vqDefault);
  TvqTable& DefaultRecHeadTableOf(bool vqDefault);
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
  // A new connected database of another company of the installation; a company id that the
  // company path refuses (one that could leave the company folder) raises before anything opens
  // (companies.cpp).
  std::unique_ptr<TvqDefaultDatabase> OtherCompanyDatabase(const String& company);
  // The access to companies (company_access.cpp).
  static bool UsValidFileBesideProgram();
  void FillUserCompanyGroupList();
  const bool fUSVALID = UsValidFileBesideProgram();
  std::unordered_set<String> fUserCompanyGroupList;  // company id ":" user id, a-z upper-cased
  bool fUserCompanyGroupListFilled = false;

  // --- money (field_decimals.cpp, currency_decimals.cpp) ---
  // A decimals setting through the cache's decimals map.
  int32_t CachedDecimalsSetting(int32_t ctrlNumber);
  struct LastCurrencyDecimals {
    String code;
    int32_t result;
  };
  std::optional<LastCurrencyDecimals> fLastCurrencyDecimals;  // none: matches no code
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
