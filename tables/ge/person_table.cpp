/*
 * Implements the person register for one person type at a time, optionally joined to a link table
 * with further columns found by the person's number. The link table's columns appear as calculated
 * fields with a trailing underscore: they are gathered when fields are created, located when the
 * table opens, and filled by position at each look-up. Inserting, editing or cancelling a person
 * puts the link row through the same step. Subscription fields are mirrored likewise from the
 * person-link table, and helper tables are opened when first asked for.
 */
#include "tables/ge/person_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ar/customer_table.h"
#include "tables/company_table_setup.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/person_mirror_fields.h"
#include "tables/ge/record_link_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: the value list of the person types and the subscriber number series.
constexpr int32_t kPersonTypesList = 401;
constexpr int32_t kSubscriberNumbers = 55;
constexpr int32_t kGenderUnknown = 3;
// AliasNumber opens the same view as Number; this sub-view keeps it apart from Number, whose
// sub-view is the person type.
constexpr int32_t kViewSubTypeAlias = 255;

struct FieldView {
  const char16_t* field;
  int32_t viewId;
};
constexpr FieldView kFieldViews[] = {
    {u"Number", IDTABLEGEPERSON},      {u"ZipCode", 12032},      {u"SecondaryZipCode", 12032},
    {u"CountyCode", 12043},            {u"CountryCode", 12033},  {u"OriginCountryCode", 12033},
    {u"SecondaryCountryCode", 12033},  {u"URL", 1030},           {u"Email", 1031},
    {u"BankCode", 12042},              {u"AliasNumber", IDTABLEGEPERSON},
};

// The ISO 3166 code of the system country for a new row.
String SystemCountryCode(TvqSupportedCountries country) {
  switch (country) {
    case _scIceland: return u"IS";
    case _scDenmark: return u"DK";
    case _scSweden: return u"SE";
    case _scEngland: return u"GB";
    case _scUSA: return u"US";
    // For any other system country a new row starts with an empty country code.
    default: return String();
  }
}

}  // namespace

TTableGePerson::TTableGePerson() {
  SetUpCompanyTable(*this, IDTABLEGEPERSON);
  SetBoolProp(tbpUseDefaultRec, true);
}

// A table that has no database counts as owning its helpers.
bool TTableGePerson::OwnsTables() const { return !(Database() && Database()->Destroying()); }

TTableGePerson::~TTableGePerson() {
  const bool owns = OwnsTables();
  // The link table gets its database in InternalOpen, so one that was never opened has none and is
  // deleted here even while this table's database is being destroyed.
  if (fLinkTable && (owns || fLinkTable->Database() == nullptr)) delete fLinkTable;
  if (!owns) return;
  delete fPersonLinks;
  delete fLookupPersons;
  delete fCustomers;
}

void TTableGePerson::SetPersonType(int32_t type) {
  fPersonType = type;
  if (type > kLastType) throw Exception(u"Þekki ekki þessa persónutegund: " + IntToStr(type));
  // A closed table gets its display name in InternalOpen instead. Set the type before opening:
  // DoCreateFields picks the group and number views by it, and a later change does not redo them.
  if (Active()) SetDisplayName(ValueListText(kPersonTypesList, type, false));
}

// Takes ownership, and accepts a table just once. It has to be called before opening, since the
// mirror fields are created from the link table's columns.
void TTableGePerson::SetLinkTable(std::unique_ptr<TvqTable> table) {
  if (fLinkTable) throw Exception(u"Hef þegar linktable");
  fLinkTable = table.release();
  if (fLinkTable) fLinkTable->CancelOnPostExceptions = false;
}

String TTableGePerson::ExcludedLinkFields() const {
  // Names are in upper case and each ends with a semicolon, the last one too, because
  // DoCreateCalcFields searches for the upper-cased name plus ";". A column named Record would
  // thus not be caught by RECORDID.
  return u"RECORDID;RECORDCREATOR;RECORDCREATED;RECORDMODIFIER;RECORDMODIFIED;";
}

TRecordBuffer TTableGePerson::LinkActiveBuffer() {
  // The look-up moves the link table to this person's row before its buffer is handed out. Without
  // a link table the result is null.
  DoLookupFields();
  return fLinkTable ? fLinkTable->ActiveBuffer() : nullptr;
}

// --- fields ---

void TTableGePerson::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Number()->StringRJust = true;
  for (const FieldView& view : kFieldViews) vqFieldByName(view.field)->Viewid = view.viewId;
  fObj->Gender()->FieldOptions = foGender;
  TvqField* alias = fObj->AliasNumber();
  // Adds the read-only bit and keeps the state bits already set.
  alias->SetSystemState(alias->SystemState() | SystemStateBit(sfsReadOnly));
  alias->SubViewid = kViewSubTypeAlias;

  TvqField* age = Age();
  age->SetDisplayLabel(FormatCatalogMessage(u"Aldur", {}, 3022745));
  age->SetActive(true);
  TvqDefaultDatabase* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const bool byIssue =
      company != nullptr && company->GetGeCtrlNumber(ge::kSubscriptionBuildType) != 0;
  for (const SubscriptionMirrorField& def : SubscriptionMirrorFields()) {
    TvqField* field = vqFieldByName(def.name, true);
    // A mirror's value belongs to the link row, so a change to it has to mark the person row as
    // modified too.
    field->RecordModifiedOnChange = true;
    field->SetActive(true);
    if (def.issueNumber) field->MaxInputLength = 6;
    if (def.viewId != 0) field->Viewid = def.viewId;
    // With control number 0 the company bills by date: GEPLinkDateFrom stays visible and
    // GEPLinkIssueFrom is hidden. Fields for both billing forms exist in either case.
    const bool wrongBilling = (def.billing == SubscriptionBilling::ByDate && byIssue) ||
                              (def.billing == SubscriptionBilling::ByIssue && !byIssue);
    if (def.hidden || wrongBilling) ge::Hide(*field);
  }
  SubscriptionField(u"GEPLinkQuantity")->Decimals = 0;

  switch (fPersonType) {
    case kProspect:
      fObj->Group()->Viewid = 11272;
      fObj->Number()->SubViewid = fPersonType;
      break;
    case kCustomer:
    case kGrantRecipient:
    case kSubscriber:
    case kMember:
      fObj->Group()->Viewid = 8449;
      fObj->Number()->SubViewid = fPersonType;
      break;
    default:
      break;
  }
  for (TvqField* link : fLinkFields) {
    if (TvqField* mirror = vqFieldByName(link->FieldName() + u"_", true)) {
      mirror->RecordModifiedOnChange = true;
      mirror->SetActive(true);
    }
  }
}

void TTableGePerson::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"Age", String(), ftInteger, 4, nullptr, false, 0, 0);
  // Fields can be created again on a later open, so pointers gathered earlier are dropped first.
  fLinkFields.clear();
  if (fLinkTable) {
    const String excluded = ExcludedLinkFields();
    // The link mirrors are added one after another with nothing in between, in the order of
    // fLinkFields. InternalOpen and DoLookupFields rely on this unbroken run.
    for (int i = 0; i < fLinkTable->FieldCount(); ++i) {
      auto* field = dynamic_cast<TvqField*>(fLinkTable->Fields(i));
      if (field == nullptr || field->FieldKind() != fkData) continue;
      if (excluded.find(UpperCase(field->FieldName()) + u";") != String::npos) continue;
      fLinkFields.push_back(field);
      AddLookupField(field->FieldName() + u"_", field->DisplayLabel(), field->DataType(),
                     field->GetSize(), field, false, 0, 0);
    }
  }
  for (const SubscriptionMirrorField& def : SubscriptionMirrorFields()) {
    const String label = def.label ? FormatCatalogMessage(def.label, {}, def.labelId) : String();
    AddLookupField(def.name, label, def.type, def.size, nullptr, false, 0, 0);
  }
}

// --- open and close ---

void TTableGePerson::InternalOpen() {
  // The link table opens first because its fields are the pattern for the mirrors created when
  // this table opens.
  if (fLinkTable) {
    fLinkTable->SetDatabase(Database());
    fLinkTable->Open();
  }
  TvqTable::InternalOpen();
  fLookupList.clear();
  fFirstLookupIndex = -1;
  const String firstMirror = fLinkFields.empty() ? String() : fLinkFields.front()->FieldName() + u"_";
  for (int i = 0; i < FieldCount(); ++i) {
    auto* field = dynamic_cast<TvqField*>(Fields(i));
    if (field == nullptr || field->FieldKind() == fkData || !field->IsLookup) continue;
    // Notes where the run of link mirrors starts. If one look-up field comes before it, the index
    // is 1, and fLinkFields[i] belongs to fLookupList[1 + i].
    if (fFirstLookupIndex < 0 && !firstMirror.empty() && field->FieldName() == firstMirror) {
      fFirstLookupIndex = static_cast<int>(fLookupList.size());
    }
    fLookupList.push_back(field);
  }
  SetDisplayName(ValueListText(kPersonTypesList, fPersonType, false));
}

void TTableGePerson::InternalClose() {
  TvqTable::InternalClose();
  if (fLinkTable) fLinkTable->Close();
}

// --- new rows, edits and the link row that follows them ---

void TTableGePerson::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->Number()->Clear();
  fObj->Gender()->SetAsInteger(kGenderUnknown);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    fObj->CountryCode()->SetAsString(SystemCountryCode(company->SystemCountry()));
  }
  for (TvqField* allow : {fObj->AllowEmail(), fObj->AllowBulkEmail(), fObj->AllowPhoneCall(),
                          fObj->AllowMail(), fObj->AllowVisit()}) {
    allow->SetAsBoolean(true);
  }
}

void TTableGePerson::DoAfterInsert() {
  TvqTable::DoAfterInsert();
  fObj->PersonType()->SetAsInteger(fPersonType);
  if (fPersonType == kSubscriber) {
    auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
    // The number is drawn when the insert starts, not at post, so an insert that is later
    // cancelled has already asked for one.
    fObj->Number()->SetAsString(IntToStr(company.GetNextGeNumbers(kSubscriberNumbers)));
  }
  // Has to come after the number is set, because the link row is searched for by it.
  LinkFollowsPerson();
}

void TTableGePerson::DoAfterEdit() {
  TvqTable::DoAfterEdit();
  LinkFollowsPerson();
}

// Brings the link row into the same state as the person: an existing row is edited, and a missing
// one is inserted. An empty number is not searched for, so it leads to an insert.
void TTableGePerson::LinkFollowsPerson() {
  if (!fLinkTable) return;
  DoLookupFields();
  if (fLastLinkFound) {
    fLinkTable->Edit();
  } else {
    fLinkTable->Insert();
  }
}

void TTableGePerson::InternalCancel() {
  TvqTable::InternalCancel();
  if (fLinkTable) fLinkTable->Cancel();
}

void TTableGePerson::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqField* age = Age();
  if (age == nullptr || fObj == nullptr) return;
  const uint32_t birth = fObj->BirthDate()->GetAsDate();
  // A birth date of 0 means none is entered, and the age is then shown as 0.
  age->SetAsInteger(birth == 0 ? 0 : AgeInYears(DateRecToDateTime(birth)));
}

// --- look-ups ---

void TTableGePerson::DoLookupFields() {
  TvqTable::DoLookupFields();
  // Reset before any early exit, so LinkFollowsPerson cannot act on the result for an earlier row.
  fLastLinkFound = false;
  if (fObj == nullptr) return;
  const String number = fObj->Number()->GetAsString();
  // The search would move the link table off its row, so it is skipped while that row is being
  // edited or inserted or a search key is being set.
  if (fLinkTable && !fLinkFields.empty() && !number.empty() &&
      fLinkTable->State() != dsEdit && fLinkTable->State() != dsInsert &&
      fLinkTable->State() != dsSetKey) {
    fLinkTable->SetIndexNumber(1);
    if (fLinkTable->Findkey({Variant::Str(number)})) {
      fLastLinkFound = true;
      // Stops with an error if the run of mirrors is incomplete, since copying by position would
      // then go past the list. With a first index of 1 and three link fields, the list needs at
      // least four entries.
      if (fFirstLookupIndex < 0 ||
          static_cast<int>(fLookupList.size()) < fFirstLookupIndex + LinkFieldListCount()) {
        throw Exception(u"Misræmi í lookup!");
      }
      for (int i = 0; i < LinkFieldListCount(); ++i) {
        TvqField* mirror = fLookupList[fFirstLookupIndex + i];
        mirror->SetAsVariant(fLinkFields[i]->GetAsVariant());
        // Loading a value is not an edit by the user, so the modified mark is taken off again.
        mirror->SetModified(false);
      }
    }
  }
  if (HasSubscriptionLink()) {
    TTableGePersonLink& links = PersonLinks();
    for (const SubscriptionMirrorField& def : SubscriptionMirrorFields()) {
      TvqField* mirror = vqFieldByName(def.name, true);
      // Values come from the row PersonLinks stands on, so HasSubscriptionLink is asked first.
      mirror->SetAsVariant(links.vqFieldByName(def.linkField)->GetAsVariant());
      mirror->SetModified(false);
    }
  }
}

// --- tables opened on first use ---

TTableGePersonLink& TTableGePerson::PersonLinks() {
  if (!fPersonLinks) {
    fPersonLinks = dynamic_cast<TvqDefaultDatabase&>(*Database())
                       .Factory<TTableGePersonLink>()
                       .release();
  }
  return *fPersonLinks;
}

TTableGePerson& TTableGePerson::LookupPersons() {
  if (!fLookupPersons) {
    // A separate instance, so searches in it do not move this table's row. It is held by the smart
    // pointer until Open succeeds; if Open throws, it is freed and the next call tries again.
    auto lookup = std::make_unique<TTableGePerson>();
    lookup->SetBoolProp(tbpIsUsedAsLookupTable, true);
    lookup->SetDatabase(Database());
    lookup->Open();
    fLookupPersons = lookup.release();
  }
  return *fLookupPersons;
}

TTableARCustomer& TTableGePerson::Customers() {
  if (!fCustomers) {
    // The reference cast throws if the table has no company database, so this needs the database
    // to be set.
    fCustomers =
        dynamic_cast<TvqDefaultDatabase&>(*Database()).Factory<TTableARCustomer>().release();
  }
  return *fCustomers;
}

}  // namespace brennic
