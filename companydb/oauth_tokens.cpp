// OAuth data in tables of their own: a user's or the company's token in the installation's token
// table, and the company's client settings per provider. Tokens are held in clear, as the suite
// reads them; the client secret is stored as the installation's string cipher text (a value
// written before that is read as clear and encrypted at its next write). No token, secret or
// setting reaches a log, the console or an error text.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "records/values/generated/value_objects.h"
#include "tables/ge/stored_secret_field.h"

namespace brennic {
namespace {

// PERSISTENT: the token usage types whose link id is looked up.
constexpr int32_t kUserTokenUsage = 1;
// Usage types other than these two get link id 0 from TokenLinkId, and the token methods then do
// nothing.
constexpr int32_t kCompanyTokenUsage = 4;
constexpr int32_t kTokenIndex = 1;     // UsageType, LinkId
constexpr int32_t kSettingsIndex = 1;  // ProviderType, ClientIdentifier

// On success the table is left on the token's row, and the callers read, edit or delete that row
// without searching again.
bool FindToken(TvqTable& tokens, int32_t usageType, int32_t linkId) {
  tokens.SetIndexNumber(kTokenIndex);
  return tokens.Findkey({Int(usageType), Int(linkId)});
}

// Provider and client identifier together make the key, so one provider can have several clients.
// As with FindToken, the callers go on with the row the table is left on.
bool FindClientSettings(TvqTable& settings, int32_t providerType, const String& clientIdentifier) {
  settings.SetIndexNumber(kSettingsIndex);
  return settings.Findkey({Int(providerType), Variant::Str(clientIdentifier)});
}

constexpr char16_t kClientSecretField[] = u"ClientSecret";
// The order must match the values array in SaveGeOAuthSettings, which is read by the same index.
// ClientSecret is at index 4 in both; moving it in one list alone would send another setting
// through the cipher and write the secret in clear.
constexpr const char16_t* kClientSettingFields[] = {u"AuthURL",  u"AuthTokenURL", u"RedirectURL",
                                                    u"ClientId", u"ClientSecret", u"Scope",
                                                    u"LogoutURL"};

}  // namespace

// Turns the usage type into the record id that tokens are stored under. The user id matters only
// for user tokens; a company token belongs to the open company, whoever asks. Callers take any
// result below 1 as "no token possible".
int32_t TvqDefaultDatabase::TokenLinkId(const String& userId, int32_t usageType,
                                        const String& missingUserText) {
  if (usageType == kUserTokenUsage) {
    // The existence test also places the users table on the user, and the next statement reads the
    // record id from there.
    if (!UserExists(userId, false)) throw Exception(missingUserText + userId);
    return tables::UsersTable(*this).vqFieldByName(u"RecordId")->GetAsInteger();
  }
  if (usageType == kCompanyTokenUsage) {
    return GetCompanySystemTableRecordId(CurrentGeCompanyObject().CompanyId()->GetAsString());
  }
  return 0;
}

// An empty result can mean a usage type without a link, no stored token, or a stored token that is
// empty. An unknown user raises instead.
String TvqDefaultDatabase::GetUserOAuthJWT(const String& userId, int32_t usageType) {
  const int32_t linkId = TokenLinkId(userId, usageType, u"Cannot find token. Cannot find user: ");
  if (linkId < 1) return String();
  TvqTable& tokens = tables::TokensTable(*this);
  return FindToken(tokens, usageType, linkId) ? tokens.MemoField()->GetAsString() : String();
}

// True means that a new row was inserted. False covers both an updated row and a link id below 1,
// where nothing was saved, so false is not a sign of failure. The token type is written only with
// a new row; an update replaces the token text and keeps the stored type.
bool TvqDefaultDatabase::SaveUserOAuthJWT(const String& userId, int32_t usageType,
                                          const String& jwt, int32_t tokenType) {
  const int32_t linkId = TokenLinkId(userId, usageType, u"Cannot save token. Cannot find user: ");
  if (linkId < 1) return false;
  TvqTable& tokens = tables::TokensTable(*this);
  const bool found = FindToken(tokens, usageType, linkId);
  // Once Edit or Insert has begun, an error must cancel the pending change before it is passed on,
  // or the table would stay in the middle of an edit for its next user.
  try {
    if (found) {
      tokens.Edit();
    } else {
      tokens.Insert();
      Field(tokens, u"UsageType").SetAsInteger(usageType);
      Field(tokens, u"LinkId").SetAsInteger(linkId);
      Field(tokens, u"TokenType").SetAsInteger(tokenType);
    }
    tokens.MemoField()->SetAsString(jwt);
    tokens.Post();
  } catch (...) {
    tokens.Cancel();
    throw;
  }
  return !found;
}

// A token that is not there is no error, so clearing twice is harmless. An unknown user still
// raises.
void TvqDefaultDatabase::ClearUserOAuthJWT(const String& userId, int32_t usageType) {
  const int32_t linkId = TokenLinkId(userId, usageType, u"Cannot save token. Cannot find user: ");
  if (linkId < 1) return;
  TvqTable& tokens = tables::TokensTable(*this);
  if (FindToken(tokens, usageType, linkId)) tokens.Delete();
}

// Updates the row of the provider and client identifier or inserts one. All seven texts are
// written each time, so the caller must fill the whole object: a field left empty replaces what
// was stored.
void TvqDefaultDatabase::SaveGeOAuthSettings(const GeOAuthSettingsValueObject& settings) {
  TvqTable& table = tables::GeOAuthSettingsTable(*this);
  const bool found = FindClientSettings(table, settings.ProviderType, settings.ClientIdentifier);
  // Points into the caller's object instead of copying, which holds because the pointers are not
  // used after this call.
  const String* values[] = {&settings.AuthURL,  &settings.AuthTokenURL, &settings.RedirectURL,
                            &settings.ClientId, &settings.ClientSecret, &settings.Scope,
                            &settings.LogoutURL};
  try {
    if (found) {
      table.Edit();
    } else {
      table.Insert();
      Field(table, u"ProviderType").SetAsInteger(settings.ProviderType);
      Field(table, u"ClientIdentifier").SetAsString(settings.ClientIdentifier);
    }
    for (size_t i = 0; i < std::size(kClientSettingFields); ++i) {
      TvqField& field = Field(table, kClientSettingFields[i]);
      // The secret is the one field that goes through WriteSecretField; the rest are stored as
      // given.
      if (field.FieldName() == kClientSecretField) {
        WriteSecretField(field, *values[i]);
      } else {
        field.SetAsString(*values[i]);
      }
    }
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

// Returns null when the pair has no row. Otherwise the caller owns the object, which holds the
// secret in readable form.
std::unique_ptr<GeOAuthSettingsValueObject> TvqDefaultDatabase::GetGeOAuthSettings(
    int32_t oauthProviderType, const String& clientIdentifier) {
  TvqTable& table = tables::GeOAuthSettingsTable(*this);
  if (!FindClientSettings(table, oauthProviderType, clientIdentifier)) return nullptr;
  auto settings = std::make_unique<GeOAuthSettingsValueObject>();
  table.AssignFields(*settings);
  // Must follow AssignFields, so that the readable secret is the value that remains in the object.
  settings->ClientSecret = ReadSecretField(Field(table, kClientSecretField));
  return settings;
}

}  // namespace brennic
