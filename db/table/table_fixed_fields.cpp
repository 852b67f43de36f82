// Saving the fixed fields of the current record and writing them back, so that a record can be
// rebuilt without losing its identity, creation and modification stamps or filler.
#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table/table_fixed_fields.h"

namespace brennic {

namespace {

// Stores a length byte and then at most 20 ANSI bytes, which fills the 21: "Anna" becomes 4 and
// its four letters. Longer text is cut. An unbound field leaves the target as it was, zeroed by
// SaveFixedFields, thus an empty text.
void SaveShortText(const TvqField* field, uint8_t (&target)[21]) {
  if (!field) return;
  const AnsiStr text = ToAnsi(field->GetAsString()).substr(0, 20);
  target[0] = static_cast<uint8_t>(text.size());
  std::memcpy(target + 1, text.data(), text.size());
}

// Takes the length from the first byte, as there is no terminator.
void RestoreShortText(TvqField* field, const uint8_t (&source)[21]) {
  if (!field) return;
  field->SetAsString(FromAnsi(AnsiStr(reinterpret_cast<const char*>(source + 1), source[0])));
}

}  // namespace

// delete needs the complete type, which is known here.
void TvqTable::FixedFieldsDeleter::operator()(TFixedFieldsRec* saved) const { delete saved; }

// A second save before a restore overwrites the first.
void TvqTable::SaveFixedFields() {
  if (!fFixedFields) fFixedFields.reset(new TFixedFieldsRec);
  TFixedFieldsRec& saved = *fFixedFields;
  saved = TFixedFieldsRec{};  // every field zero, the time stamps' own members included
  if (fRecordId) saved.RecordId = fRecordId->GetAsInteger();
  if (fLineCounter) saved.LineCounter = fLineCounter->GetAsInteger();
  if (fInUse) saved.InUse = fInUse->GetAsBoolean();
  SaveShortText(fInUseBy, saved.InUseBy);
  SaveShortText(fRecordCreator, saved.RecordCreator);
  SaveShortText(fRecordModifier, saved.RecordModifier);
  if (fRecordCreated) saved.RecordCreated = fRecordCreated->GetAsTimeStamp();
  if (fRecordModified) saved.RecordModified = fRecordModified->GetAsTimeStamp();
  if (!fFixedFiller) return;
  // The data size alone tells which filler layout the table uses, so the five records must differ
  // in size. Two equal ones would give duplicate case labels and not compile.
  switch (fFixedFiller->GetDataSize()) {
    case sizeof(TvqFixedFillerRec): saved.FixedFiller = GetAsFixedFiller(*fFixedFiller); break;
    case sizeof(TvqHeadFixedFillerRec): saved.HeadFiller = GetAsHeadFixedFiller(*fFixedFiller); break;
    case sizeof(TvqHeadFixedFillerSmallRec):
      saved.HeadSmallFiller = GetAsHeadFixedSmallFiller(*fFixedFiller);
      break;
    case sizeof(TvqHeadLineFixedFillerRec):
      saved.LineFiller = GetAsHeadLineFixedFiller(*fFixedFiller);
      break;
    case sizeof(TvqHeadLineFixedFillerSmallRec):
      saved.LineSmallFiller = GetAsHeadLineFixedSmallFiller(*fFixedFiller);
      break;
    default: break;  // a filler of another size is not kept
  }
}

// Works once for each save: without a new SaveFixedFields, a second call does nothing.
void TvqTable::ResoreFixedFields() {
  if (!fFixedFields) return;
  const TFixedFieldsRec saved = *fFixedFields;
  // Dropped before the fields are written, hence the copy above. The saved values are gone even if
  // a setter throws.
  fFixedFields.reset();
  // Fields are written through the pointers bound now. One that was unbound at the save would
  // receive zero.
  if (fRecordId) fRecordId->SetAsInteger(saved.RecordId);
  if (fLineCounter) fLineCounter->SetAsInteger(saved.LineCounter);
  if (fInUse) fInUse->SetAsBoolean(saved.InUse);
  RestoreShortText(fInUseBy, saved.InUseBy);
  RestoreShortText(fRecordCreator, saved.RecordCreator);
  RestoreShortText(fRecordModifier, saved.RecordModifier);
  if (fRecordCreated) fRecordCreated->SetAsTimeStamp(saved.RecordCreated);
  if (fRecordModified) fRecordModified->SetAsTimeStamp(saved.RecordModified);
  if (!fFixedFiller) return;
  // The filler must have the same size as at the save, since only the member for that size was
  // filled then.
  switch (fFixedFiller->GetDataSize()) {
    case sizeof(TvqFixedFillerRec): SetAsFixedFiller(*fFixedFiller, saved.FixedFiller); break;
    case sizeof(TvqHeadFixedFillerRec): SetAsHeadFixedFiller(*fFixedFiller, saved.HeadFiller); break;
    case sizeof(TvqHeadFixedFillerSmallRec):
      SetAsHeadFixedSmallFiller(*fFixedFiller, saved.HeadSmallFiller);
      break;
    case sizeof(TvqHeadLineFixedFillerRec):
      SetAsHeadLineFixedFiller(*fFixedFiller, saved.LineFiller);
      break;
    case sizeof(TvqHeadLineFixedFillerSmallRec):
      SetAsHeadLineFixedSmallFiller(*fFixedFiller, saved.LineSmallFiller);
      break;
    default: break;
  }
}

}  // namespace brennic
