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

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "companydb/attachments/file_link_list.h"
#include "companydb/company_records.h"
#include "companydb/logins.h"
#include "companydb/system_printers.h"
#include "companydb/trade/journal_records.h"
#include "companydb/trade/sales_line_types.h"
#include "companydb/trade/sales_orders_unit_price.h"
#include "db/database.h"
#include "db/selection_list.h"
#include "db/table_class_registry.h"
#include "foundation/locale_manager.h"
#include "foundation/value_lists.h"
#include "platform/format.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class APInvoiceLineObject;
class APLedgerCodesObject;
class ARCustomerObject;
class ARLedgerCodesObject;
class ARTransValueObject;
class SOPaymentAuthorisationsValueObject;
class BaseHeadTable;
class GeAccountPeriodObject;
class GLJournalHeadObject;
class TTableAPVendor;
class TTableARCustomer;
class GeCompanyObject;
class GETaxObject;
class GEMiscObject;
class GePersonLinkObject;
class MEGroupDataLineObject;
class ORJournalLineObject;
class PrPayRunObject;
class PrPaySlipHeadObject;
class PrPaySlipLineObject;
class TFieldsBaseObject;
struct PrPayRunValueObject;
class IBaseUser;
struct GeOAuthSettingsValueObject;
class TSISettings;
class TTableUsers;
class StringList;
class TBaseValueCollection;
class TvqField;
class TvqTable;
struct TTableHasTransactionsRec;
struct TvqSetupSlipFormSetupRec;
struct ValueClass;
class TvqDatabaseCache;
class TVariationCollection;
class TBatchBreakDownList;
class TSampleCollection;
class TItemPriceInfo;
class EMBookingSaleslinesObject;
class TSerialNumberCollection;
class InItemVendorObject;
class TTableBaseSerial;
class TVariationItem;
class TOrJournalUtils;
class TORGrantRuleManager;
class TORMemberCareerHistoryManager;
class TORMembershipPeriodManager;
class ORApplicationHeadObject;
class INWHLocationLineObject;
class InItemObject;
class TBaseValueObject;
class SOLineObject;
struct InItemValueObject;
class TTableCurrencyLine;
class TTableSOVehicleInspectionTypes;
struct GeEmployeeValueObject;
struct GeFileLinkRec;
struct UserRightsValueObject;
struct ORMemberPointCalcRulesValueObject;
class ARWorkPlaceObject;
class ORMemberCareerHistoryObject;
class ORJournalHeadObject;
class SOHeadObject;
struct TvqSaleInfo;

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
  // A new connected database of another company of the installation; a company id that the
  // company path refuses (one that could leave the company folder) raises before anything opens
  // (companies.cpp).
  std::unique_ptr<TvqDefaultDatabase> OtherCompanyDatabase(const String& company);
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
  // Dimension fields (with a company), then user rights (IsvqProgram, not the administrator, a
  // company table); nothing under SkipAfterTableOpen (table_preparation.cpp).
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

  // --- event handlers ---
  // The OnPutGeMemo handler (memos.cpp).
  void InsertUpdateGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                          const String& memoText, const String& memoName, int32_t action,
                          TvqDatabase* yourDatabase);
  // Price 1 always; 2 when control number 9 is 1 or 2; 3 when it is 2 (record_defaults.cpp).
  bool GetPriceVisible(int32_t priceNumber);
  // A new row of a table that uses default records starts from its stored default.
  bool InitDefaultRecord(int32_t tableId, int32_t tableRecordSize, uint8_t* buffer);
  // The OnGetLookupValue handler: the description of a coded value shown in the field, by the
  // view id (the field's when 0); empty when none is found. Never raises
  // (lookups/lookup_description.cpp).
  String LookupDescription(TvqTable* table, TvqField* field, const String& value,
                           const TvqRecordIdValue& recordId, int32_t viewId);
  // Whether keyValue exists in the table of the field's Viewid; True when no class is
  // registered for it (lookups/generic_lookups.cpp).
  bool ViewIdExists(TvqField* field, const String& keyValue);
  void GetLookupList(TvqTable* table, TvqField* field, StringList& list);
  // Stores, deletes or compares (result 1 when the whole record equals the stored default, 2
  // when not, 0 when none is stored) a table's default record.
  void DefaultRecordKeeper(TvqTable* table, TDefaultRecordAction action, int32_t& result);

  // --- module switches (module_switches.cpp): each reads its company setting on every call,
  // except InWarehouseVisible, which is remembered until ClearStoreValue. "Company" ones are
  // off without a company; "exactly 1" ones are off for 2 or -1. ---
  bool InWarehouseVisible();           // control number 10
  bool InUseBatch();                   // 24805
  bool InItemUnitCodesVisible();       // 25738
  bool InItemExtraFeeVisible();        // 25736
  bool InItemAcloholFeeVisible();      // 25737
  bool InHotelStayFeeVisible();        // always
  bool SORetailUnitVisible();          // company, 13
  bool SQLDataAccessVisible();         // 24806
  bool AdvancedDiscountVisible();      // 186
  bool UseOracleLink();                // company, exactly 1: 25979
  bool UseDoAppeal();                  // exactly 1: 17184
  bool UseDoEvent();                   // company, exactly 1: 17185
  bool UBLSendInvoiceVisible();        // exactly 1: 25732
  bool UBLReceiveInvoiceVisible();     // exactly 1: 25776
  bool UBLSendPurchaseOrderVisible();  // exactly 1: 25777
  bool UBLReceiveSalesOrderVisible();  // exactly 1: 25778
  bool UBLSendVisible();               // company, exactly 1: 25732
  bool UBLReceiveVisible();            // company, exactly 1: 25776
  bool CurrencyVisible();              // company, 5
  bool PjPhasesVisible();              // 19 "PJ-USEPHASES"
  bool PjTasksVisible();               // 20 "PJ-USETASKS"
  bool PjJobRequestInCompanyVisible();  // exactly 1: 148 "PJ-USEJOBREQUESTINCOMPANY"
  bool GeTaxMixedBuisness();           // 16657: part of the input VAT is deductible
  // No company open, or control string 16784 (the EAN number) is not empty.
  bool EdiLicenced();
  // The OnGetDefaultWarehouse handler: this computer's warehouse in the computers-in-warehouse
  // table; else the main warehouse (control string 58) when warehouses are on, else "BG1".
  String GetDefaultWareHouse();
  // The Name of the open company's row, behind CompanyName.
  String GetCompanyName() const override;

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
  // Control number 83: the currency tables are the company's own, not the installation's (never
  // without a company).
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

  // --- exchange rates (currency_rates.cpp); dates are packed, rates are in the local currency.
  // A currency without a rate row at or before the date, or with a zero rate, has the rate 1; a
  // rate is divided by the local currency's own rate of its latest row at or before the date. ---
  // fieldRate: one of the rate fields of CurrencyExchangeTable. date receives the date of the
  // local currency's row when there is one.
  double CurrencyRate(const String& code, uint32_t& date, TvqField& fieldRate);
  // The selling and buying rates are the average rate while control number 168 is 1. The three
  // are the database's rate events.
  double CurrencyRateSell(const String& code, uint32_t date);
  double CurrencyRateBuy(const String& code, uint32_t date);
  double CurrencyRateCust(const String& code, uint32_t date);
  double CurrencyRateSellEx(const String& code, uint32_t& date);
  double CurrencyRateBuyEx(const String& code, uint32_t& date);
  double CurrencyRateCustEx(const String& code, uint32_t& date);
  // Date 0: today in UTC. Not rounded.
  double ConvertCurrencySell(double amountFrom, const String& currencyCodeFrom,
                             const String& currencyCodeTo, uint32_t date);
  double ConvertCurrencyBuy(double amountFrom, const String& currencyCodeFrom,
                            const String& currencyCodeTo, uint32_t date);

  // --- amounts and their formats (amounts.cpp); a zero rate is 1, a zero percent leaves the
  // amount as it is ---
  // Rounded half away from zero to the company's decimals.
  double AmountFromCurAmount(double curAmount, double exchange);
  // Rounded half away from zero to the currency's decimals.
  double CurAmountFromAmount(double amount, double exchange, const String& currencyCode);
  double AmountWithTax(double amount, double taxPerCent);
  // With the tax code's percent today (UTC).
  double AmountWithTax(double amount, const String& salesTaxCode);
  double AmountWithoutTax(double amountWithTax, double taxPerCent);
  // date 0: today (UTC).
  double AmountWithoutTax(double amountWithTax, const String& salesTaxCode, uint32_t date);
  double AmountWithDiscount(double amount, double discountPerCent);
  // 0 for a discount of 100 %.
  double AmountWithOutDiscount(double amountWithDiscount, double discountPerCent);
  // "#,##0.<zeros> ;#,##0.<zeros>-"; with minusInLastPos the minus goes in front instead.
  String NumberFormat(int32_t decimalCount, bool minusInLastPos);
  String AmountFormat(const String& currencyCode, bool minusInLastPos);
  String ExchangeAmountFormat();
  String PercentFormat();
  // The number in the currency's decimals (the local one's for an empty code) with the locale's
  // separators; a foreign code is appended after a blank when showCurrencyCode.
  String FormatCurAmount(long double theNumber, const String& currencyCode, bool showCurrencyCode);

  // --- small record queries (small_queries.cpp): each leaves its table on the index it chose
  // and the record it reached; absent records give the fallback named ---
  // The RecordSize of a memo-size default record (type 13 only); 0 otherwise.
  int32_t GetMemStringSize(int32_t recordType, int32_t theItemId, const String& theUserId,
                           int32_t sequenceNumber, int32_t defHeadId);
  String GetCountryEASId(const String& countryCode);  // empty
  // Answered from the current record when it already is the pair's; empty.
  String GetGEConsolidationCompanyReference(const String& listNumber,
                                            const String& companyNumber);
  double GetORApplicationAmount(int32_t applicationNumber);  // 0
  // A new value object of the employee for the caller; null when there is none.
  std::unique_ptr<GeEmployeeValueObject> GetEmployee(const String& number);
  // The group's colour, white (0xFFFFFF) when there is no such group.
  int32_t GetEMResourceGroupColor(const String& resourceGroupId, int32_t ownerRecordId);
  int32_t GetEMResourceGroupColor(int32_t recordId);
  // The mean of the on-hand quantities at the two dates; 0 when fromDate is after toDate.
  double GetAverageInventory(const String& itemCode, int32_t fromDate, int32_t toDate,
                             const String& warehouse);
  // |q| below 10^-n, n the company's quantity decimals (control number 24912).
  bool InItemQuantityZero(double q);
  // Above 0.0001, or zero by InItemQuantityZero.
  bool InItemQuantityGreaterThanOrEquealZero(double q);
  // Whether the sale keeps the item at or above its minimum stock (true without a minimum, false
  // for an unknown item). The on-hand field gets its state back on every path.
  bool InItemMinInventOnHandLessThanQuantity(const String& itemCode, double quantitySold);
  String GetGECardTypeName(const String& cardTypeShortName);  // empty
  String GetGeCalendarPaymentCode(const String& number);      // empty
  bool GeSaldoHeadExists(TComboBox_GeSaldoType geSaldoType);
  int32_t GetCustomerCount();
  // Master and company of the member's latest-started education row of that graduation (letter
  // case ignored) whose course is a work contract; false, both untouched, when none. The range on
  // the member stays on the education table.
  bool GetMasterAndCompanyFromMemEduWorkContract(const String& member, const String& graduation,
                                                 String& master, String& company);

  // --- stock at a date (companydb/trade/stock_at_date.cpp) ---
  // The quantity on hand of the item in the warehouse (all when empty) at the end of the packed
  // date (0: today); virtual for the stand-ins of tests.
  virtual double InVentOnHandForItem(const String& itemCode, int32_t toDate,
                                     const String& warehouse);

  // --- company control numbers and strings (company_settings.cpp) ---
  int32_t GetGeCtrlNumber(int32_t index);
  void SetGeCtrlNumber(int32_t index, int32_t value);
  bool GetGeCtrlNumberExists(int32_t index);
  // Read, add 1 and write under a waiting record lock on the row (made with the default when
  // missing), so that two processes never get the same number.
  int32_t GetNextGeCtrlNumber(int32_t index);
  // The text with its trailing number plus one (IncrementTrailingNumber, at most maxLength
  // characters), read and written under a waiting record lock on the row (made with the default
  // when missing), so that two processes never get the same text
  // (companydb/next_control_string.cpp).
  String GetNextGeCtrlString(int32_t index, size_t maxLength);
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
  // Changes system control string index of this user, machine and company under its row's
  // waiting record lock, held from before the text is read until after it is written: change
  // gets the stored text and answers whether to store what it left in it. A missing row is
  // made first, holding the default.
  void ChangeSystemCtrlStringLocked(int32_t index, const std::function<bool(String&)>& change);

  // --- users and payroll years (user_services.cpp, payroll_services.cpp) ---
  // The installation's system id: system control string 25963 ("ZORERARUVQINSTANCEID").
  String GetVqSystemId();
  // Inserts a user row with a new salt and the salted hash of password, a random filler in the
  // plain Password field, and marks the installation's passwords as hashed (system control value
  // 28675 := 2). A failing post raises and leaves the mark as it was.
  void CreateUser(const String& userId, const String& password, const String& name,
                  const String& menu, bool hasAdminRights);
  // True when it changed the password: false when not connected, for an unknown user or a wrong
  // old password, and nothing is written then. The plain Password field is emptied.
  bool ChangePasswordOnUser(const String& userId, const String& oldPassWord,
                            const String& newPassWord);
  // --- user rights (user_rights.cpp) ---
  // Per table id, the logged-on user's groups with group-level rights rows for it, each upper
  // case and followed by ";". Built at the first table open that needs it, freed at every log-on.
  using UserRightsMap = std::map<int32_t, String>;
  const UserRightsMap* UserRightsCompanyList() const { return fUserRightsCompaynlist.get(); }
  void ClearUserRightsMap() { fUserRightsCompaynlist.reset(); }
  // 0 for a table outside the company data area.
  int32_t UserRightsByType(TvqTable& table, int32_t actionId, int32_t rightType);
  // 0 outside the host program, for the administrator and for action 0; 1 for a read-only user
  // except on action 2; else the first non-zero value of the user's groups in map order. Never
  // builds the map.
  int32_t UserRightsByType(int32_t tableId, int32_t actionId, int32_t rightType);
  // One group's value for an action (index 2) or, with action 0, a field offset (index 1).
  int32_t UserRightsByTableId(const String& rightsId, int32_t rightType, int32_t tableId,
                              int32_t actionId, int32_t fieldOffset);
  // Stores, changes or (Rights 0) removes the row in one transaction; raises after rolling back.
  bool UpdateUserRights(const UserRightsValueObject& value);
  // The logged-on user's groups that apply in this company and are not administrator groups.
  void BuildUserRightsMap();

  // --- ledger dimensions in use (dimension_switches.cpp) ---
  // Control numbers 2, 3 and 4 not 0, remembered in the visible map under the same numbers until
  // the next log-on; dimension 3 is also in use when it is the fund code. False without a company.
  bool Dim1Visible();
  bool Dim2Visible();
  bool Dim3Visible();
  // Control number 24815 ("OR-USEJOURNALSINMEMBERSYSTEM") is 1.
  bool Dim3isFundcode();
  // Connected, a company open and control number 25014 ("EM-HOTELBOOKINGISVACATIONHOME") 1;
  // false otherwise, without error (vacation_homes.cpp).
  bool EMHotelBookingIsVacationHome();
  // Municipal accounting: control number 16400 is exactly 1, read at each call.
  bool GLSveitVisible();
  bool GLSveitMultiCustLedgerCodes();

  // --- users of the installation (user_lookups.cpp) ---
  // An empty user id means the logged-on user, except in the Exists tests. The Users table is
  // repositioned only when it stands on another user, or when more than a minute has passed
  // since it was last positioned and its file changed; false when not connected or not found.
  bool GetUser(const String& userId);
  // The employee number linked to the user (empty: this database's user); empty when the user
  // has none or does not exist.
  String Employee(const String& userId);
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
  // The user as a copy of its row; null when not connected or not found. By e-mail: the first
  // row with that EmailAddress.
  bool GetUser(const String& userId, bool isEmail, std::shared_ptr<IBaseUser>& user);
  bool GetUser(int32_t recordId, std::shared_ptr<IBaseUser>& user);
  // The user's menu in the open company (user companies), else the logged-on user's own.
  String UserSystemMenuId(const String& userId);

  // --- API keys (user_api_keys.cpp); a key is searched as given ---
  bool UserAPIKeyExists(const String& apiKey);
  String GetUserFromAPIKey(const String& apiKey);  // empty when there is none
  bool UserHasAPIKey(const String& userId);
  // A key of the user created within the last 120 hours whose text is not exclude.
  bool UserHasActiveAPIKey(const String& userId, const String& exclude);
  void UserDeleteAPIKeys(const String& userId);

  // --- flags of the logged-on user (user_flags.cpp); without the user's row each answers false
  // (the texts empty) and the writing ones change nothing ---
  bool UserLockedSalesperson();
  bool UserNoSystemMenuRights();
  bool UserNoInfoTreeRights();
  bool UserNoCostPriceInfoRights();
  bool UserSOAllowedToChangeMargin();
  bool UserAPConfirmNoInvoiceChange();
  bool UserGLOnlyEmployeeDim1Trans();
  bool UserHasSpecialRights();
  bool UserReadOnlyRights();
  bool UserSPSODiscPersClosed();
  bool UserSPSOPriceGroupClosed();
  bool UserSPSOUnitPriceClosed();
  bool UserSPSOVATChangeClosed();
  bool UserINCanUnitChangeItems();
  bool UserDisableCompanyExport();
  bool UserDisableCompanyImport();
  bool UserHasDisableSupporterAccess();
  bool UserShowvqToolButtonCaptions();  // not HideToolButtonCaption
  // These two answer true when no user is logged on at all.
  bool UserClosevqOnRDCDicconnect();
  bool UserInALLOWEDAdjustmentJournal();
  // Of the given user (empty: the logged-on one).
  bool UserNotifyOnEDIORDERS(const String& user);
  bool UserNotifyOnEDICUSRES(const String& user);
  // The sales and purchase person of the logged-on user's employee (empty without a user or an
  // employee).
  String UserSalesPersonNumber();
  String UserPurchasePersonNumber();
  // False with showMessage shows 3038501 with the user's id and name only.
  bool UserIsINItemQualityControlUser(bool showMessage);
  void UserDisableShowWelcomeScreenFlag();
  void UserInvertvqToolBarButtonTextVisibility();
  void UserUpdateLastCompany(const String& lastCompany);
  // The MouseSelectCell flag; the write finds the logged-on user without the refresh rule.
  bool GetUserMouseSelectCell();
  void SetUserMouseSelectCell(bool value);
  // Nothing in this program keeps notifications for a user: always false.
  bool UserHasNotification(const String& userId);

  // --- administrators and user groups (user_groups.cpp) ---
  // True for "Admin"; else the row's HasAdminRights or HasASPServiceRights; false without a row.
  bool UserHasAdminRights(const String& user) override;
  // False without a row or when the Users layout has no such field.
  bool UserColumnOrderChangeNotAllowed(const String& user) override;
  // Missing with raiseIfNot: the not-found text with the caption "Notandahópur".
  bool UserGroupHeadExists(const String& userGroupId, bool raiseIfNot);
  bool UserGroupHeadExists(int32_t recordId, bool raiseIfNot);
  String UserGroupHeadName(const String& userGroupId);  // empty when there is none
  bool UserGroupLineExists(int32_t headId, const String& userId, bool raiseIfNot);
  bool UserInUserGroup(const String& userId, const String& userGroupId);
  // The user ids of the group's lines; null for a group without lines.
  std::unique_ptr<StringList> GetUserListByGroupId(int32_t groupRecordId);

  // For a period (a row of the accounting periods) that ends on 31 December: inserts its payroll
  // year when none has its PeriodId.
  void CreatePayrollYear(TvqTable& period);
  // The years that have a third tax bracket: before 2017 and after 2019.
  static bool Skattthrep3Visible(int32_t year) { return year < 2017 || year > 2019; }
  // --- delete guards (lookups/delete_guards_*.cpp): True with errorText empty, or False with
  // the refusal; none raises for a missing row. They move the shared table objects' index,
  // range and row and leave them so. ---
  bool ARCustomer_HasTransactions(const String& number, const String& accountPeriod);
  bool ARCustomer_HasGeActivities(const String& number);
  bool ARCustomer_CanDelete(const String& number, String& errorText);
  bool OrMember_CanDelete(const String& number, String& errorText);
  bool PjJob_HasTransactions(const String& number);
  bool PjJob_CanDelete(const String& number, String& errorText);
  bool OrGrantPaymentHead_CanDelete(int32_t paymentRecordID, String& errorText);
  bool ORApplicationLine_CanDelete(int32_t applicationLineID, String& errorText);
  bool ORApplicationHead_CanDelete(int32_t applicationHeadID, String& errorText);
  // The MeetingNumbers, joined by ",", of the meetings other than exceptHeadID that are not
  // obsolete and have a line for the application; empty when there are none.
  String ORApplicationIsOpenInMeeting(int32_t applicationNumber, int32_t exceptHeadID);
  bool ORGrant_CanDelete(const String& fundCode, const String& grant, String& errorText);
  bool EMBooking_CanDeleteHotelBooking(int32_t bookingRecordID, String& errorText);
  bool EMBooking_CanDelete(int32_t bookingRecordID, String& errorText);
  bool EMBookingSaleLines_CanDelete(int32_t bookingSaleLineRecID, String& errorText);

  // --- member-organisation grant-payment services (member_journal_services.cpp) ---
  // A line of the grant-payment head (index 0 of the open payment lines) has RecordPaid set.
  bool ORHasPayedGrantPayments(int32_t paymentRecordID);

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
  // Changes control string ctrlString under its row's waiting record lock, held from before the
  // text is read until after it is written: change gets the stored text and answers whether to
  // store what it left in it. False when the row is missing (nothing is made).
  bool ChangeGeCtrlStringLocked(int32_t ctrlString, const std::function<bool(String&)>& change);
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
  // The e-document semaphores (document_semaphores.cpp): no-wait locks held until Off or the
  // process ends. On answers false at once while another client holds the row; an error of On
  // or InProcess goes to the trace and is raised as the semaphore's own text with the row's
  // RecordModifier.
  bool UnimazeRetreiveSemaphoreOn();
  void UnimazeRetreiveSemaphoreOff();
  bool UnimazeRetreiveSemaphoreInProcess();
  bool InsertFromUBLSemaphoreOn();
  void InsertFromUBLSemaphoreOff();
  bool InsertFromUBLSemaphoreInProcess();

  // --- the open company (current_company.cpp) ---
  // Positions the GeComp table on the company's row (index 1); an empty id counts as missing.
  // Missing with raiseIfNot: the not-found text with the caption "Fyrirtæki".
  bool GeCompanyExists(const String& number, bool raiseIfNot);
  // The record object of the open company's GeComp row; looked up again only when the file
  // changed or the table stands on another row. Raises the not-found text when there is none.
  GeCompanyObject& CurrentGeCompanyObject();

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

  // --- the member-organisation journal utilities (companydb/lookups/or_journal_utils.h) ---
  // A new object of the subsystem that keeps the member journals, not yet initialised: the
  // dues-journal utilities unless a test sets a factory of its own.
  using OrJournalUtilsFactory = std::function<std::unique_ptr<TOrJournalUtils>()>;
  void SetOrJournalUtilsFactory(OrJournalUtilsFactory factory);
  std::unique_ptr<TOrJournalUtils> CreateOrJournalUtils();

  // --- names from general code tables (code_names.cpp); empty when there is no row ---
  String GeCommunicationPropName(int32_t id);
  String GeActivityTypeName(int32_t id);    // empty when there is no such row
  String GeActivityStatusName(int32_t id);  // empty when there is no such row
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
  // The health-insurance settings kept as JSON in memo 200 of the company row
  // (health_insurance_settings.cpp). The read never raises for bad content: a missing, empty or
  // unreadable text gives the defaults. The write raises for settings that cannot be written and
  // stores nothing; null removes them.
  std::unique_ptr<TSISettings> SISettings();
  std::unique_ptr<TSISettings> ReadHealthInsuranceSettings();  // the same read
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
  // --- stock per variation, as line tables need them (stock_on_hand.cpp) ---
  // The item's stock per variation in the warehouse (all warehouses when empty), less the
  // variation movements dated after dateTo when it is not 0 (movements of the head skipHeadid
  // are not taken off). Never null: empty when there is no stock.
  std::unique_ptr<TVariationCollection> InVentOnHandVariation(const String& itemCode,
                                                              const String& warehouse,
                                                              int32_t dateTo, int32_t skipHeadid);
  // --- lookup lists, record counts and sorting (lookup_lists.cpp, items_lookup.cpp,
  // record_counts.cpp, table_sort.cpp) ---
  // GetLookupList (with the event handlers above) empties list and fills the choices of field.
  // Empties every list, then gives lists[i] the distinct display texts of fieldNames[i] in the
  // newest rows along indexNumber (at most maxItems rows, at least one), on the shared lookup
  // table of the class, whose fields stay switched as set here.
  void GetItemsLookup(TableClassFactory tableClass, int32_t indexNumber,
                      const std::vector<Variant>& rangeFrom, const std::vector<Variant>& rangeTo,
                      const std::vector<String>& fieldNames, const std::vector<StringList*>& lists,
                      int32_t maxItems);
  int32_t RecordCount(TableClassFactory tableClass);
  // estimated: the engine's file statistics instead of a count.
  int32_t RecordCount(TableClassFactory tableClass, int32_t indexNumber,
                      const std::vector<Variant>& rangeFrom, const std::vector<Variant>& rangeTo,
                      bool estimated);
  // The rows of table (first to last) ordered by field1, then field2 and, with field2, field3;
  // rows of equal values keep their order. Each entry: the row's position as 4 bytes of text,
  // the position as its object. "Unknown data type" for a field of a type that has no order.
  std::unique_ptr<StringList> Sort(TvqTable& table, TvqField& field1, TvqField* field2 = nullptr,
                                   TvqField* field3 = nullptr);

  // --- task jobs, invoice and form lists, input options (task_jobs.cpp,
  // recurring_order_groups.cpp, invoice_lists.cpp, table_input_properties.cpp) ---
  void CreateGeTaskJob(TComboBox_GeTaskType taskType, int32_t taskId,
                       TComboBox_GeTaskJobStatus taskJobStatus, int32_t tableId,
                       int32_t tableRecordId, int32_t miscId, int32_t pageId);
  // Nothing is queued while no task of the type is set up.
  void CreateInvoiceEmailTaskJob(int32_t soPostedHeadRecordId);
  void CreateOrderPrintTaskJob(int32_t soHeadRecordId);
  void CreateQuotePrintTaskJob(int32_t soHeadRecordId);
  // Makes a recurring-order group for every code written on a sales head; in one transaction.
  void LinkGEGroupsAndRecurringOrders();
  // The receivable transactions of one invoice by RecordId, or null when it has none; the caller
  // owns the map.
  using ARTransInvoiceList = std::map<int32_t, std::unique_ptr<ARTransValueObject>>;
  std::unique_ptr<ARTransInvoiceList> LoadArTransInvoiceList(int32_t origin, int32_t invoiceNumber);
  std::unique_ptr<ARTransInvoiceList> LoadArTransInvoiceList(const String& customer,
                                                             const String& invoiceNumber,
                                                             int32_t journalDate);
  // The setups of the forms of a group, appended to theSlipList (made when missing).
  void LoadGeformsToList(int32_t theGroupId,
                         std::unique_ptr<std::vector<TvqSetupSlipFormSetupRec>>& theSlipList);
  // 0 when no option is stored; never raises.
  int32_t GetTableInputProperty(const String& formName, const String& fieldName, int32_t tableId,
                                int32_t miscKey);
  // actionType 0 removes the option; never raises.
  void SetTableInputProperty(const String& formName, const String& fieldName, int32_t tableId,
                             int32_t miscKey, int32_t actionType);

  // --- queries, row stamps, existence tests and text tokens (table_queries.cpp,
  // table_transactions.cpp, string_tokens.cpp) ---
  // A new collection of valueClass items with its own table object of the class; DoQuery appends
  // the rows of a key range; EndQuery frees the table object and the collection.
  void StartQuery(TableClassFactory tableClass, const ValueClass& valueClass,
                  std::unique_ptr<TBaseValueCollection>& values);
  void DoQuery(TBaseValueCollection& values, int32_t indexNumber,
               const std::vector<Variant>& keyValuesFrom, const std::vector<Variant>& keyValuesTo);
  void EndQuery(std::unique_ptr<TBaseValueCollection>& values);
  // Posts the row of the key unchanged (fewer values than key parts: the first row that starts
  // with them), so that the usual post steps run for it.
  void StampTableRecord(TableClassFactory tableClass, int32_t indexNumber,
                        const std::vector<Variant>& values);
  // Whether a row has the key (fewer values than key parts: starts with them); retRec, when
  // given, describes the row found.
  bool TableHasTransactions(TableClassFactory tableClass, int32_t indexNumber,
                            const std::vector<Variant>& values,
                            TTableHasTransactionsRec* retRec = nullptr);
  // The first of each token "<N>", "<L>", "<R>", "<TXT>" (any letter case) in theString replaced
  // by the vendor's name and number, invoiceNumber and text.
  String ReplaceStringToken(const String& vendor, const String& invoiceNumber, const String& text,
                            const String& theString);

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
  // --- core lookups and record defaults (record_defaults.cpp; ge_lookups.cpp) ---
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

  // --- variation lookups (variation_lookups.cpp) ---
  // The SequenceNumber of the head's line for lineCode (0: none, a line numbered 0 included).
  // A missing head raises the head's text, a missing line the line's, when asked to.
  int32_t INVariationLineExists(const String& headCode, const String& lineCode, bool raiseIfNot);

  // --- item lookups beside the rows of the lookup data (lookups/item_lookups.cpp,
  // lookups/item_currency_prices.cpp) ---
  // With an empty customerLedgerCode any row of the sales code counts; the error shows
  // salesCode + " [" + customerLedgerCode + "]".
  bool INSalesLedgerCodeExists(const String& salesCode, const String& customerLedgerCode,
                               bool raiseIfNot);
  // The items table's own record object on the item, searched with the bar-code lookup off (and
  // left off); a missing item always raises the not-found error of "Vara".
  InItemObject& GetInItemObject(const String& number);
  // A copy of the item's row; null when there is no such item.
  std::unique_ptr<InItemValueObject> GetItem(const String& itemCode);
  // aItemDesc: the description, the inactive text of "Vara" for an inactive item, or the
  // not-found text of "Vörunúmer"; aItemActive is left alone for a missing item.
  void GetItemInfo(const String& aItemCode, bool& aItemExists, bool& aItemActive,
                   String& aItemDesc);
  // True for a missing item and for an item that allows it; otherwise the warehouse's setting,
  // false without warehouses or for a missing warehouse.
  bool InItemNegativeInventory(const String& itemCode, const String& warehouse);
  // IntransTable on index 1; the error names the origin's text, the head id and sequence number.
  bool InTransExists(TComboBox_Origin origin, int32_t headId, int32_t seqNo, bool raiseIfNot);
  // The group and sub-group codes of the number's last group link; false, both untouched, when
  // it has none. The range on the number stays on the link table.
  bool ItemGroupLinkInfo(const String& number, String& group, String& subGroup);
  // The record id of the price discount, else the special price, that carries the coupon; 0.
  int32_t DiscountCouponCodeRecordID(const String& couponCode);
  // Price 1, 2 or 3 of the item in the currency; 0 without currencies, for a missing item or
  // price row and for any other index.
  double InCurrencyUnitPrice(const String& itemCode, const String& code, int32_t index);
  // The same with the VAT of the item's tax code, rounded to the currency's decimals.
  double InCurrencyUnitPriceWithTax(const String& itemCode, const String& code, int32_t index);
  // Posts the link number1 -> number2 unless it is there; no transaction of its own.
  void CreateItemCodeLink(const String& number1, const String& number2);
  // The vendor marked main supplier; without one the item's first vendor, or empty with
  // onlyCheckedSupplier.
  String ItemCodeMainSupplier(const String& item, bool onlyCheckedSupplier);
  // Always false.
  bool InExtraFeeItemPeriodExists(const String& itemCode, int32_t compareDate);
  // The item's stock row in the warehouse; the error names both codes in one sentence.
  bool ItemCodeInWarehouseExists(const String& itemCode, const String& warehouse,
                                 bool raiseIfNot);

  // --- warehouse, batch and variation lookups beside the rows of the lookup data
  // (lookups/warehouse_batch_lookups.cpp) ---
  // The warehouse with the lowest code among those carrying the EAN location number; the filter
  // it sets is cleared on every way out. WarehouseFromEAN answers its Code, else empty.
  bool WarehouseWithEANExists(const String& eanNumber, bool raiseIfNot);
  String WarehouseFromEAN(const String& eanNumber, bool raiseIfNot);
  // The batch of the number, item and packed expiry date (index 9).
  bool BatchExists(const String& number, const String& itemCode, int32_t batchExpiryDate,
                   bool raiseIfNot);
  // The item's batch of the packed expiry date; batchNumber is set only when one is found.
  bool BatchExists(int32_t batchExpiryDate, const String& itemCode, String& batchNumber,
                   bool raiseIfNot);
  bool BatchWarehouseExists(const String& itemCode, const String& batchNumber,
                            const String& warehouse, bool raiseIfNot);
  // The batch is open and its expiry day starts after the local now; raising names why not.
  bool BatchValid(int32_t batchExpiryDate, const String& itemCode, bool raiseIfNot);
  // Company control number 24595 is 1.
  bool BatchAutoCreate();
  // The group's first dimension has the value subGroup1.
  bool InVariationExist(const String& itemVariation, const String& subGroup1);
  // The group has both a first and a second dimension.
  bool INVariationHasMultiDimensions(const String& itemVariation);

  // --- item sales totals (lookups/item_sales_totals.cpp) ---
  // The item's quantity over all monthly sales totals.
  double TotalSaleForItem(const String& itemCode);
  // The item's sold quantity from dateFrom to dateTo (packed dates): old sales history, posted
  // lines of part months and totals of whole months; both 0 is everything, one 0 an open end.
  // useMultiplayer has no effect.
  double TotalPeriodSaleForItem(const String& itemCode, int32_t dateFrom, int32_t dateTo,
                                bool useMultiplayer);

  // --- record operations and the event log (record_operations.cpp) ---
  // The activity links of (type, number), of one activity unless activityId is -1, in one
  // transaction of yourDatabase (null: this one).
  void DeleteGeActivityLink(int32_t activityLinkType, const String& linkNumber,
                            TvqDatabase* yourDatabase, int32_t activityId);
  // Copies an inventory journal head (from the posted journal when fromPosted) and its lines
  // into a new open journal; the new head's RecordId, -1 when no head has recordId.
  int32_t CopyInJHead(int32_t recordId, bool fromPosted);
  // A line for the variation text under the head; false when the head already has one, or the
  // head or the text is missing.
  bool AddInVariationTextToInVariationHead(const String& headCode, const String& textCode);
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
  // The administrator's settings (SaveViewInfo with an empty user id).
  void SaveDefaultGridSetup(int32_t id, const TSaveViewInfo& gridInfo, int32_t type,
                            int32_t sequenceNumber, int32_t defHeadId) override;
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

  // --- log-ins, the action log, registers, system printers, user companies and the company
  // directory (logins.cpp, registers.cpp, system_printers.cpp, user_companies.cpp,
  // company_directory.cpp; types in logins.h and system_printers.h) ---
  // A live log-in is a LoggedIn row locked by its owner; a row without the lock is stale.
  // Index 2, exact; leaves the table on the row.
  bool UserLoggedInExists(int32_t recordType, const String& userId, const String& system);
  // True without a row for the three parts, or when that row is stale.
  bool IsOkToLogIn(int32_t recordType, const String& userId, const String& system);
  bool UserIsLoggedIn(const String& userId);  // any row, live or stale
  // The live log-ins of the company (every company when empty), without the logged-on user's
  // own when skipCurrentUser.
  int32_t NumberOfLoggedInUsersInCompany(const String& companyId, bool skipCurrentUser);
  // Someone other than the logged-on user has a live log-in in the company; message then names
  // the last log-in counted: "User: <user> Logged in: <company>".
  bool UserIsLoggedInCompany(const String& companyId);
  bool UserIsLoggedInCompany(const String& companyId, String& message);
  // The user's latest companies that still exist, each once, newest first, at most maxItems
  // (the first one always). The caller owns the list.
  LoggedInHistoryList GetLoggedInHistoryForUser(const String& userId, int32_t maxItems);
  // One log-in attempt row of this machine at the UTC clock; errors of the post reach the caller.
  void AttemptsLogInTable(const String& user, uint8_t errorCode);
  // The user's Closed flag; a missing user is false, or with raiseIfNot the not-found text.
  // raiseIfNot also raises "Notandi <user> er óvirkur." for a closed user.
  bool UserIsClosed(const String& userId, bool raiseIfNot);
  bool ValidUserType(TComboBox_AllowedUsers allowedUsers);
  // One action-log row by the logged-on user, written only when database is this object.
  void CreateGeActionLogg(int32_t linkType, int32_t linkId, int32_t linkLineId, int32_t actionType,
                          int32_t actionSubType, const String& detail, TvqDatabase* database,
                          const String& reference);

  // The computer's sales register (an empty name: this terminal); empty unless retail units are
  // in use or when the computer or register is missing.
  String ComputerRegisterName(const String& computerName);
  String ComputerDrawerPrinter(const String& computerName);
  String RegisterName(const String& registerId);  // empty when missing

  // The printer setting of the key for this terminal and the open company, else for this
  // terminal without a company; the table is left on the row found.
  bool SystemPrinterExists(const String& printerKey);
  // The setting of the document kind, with the printer name resolved for this user's session;
  // 1 copy and empty texts without one.
  TPrinterSelectionRec LoadPrinter(TFixedPrinterType fixedPrinterType, int32_t formId);
  // Every setting of the company; rows deleted before an error stay deleted.
  void DeleteVqSystemPrintersForCompany(const String& companyId);
  // descPath + the description file of the document kind; empty for kinds without one.
  String GetPrintDescription(TFixedPrinterType fixedPrinterType, int32_t formId,
                             const String& descPath);
  // The host's answer for the key; false and rec unchanged without a handler.
  bool GetSystemPrinter(const String& key, SystemPrintersRecBytes rec);
  TOnGetSystemPrinter OnGetSystemPrinter;

  // The user's rows (none for a missing user) or the company's rows of the user companies;
  // no transaction: rows deleted before an error stay deleted.
  void RemoveUserFromUserCompanyTable(const String& userId);
  void RemoveCompanyFromUserCompanyTable(const String& companyId);
  // Makes sure the user has a row for the company; an existing row takes the default period
  // (bit 0 of doUpdate) and invoice date (bit 1) and is posted in any case.
  void CheckUserCompanyRec(const String& userId, const String& companyId, uint8_t doUpdate,
                           const String& defaultPeriod, uint32_t defaultInvoiceDate);

  // Raises what DeleteCompanyDirectory would refuse, deleting nothing: a folder without
  // "GECOMP.DAT" ("... is not legal vq company directory."), one that resolves outside the
  // company folder, or someone logged in ("... is in use. User: ..."). A missing folder passes.
  void CheckCompanyDirectoryDeletable(const String& companyId);
  // Deletes the company's folder after those checks, closing this process's tables on its files
  // first; symbolic links inside are removed, not followed. A missing folder is left alone.
  // Every error is raised with "- TvqDefaultDatabase.DeleteCompanyDirectory" after its text.
  void DeleteCompanyDirectory(const String& companyId);
  // --- file links, attachments and pictures (file_links.cpp, file_link_moves.cpp,
  // file_link_content.cpp, file_link_helper_calls.cpp, images.cpp, image_folders.cpp) ---
  // A link names a file on disk (a folder row and a name), content stored in the database or a
  // web address, for the owner (TableId, TableRecordId) and a kind MiscId; FileId numbers the
  // owner's links. Folder texts are stored and compared as written ("C:\Docs\"); only a look at
  // the file system maps them ("\" and "/" both separate folders, names found case-insensitively,
  // a drive letter never exists here).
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
  // The file's bytes as new stored content under its name, through the attachment helper.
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
  // --- record links, person links and UBL support (record_links.cpp, ubl_support.cpp) ---
  // The links of every link system from keyFrom; in one transaction.
  void ClearGeLinks(const String& keyFrom);
  void ClearGeLinks(TComboBox_GeLinksSystemUnit system, const String& keyTo);
  // Edits the link (system, keyFrom, keyTo) or makes it; no transaction of its own.
  void SetGeLinksValue(TComboBox_GeLinksSystemUnit system, const String& keyFrom,
                       const String& keyTo, int32_t tagFrom, int32_t tagTo);
  // The first link of the key along its index: the other key as text, or with tag the other
  // side's tag as an integer; a missing link gives the empty text or the integer 0.
  std::variant<int32_t, String> GeLinksValueTo(TComboBox_GeLinksSystemUnit system,
                                               const String& keyFrom, bool tag);
  std::variant<int32_t, String> GeLinksValueFrom(TComboBox_GeLinksSystemUnit system,
                                                 const String& keyTo, bool tag);
  // The linked values of key joined by seperator, each once, cut with seperator and "..." when
  // the next would make the text longer than stringLenght. The range stays set on the table.
  String GeLinksValueList(bool keyFrom, TComboBox_GeLinksSystemUnit system, const String& key,
                          const String& seperator, int32_t stringLenght, bool tag,
                          bool returnFrom);
  // Every link from and to the person; in one transaction.
  void TableDeleteGePersonLink(int32_t personType, const String& personNumber);
  // Both rows of the link obj is a row of; in one transaction.
  void TableDeleteGePersonLink(const GePersonLinkObject& obj);
  // The rows from -> to and to -> from, each replacing its old row, with values given to the
  // fields that follow ToNumber in record order; in one transaction.
  void TableInsertGePersonLink(int32_t fromPersonType, const String& fromNumber,
                               int32_t toPersonType, const String& toNumber,
                               const std::vector<Variant>& values);
  String GetGeUBLXMLInvoice(int32_t ledgerMessageRecId);
  String GetGeUBLMessageId(int32_t ledgerMessageRecId);
  bool ChangeGeUBLMessageProcessStatus(int32_t messageRecordId,
                                       TComboBox_GeUBLMessageProcessStatus newStatus);
  // Records the sent message and marks the posted invoice; in one transaction.
  void CreateUBLTransaction(const String& ublMessageId, int32_t invoiceNumber,
                            const String& destinationPartyId, const String& messageDescription,
                            bool ublCreated);
  bool UBLAssignINItemUnitCode(String& unitCode, const String& inItemUnitCode);
  bool UBLValidINItemsUnitCode(const String& unitCode, int32_t& errorCode, String& errorString);
  String GetInItemUnitCodeFromUBLUnitCode(const String& ublUnitCode);
  void GetUBLIdentities(const String& customerNumber, String& ublPrefix, String& ublIdentifier,
                        bool& isForeign);
  // InUnitsTable on index 1, positioned on the unit when found; an empty code never exists.
  bool InUnitCodeExists(const String& unitCode, bool raiseIfNot);

  // --- service numbers, payment cards, subscriptions and codes (service_numbers.cpp,
  // subscriptions.cpp, service_code_lookups.cpp) ---
  // Each counter is read and written under a waiting record lock on its settings row.
  String GenerateCargoDeliveryBarcode(const String& deliverer);
  // "Sprungið" when the deliverer's range is used up.
  String GenerateCargoTransportNumber(const String& deliverer);
  bool isWebserviceCargoDeliverer(const String& deliverer);
  int32_t NextCreditCardAuthenticateNumber();
  int32_t NextDebetCardAuthenticateNumber();
  int32_t GenerateBacsSerialNumber();
  String GetLatestCreditCardNumberFromORMemFee(const String& ssNumber);
  // No transaction of its own.
  void UpdateAllORMemFeeCreditCardNumbersForMember(const String& ssNumber,
                                                   const String& cardNumber);
  // The card number a "vcard_<RecordId>" reference stands for; other values unchanged.
  String VirtualCardNumber(const String& value);
  // A "vcard_<RecordId>" reference for a value longer than 16 characters (or always, with
  // forceVirtualCard), the card row made on first use.
  String VirtualCardRecId(const String& value, bool forceVirtualCard);
  // The member's name; every failure raises its message.
  String ValidSubscription(int32_t groupTypeId, int32_t password, TDateTime theDate);
  String SubscriptionValidation(const MEGroupDataLineObject& meLine, TDateTime theDate);
  bool InWarehouseExists(const String& warehouse, bool raiseIfNot);
  bool ARReceiverExists(const String& customer, const String& number, bool raiseIfNot);
  bool SupportedLanguageExists(const String& langCode, bool raiseIfNot);
  bool SupportedCountryExists(const String& countryCode, bool raiseIfNot);
  bool SKIDim3Exists(const String& number, bool raiseIfNot);
  bool ApVendorUsesApproval(const String& vendorNumber);
  bool IsGeActivityStatusComplete(int32_t id);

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
  // The object of SOVehicleInspectionTypesTable, as its class.
  TTableSOVehicleInspectionTypes& GetSOVehicleInspectionTypesTable();
  // The installation's default-record tables when vqDefault, else the company's.
  void PrepareDefRecTable(TvqTable*& table, bool vqDefault);
  void PrepareDefRecHeadTable(TvqTable*& table, bool vqDefault);
  void CloseGEDefaultRecTable();

  // --- the ledger's bank accounts (bank_account_lookups.cpp) ---
  // Index 4 (BankCode, BankAccGroup, BankAccount), the account tried without its leading zeros
  // and then with one more leading "0" at a time up to 10 characters. The not-found text shows
  // "<code>-<group>-<account>" with the 11-character form of the account.
  bool GLBankaccountExits(const String& bankCode, const String& bankAccGroup,
                          const String& bankAccount, bool raiseIfNot);
  // "<name> [<code>-<group>-<account>]" (the fields' display texts); empty when there is none.
  String GLBankaccountName(int32_t number);
  // The currency of the bank account's ledger account; empty when the bank account, its account
  // number or the ledger account is missing.
  String GLBankaccountCurrencyCode(const String& bankAccount);
  // A credit-card account with that card id whose bank code tells that bank (a scan of index 0).
  bool GLCreditCardaccountExits(int32_t cardID, TvqBankType bankType);
  // --- the same in another company (ledger_other_company.cpp). The company is opened only
  // through the company-path check and only when this user may use it; otherwise each answers
  // as for a missing row. Errors of opening pass through. ---
  // postable: the account's AccountType is 0; meaningful only when the answer is true.
  bool AccountExistsInCompany(const String& company, const String& number, bool& postable);
  bool Dim1ExistsInCompany(const String& company, const String& number);
  // An empty company searches this one. A given record is cleared first and receives the found
  // row's raw record.
  bool GLBankaccountExitsInCompany(const String& company, int32_t number,
                                   GLBankAccountRec* bankAccountRec);
  bool GLBankaccountExitsInCompany(const String& company, const String& bankCode,
                                   const String& bankAccGroup, const String& bankAccount,
                                   GLBankAccountRec* bankAccountRec);
  // "[<company>] " and that company's GLBankaccountName; this company's for an empty company.
  String GLBankaccountNameInCompany(const String& company, int32_t number);

  // --- ledger dimensions and accounting periods (ledger_lookups.cpp, dimension_lookups.cpp) ---
  // Whether any department is tied to ledger accounts (index 0, any range removed).
  bool Dimension1AndGLAccountsConnected();
  // "Sjóðir"/"Sjóður" when dimension 3 is the fund code, else "Viðfangsefni".
  String Dim3Caption(bool isLowerCase, bool isPlural);
  // "Heiti sjóða"/"Heiti sjóðs" when dimension 3 is the fund code, else "Heiti viðfangsefna" /
  // "Heiti viðfangsefnis".
  String Dim3NameCaption(bool isLowerCase, bool isPlural);
  // No dimension: true for any number; dimension 3 is a fund while it is the fund code. Never
  // raises for absence.
  bool DimExists(TComboBox_DimensionType dim, const String& number);
  // The only department linked to the account, else the account's own Dim1 when set, else
  // dimIfNoDim (also while departments are off or the account is missing). The link table's
  // range is cancelled on every path.
  String GLDimAccount(const String& account, const String& dimIfNoDim);
  // Whether the department may be booked on the account; never raises for a refusal
  // (raiseIfNot has no effect).
  bool GLCanBookDim1OnAccount(const String& dim, const String& account, bool raiseIfNot);
  // --- event bookings and their hotels, as the booking index reads them
  // (em_booking_lookups.cpp) ---
  // The BookingNumber of the booking with that RecordId (EMBookingTable, index 0); empty when
  // none.
  String EMGetBookingNumber(int32_t bookingRecID);
  // The BookingType of the booking, read through the second booking instance so that the main
  // one keeps its row; 0 when none.
  int32_t GetEMBookingType(int32_t bookingRecId);
  // The RecordId of the resource-group owner with that Number; 0 when none.
  int32_t EMGetResourceGroupOwnerRecId(const String& number);
  // --- the sales totals (sales_totals_rebuild.cpp) ---
  // Rebuilds SOTOTALS from every posted sales line and the pharmacy link's inventory
  // transactions. Closes every table of the database first; the totals are summed into a
  // temporary file that takes the data file's name at the end, so a rebuild cut short leaves the
  // temporary file and an empty data file.
  void CreateSoTotals();

  // --- settlements (trade/settle_dissolve.cpp), payables payments (module_switches.cpp)
  // and administrators (user_services.cpp) ---
  // Dissolve the receivable, respectively payable, transaction's settlement group.
  void ArSettleDissolve(int32_t recordId, int32_t settledId);
  void APSettleDissolve(int32_t recordId, int32_t settledId);
  // In Iceland only: control number 24857 ("VOVI-USEAPPAYMENTSYSTEM") is 1; the new payments
  // also when control number 24900 ("IOBSUSETEXTFILEFORPAYMENTS") is 1.
  bool UseAP_VOVIPayments();
  bool UseAPNewPayments();
  bool isAdmin(const String& userId);
  // The password's salted hash equals the stored hash of the "Admin" user. The Users table is
  // back on the logged-on user on every path; nothing of either text reaches a log or an error.
  bool isAdminPassword(const String& password);

  // --- the donation funds and appeals (donation_lookups.cpp); none raises ---
  // Whether making parentFundCode the parent of fundCode would close a circle: the stored chain
  // above the parent meets fundCode (trimmed, exact), or comes round to a code a second time.
  bool DoFundHasCircularParentFundReference(const String& fundCode, const String& parentFundCode);
  bool CircularParentAppealReference(const String& appeal, const String& parentAppeal);
  // Supporters of the zip code (index 16, whose range stays set) that may be the new one: other
  // id numbers, similar names, no contrary definite gender. Their id numbers go to the list.
  bool DoSupporterPossibleExists(const String& idNumber, const String& surName,
                                 const String& firstName, const String& zipCode,
                                 TComboBox_Gender gender, StringList& idNumberList);
  // The last declaration string's trailing number plus one (at most 10 characters); "1" first.
  String NextDoGADSDeclarationStringNumber();
  // The last standing-order number plus one; 1 first.
  int32_t NextDOSOMandateNumber();

  // --- trade and finance services (companydb/trade/) ---
#include "companydb/trade/account_period_members.h"
#include "companydb/trade/vat_members.h"
#include "companydb/trade/ledger_balance_members.h"
#include "companydb/trade/dimension_members.h"
#include "companydb/trade/journal_service_members.h"
#include "companydb/trade/registry_record_members.h"
#include "companydb/trade/project_service_members.h"
#include "companydb/trade/journal_tax_members.h"
#include "companydb/trade/payables_service_members.h"
#include "companydb/trade/crm_relation_link_members.h"
#include "companydb/trade/payer_share_members.h"
#include "companydb/trade/crm_lead_members.h"
#include "companydb/trade/receivables_lookup_members.h"
#include "companydb/trade/claim_query_members.h"
#include "companydb/trade/bank_claim_members.h"
#include "companydb/trade/customer_balance_members.h"
#include "companydb/trade/stock_members.h"
#include "companydb/trade/item_service_members.h"
#include "companydb/trade/item_unit_code_members.h"
#include "companydb/trade/item_price_members.h"
#include "companydb/trade/item_fee_members.h"
#include "companydb/trade/cost_price_members.h"
#include "companydb/trade/purchase_person_members.h"
#include "companydb/trade/item_helper_members.h"
#include "companydb/trade/bom_helper_members.h"
#include "companydb/trade/sales_restriction_members.h"
#include "companydb/trade/sales_price_members.h"
#include "companydb/trade/sales_head_members.h"
#include "companydb/trade/payment_authorisation_members.h"
#include "companydb/trade/invoice_payment_members.h"
#include "companydb/trade/sales_document_members.h"
#include "companydb/trade/backorder_members.h"
#include "companydb/trade/sales_person_members.h"
#include "companydb/trade/sales_history_members.h"
#include "companydb/trade/sales_line_members.h"

  // --- payroll services (companydb/payroll/) ---
#include "companydb/payroll/payroll_members.h"

  // --- membership services (companydb/membership/) ---
#include "companydb/membership/membership_members.h"
#include "companydb/membership/member_service_members.h"
#include "companydb/membership/lottery_tax_allowance_members.h"
#include "companydb/membership/subscription_members.h"

  // --- event-booking services (companydb/events/) ---
#include "companydb/events/booking_numbering_members.h"
#include "companydb/events/hotel_stay_members.h"
#include "companydb/events/booking_check_members.h"
#include "companydb/events/booking_lookup_members.h"
#include "companydb/events/hotel_stay_fee_members.h"
#include "companydb/events/booking_period_members.h"
#include "companydb/events/resource_price_members.h"
#include "companydb/events/booking_total_members.h"
#include "companydb/events/course_members.h"

  // --- small services of other modules (companydb/services/) ---
#include "companydb/services/small_service_members.h"

  // --- lookups (companydb/lookups/): the regular members are rows of companydb/data/lookups;
  // each leaves its table property on the row it found, and a missing row with raiseIfNot raises
  // the not-found text of its caption ---
#include "companydb/lookups/generated/lookup_members.h"

 private:
  OrJournalUtilsFactory fOrJournalUtilsFactory;
  ORGrantRuleManagerFactory fORGrantRuleManagerFactory;
  ORMemberCareerHistoryManagerFactory fORMemberCareerHistoryManagerFactory;
  ORMembershipPeriodManagerFactory fORMembershipPeriodManagerFactory;
  std::shared_ptr<TORMemberCareerHistoryManager> fORMemberCareerHistoryManager;
  std::shared_ptr<TORMembershipPeriodManager> fORMembershipPeriodManager;
  TvqDefaultDatabase* fLentMainCompany = nullptr;  // not owned (MainCompanyLoan)
  // --- users (user_lookups.cpp) ---
  String UserOrLoggedOn(const String& userId) const;
  bool SeekUserById(const String& userId);  // index 1, exact
  // --- ledger dimensions (dimension_switches.cpp) ---
  bool DimensionVisible(int32_t switchNumber, const std::function<bool()>& compute);
  // --- user flags, rights and table preparation ---
  bool UserFlag(const String& userId, const char16_t* field);
  void EditUsersRow(const std::function<void(TTableUsers&)>& write);  // edit, write, post
  bool IsReadOnlyUser();
  void PrepareDimensionFields(TvqTable& table);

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
  // In Iceland with UBL sending or receiving on (ubl_support.cpp).
  bool UBLInvoicingOn();
  // With accept, a next number it refuses is not written and the answer is the current one.
  int32_t NextGeCtrlNumberOfKey(const String& key, const std::function<int32_t()>& firstNumber,
                                bool firstNumberIsDrawn,
                                const std::function<bool(int32_t)>& accept = {});
  // Puts the empty template in place of a company table file (table_file_reset.h).
  void ResetTableFile(int32_t tableId);
  // The sibling database of a company: made once by OtherCompanyDatabase (the id checked), then
  // reused.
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
  int32_t fUnimazeRetreiveSemaphoreBookmark = 0;
  int32_t fInsertFromUBLSemaphoreBookmark = 0;
  // The no-wait semaphore on control number id's row (document_semaphores.cpp).
  bool RowSemaphoreOn(int32_t id, int32_t& bookmark, const char16_t* errorText,
                      int32_t messageId);
  void RowSemaphoreOff(int32_t& bookmark);
  bool RowSemaphoreInProcess(int32_t id, const char16_t* errorText, int32_t messageId);
  bool fDisablePurchasefactorCalc = false;
  bool fRunningOnASPServer = false;
  bool fDestroying = false;
  std::unique_ptr<TvqDatabaseCache> fDatabaseCache;
  // The access to companies (company_access.cpp).
  static bool UsValidFileBesideProgram();
  void FillUserCompanyGroupList();
  const bool fUSVALID = UsValidFileBesideProgram();
  std::unordered_set<String> fUserCompanyGroupList;  // company id ":" user id, a-z upper-cased
  bool fUserCompanyGroupListFilled = false;
  std::unique_ptr<UserRightsMap> fUserRightsCompaynlist;

  // --- money (field_decimals.cpp, currency_decimals.cpp) ---
  // A decimals setting through the cache's decimals map.
  int32_t CachedDecimalsSetting(int32_t ctrlNumber);
  TTableCurrencyLine& CurrencyRateLines();
  struct LastCurrencyDecimals {
    String code;
    int32_t result;
  };
  std::optional<LastCurrencyDecimals> fLastCurrencyDecimals;  // none: matches no code
  // The table object of each collection between StartQuery and EndQuery (a collection's Tag
  // cannot hold it).
  std::map<const TBaseValueCollection*, std::unique_ptr<TvqTable>> fQueryTables;
  // --- VAT percents (companydb/trade/vat_percents.cpp) ---
  // A percent and the days from..until (until not included) on which the code has it.
  struct VatPercentSpan {
    uint32_t from = 0;
    uint32_t until = UINT32_MAX;
    double percent = 0;
  };
  VatPercentSpan VatPercentSpanOf(const GETaxObject& code, uint32_t date);
  // The VAT percents by tax code, made again by their user after ClearStoreValue freed them.
  std::unique_ptr<std::unordered_map<String, std::vector<VatPercentSpan>>> fTaxpercent;
  // --- stock services (companydb/trade/) ---
#include "companydb/trade/stock_private_members.h"
#include "companydb/trade/item_price_private_members.h"
#include "companydb/trade/settle_dissolve_members.h"
#include "companydb/trade/sales_price_private_members.h"
#include "companydb/trade/sales_line_private_members.h"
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
