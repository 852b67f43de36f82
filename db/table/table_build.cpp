// The field build of an open: the definition (dictionary, ".TAB" file or the table's own event),
// the data fields in record order, the calculated extras and the lookup mirrors, their labels,
// and the record-buffer layout. Runs on the first open and after CloseAndFreeFields.
#include "db/database.h"
#include "db/database_error.h"
#include "db/database_helper.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_type_codes.h"
#include "db/link_obj_to_fields.h"
#include "db/table/table.h"
#include "db/table/table_definition_cache.h"
#include "db/table_registry.h"
#include "db/table_tab_filer.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"

namespace brennic {

namespace {

// Turns a table definition into live field objects and a record buffer layout. BuildFields drives
// the work: LoadDefinition supplies the entries, CreateFieldsFromDefinition and then
// CreateCalculatedFields append to fOwnedFields, and LayoutRecordBuffer sets the offsets behind
// the record data. The order of that list carries meaning. BuildFields pairs definition entries
// with fields by index, and LayoutRecordBuffer finds the lookup mirrors by counting back from the
// end.
bool SameName(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

}  // namespace

// The text comes back unchanged for a never-translated table or when the database's helper class
// declines. Without a database or helper class it is still translated.
String TvqTable::TranslateTableText(const String& text, int32_t messageId) const {
  if (IsNeverTranslatedTable(fTableID)) return text;
  const TvqDatabase* db = Database();
  if (db && db->HelperClass() && db->HelperClass()->SkipTranslate(fTableID)) return text;
  return FormatCatalogMessage(text, FormatArgs{}, messageId);
}

// A language id of 0 marks text that has no translation, so it is returned as it stands.
String TvqTable::TranslateDefinitionText(const String& text, int32_t languageId) const {
  if (languageId == 0 || IsNeverTranslatedTable(fTableID)) return text;
  const TvqDatabase* db = Database();
  if (db && db->HelperClass() && db->HelperClass()->SkipTranslate(fTableID)) return text;
  return TranslateById(db ? db->UserLanguage : String(), languageId, text);
}

std::unique_ptr<TTableTabFiler> TvqTable::LoadDefinition() {
  TvqDatabase* db = Database();
  String path;
  // "#" means that there is no definition file: the path stays empty and LoadTableDefinition
  // answers with an empty definition. Otherwise an empty file name falls back on the table name up
  // to its first dot, so "Item.dat" looks for "Item.TAB".
  if (fTableDefFileName != u"#") {
    String base = fTableDefFileName;
    if (base.empty()) base = fTableName.substr(0, fTableName.find(u'.'));
    path = db->TableDefPath() + base + u".TAB";
  }
  // A handler replaces the dictionary, the cache and the file altogether. A null result becomes an
  // empty definition, because BuildFields dereferences what it gets.
  if (OnCreateTableDefFile) {
    std::unique_ptr<TTableTabFiler> own = OnCreateTableDefFile(*this, path);
    return own ? std::move(own) : std::make_unique<TTableTabFiler>();
  }
  // The cache hands out a copy, which is why BuildFields may append the memo entry without
  // changing the layout kept for other tables.
  return LoadTableDefinition(path, false, TableDefRangeValue, db->ThreadTableFieldManager());
}

void TvqTable::BuildFields() {
  std::unique_ptr<TTableTabFiler> definition = LoadDefinition();
  DoSetDisplayLabels(*definition);
  const TvqDatabase* db = Database();
  const bool skip = db->HelperClass() && db->HelperClass()->SkipTranslate(fTableID);
  // With translation skipped the definition's name is taken even when it is empty. In the last
  // branch an empty name leaves the present fDisplayName alone.
  if (skip) {
    fDisplayName = definition->TableDisplayName();
  } else if (definition->TableLangId() != 0) {
    fDisplayName = TranslateDefinitionText(definition->TableDisplayName(), definition->TableLangId());
  } else if (!definition->TableDisplayName().empty()) {
    fDisplayName = definition->TableDisplayName();
  }
  // The memo starts where the last fixed field ends: a last field at offset 40 with size 10 puts
  // it at 50, and an empty definition puts it at 0. The entry must be added before
  // CreateFieldsFromDefinition runs, so that it becomes a data field like the others.
  if (VarRec()) {
    int32_t offset = 0;
    if (definition->FieldCount() > 0) {
      const TTableTabFieldDef& last = definition->Items(definition->FieldCount() - 1);
      offset = last.RecOffset + last.FieldSize;
    }
    auto memo = std::make_unique<TTableTabFieldDef>();
    memo->DisplayLabel = u"Memo";
    memo->FieldName = u"TheMemo";
    memo->FieldSize = fMemoFieldType == ftBlob ? 64512 : 2000;
    memo->FieldType = fMemoFieldType;
    memo->PERType = 1021;
    memo->RecOffset = offset;
    memo->Active = true;
    definition->AddDef(std::move(memo));
  }
  CreateFieldsFromDefinition(*definition);
  CreateCalculatedFields(*definition);
  BindFields(true);
  // Change-log tables always get the property; for other tables it keeps the value it had.
  SetBoolProp(tbpDoLogChanges, BoolProp(tbpDoLogChanges) || IsChangeLogTable(fTableID));
  BindSpecialFields();
  LayoutRecordBuffer();
  BuildIndexAndKeyFields(true);
  SetADateField(fADateField);
  // Entry i and fOwnedFields[i] are the same field, since the data fields were created first and
  // in definition order. Fields put in front of them would shift these labels.
  for (int i = 0; i < definition->FieldCount(); ++i) {
    const TTableTabFieldDef& entry = definition->Items(i);
    if (entry.NewFieldSetDisplay) fOwnedFields[i]->SetDisplayLabel(entry.DisplayLabel);
  }
}

// The table owns the field through fOwnedFields; the returned pointer is only borrowed.
TvqField* TvqTable::NewField(const String& name, TFieldType type, int32_t size, bool calculated) {
  auto field = std::make_unique<TvqField>();
  TvqField* f = field.get();
  f->SetFieldName(name);
  f->SetDataSet(this);
  if (calculated) f->SetFieldKind(fkCalculated);
  f->SetInternalDataType(DataTypeToFieldTypeCode(type));
  f->SetFieldType(type);
  f->SetSize(size);
  // A string takes one byte more than its size: size 5 gives a data size of 6.
  f->SetDataSize(type == ftString ? size + 1 : size);
  f->SetInternalFieldNumber(static_cast<int32_t>(fOwnedFields.size()));
  fOwnedFields.push_back(std::move(field));
  AddField(f);
  // The first field made under a name keeps the map entry. A later one with the same name is still
  // created and owned, but the map does not lead to it.
  fMadeFieldNames.try_emplace(name, f);
  ForgetRecentFieldNames();
  return f;
}

void TvqTable::CreateFieldsFromDefinition(TTableTabFiler& definition) {
  const TvqDatabase* db = Database();
  const bool skip = db->HelperClass() && db->HelperClass()->SkipTranslate(fTableID);
  for (int i = 0; i < definition.FieldCount(); ++i) {
    const TTableTabFieldDef& entry = definition.Items(i);
    // Only a leading Recordid becomes an auto-increment field, and not in a table used for
    // lookups, where it keeps the definition's type.
    const bool autoInc = i == 0 && SameName(entry.FieldName, u"Recordid") &&
                         !BoolProp(tbpIsUsedAsLookupTable);
    auto field = std::make_unique<TvqField>();
    TvqField* f = field.get();
    f->SetFieldName(entry.FieldName);
    f->SetDataSet(this);
    f->SetInternalDataType(entry.PERType);
    f->SetFieldType(autoInc ? ftAutoInc : entry.FieldType);
    // For strings the definition's size already counts the extra byte, the reverse of NewField: an
    // entry of 31 gives size 30 and data size 31.
    f->SetSize(entry.FieldType == ftString ? entry.FieldSize - 1 : entry.FieldSize);
    f->SetDataSize(entry.FieldSize);
    f->SetRecOffset(static_cast<uint16_t>(entry.RecOffset));
    f->SetComboKey(entry.ComboKey);
    f->SetIsArray(entry.IsArray);
    f->MaxInputLength = static_cast<uint8_t>(entry.InputMaxLength & 0xFF);
    // FieldNo counts from 1, the internal number from 0 like the index in fOwnedFields.
    f->SetFieldNo(i + 1);
    f->SetInternalFieldNumber(i);
    f->SetDisplayLabel(skip ? entry.DisplayLabel
                            : TranslateDefinitionText(entry.DisplayLabel, entry.FieldLanguageId));
    f->SetDisplayWidth(entry.DisplayWidth);
    f->SetVisible(entry.Visible);
    f->FieldCodeLanguageId = entry.FieldLanguageId;
    fOwnedFields.push_back(std::move(field));
    AddField(f);
    fInternalFieldList->Add(f);
    ForgetRecentFieldNames();
    f->SetActive(true);
  }
}

void TvqTable::CreateCalculatedFields(TTableTabFiler& definition) {
  DoCreateCalcFields();
  if (BoolProp(tbpUseBookmarkField)) NewField(u"Bookmark", ftInteger, 4, true);
  // Steps back over the bookmark so that the activation loop below includes it. With 12 fields
  // before it the list has 13 entries and firstExtra is 12; fields added by DoCreateCalcFields lie
  // before that and keep their own state.
  const int firstExtra = static_cast<int>(fOwnedFields.size()) - (BoolProp(tbpUseBookmarkField) ? 1 : 0);
  if (BoolProp(tbpUseBaseCalcFields)) {
    NewField(u"TableIdField", ftInteger, 4, true);
    if (BoolProp(tbpUseBalanceFields)) {
      NewField(u"Balanceyear", ftFloat, 8, true);
      NewField(u"Balancemonth", ftFloat, 8, true);
      NewField(u"Bal_year", ftString, 5, true);
      NewField(u"Bal_month", ftString, 3, true);
      NewField(u"Bal_YearMonth", ftString, 8, true);
      NewField(u"Bal_YearWeek", ftString, 8, true);
    }
    if (fYearMonthFields) {
      NewField(u"YearYear", ftString, 5, true);
      NewField(u"YearMonth", ftString, 8, true);
      NewField(u"YearWeek", ftString, 8, true);
      NewField(u"ADate", ftDateTime, 8, true);
    }
    if (definition.FieldCount() > 0) {
      // The name of the first field tells which filler values the records carry.
      // RefreshLookupMirrors makes the matching choice when it fills these mirrors.
      const String& first = definition.Items(0).FieldName;
      if (SameName(first, u"Recordid")) {
        AddLookupField(u"LineNextSeqNumber_", ftInteger, 4);
        AddLookupField(u"FixedFillerFlags_", ftInteger, 1);
      } else if (SameName(first, u"HeadId")) {
        AddLookupField(u"LineFixedSeqNumber_", ftInteger, 4);
      }
    }
  }
  // These fields must be the last ones created, because LayoutRecordBuffer takes the final
  // fLookupFieldDefs.size() entries as the mirrors.
  for (const TableLookupFieldDef& def : fLookupFieldDefs) {
    TvqField* f = NewField(def.name, def.type, def.size, true);
    if (def.linkField) {
      // The field keeps its own place in the calculated area.
      const int32_t dataSize = f->GetDataSize();
      // Copies the linked field's properties, so the kind, offset and data size that belong to the
      // mirror itself have to be set again afterwards.
      def.linkField->AssignProperties(*f);
      f->SetInternalFieldKind(ifkData);
      f->SetRecOffset(0);
      f->SetDataSize(dataSize);
      f->SetInternalDataType(def.linkField->InternalDataType());
    }
    f->SetViewHidden(def.viewHidden);
    // A zero or empty value in the definition means "keep what the field has", including what was
    // copied from the linked field. These lines therefore come after the copy.
    if (def.comboKey != 0) f->SetComboKey(def.comboKey);
    if (def.decimals != 0) f->Decimals = def.decimals;
    if (!def.displayLabel.empty()) f->SetDisplayLabel(def.displayLabel);
    f->IsLookup = true;
  }
  // Only the bookmark starts active among the extras.
  for (size_t i = static_cast<size_t>(firstExtra); i < fOwnedFields.size(); ++i) {
    fOwnedFields[i]->SetActive(fOwnedFields[i].get() == fBookmarkField ||
                               fOwnedFields[i]->FieldName() == u"Bookmark");
  }
}

void TvqTable::LayoutRecordBuffer() {
  fFirstRead = true;
  fExtRetRecordSize = 0;
  std::fill(fReadRecordBuffer.begin(), fReadRecordBuffer.end(), uint8_t{0});
  const uint32_t calcSize = static_cast<uint32_t>(CalcFieldsSize());
  // The buffer holds the record, the calculated area, 3 bytes of record information and a 4-byte
  // bookmark. A record of 100 bytes with 20 calculated bytes gives offsets 100, 120 and 123 and a
  // total of 127.
  fCalcFieldsOfs = fRecRecordSize;
  fRecInfoOfs = fRecRecordSize + calcSize;
  fBookmarkOfs = fRecInfoOfs + 3;
  fDatasetRecordBufferSize = fBookmarkOfs + 4;
  fLookupFieldsOfs = fLookupFieldsSize = 0;
  DoCreateFields();
  CheckObjRecSize(fObjRecSize, static_cast<int32_t>(fRecFixedSize), SkipObjCheck(),
                  DirectoryAndName());
  if (OnLinkCalcFields) OnLinkCalcFields(*this);
  if (!fLookupFieldDefs.empty()) {
    // The mirrors fill the tail of the calculated area. Continuing with 100 and 20 bytes, a first
    // mirror at calculated offset 12 gives a start of 112 and a size of 8.
    const TvqField* first = fOwnedFields[fOwnedFields.size() - fLookupFieldDefs.size()].get();
    fLookupFieldsOfs = fRecRecordSize + static_cast<uint32_t>(first->CalcOffset());
    fLookupFieldsSize = calcSize + fRecRecordSize - fLookupFieldsOfs;
  }
  // Cleared last, since the count is needed just above; a later rebuild then starts with an empty
  // list.
  fLookupFieldDefs.clear();
}

}  // namespace brennic
