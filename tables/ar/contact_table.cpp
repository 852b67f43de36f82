/*
 * Builds the fields of the contact table and checks a contact row. The kind given by
 * SetConnectFromType is read twice: once while the fields are built, for the captions, and again
 * at each validation, for the register the owner must exist in. Changing it after the fields are
 * built therefore alters the check but not the texts. Validate gathers all failures in one message
 * object and raises at its end, with one field picked for the focus.
 */
#include "tables/ar/contact_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/ar/ar_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using Kind = TComboBox_CustomerRecType;

// Each text travels with its message catalog id, and the pair goes to FormatCatalogMessage
// together.
struct KindTexts {
  const char16_t* caption;
  int32_t captionId;
  const char16_t* displayName;
  int32_t displayNameId;
};

// The customer kind and the customer-and-member kind share the same wording but have separate
// catalog ids. A value not listed gets the customer texts, so there is always a caption.
KindTexts TextsOf(Kind kind) {
  switch (kind) {
    case Kind::_cbCRTCustomAndMember:
      return {u"Skuldunautur", 3045369, u"Tengiliðir skuldunauta", 3045370};
    case Kind::_cbCRTMember:
      return {u"Félagi", 3045371, u"Tengiliðir félaga", 3045372};
    case Kind::_cbCRTBeneficiary:
      return {u"Styrkþegi", 3045373, u"Tengiliðir styrkþega", 3045374};
    case Kind::_cbCRTCustomer:
    default:
      return {u"Skuldunautur", 3045367, u"Tengiliðir skuldunauta", 3045368};
  }
}

}  // namespace

TTableARContact::TTableARContact() : TBoundTable(u"COMPANY", IDTABLEARCONTACTS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARContact::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // DoCreateFields finds this field again by the same name, so the name must be changed in both
  // places or in neither.
  AddLookupField(u"TheCity", FormatCatalogMessage(u"Staður", {}, 3022736), ftString, 41, nullptr,
                 false, 0, 0);
}

void TTableARContact::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARContactObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  row.JobTitleCode()->Viewid = IDTABLEGEJOBTITLES;
  const KindTexts texts = TextsOf(fConnectFromType);
  row.Customer()->SetDisplayLabel(FormatCatalogMessage(texts.caption, {}, texts.captionId));
  SetDisplayName(FormatCatalogMessage(texts.displayName, {}, texts.displayNameId));
  fTheCity = vqFieldByName(u"TheCity", true);
}

void TTableARContact::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // The place name costs a post code lookup for the row, so it is fetched only while the field is
  // active.
  if (fTheCity != nullptr && fTheCity->Active()) {
    fTheCity->SetAsString(DefaultDatabase(*this).PostCodeName(Obj()->ZipCode()->GetAsString()));
  }
}

// Gives at most one message. The blank test comes first, so a blank number is reported as missing
// and not as an unknown owner.
bool TTableARContact::ValidateOwner(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* owner = Obj()->Customer();
  const String number = owner->GetAsString();
  const bool empty = OnlySpaces(number);
  switch (fConnectFromType) {
    case Kind::_cbCRTMember:
      if (empty) {
        messages.Fail(u"Slá verður inn félaga.", 3045375, owner);
      } else if (!company.ORMemberExists(number, false)) {
        messages.Fail(u"Félagi \"%s\" er ekki til.", {number}, 3045376, owner);
      } else {
        return true;
      }
      return false;
    case Kind::_cbCRTBeneficiary:
      if (empty) {
        messages.Fail(u"Slá verður inn styrkþega.", 3045377, owner);
      } else if (!company.GRBeneficiaryExists(number, false)) {
        messages.Fail(u"Styrkþegi \"%s\" er ekki til.", {number}, 3045378, owner);
      } else {
        return true;
      }
      return false;
    // The customer-and-member kind has no case of its own and lands here, so its number is looked
    // up among the customers.
    default:
      if (empty) {
        messages.Fail(u"Slá verður inn skuldunaut.", 3040368, owner);
      } else if (!company.ARCustomerExists(number, false, false)) {
        messages.Fail(u"Skuldunautur \"%s\" er ekki til.", {number}, 3040369, owner);
      } else {
        return true;
      }
      return false;
  }
}

void TTableARContact::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARContactObject& row = *Obj();
  TValidationMessages messages(*this);
  // The owner and number checks take the focus from each other; the others only when free.
  TvqField* focus = ValidateOwner(messages) ? nullptr : row.Customer();
  // A failure here replaces the owner as the focus: with both blank, two messages are gathered and
  // the focus goes to Number. The search for a taken number runs only while inserting, because an
  // edited row would find itself, and only with an owner given, because numbers are looked up per
  // customer.
  if (ar::Empty(row.Number())) {
    messages.Fail(u"Slá verður inn númer.", 3040370, row.Number());
    focus = row.Number();
  } else if (State() == dsInsert && !ar::Empty(row.Customer()) &&
             company.ARContactExists(row.Customer()->GetAsString(), row.Number()->GetAsString(),
                                     false)) {
    messages.Fail(u"Þegar er tengiliður með þetta númer.", 3040371, row.Number());
    focus = row.Number();
  }
  // Raw values: a value of blanks counts as given.
  const String zipCode = row.ZipCode()->GetAsString();
  // The post code, country and job title are optional: an empty value passes, and only a given one
  // must exist. Their failures leave the focus variable as it is.
  if (!zipCode.empty() && !company.PostCodeExists(zipCode, false)) {
    messages.Fail(u"Póstnúmerið %s er ekki til.", {zipCode}, 3037065, row.ZipCode());
  }
  const String country = row.CountryCode()->GetAsString();
  if (!country.empty() && !company.CountryExists(country, false)) {
    messages.Fail(u"Landið %s er ekki til.", {country}, 3037066, row.CountryCode());
  }
  const String jobTitle = row.JobTitleCode()->GetAsString();
  if (!jobTitle.empty() && !company.GeJobTitleExists(jobTitle, false)) {
    messages.Fail(u"Starfstitill %s er ekki til.", {jobTitle}, 3042453, row.JobTitleCode());
  }
  // The variable is still null here when only the three codes above failed.
  messages.RaiseIfAnyOn(focus);
}

}  // namespace brennic
