/*
 * Carries long texts between a row's calculated fields and the company memo store. AddCalcFields
 * has to run before FindFields, which keeps the found fields in the order of the specs, so an
 * index means the same text throughout. Load fills the active fields and clears their modified
 * marks, Changed collects the fields marked since, and PostWithTexts writes those texts after the
 * row.
 */
#include "tables/or/memo_text_fields.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

constexpr int32_t kMemoTextFieldSize = 2001;

}  // namespace

void TMemoTextFields::AddCalcFields(TvqTable& table) const {
  for (const TMemoTextField& spec : fSpecs) {
    const String label = spec.label[0] == u'\0' ? String(spec.name)
                                                : FormatCatalogMessage(spec.label, {}, spec.labelId);
    table.AddLookupField(spec.name, label, ftString, kMemoTextFieldSize, nullptr, false, 0, 0);
  }
}

void TMemoTextFields::FindFields(TvqTable& table) {
  // Fields may be created again; without clearing, new pointers would follow the old ones and no
  // longer match the specs by index.
  fFields.clear();
  for (const TMemoTextField& spec : fSpecs) {
    TvqField* field = table.vqFieldByName(spec.name, true);
    if (spec.hidden) HideField(field);
    fFields.push_back(field);
  }
}

void TMemoTextFields::Load(TvqDefaultDatabase& company, size_t index, const TMemoPlace& place) {
  TvqField* field = fFields[index];
  if (field == nullptr || !field->Active()) return;
  field->SetAsString(company.GetGeMemo(place.tableId, place.recordId, place.miscId, place.page));
  // Without this reset the text just loaded could pass for an edit and be written back on the next
  // post.
  field->SetModified(false);
}

std::vector<TChangedMemoText> TMemoTextFields::Changed() const {
  std::vector<TChangedMemoText> changed;
  for (size_t i = 0; i < fFields.size(); ++i) {
    // A text the user has emptied counts as changed too and is passed on as an empty string.
    if (fFields[i] != nullptr && fFields[i]->Modified()) {
      changed.push_back({i, fFields[i]->GetAsString()});
    }
  }
  return changed;
}

void TMemoTextFields::PostWithTexts(TvqDefaultDatabase& company, TvqDatabase& database,
                                    int32_t action, const std::function<void()>& post,
                                    const std::function<TMemoPlace(size_t)>& place) const {
  // The post reads the row back into the buffer: the texts are taken before it.
  const std::vector<TChangedMemoText> changed = Changed();
  RunInTransaction(database, [&] {
    post();
    Write(company, changed, action, &database, place);
  });
}

void TMemoTextFields::Write(TvqDefaultDatabase& company, const String& text, int32_t action,
                            TvqDatabase* database, const TMemoPlace& place) {
  company.InsertUpdateGeMemo(place.tableId, place.recordId, place.miscId, place.page, text, action,
                             database);
}

}  // namespace brennic
