/*
 * Keeps the menu register usable from its first ordinary open: an empty table inserts the main
 * menu's row, described in the language of the system country. Saving a menu demands an id and an
 * existing file in the menu folder, and the delete check holds on to the main menu's row. The
 * open, validate and delete steps all reach the fields through fObj, which is bound when the
 * fields are created, so none of them may run before that.
 */
#include "tables/system/vq_menus_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/locale_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/paths_manager.h"
#include "foundation/text_helpers.h"
#include "platform/filesystem.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the main menu's row.
constexpr char16_t kMainMenuId[] = u"vqMain";
// A bare file name; MenuFileExists puts the menu folder in front of it when it looks for the file.
constexpr char16_t kMainMenuFile[] = u"vqMain.Mnu";

// England and the USA share the English text, and a country that is not defined gets an empty
// description. The switch has no default label, which lets a compiler warn when a country is added
// to the enumeration without a text here.
String MainMenuDescription(TvqSupportedCountries country) {
  switch (country) {
    case _scIceland:
      return u"Vermund - aðalvalmynd";
    case _scDenmark:
      return u"Vermund - Hovedmenu";
    case _scSweden:
      return u"Vermund - Huvudmeny";
    case _scEngland:
    case _scUSA:
      return u"Vermund - Main Menu";
    case _scNotDefined:
      break;
  }
  return String();
}

}  // namespace

bool MenuFileExists(const String& menuFile) {
  // The wildcards are refused because the lookup below takes a file mask: "*.Mnu" would count as
  // existing as soon as the folder held any one menu file.
  if (!IsPlainPathPart(menuFile) || menuFile.find_first_of(u"*?") != String::npos) return false;
  return FileMaskExists(IncludeTrailingPathDelimiter(ThePathsManager().MenuPath) + menuFile);
}

// One register serves the whole installation, so it lies in the SYSTEM area and depends on neither
// company nor country.
TTableVqMenus::TTableVqMenus() {
  SetTableName(u"VQMENUS.DAT");
  SetDatapath(u"SYSTEM");
  UseCompany = false;
  SetCountryDependent(false);
  SetTableID(IDTABLEVQMENUS);
}

void TTableVqMenus::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Sets fObj from the fields that the base class has just created, so the base call has to come
  // first. Until then Obj() returns null.
  BindRecordObject(*this, fObj);
}

void TTableVqMenus::DoAfterOpen() {
  TvqTable::DoAfterOpen();
  // A table opened read-only cannot take the row; it gets it on its next ordinary open.
  if (OpenMode() == omREADONLY || !IsEmpty()) return;
  // The cast gives null when the table sits on another kind of database, and then the locale
  // manager supplies the country. With Denmark as the result the row is described as "Vermund -
  // Hovedmenu".
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const TvqSupportedCountries country =
      company ? company->SystemCountry() : TheLocaleManager.SystemCountry();
  Insert();
  fObj->MenuId()->SetAsString(kMainMenuId);
  fObj->MenuFile()->SetAsString(kMainMenuFile);
  fObj->Description()->SetAsString(MainMenuDescription(country));
  Post();
}

void TTableVqMenus::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // Only spaces are taken out before the test, so an id made of spaces counts as blank. The file
  // is checked even when the id has failed, and RaiseIfAny ends the method for both.
  if (RemoveChar(fObj->MenuId()->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn auðkenni valmyndar.", 3006677, fObj->MenuId());
  }
  if (!MenuFileExists(fObj->MenuFile()->GetAsString())) {
    messages.Fail(u"Valmyndaskrá ekki til.", 3006678, fObj->MenuFile());
  }
  messages.RaiseIfAny();
}

bool TTableVqMenus::CanDelete(String& errorText) {
  // The id is compared exactly, so this holds back the row that DoAfterOpen inserts; every other
  // menu goes to the base class's check.
  if (fObj->MenuId()->GetAsString() != kMainMenuId) return TvqTable::CanDelete(errorText);
  errorText = FormatCatalogMessage(u"vq aðalvalmynd má ekki fella.", {}, 3006679);
  ShowErrorText(errorText);
  return false;
}

}  // namespace brennic
