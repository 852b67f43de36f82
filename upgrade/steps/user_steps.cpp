// Steps on the installation's users and on the per-user settings of a company: the mail
// settings of 416, the per-user colours of 461 and the remote-desktop switch of 470.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "records/keys/control_keys.h"
#include "tables/ge/users_control_values_table.h"
#include "tables/system/users_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/data_update.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

// Releases whose users still carry the old mail settings, and the newest release before the
// remote-desktop switch.
constexpr int32_t kFirstReleaseWithSslVersions = 440;
constexpr int32_t kLastReleaseWithoutRemoteClose = 503;

// Persistent per-user setting ids.
constexpr int32_t kSkinName = 0x500002;                 // "GE-SKINNAME" (string)
constexpr int32_t kRibbonOnChildWindows = 0x10000D;     // "GE-USERIBBONONMDICHILDWINDOWS"
constexpr int32_t kBackgroundColour = 0x100003;         // "GE-BACKGROUNDCOLOR"
constexpr int32_t kOldMenuBackgroundColour = 0x10000F;  // "GE-OLDMENUBACKGROUNDCOLOR"

// A range on Key alone walks one setting over its users; Key and UserId together find a single
// row.
constexpr int32_t kUserSettingsKeyIndex = 1;  // (Key, UserId)

// The SSL version the old secure type meant; nullopt leaves the stored one.
std::optional<int32_t> SslVersionOfSecureType(int32_t secureType) {
  // Type 0 gives -1, which is a value to store and not a sign to skip; only types outside 0 to 2
  // give nullopt.
  switch (secureType) {
    case 0:
      return -1;
    case 1:
      return 1;
    case 2:
      return 5;
    default:
      return std::nullopt;
  }
}

struct SkinColours {
  const char16_t* Skin;
  int32_t Background;
  int32_t OldMenuBackground;
};

constexpr SkinColours kSkinColours[] = {
    {u"vqOffice2019Colorful", 0xF8F8F8, 0xBE6E10},
    {u"vqOffice2019DarkGray", 0x5C5E60, 0xD47800},
    {u"vqBasic", 0xF0F0F0, 0x9C6D4E},
};

// Null for a skin that the table does not list; the caller then leaves that user's colours alone.
const SkinColours* ColoursOfSkin(const String& skin) {
  for (const SkinColours& colours : kSkinColours) {
    if (skin == colours.Skin) return &colours;
  }
  return nullptr;
}

// Updates the user's row for this key, or appends one when there is none, so a repeated call adds
// no second row. It changes the index and the position of the table passed in, so that must not be
// a table the caller is walking.
void WriteUserNumber(TvqTable& settings, const String& key, const String& userId, int32_t value) {
  settings.SetIndexNumber(kUserSettingsKeyIndex);
  if (settings.Findkey({Variant::Str(key), Variant::Str(userId)})) {
    settings.Edit();
  } else {
    settings.Append();
    FieldOf(settings, u"Key").SetAsString(key);
    FieldOf(settings, u"UserId").SetAsString(userId);
  }
  FieldOf(settings, u"IntegerValue").SetAsInteger(value);
  settings.Post();
}

}  // namespace

// Runs only below release 440: a stamp of 439 is converted, 440 is not. The secure type itself is
// left as it was, so a second run would derive the same SSL version.
void Step416UserMailSettings(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (database.GetSystemCtrlIntNumber(kReleaseStampId) >= kFirstReleaseWithSslVersions) return;
  const std::unique_ptr<TTableUsers> users = database.Factory<TTableUsers>();
  users->SetIndexNumber(0);
  StartStepPhase(context, 0, users->GetRecordCount());
  for (users->First(); !users->Eof(); users->Next()) {
    users->Edit();
    const std::optional<int32_t> sslVersion =
        SslVersionOfSecureType(FieldOf(*users, u"SMTPSecureType").GetAsInteger());
    // With a secure type of 3, say, the stored SSL version stays, but the three fields below are
    // still emptied.
    if (sslVersion) FieldOf(*users, u"SMTPSSLVersion").SetAsInteger(*sslVersion);
    FieldOf(*users, u"POPHost").SetAsString(String());
    FieldOf(*users, u"EmailUserName").SetAsString(String());
    FieldOf(*users, u"EmailPassword").SetAsString(String());
    users->Post();
    AdvanceStep(context);
  }
}

// Switches the ribbon setting off wherever a row has it on, then gives each user with a listed
// skin that skin's two colours, replacing colours already stored.
void Step461UserColours(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableGeUsersControlValues> walked =
      database.Factory<TTableGeUsersControlValues>();
  // A second table object on the same data: WriteUserNumber searches and posts through this one,
  // so the range and position of the walk stay put.
  const std::unique_ptr<TTableGeUsersControlValues> written =
      database.Factory<TTableGeUsersControlValues>();
  walked->SetIndexNumber(kUserSettingsKeyIndex);

  walked->SetRange(Variant::Str(GetGeCtrlNumberKey(kRibbonOnChildWindows)));
  for (walked->First(); !walked->Eof(); walked->Next()) {
    // Rows already at 0 are not posted again. Users without a row get none.
    if (FieldOf(*walked, u"IntegerValue").GetAsInteger() == 0) continue;
    walked->Edit();
    FieldOf(*walked, u"IntegerValue").SetAsInteger(0);
    walked->Post();
  }

  walked->SetRange(Variant::Str(GetGeCtrlStringKey(kSkinName)));
  for (walked->First(); !walked->Eof(); walked->Next()) {
    const SkinColours* colours = ColoursOfSkin(FieldOf(*walked, u"StringValue").GetAsString());
    if (colours == nullptr) continue;
    const String userId = FieldOf(*walked, u"UserId").GetAsString();
    // A user on vqBasic, for example, gets 0xF0F0F0 here and 0x9C6D4E below.
    WriteUserNumber(*written, GetGeCtrlNumberKey(kBackgroundColour), userId, colours->Background);
    WriteUserNumber(*written, GetGeCtrlNumberKey(kOldMenuBackgroundColour), userId,
                    colours->OldMenuBackground);
  }
  walked->CancelRange();
}

// Sets the switch for every user, whatever was stored before. The limit is inclusive, unlike that
// of step 416: a stamp of 503 still runs, 504 returns at once.
void Step470RemoteDesktopClose(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (database.GetSystemCtrlIntNumber(kReleaseStampId) > kLastReleaseWithoutRemoteClose) return;
  const std::unique_ptr<TTableUsers> users = database.Factory<TTableUsers>();
  users->SetIndexNumber(0);
  StartStepPhase(context, 0, users->GetRecordCount());
  for (users->First(); !users->Eof(); users->Next()) {
    users->Edit();
    FieldOf(*users, u"ClosevqOnRDCDicconnect").SetAsBoolean(true);
    users->Post();
    AdvanceStep(context);
  }
}

}  // namespace brennic
