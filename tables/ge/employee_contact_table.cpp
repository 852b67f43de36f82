/*
 * Sets up the employees' contact table and validates its rows. Validate runs the key fields first,
 * then the optional codes, and sends each failure through one local function that gathers the text
 * and remembers which field to report. The final call raises what was gathered, with that field.
 */
#include "tables/ge/employee_contact_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableGeEmployeeContact::TTableGeEmployeeContact()
    : TBoundTable(u"GEEMPLCT.DAT", u"COMPANY", IDTABLEGEEMPLOYEESCONTACTS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGeEmployeeContact::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GeEmployeeContactObject* obj = Obj();
  // The four fields given a Viewid here are the ones whose values Validate looks up in their
  // registers.
  obj->Employee()->StringRJust = true;
  obj->Employee()->Viewid = IDTABLEGEEMPLOYEES;
  obj->ZipCode()->Viewid = IDTABLEPOSTCODES;
  obj->CountryCode()->Viewid = IDTABLECOUNTRY;
  obj->JobTitleCode()->Viewid = IDTABLEGEJOBTITLES;
}

void TTableGeEmployeeContact::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GeEmployeeContactObject* obj = Obj();
  String messages;
  // The messages go up with the last key field that failed, else with the first other one.
  TvqField* focus = nullptr;
  TvqField* firstOther = nullptr;
  // A key field overwrites focus, while another field is kept only if it is the first. With an
  // unknown post code and country the post code is reported; if the number is missing too, the
  // number is.
  auto fail = [&](const String& text, const FormatArgs& args, int32_t id, TvqField* field,
                  bool keyField) {
    ThrowOrAddValidateMessage(FormatCatalogMessage(text, args, id), field, messages);
    if (keyField) {
      focus = field;
    } else if (firstOther == nullptr) {
      firstOther = field;
    }
  };
  const String employee = obj->Employee()->GetAsString();
  // Blanks are removed only for the test of emptiness; the lookups get the value as the field
  // holds it.
  if (RemoveChar(employee, u' ').empty()) {
    fail(u"Slá verður inn númer starfsmanns.", {}, 3047548, obj->Employee(), true);
  } else if (!company.GeEmployeeExists(employee, false)) {
    fail(u"Starfsmaður \"%s\" er ekki til.", {FormatArg(employee)}, 3047549, obj->Employee(), true);
  }
  const String number = obj->Number()->GetAsString();
  if (RemoveChar(number, u' ').empty()) {
    fail(u"Slá verður inn númer.", {}, 3040370, obj->Number(), true);
  } else if (State() == dsInsert && !RemoveChar(employee, u' ').empty() &&
             company.GeEmployeeContactExists(employee, number, false)) {
    fail(u"Þegar er tengiliður með þetta númer.", {}, 3040371, obj->Number(), true);
  }
  const String zipCode = obj->ZipCode()->GetAsString();
  if (!zipCode.empty() && !company.PostCodeExists(zipCode, false)) {
    fail(u"Póstnúmerið %s er ekki til.", {FormatArg(zipCode)}, 3037065, obj->ZipCode(), false);
  }
  const String country = obj->CountryCode()->GetAsString();
  if (!country.empty() && !company.CountryExists(country, false)) {
    fail(u"Landið %s er ekki til.", {FormatArg(country)}, 3037066, obj->CountryCode(), false);
  }
  const String jobTitle = obj->JobTitleCode()->GetAsString();
  if (!jobTitle.empty() && !company.GeJobTitleExists(jobTitle, false)) {
    fail(u"Starfstitill %s er ekki til.", {FormatArg(jobTitle)}, 3042447, obj->JobTitleCode(),
         false);
  }
  // A failed key field goes before the others; both pointers are null only when no check has
  // recorded a failure.
  ThrowValidateMessageIfNeeded(messages, focus != nullptr ? focus : firstOther);
}

}  // namespace brennic
