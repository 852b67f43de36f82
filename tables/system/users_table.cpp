/*
 * Carries a row of the user register through its life: set-up and hiding of fields, defaults for a
 * new row, linked changes while editing, checks before saving, and a delete that cascades. Many of
 * the rules are questions to the default database, which answers for the company, the licences and
 * the rights of whoever is logged on. Validation notes its failures in one collector and raises
 * them at the end; posting then derives the SSL version from the secure type once more. A delete
 * works out the user's folder first and then removes the linked rows, the user row and the folder
 * inside one transaction, so an error at any step undoes the database work.
 */
#include "tables/system/users_table.h"

#include <filesystem>
#include <system_error>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/address_checks.h"
#include "foundation/folder_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/random_texts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The internal type whose display text is ten asterisks.
constexpr int32_t kSecretDataType = 1032;
// The key DoCreateFields gives AllwaysUseUserMail for its list of choices. Validate tests that
// field for the value 1 alone, which switches on the mail checks.
constexpr int32_t kAllwaysUseUserMailValueList = 1128;

// DoCreateFields walks this list twice, first to give each field the masking type and then to hide
// it. The two encrypted names also stand in kAlwaysHidden and are hidden again after each open. A
// new stored secret has to be added here to get the masking type.
const char16_t* const kSecretFields[] = {u"SMTPPassword", u"EmailPassword",
                                         u"EncryptedEmailPassword", u"EncryptedSMTPPassword"};

// Hidden in DoAfterOpen when the thread's database reports no admin rights. HasASPServiceRights
// has a second rule: with admin rights it is still hidden unless the installation runs on the ASP
// server.
const char16_t* const kAdminOnlyFields[] = {
    u"HasAdminRights",       u"LockedSalesperson",       u"NoSystemMenuRights",
    u"NoInfoTreeRights",     u"NoCostPriceInfoRights",   u"SOAllowedToChangeMargin",
    u"ShowWelcomeScreen",    u"SPSODiscPersClosed",      u"SPSOUnitPriceClosed",
    u"SPSOPriceGroupClosed", u"HasASPServiceRights",     u"SPSOVATChangeClosed",
    u"APConfirmNoInvoiceChange", u"GLOnlyEmployeeDim1Trans", u"InALLOWEDAdjustmentJournal"};

// Hidden at each open whatever rights the current user has. The loop over this list stands outside
// the rights branches of DoAfterOpen, so an admin does not get these fields either.
const char16_t* const kAlwaysHidden[] = {u"Password",       u"EncryptedEmailPassword",
                                         u"EncryptedSMTPPassword", u"HashedPassword",
                                         u"HashedPasswordSalt", u"ExternalCredentialsExpireDate"};

// The first ten characters of a new GUID: eight hex digits, a hyphen and one more.
String NewRandomPassword() { return NewGuidText().substr(0, 10); }

// Takes out the space character at any position and nothing else. A text of three spaces counts as
// blank, while one holding a tab does not.
bool NoBlanksEmpty(const String& text) { return RemoveChar(text, u' ').empty(); }
// The mail checks use this test; the user, menu, employee and language codes use NoBlanksEmpty.
bool TrimmedEmpty(const String& text) { return Trim(text).empty(); }

// The colon is refused on top of the plain-part test because on Windows it can turn a name into a
// drive or a named stream: "C:" or "a:b" would no longer mean one folder directly below the
// parent.
bool IsPlainFolderName(const String& name) {
  return IsPlainPathPart(name) && name.find(u':') == String::npos;
}

}  // namespace

// Works out the one path that deleting a user may remove. With userPath "users" and userDirectory
// "a1b2" the result is the resolved path of users/a1b2, provided that is an existing directory. A
// name such as "a:b" gives an empty text, which DeleteUserDirectory takes as nothing to do.
String UserDirectoryToDelete(const String& userPath, const String& userDirectory) {
  // Without a parent folder the name would be resolved on its own, outside the users' area, so an
  // empty userPath ends the work before any path is built.
  if (userPath.empty() || !IsPlainFolderName(userDirectory)) return String();
  const String folder = ResolvePath(IncludeTrailingPathDelimiter(userPath) + userDirectory);
  std::error_code error;
  // symlink_status describes the link itself and does not follow it, so a symbolic link to a
  // directory is not seen as a directory below. With status the link would pass, and the tree
  // delete would be aimed at a folder somewhere else.
  const auto status = std::filesystem::symlink_status(NativePath(folder), error);
  // A folder that does not exist ends here as well, so a user who never got a folder on disk can
  // still be deleted. The error_code overload keeps a file system error from throwing; it becomes
  // an empty result instead.
  if (error || !std::filesystem::is_directory(status)) return String();
  return folder;
}

TTableUsers::TTableUsers() { SetBoolProp(tbpDoNotCalcFields, true); }

// Puts the dataset into dsOldValue for one read, so that the ordinary text accessor answers with
// the value from before the edit. Validate uses it to notice that the user's menu has changed.
String TTableUsers::OldValueText(TvqField& field) {
  // Outside an edit there is no earlier value. On an insert the empty answer makes any filled-in
  // menu count as changed in Validate.
  if (State() != dsEdit) return String();
  const TDataSetState saved = SetTempState(dsOldValue);
  String text;
  try {
    text = field.GetAsString();
  } catch (...) {
    // The state has to be put back before the exception leaves, or later work on this table would
    // go on in dsOldValue.
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return text;
}

String TTableUsers::TheEmailSenderName() {
  // Only a truly empty sender name falls back to Name. One made of spaces is returned as it
  // stands, since nothing is trimmed here; Validate refuses such a name when users save their own
  // row with AllwaysUseUserMail set to 1.
  const String sender = F(u"EmailSenderName")->GetAsString();
  return sender.empty() ? F(u"Name")->GetAsString() : sender;
}

void TTableUsers::DoCreateFields() {
  // The base class has to create the fields first, because each F call below looks one up by name.
  TBaseTableUsers::DoCreateFields();
  F(u"Employee")->StringRJust = true;
  // The Viewid values are the table ids of the registers these codes point into. Validate below
  // checks the menu, employee and language codes against their registers; it has no check for
  // Dim1.
  F(u"SystemMenuId")->Viewid = IDTABLEVQMENUS;
  F(u"Employee")->Viewid = IDTABLEGEEMPLOYEES;
  F(u"LanguageCode")->Viewid = IDTABLESUPPORTEDLANGUAGES;
  F(u"Dim1")->Viewid = IDTABLEGEDIMENSION1;
  F(u"SMTPSSLVersion")->SetDisplayLabel(FormatCatalogMessage(u"SSL útgáfa", {}, 3047857));
  // The label means "from e-mail address" although the field is called POPHost, so search for this
  // field when a user speaks of the from address.
  F(u"POPHost")->SetDisplayLabel(FormatCatalogMessage(u"Frá netfangi", {}, 3047858));
  // The masking type is set as well as the hiding further down, because hiding alone would not
  // cover the text if a screen made the field visible again.
  for (const char16_t* name : kSecretFields) F(name)->SetInternalDataType(kSecretDataType);
  F(u"AllwaysUseUserMail")->SetComboKey(kAllwaysUseUserMailValueList);
  for (const char16_t* name : kSecretFields) HideField(F(name));
}

// Fills the defaults of a blank new user after the base class has set its own. ShowWelcomeScreen,
// ClosevqOnRDCDicconnect, NoSystemMenuRights and Password are set again in
// ClearFixedFieldsBeforeInsert, so a change to one of these defaults has to be made in both
// places.
void TTableUsers::DoOnNewRecord() {
  TBaseTableUsers::DoOnNewRecord();
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  // The same value InternalPost stores for secure type 0.
  F(u"SMTPSSLVersion")->SetAsInteger(-1);
  F(u"EmailAuthType")->SetAsInteger(0);
  F(u"MainFormBoundsLeft")->SetAsInteger(-8);
  F(u"MainFormBoundsTop")->SetAsInteger(-8);
  F(u"MainFormBoundsWidth")->SetAsInteger(1024);
  F(u"MainFormBoundsHeight")->SetAsInteger(768);
  F(u"WindowState")->SetAsInteger(0);
  // With more than one menu the field is left alone, and Validate refuses the row until a menu is
  // chosen. "vqMain" is the id that the menu register gives its own first row and does not let go
  // of.
  if (database.OnlyOnevqMenu()) F(u"SystemMenuId")->SetAsString(u"vqMain");
  F(u"ShowWelcomeScreen")->SetAsBoolean(true);
  F(u"ClosevqOnRDCDicconnect")->SetAsBoolean(false);
  // On the ASP server a new user starts without rights to the system menu; elsewhere the flag
  // starts as false.
  F(u"NoSystemMenuRights")->SetAsBoolean(database.RunningOnASPServer());
  // Each new user gets a different random text, so there is no common starting password. The field
  // is hidden at open, so the value does not show there.
  F(u"Password")->SetAsString(NewRandomPassword());
}

// Puts the user's own defaults back on a row about to be inserted, so that values already in the
// row, above all the password and the menu rights flag, do not pass to the new user.
// makeDataChangeEvent goes to the base class only; the four assignments here make no change event
// whatever it says.
void TTableUsers::ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) {
  TBaseTableUsers::ClearFixedFieldsBeforeInsert(clearHeadId, makeDataChangeEvent);
  // In any other state the row can be an existing user's, and going on would replace that user's
  // password with a random one.
  if (State() != dsInsert) return;
  AssignValueNoChangeEvent(F(u"ShowWelcomeScreen"), Variant::Boolean(true));
  AssignValueNoChangeEvent(F(u"ClosevqOnRDCDicconnect"), Variant::Boolean(false));
  AssignValueNoChangeEvent(F(u"NoSystemMenuRights"),
                           Variant::Boolean(DefaultDatabase(*this).RunningOnASPServer()));
  AssignValueNoChangeEvent(F(u"Password"), Variant::Str(NewRandomPassword()));
}

// Gives the inserted row a random folder name of its own. If two users shared a name, deleting one
// of them would take the other's files too. Hex digits also pass the plain-name test in
// UserDirectoryToDelete, so the folder can be removed later.
void TTableUsers::DoAfterInsert() {
  TBaseTableUsers::DoAfterInsert();
  F(u"UserDirectory")->SetAsString(RandomHexName());
}

// Two fields have effects on others: Employee fills Name, and SMTPSecureType sets the port. The
// fields written here have no branch of their own in this method, so a nested call for one of them
// ends without writing anything more.
void TTableUsers::DoFieldChange(TvqField& field) {
  TBaseTableUsers::DoFieldChange(field);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  if (&field == F(u"Employee")) {
    // Employees belong to a company, so with none entered there is no register to ask. The
    // existence check has to come before the name is read, because the name is taken from whatever
    // row the employees table stands on.
    if (!database.Company().empty() && database.GeEmployeeExists(field.GetAsString(), false)) {
      // The lookup leaves the employees table on the employee's row.
      const String employeeName = tables::GeEmployeeTable(database).vqFieldByName(u"Name")->GetAsString();
      // Name is written only when it differs by Icelandic text comparison, so choosing the same
      // employee again does not touch it.
      if (CompareTextIcelandic(F(u"Name")->GetAsString(), employeeName) != 0) {
        F(u"Name")->SetAsString(employeeName);
      }
    }
  } else if (&field == F(u"SMTPSecureType")) {
    // Type 0 sets port 25, type 1 port 465 and type 2 port 587; any other value leaves the port as
    // it was. Type 2 sets the SSL version to 5 at once, while types 0 and 1 leave that field until
    // InternalPost stores -1 or 1.
    switch (field.GetAsInteger()) {
      case 0:
        F(u"SMTPPort")->SetAsInteger(25);
        break;
      case 1:
        F(u"SMTPPort")->SetAsInteger(465);
        break;
      case 2:
        F(u"SMTPPort")->SetAsInteger(587);
        F(u"SMTPSSLVersion")->SetAsInteger(5);
        break;
      default:
        break;
    }
  }
}

// The SSL version is derived from the secure type at every post, so a value typed into the field
// does not last. Type 0 gives -1, type 1 gives 1 and anything else gives 5: both 2 and an
// unexpected 7 end as 5. The assignment has to stay before the base call, which writes the row.
void TTableUsers::InternalPost() {
  const int32_t secureType = F(u"SMTPSecureType")->GetAsInteger();
  F(u"SMTPSSLVersion")->SetAsInteger(secureType == 0 ? -1 : secureType == 1 ? 1 : 5);
  TBaseTableUsers::InternalPost();
}

// Hides fields by set-up, reduced mode, rights and licence. SimpleMode and SimpleModeLevel are
// read here and nowhere else in this class, so changing them on an open table has no effect until
// the next open. The method hides fields but does not show any again.
void TTableUsers::DoAfterOpen() {
  TBaseTableUsers::DoAfterOpen();
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  // Levels 1 and 2 both drop Dim1, and level 2 drops Employee as well. With SimpleMode on and
  // another level, such as 0, neither goes for that reason, though Dim1 still depends on
  // Dim1Visible.
  const bool simpleReduced = SimpleMode && (SimpleModeLevel == 1 || SimpleModeLevel == 2);
  if (!database.Dim1Visible() || simpleReduced) HideField(F(u"Dim1"));
  if (SimpleMode && SimpleModeLevel == 2) HideField(F(u"Employee"));
  HideField(F(u"ClosevqOnRDCDicconnect"));
  // Before any database is entered (the log-on of the first one) there is no other user to ask,
  // and asking would make an unconnected default database.
  TvqDefaultDatabase& threadDatabase =
      DefaultDatabaseOrNull() == nullptr ? database : ThreadDatabase();
  // These fields follow the rights known to the thread's database, while the block after this one
  // asks the table's own database. The two can differ when the table is opened through a database
  // other than the thread's.
  if (!threadDatabase.UserHasAdminRights(String())) {
    for (const char16_t* name : kAdminOnlyFields) HideField(F(name));
  } else if (!database.RunningOnASPServer()) {
    HideField(F(u"HasASPServiceRights"));
  }
  // With admin rights, just the notice about EDI orders can go, and only when EDI is not licensed.
  // Without them the user type and both EDI notices are hidden, licence or not.
  if (database.UserHasAdminRights(String())) {
    if (!database.EdiLicenced()) HideField(F(u"NotifyOnEDIORDERS"));
  } else {
    HideField(F(u"UserType"));
    HideField(F(u"NotifyOnEDIORDERS"));
    HideField(F(u"NotifyOnEDICUSRES"));
  }
  for (const char16_t* name : kAlwaysHidden) HideField(F(name));
}

// The checks run in a fixed order and each failure is tied to the field at fault. None of them
// returns early, so a check that needs a filled value has to test for blank itself.
void TTableUsers::Validate(StringList* warningMessage) {
  TBaseTableUsers::Validate(warningMessage);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* userIdField = F(u"UserId");
  const String userId = userIdField->GetAsString();
  // An admin user's row can be saved only by someone with admin rights. The blank test comes first
  // so that an empty id is not looked up; the next check reports it.
  if (!NoBlanksEmpty(userId) && database.UserIsAdmin(userId) &&
      !database.UserHasAdminRights(String())) {
    messages.Fail(u"Einungis notandi Admin má breyta upplýsingum um Admin notanda.%sVinsamlegast "
                  u"veljið ESC.",
                  {FormatArg(String(u"\n"))}, 3050452, userIdField);
  }
  if (NoBlanksEmpty(userId)) messages.Fail(u"Slá verður inn notanda.", 3006664, userIdField);
  TvqField* menu = F(u"SystemMenuId");
  const String menuId = menu->GetAsString();
  // Blank and unknown menus get different messages, and the else keeps a blank id from being
  // reported twice.
  if (NoBlanksEmpty(menuId)) {
    messages.Fail(u"Velja verður kerfisvalmynd.", 3006665, menu);
  } else if (!database.vqMenuOk(menuId)) {
    messages.Fail(u"Kerfisvalmynd er ekki rétt.", 3006666, menu);
  }
  // For a new row the old value is empty, so choosing any menu sets the flag. On an edit it is set
  // when the new id differs from the stored one. Nothing in this class sets it back to false.
  if (CompareTextIcelandic(menuId, OldValueText(*menu)) != 0) {
    F(u"SystemMenuIdChanged")->SetAsBoolean(true);
  }
  TvqField* employee = F(u"Employee");
  // An employee is optional. A filled one is checked only when a company is entered, since the
  // register belongs to the company; a row saved without a company keeps an unchecked number.
  if (!database.Company().empty() && !NoBlanksEmpty(employee->GetAsString()) &&
      !database.GeEmployeeExists(employee->GetAsString(), false)) {
    messages.Fail(u"Starfsmaður er ekki til.", 3006667, employee);
  }
  TvqField* language = F(u"LanguageCode");
  // A blank language is accepted; only a filled code has to exist among the supported languages.
  if (!NoBlanksEmpty(language->GetAsString()) &&
      !database.SupportedLanguageExists(language->GetAsString(), false)) {
    messages.Fail(u"Valið tungumál er ekki til sem tungumál kerfis.", 3006668, language);
  }
  TvqField* margin = F(u"SOAllowedToChangeMargin");
  // The margin is the gap between sales price and cost, so a user who works with it can derive the
  // cost price. The two settings therefore exclude each other, and the message is tied to the
  // margin field.
  if (margin->GetAsBoolean() && F(u"NoCostPriceInfoRights")->GetAsBoolean()) {
    messages.Fail(u"Valið er að leyfa að breyta framlegð í sölu en ekki er leyfilegt að sjá "
                  u"kostn.verðs upplýsingar.",
                  3031506, margin);
  }
  // With the value 1 mail goes by the user's own settings, so they must be filled in. The SMTP
  // host is demanded from whoever saves the row, but the sender's address and name and the mail
  // log-on only when users save their own row. An administrator can thus prepare another user
  // without knowing these.
  if (F(u"AllwaysUseUserMail")->GetAsInteger() == 1) {
    const bool ownRow = userId == database.UserId;
    // Serves the messages that have no catalogue number: the text is formatted here and handed
    // over ready, where Fail takes a number to look up.
    auto failNoId = [&](const char16_t* text, TvqField* field) {
      messages.FailFormatted(SafeFormat(text, {}), field);
    };
    TvqField* address = F(u"EmailAddress");
    if (ownRow) {
      // Format is tested only for a filled address, and the empty case has its own message below,
      // so one field never gets both.
      if (!TrimmedEmpty(address->GetAsString()) && !IsValidEmailList(address->GetAsString())) {
        messages.Fail(u"Innslegið netfang er ekki á réttu formi", 3039137, address);
      }
      if (TrimmedEmpty(address->GetAsString())) failNoId(u"Senda sem, má ekki vera tómt", address);
      TvqField* sender = F(u"EmailSenderName");
      if (TrimmedEmpty(sender->GetAsString())) {
        failNoId(u"Nafn sendanda má ekki vera tómt", sender);
      }
    }
    TvqField* host = F(u"SMTPHost");
    if (TrimmedEmpty(host->GetAsString())) failNoId(u"SMTP miðlari má ekki vera tómt", host);
    if (ownRow) {
      TvqField* smtpUser = F(u"SMTPUsername");
      const String smtpUserName = smtpUser->GetAsString();
      const int32_t authType = F(u"EmailAuthType")->GetAsInteger();
      // Types 1 and 2 need the log-on name to be an e-mail address, while type 0 accepts any name
      // that is not blank. For other types the name is not checked.
      if (authType == 1 || authType == 2) {
        if (!TrimmedEmpty(smtpUserName) && !IsValidEmailList(smtpUserName)) {
          messages.Fail(u"Innslegið netfang er ekki á réttu formi", 3039137, smtpUser);
        }
        if (TrimmedEmpty(smtpUserName)) failNoId(u"Netfang má ekki vera tómt", smtpUser);
      } else if (authType == 0 && TrimmedEmpty(smtpUserName)) {
        failNoId(u"Notandanafn má ekki vera tómt", smtpUser);
      }
    }
  }
  // Has to stay last: a check added after this line would note its failure without stopping the
  // save.
  messages.RaiseIfAny();
}

// Goes from the row's own nature to its use: an admin user, the current user, a user logged in
// elsewhere, a user with an active API key, and last the base class's rules. The first that
// applies decides. Nothing is changed here; the cascade is in InternalDelete.
bool TTableUsers::CanDelete(String& errorText) {
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  const String userId = F(u"UserId")->GetAsString();
  // The admin user stays whoever asks, even someone with admin rights, so the installation is not
  // left without one.
  if (!userId.empty() && database.UserIsAdmin(userId)) {
    errorText = FormatCatalogMessage(u"Ekki er leyfilegt að fella notandann admin.", {}, 3031813);
    return false;
  }
  if (CompareTextIcelandic(userId, database.UserId) == 0) {
    ShowErrorText(FormatCatalogMessage(u"Þú ert loggaður inn í kerfið og má því ekki fella.", {},
                                       3006670));
    return false;
  }
  // Serves both messages below: the first %s takes the user id and the second the line break.
  const FormatArgs userAndLineFeed{FormatArg(userId), FormatArg(String(u"\n"))};
  if (database.UserIsLoggedIn(userId)) {
    ShowErrorText(FormatCatalogMessage(
        u"Notandi %s er loggaður inn í kerfið%sog því má ekki fella hann.", userAndLineFeed,
        3006671));
    return false;
  }
  if (database.UserHasActiveAPIKey(userId, String())) {
    ShowErrorText(FormatCatalogMessage(
        u"Notandi %s er virkur í öðru kerfi (Skarfur, Hrafnar, annað)%sog því má ekki fella hann.",
        userAndLineFeed, 3048254));
    return false;
  }
  return TBaseTableUsers::CanDelete(errorText);
}

// Deleted last, so that a failure before it leaves the user's files; its own failure rolls the
// rows back.
void TTableUsers::DeleteUserDirectory(const String& folder) {
  // Empty means that UserDirectoryToDelete refused the name or found no folder. That does not stop
  // the user's rows from being deleted.
  if (folder.empty()) return;
  // The false result is turned into an exception because that is what makes the transaction around
  // this call roll back.
  if (!DeleteDirectoryTree(folder, true)) {
    throw Exception(FormatCatalogMessage(u"Mistókst að fella directory", {}, 3006672));
  }
}

void TTableUsers::InternalDelete() {
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  // The id and the folder are read before anything is deleted. After the base delete the table no
  // longer stands on this user, and the fields would answer for another row or for none.
  const String userId = F(u"UserId")->GetAsString();
  const String folder =
      UserDirectoryToDelete(database.UserPath, F(u"UserDirectory")->GetAsString());
  try {
    RunInTransaction(database, [&] {
      // The company rows, group links and API keys go while the user's row is still there, and the
      // folder goes last because a rollback brings back rows but not files.
      database.RemoveUserFromUserCompanyTable(userId);
      String deletedGroups;
      database.DeleteUserFromUsersGroups(userId, deletedGroups);
      database.UserDeleteAPIKeys(userId);
      TBaseTableUsers::InternalDelete();
      DeleteUserDirectory(folder);
    });
  } catch (...) {
    // Reached when any step has thrown, after RunInTransaction has been left. The table's own
    // delete process is ended here, and the exception goes on so that the caller learns that the
    // user was not deleted.
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
