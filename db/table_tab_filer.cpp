/*
 * Builds the list of a table's field definitions, either from the dictionary manager or from a
 * binary definition file with an optional .VIE file beside it. The dictionary is tried first, and
 * the files are read only when it has nothing for the table. Both sources end in Add, which drops
 * unusable fields and settles the label, and AddDef, which stores the result. The view file has to
 * be loaded before the definition file, because labels, widths and visibility are matched to
 * fields while these are being added.
 */
#include "db/table_tab_filer.h"

#include <cstring>

#include "db/database_error.h"
#include "db/field_type_codes.h"
#include "db/kernel_lock.h"
#include "db/table_field_manager.h"
#include "foundation/critical_section.h"
#include "foundation/file_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Dictionary items at or past this offset are calculated fields, not part of the record.
constexpr int32_t kDictionaryRecordOffsetLimit = 10000;

// The first character as it is, the rest with ASCII letters lower-cased.
String Capitalised(const String& name) {
  if (name.empty()) return name;
  // "CUSTNAME" becomes "Custname". The result holds at most 255 characters, the first one plus
  // 254.
  return name.substr(0, 1) + LowerCase(name.substr(1, 254));
}

template <class Rec>
std::vector<Rec> ReadRecords(const String& fileName) {
  const TBytes bytes = LoadFileBytes(fileName);
  // Integer division drops an incomplete record at the end: a file of two and a half records
  // yields two. The bytes are copied straight into the structs, so the layout of Rec must match
  // the file's exactly.
  std::vector<Rec> records(bytes.size() / sizeof(Rec));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Rec));
  return records;
}

const TvqFieldDescriptionRec* ViewOf(const TTableFieldDefRec& field,
                                     const std::vector<TvqFieldDescriptionRec>& views) {
  for (const TvqFieldDescriptionRec& view : views) {
    // Offset and size must both agree; a view with the same offset but another size does not
    // count. The result points into views and is valid only as long as that vector is unchanged.
    if (view.OffsetOfField == field.OffsetOfField && view.SizeOfField == field.SizeOfField) {
      return &view;
    }
  }
  return nullptr;
}

String FailureText(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
  return FromUtf8(e.what());
}

}  // namespace

void TTableTabFieldDef::ChangeDatatype(TFieldType newType, int32_t newPerType) {
  FieldType = newType;
  PERType = newPerType;
}

// Carries over six attributes and takes the type from PERType, not FieldType. Label, width,
// visibility and language id have no place in this record.
TTableFieldDefRec TTableTabFieldDef::AsTableFieldDefRec() const {
  return MakeTableFieldDefRec(FieldName, PERType, RecOffset, FieldSize, IsArray, ComboKey);
}

TTableTabFiler::TTableTabFiler(const String& fileName, bool skipDisplayLabel,
                               int32_t tableDefRangeValue, TTableFieldManager* manager,
                               const String&, int32_t) {
  // An empty name gives a filer without fields and raises nothing.
  if (fileName.empty()) return;
  if (manager && LoadFromDictionary(fileName, tableDefRangeValue, *manager)) return;
  if (!FileExists(fileName)) {
    RaiseDatabaseError(u"Tabledef file not exists \"%s\"", {fileName}, kErrTableDef);
  }
  std::vector<TvqFieldDescriptionRec> views;
  // When labels are skipped or the view file is absent, views stays empty. Each field then gets
  // its capitalised name as label, width 0 and Visible false.
  if (!skipDisplayLabel) LoadViewFile(ChangeFileExt(fileName, u".VIE"), views);
  LoadTabFile(fileName, views);
}

std::unique_ptr<TTableTabFiler> TTableTabFiler::FromDictionary(const String& fileName,
                                                               int32_t tableDefRangeValue,
                                                               TTableFieldManager& manager) {
  auto filer = std::make_unique<TTableTabFiler>();
  if (fileName.empty() || !filer->LoadFromDictionary(fileName, tableDefRangeValue, manager)) {
    return nullptr;
  }
  return filer;
}

std::unique_ptr<TTableTabFiler> TTableTabFiler::Copy() const {
  auto copy = std::make_unique<TTableTabFiler>();
  copy->fItems.reserve(fItems.size());
  // Definitions are duplicated, not shared, so ChangeDatatype on the copy leaves this filer as it
  // was.
  for (const auto& def : fItems) copy->fItems.push_back(std::make_unique<TTableTabFieldDef>(*def));
  copy->fTableDisplayName = fTableDisplayName;
  copy->fTableLangId = fTableLangId;
  return copy;
}

bool TTableTabFiler::LoadFromDictionary(const String& fileName, int32_t rangeValue,
                                        TTableFieldManager& manager) {
  // Held for the whole walk, because list and item refer to the manager's data and not to copies;
  // what is needed has been copied into this filer by the time the guard goes.
  TvqLockGuard guard(KernelLock());
  TTableFieldCollection* list = manager.TableFieldList_(fileName, rangeValue);
  // False sends the constructor on to the files and makes FromDictionary return nullptr. The count
  // includes calculated fields, so a list made up of those alone still answers true and leaves the
  // filer without fields.
  if (list == nullptr || list->Count() == 0) return false;
  fTableDisplayName = list->DisplayName();
  fTableLangId = list->TranslateId();
  for (int i = 0; i < list->Count(); ++i) {
    const TTableFieldItem& item = list->Items(i);
    if (item.OffsetOfField >= kDictionaryRecordOffsetLimit) continue;
    Add(item.DisplayName, item.DisplayWidth, true, item.FieldName, item.SizeOfField,
        FieldTypeCodeToDataType(item.TypeOfField), item.TypeOfField, item.OffsetOfField,
        item.ComboTypeKey, item.IsArrayElement, true, item.TranslateId, item.InputMaxLength,
        item.NewFieldSetDisplay);
  }
  return true;
}

void TTableTabFiler::LoadViewFile(const String& viewFileName,
                                  std::vector<TvqFieldDescriptionRec>& views) {
  if (!FileExists(viewFileName)) return;
  try {
    views = ReadRecords<TvqFieldDescriptionRec>(viewFileName);
    // Also reached when the file is shorter than one record. Record 0 is needed below for the
    // table's display name and language id; the handler turns this into the same database error as
    // a failed read.
    if (views.empty()) throw EInOutError(u"Read beyond end of file");
  } catch (const std::exception& e) {
    RaiseDatabaseError(u"Error opening tabledef-vie file \"%s\" - %s",
                       {viewFileName, FailureText(e)}, kErrOpenTabledef);
  }
  fTableDisplayName = CaptionText(views[0].Caption);
  fTableLangId = views[0].LanguageCode;
}

void TTableTabFiler::LoadTabFile(const String& fileName,
                                 const std::vector<TvqFieldDescriptionRec>& views) {
  try {
    for (const TTableFieldDefRec& rec : ReadRecords<TTableFieldDefRec>(fileName)) {
      const String name = CaptionText(rec.Caption);
      // Blank or zero-sized entries are passed over before a view is searched for them.
      if (Trim(name).empty() || rec.SizeOfField == 0) continue;
      const TvqFieldDescriptionRec* view = ViewOf(rec, views);
      Add(view ? CaptionText(view->Caption) : name, view ? view->InputLengthOfField : 0,
          view != nullptr, name, rec.SizeOfField, FieldTypeCodeToDataType(rec.TypeOfField),
          rec.TypeOfField, rec.OffsetOfField, rec.ComboTypeKey, rec.IsArrayElement != 0, true,
          view ? view->LanguageCode : 0, 0, false);
    }
  } catch (const std::exception& e) {
    RaiseDatabaseError(u"Error opening tabledef file \"%s\" - %s", {fileName, FailureText(e)},
                       kErrOpenTabledef);
  }
}

void TTableTabFiler::Add(const String& theDisplayLabel, int32_t theDisplayWidth, bool theVisible,
                         const String& theFieldName, int32_t theFieldSize, TFieldType theFieldType,
                         int32_t thePERType, int32_t theRecOffset, int32_t theComboKey,
                         bool theIsArray, bool theActive, int32_t theFieldLanguageId,
                         int32_t theInputMaxLength, bool newFieldSetDisplay) {
  // Repeated here because dictionary items arrive without this test.
  if (Trim(theFieldName).empty() || theFieldSize == 0) return;
  auto def = std::make_unique<TTableTabFieldDef>();
  // A label identical to the field name means that no separate label was given. The comparison is
  // exact, so "Custname" for the field "CUSTNAME" is kept as it stands.
  def->DisplayLabel = theDisplayLabel == theFieldName ? Capitalised(theFieldName) : theDisplayLabel;
  def->DisplayWidth = theDisplayWidth;
  def->Visible = theVisible;
  def->FieldName = theFieldName;
  def->FieldSize = theFieldSize;
  def->FieldType = theFieldType;
  def->PERType = thePERType;
  def->RecOffset = theRecOffset;
  def->ComboKey = theComboKey;
  def->IsArray = theIsArray;
  def->Active = theActive;
  def->FieldLanguageId = theFieldLanguageId;
  def->InputMaxLength = theInputMaxLength;
  def->NewFieldSetDisplay = newFieldSetDisplay;
  AddDef(std::move(def));
}

TTableTabFieldDef& TTableTabFiler::AddDef(std::unique_ptr<TTableTabFieldDef> def) {
  fItems.push_back(std::move(def));
  // The definition lives on the heap, so this reference stays valid when fItems grows and moves
  // its pointers.
  return *fItems.back();
}

TTableTabFieldDef* TTableTabFiler::FieldByOffset(int32_t theOffset) const {
  // Searches in the order of adding, so the first of several fields at one offset wins. The filer
  // keeps ownership of the result.
  for (const auto& def : fItems) {
    if (def->RecOffset == theOffset) return def.get();
  }
  return nullptr;
}

TTableTabFieldDef& TTableTabFiler::Items(int idx) const {
  // Valid positions run from 0 to FieldCount() - 1; the vector's own operator[] checks nothing.
  if (idx < 0 || idx >= FieldCount()) {
    throw Exception(u"List index out of bounds (" + IntToStr(idx) + u")");
  }
  return *fItems[idx];
}

}  // namespace brennic
