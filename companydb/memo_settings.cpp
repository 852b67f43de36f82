// Settings of the open company kept as memos of its company row, and the memos this object
// reads for others. The texts hold secrets (tokens, client settings): none reaches a log or an
// error text.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds of the settings on the company row.
constexpr int32_t kOffice365SettingsKind = 204;
// A kind of its own, so that storing a new token leaves the settings under 204 as they are.
constexpr int32_t kOffice365TokenKind = 205;
constexpr int32_t kLeikbreytirKind = 26358;
// Used with kZadedarSyncRecordId below and not with CompanyMemoOwner, unlike the kinds above.
constexpr int32_t kZadedarSyncKind = 209;
// PERSISTENT: the synchronisation settings hang on company row 1, whichever company is open.
constexpr int32_t kZadedarSyncRecordId = 1;
// Hangs on payment authorisation rows, another table id, so it shares no number space with the
// company row's kinds.
constexpr int32_t kPaymentAuthKind = 200;

}  // namespace

// Read anew on each call, so the settings follow the company row that is current at that moment.
int32_t TvqDefaultDatabase::CompanyMemoOwner() {
  return CurrentGeCompanyObject().RecordId()->GetAsInteger();
}

String TvqDefaultDatabase::GetCompanyMemoSetting(int32_t kind) {
  return LoadGeMemo(IDTABLEGECOMPANY, CompanyMemoOwner(), kind);
}

// SaveGeMemo replaces the whole memo, so an empty text removes the setting.
void TvqDefaultDatabase::SetCompanyMemoSetting(int32_t kind, const String& text) {
  SaveGeMemo(IDTABLEGECOMPANY, CompanyMemoOwner(), kind, text, String(), 0);
}

// The final 0 is the number SaveGeMemo gives a memo's first page.
bool TvqDefaultDatabase::CompanyMemoSettingExists(int32_t kind) {
  return GeMemoExists(IDTABLEGECOMPANY, CompanyMemoOwner(), kind, 0);
}

String TvqDefaultDatabase::GetOffice365OAuthSettings() {
  return GetCompanyMemoSetting(kOffice365SettingsKind);
}
void TvqDefaultDatabase::SetOffice365AuthSettings(const String& oAuthSettingsJson) {
  SetCompanyMemoSetting(kOffice365SettingsKind, oAuthSettingsJson);
}
bool TvqDefaultDatabase::Office365OAuthSettingsExists() {
  return CompanyMemoSettingExists(kOffice365SettingsKind);
}

String TvqDefaultDatabase::GetOffice365OAuthToken() {
  return GetCompanyMemoSetting(kOffice365TokenKind);
}
void TvqDefaultDatabase::SetOffice365AuthToken(const String& oAuthTokenJson) {
  SetCompanyMemoSetting(kOffice365TokenKind, oAuthTokenJson);
}
bool TvqDefaultDatabase::Office365OAuthTokenExists() {
  return CompanyMemoSettingExists(kOffice365TokenKind);
}

// Removes the client settings along with the token, whatever the name suggests; both have to be
// stored again afterwards. The -1 takes all pages of a kind.
void TvqDefaultDatabase::ClearOffice365AuthToken() {
  const int32_t owner = CompanyMemoOwner();
  DeleteGeMemo(IDTABLEGECOMPANY, owner, this, kOffice365TokenKind, -1);
  DeleteGeMemo(IDTABLEGECOMPANY, owner, this, kOffice365SettingsKind, -1);
}

// The provider type is itself the memo kind. It shares the numbers above: a provider type of 205
// would read and write the Office 365 token.
String TvqDefaultDatabase::GetOAuthProviderSettings(int32_t providerType) {
  return GetCompanyMemoSetting(providerType);
}
void TvqDefaultDatabase::SetOAuthProviderSettings(const String& oAuthProviderSettingsJson,
                                                  int32_t providerType) {
  SetCompanyMemoSetting(providerType, oAuthProviderSettingsJson);
}
bool TvqDefaultDatabase::OAuthProviderSettingsExists(int32_t providerType) {
  return CompanyMemoSettingExists(providerType);
}

String TvqDefaultDatabase::GetLeikbreytirSettings() {
  return GetCompanyMemoSetting(kLeikbreytirKind);
}
void TvqDefaultDatabase::SetLeikbreytirSettings(const String& leikbreytirSettingsJsonStr) {
  SetCompanyMemoSetting(kLeikbreytirKind, leikbreytirSettingsJsonStr);
}
bool TvqDefaultDatabase::LeikbreytirSettingsExists() {
  return CompanyMemoSettingExists(kLeikbreytirKind);
}

String TvqDefaultDatabase::GetZadedarSyncSettings() {
  return LoadGeMemo(IDTABLEGECOMPANY, kZadedarSyncRecordId, kZadedarSyncKind);
}
// Goes through InsertUpdateGeMemo, not SaveGeMemo: the text is kept whole on page 0, gets a line
// break at its end if it has none, and a blank text deletes the page. A reader therefore gets the
// JSON back with that line break.
void TvqDefaultDatabase::UpdateZadedarSyncSettings(const String& zadedarSyncSettingsJStr) {
  InsertUpdateGeMemo(IDTABLEGECOMPANY, kZadedarSyncRecordId, kZadedarSyncKind, 0,
                     zadedarSyncSettingsJStr, 0, this);
}

// The record id is that of the payment authorisation, so the open company's row plays no part
// here.
String TvqDefaultDatabase::GetCardPaymentAuthJsonMemo(int32_t paymentAuthRecId) {
  return LoadGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, paymentAuthRecId, kPaymentAuthKind);
}

}  // namespace brennic
