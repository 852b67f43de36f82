/*
 * Keeps a prospect consistent with its national id, the person register and the rows that hang on
 * its number. Changing the id number fills in the national id, birth date and, for a firm, the
 * gender. A post tests the number against the customers first, then writes the row and its person
 * entry together. DoCreateCalcFields must run before DoCreateFields, which looks up TheCity by
 * name.
 */
#include "tables/cr/crm_lead_table.h"

#include <string>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/date_parsing.h"
#include "foundation/id_numbers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/cr/crm_code_views.h"
#include "tables/ge/person_controller.h"

namespace brennic {
namespace {

// Pairs a field's name with the view its look-up opens. DoCreateFields finds the field by this
// name, so each entry must name a field of the prospect record.
struct FieldView {
  const char16_t* field;
  int32_t view;
};

// PERSISTENT: the table ids of the lookups the fields show (1030 and 1031 open a web page or an
// e-mail), the gender value list, and the sub-views of the kind, status and rating codes.
constexpr FieldView kViews[] = {
    {u"IdNumber", 11264},   {u"ZipCode", 12032},     {u"CountryCode", 12033},
    {u"LanguageCode", 12034}, {u"Group", 8449},      {u"Vendor", 8704},
    {u"CurrencyCode", 12046}, {u"Salesperson", 10251}, {u"BankCode", 12042},
    {u"CountyCode", 12043}, {u"URL", 1030},          {u"Email", 1031},
};
constexpr int32_t kGenderList = 70;
constexpr int32_t kLeadKindSubView = 11, kLeadStatusSubView = 12, kLeadRatingSubView = 13;
constexpr int32_t kUnknownGender = 3, kFirm = 2;
// PERSISTENT: the memo and file-link owner id, the activity-link type and the CRM link type and
// member-group type of a prospect.
constexpr int32_t kProspectActivityLink = 6;
constexpr int32_t kProspectParty = 0;

String CountryCodeOf(TvqSupportedCountries country) {
  switch (country) {
    case _scEngland:
      return u"GB";
    case _scIceland:
      return u"IS";
    case _scDenmark:
      return u"DK";
    case _scSweden:
      return u"SE";
    case _scUSA:
      return u"US";
    // With any other system country a new prospect starts with a blank country code.
    default:
      return String();
  }
}

}  // namespace

TTableCRProspect::TTableCRProspect() : TBoundTable(u"COMPANY", IDTABLECRMPROSPECTS) {}

void TTableCRProspect::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"TheCity", FormatCatalogMessage(u"Staður", {}, 3022736), ftString, 41, nullptr,
                 false, 0, 0);
}

void TTableCRProspect::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRProspectObject& row = *Obj();
  row.IdNumber()->StringRJust = true;
  row.Vendor()->StringRJust = true;
  row.Gender()->SetComboKey(kGenderList);
  row.Gender()->FieldOptions = foGender;
  for (const FieldView& view : kViews) vqFieldByName(view.field)->Viewid = view.view;
  // The three codes share one view, and the sub-view set below tells kind, status and rating
  // apart.
  for (TvqField* code : {row.AType(), row.AStatus(), row.ARating()}) code->Viewid = crm::kCodeView;
  row.AType()->SubViewid = kLeadKindSubView;
  row.AStatus()->SubViewid = kLeadStatusSubView;
  row.ARating()->SubViewid = kLeadRatingSubView;
  row.AStatus()->FieldOptions = foFieldWithColorLink;
  row.ARating()->FieldOptions = foFieldWithColorLink;
  fTheCity = vqFieldByName(u"TheCity", true);
  // The place is still shown when City is hidden, because TheCity takes it from the zip code.
  if (TheLocaleManager.SystemCountry() == _scIceland) HideField(row.City());
}

void TTableCRProspect::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // The pointer is null until DoCreateFields has run, and an inactive field is spared the post
  // code search.
  if (fTheCity != nullptr && fTheCity->Active()) {
    fTheCity->SetAsString(DefaultDatabase(*this).PostCodeName(Obj()->ZipCode()->GetAsString()));
  }
}

void TTableCRProspect::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  CRProspectObject& row = *Obj();
  row.Gender()->SetAsInteger(kUnknownGender);
  row.CountryCode()->SetAsString(CountryCodeOf(TheLocaleManager.SystemCountry()));
  for (TvqField* allowed : {row.AllowEmail(), row.AllowBulkEmail(), row.AllowPhoneCall(),
                            row.AllowMail(), row.AllowVisit()}) {
    allowed->SetAsBoolean(true);
  }
}

void TTableCRProspect::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  CRProspectObject* row = Obj();
  if (row == nullptr) return;
  if (&field == row->IdNumber()) {
    String text = field.GetAsString();
    // The number is right-justified, so it can carry leading blanks, which are removed before the
    // id is tested and converted.
    std::erase(text, u' ');
    const AnsiStr id = ToAnsi(text);
    // An incomplete or invalid id leaves the national id, birth date and gender as they were.
    if (!IsValidIdNumberStrict(id)) return;
    row->SSNumber()->SetAsString(FromAnsi(id));
    row->BirthDate()->SetAsDate(IdNumberToDateRec(id));
    // Reads SSNumber, so that field has to be set first.
    GenderFromSSNumber();
  } else if (&field == row->SSNumber()) {
    // A national id entered directly affects the gender only; the birth date is not derived from
    // it here.
    GenderFromSSNumber();
  }
}

// The first two digits of a person's id are the day of birth, at most 31, and a firm's day has 40
// added. An id starting with 05 leaves the gender alone, while one starting with 45 sorts after 31
// and sets it to 2, a firm. An empty number gives an empty text, which sorts before 31 and changes
// nothing.
void TTableCRProspect::GenderFromSSNumber() {
  // Compared as text, as the id is typed.
  if (Obj()->SSNumber()->GetAsString().substr(0, 2) > u"31") {
    Obj()->Gender()->SetAsInteger(kFirm);
  }
}

void TTableCRProspect::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqDatabase& own = *Database();
  // Memos and file links hang on the record id, the other dependent rows on the number. Both keys
  // are read before the row is deleted.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  const String number = Obj()->IdNumber()->GetAsString();
  RunInTransaction(own, [&] {
    company.DeleteGeMemo(IDTABLECRMPROSPECTS, recordId, &own, -1, -1);
    company.DeleteGeFileLink(IDTABLECRMPROSPECTS, recordId, &own, -1, -1);
    company.DeleteGeActivityLink(kProspectActivityLink, number, &own, -1);
    company.DeleteCRAttributeLink(kProspectParty, number, own);
    // Sample lines keep the party's number without its leading blanks.
    company.DeleteCRSampleLine(kProspectParty, TrimLeftChar(number, u' '), own);
    company.DeleteORGroupLink(kProspectParty, number, own, false);
    TBoundTable::InternalDelete();
  });
}

void TTableCRProspect::InternalPost() {
  CRProspectObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool inserting = State() == dsInsert;
  bool numberChanged = inserting;
  if (!inserting) {
    // In this state the field gives the stored number instead of the edited one. The state must be
    // put back on both paths, with or without an exception, or the comparison and the post that
    // follow would work on old values.
    const TDataSetState saved = SetTempState(dsOldValue);
    String stored;
    try {
      stored = row.IdNumber()->GetAsString();
    } catch (...) {
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
    numberChanged = stored != row.IdNumber()->GetAsString();
  }
  // Tested only for a new prospect or a changed number. If a customer has since taken the number
  // of a stored prospect, editing that prospect's phone, say, still goes through.
  if (numberChanged && company.CustomerExists(row.IdNumber()->GetAsString(), false)) {
    throw EvqDatabaseError(u"Customer exists \"" + row.IdNumber()->GetText(true) + u"\"",
                           row.IdNumber(), kErrCustProspRecordExists);
  }
  // The person register is doing the writing here, so mirroring the row back would call the
  // register again from within its own write.
  if (LinkToGeperson) {
    TBoundTable::InternalPost();
    return;
  }
  // The row and its person entry share one transaction, so that neither is kept without the other.
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    // Made for the post: its tables belong to this database, which may free them before it
    // frees this table.
    TPersonController(company).InsertUpdatePerson(row);
  });
}

}  // namespace brennic
