/*
 * Field set-up, lookups and posting for the customs tables. Each DoCreateFields runs the inherited
 * one first and then binds fObj, which the later steps read without a null check. Customs codes
 * and permits wrap their post in a transaction, so that the extra work (finding a category,
 * writing a memo) and the row stand or fall together. Customs codes use one helper table of
 * categories both for showing the description and for choosing the category of a new row.
 */
#include "records/base_tables/customs_base_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/code_list_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the categories' index on Key.
constexpr int32_t kCategoryByKey = 1;
// PERSISTENT: the size of the calculated texts as the tables define them.
constexpr int32_t kCategoryDescSize = 620;
constexpr int32_t kMemoTextSize = 2001;
// A new code's category is the one keyed by the code's chapter: its first four characters.
constexpr size_t kCategoryKeyLength = 4;

}  // namespace

void TTableBaseCustMisc::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// --- customs codes ---

TTableBaseCustCode::~TTableBaseCustCode() {
  // A database being destroyed frees its tables itself.
  if (fTableCustomCodeCategories && !(Database() && Database()->Destroying())) {
    // Reached also when no database is set, since then nothing else would free the table.
    delete fTableCustomCodeCategories;
  }
}

// The base keeps no details, so a walk ends at once; heirs with details override both methods.
bool TTableBaseCustCode::GetFirstMiscRec(int32_t) { return false; }

bool TTableBaseCustCode::GetNextMiscRec() { return false; }

// Findkey searches the current index, so callers come through here to have the index on Key in
// place before they search.
TTableCustomCodeCategories& TTableBaseCustCode::Categories() {
  OpenTableForDatabase(Database(), fTableCustomCodeCategories, false);
  if (fTableCustomCodeCategories->IndexNumber() != kCategoryByKey) {
    fTableCustomCodeCategories->SetIndexNumber(kCategoryByKey);
  }
  return *fTableCustomCodeCategories;
}

void TTableBaseCustCode::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"CategoryDesc", ftString, kCategoryDescSize);
}

// CategoryDesc must already have been added by DoCreateCalcFields under the same name. It is
// switched on here because DoLookupFields skips the category search while it is inactive.
void TTableBaseCustCode::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fCategoryDesc = vqFieldByName(u"CategoryDesc", true);
  fCategoryDesc->SetDisplayLabel(FormatCatalogMessage(u"Yfirflokkur - lýsing", {}, 3044910));
  fCategoryDesc->SetActive(true);
  fObj->Category()->Viewid = IDTABLECUSTOMCODECATEGORIES;
  // The official tariff data is not edited; only the category and the remaining fields are.
  for (TvqField* field :
       {fObj->CustNumber(), fObj->Description(), fObj->MiscInfoText(), fObj->TollKrit(),
        fObj->GefaUppfastanumerOkutaekja(), fObj->GefaUppEiningartolu(), fObj->GefaUppLitra(),
        fObj->GefaUppNettovikt(), fObj->ErProsentuBindingSamkvaemtGATT(), fObj->ProsentuBinding(),
        fObj->ErMagnBindingSamkvaemtGATT(), fObj->MagnBinding(), fObj->AlagningargrunnurMagn(),
        fObj->PPpercent(), fObj->PLpercent()}) {
    // The bit is or-ed in so that the other system states of the field are kept.
    field->SetSystemState(field->SystemState() | SystemStateBit(sfsReadOnly));
  }
}

void TTableBaseCustCode::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fCategoryDesc == nullptr || !fCategoryDesc->Active()) return;
  TTableCustomCodeCategories& categories = Categories();
  // With no matching category the description is not set here.
  if (categories.Findkey({fObj->Category()->GetAsVariant()})) {
    fCategoryDesc->SetAsString(categories.Obj()->Description()->GetAsString());
  }
}

void TTableBaseCustCode::InternalPost() {
  RunInTransaction(*Database(), [this] {
    // Only an insert derives the category; a later edit keeps the one chosen by the user. For
    // example, code "01012100" looks up "0101", and a code shorter than four characters is looked
    // up whole. Without a match Category stays as entered.
    if (State() == dsInsert) {
      TTableCustomCodeCategories& categories = Categories();
      const String chapter = fObj->CustNumber()->GetAsString().substr(0, kCategoryKeyLength);
      if (categories.Findkey({Variant::Str(chapter)})) {
        fObj->Category()->SetAsString(categories.Obj()->Key()->GetAsString());
      }
    }
    // The category is set before this call so that it is written with the row.
    TvqTable::InternalPost();
  });
}

// --- the companies' tariff codes ---

void TTableBaseCompanyCustCode::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// --- permits ---

TTableBaseLeyfi::TTableBaseLeyfi() {
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
}

void TTableBaseLeyfi::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Ítartexti", {}, 3045342), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
}

void TTableBaseLeyfi::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fMemoText = vqFieldByName(u"MemoText", true);
  // InternalPost relies on Modified() of this field to decide whether a memo is written.
  fMemoText->RecordModifiedOnChange = true;
}

// Needs a database, as the transaction is opened on it. The memo is keyed by this row's RecordId,
// read after the row is posted, and is written only when the database is a company database;
// otherwise just the row is stored.
void TTableBaseLeyfi::InternalPost() {
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  // The write reads the row back into the buffer: the text is taken before it.
  const String memoText = memoChanged ? fMemoText->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalPost();
    auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
    if (memoChanged && company != nullptr) {
      company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), fMiscId, fPageId,
                                  memoText, 1, Database());
    }
  });
}

void TTableBaseLeyfi::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* code = vqFieldByName(u"Code");
  // Spaces are removed first, so a code of blanks alone counts as missing.
  if (RemoveChar(code->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn auðkenni leyfis.", 3039960, code);
  }
  TvqField* description = vqFieldByName(u"Description");
  if (RemoveChar(description->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn lýsingu", 3039961, description);
  }
  // Raised after both checks, so one attempt can report a missing code and a missing description
  // together.
  messages.RaiseIfAny();
}

}  // namespace brennic
